// zo_SImportSteps: the import steps the shell's commands and drops use, installed by the importers.
#include "zo_SImportSteps.h"

zo_SImportSteps& zo_GetImportSteps() {
    static zo_SImportSteps sSteps;
    return sSteps;
}
