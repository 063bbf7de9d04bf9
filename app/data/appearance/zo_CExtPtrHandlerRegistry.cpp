// The application's single registry of external-object handlers.
#include "zo_CExtPtrHandlerRegistry.h"

zo_CExtPtrHandlerRegistry& zo_CExtPtrHandlerRegistry::Instance() {
    static zo_CExtPtrHandlerRegistry sRegistry;
    return sRegistry;
}
