// Walks an attribute list for one case, yielding the attributes the case owns.
#include "zo_CCaseAttributeIterator.h"

bool zo_CCaseAttributeIterator::First(zo_CAttributeReference& oReference) {
    if (zo_CAttributeIterator::First(oReference) && mCase.HasAttribute(oReference))
        return true;
    return Next(oReference);
}

bool zo_CCaseAttributeIterator::Next(zo_CAttributeReference& oReference) {
    while (zo_CAttributeIterator::Next(oReference))
        if (mCase.HasAttribute(oReference))
            return true;
    oReference = zo_CAttributeReference();
    return false;
}
