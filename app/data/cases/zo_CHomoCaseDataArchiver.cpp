// The registry of value-storage kinds: four-character tag to creator.
#include "zo_CHomoCaseDataArchiver.h"

#include "zo_CHomoCaseData.h"

zo_CHomoCaseDataArchiver& zo_CHomoCaseDataArchiver::Instance() {
    static zo_CHomoCaseDataArchiver sArchiver;
    return sArchiver;
}
