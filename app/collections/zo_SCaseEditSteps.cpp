// zo_SCaseEditSteps: the steps of case editing that other parts of the program supply.
#include "zo_SCaseEditSteps.h"

zo_SCaseEditSteps& zo_GetCaseEditSteps() {
    static zo_SCaseEditSteps sSteps;
    return sSteps;
}
