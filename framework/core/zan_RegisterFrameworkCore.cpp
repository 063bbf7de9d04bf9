// Registration of the framework core's streamable classes with their archivers.
#include "zan_RegisterFrameworkCore.h"

#include "zan_CNumericFormat.h"
#include "zan_CProperty.h"

void zan_RegisterFrameworkCore() {
    static bool sDone = false;
    if (sDone)
        return;
    sDone = true;
    // Each archived family of the core registers its classes here, first registration winning.
    zan_RegisterPropertyKinds();
    // The number-format registry, with the general format under id 0.
    (void)zan_CNumericFormat::GetRegistry();
}
