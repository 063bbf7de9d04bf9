// The registry of attribute kinds: four-character kind tag to creator.
#include "zo_CAttributeArchiver.h"

#include "zo_CAttribute.h"

zo_CAttributeArchiver& zo_CAttributeArchiver::Instance() {
    static zo_CAttributeArchiver sArchiver;
    return sArchiver;
}
