// zo_SFloatingWindowHooks: how the document reaches floating windows made by other subsystems.
#include "zo_SFloatingWindowHooks.h"

zo_SFloatingWindowHooks& zo_GetFloatingWindowHooks() {
    static zo_SFloatingWindowHooks sHooks;
    return sHooks;
}
