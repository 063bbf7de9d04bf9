// Fixed composites that have a place and a look for each case.
#include "zo_CGeometryComposite.h"

#include "app/data/attributes/zo_CCaseAttribute.h"

bool zo_CGeometryComposite::PrivHoldsOneValue(const zo_CAttributeReference& iMember, int32_t iFirst,
                                              int32_t iCount) {
    const zo_CAttribute* attribute = iMember.GetAttribute();
    if (!attribute)
        return true;
    const zo_CCaseAttribute* column = attribute->AsCaseAttribute();
    return column && iCount > 0 && column->IsValidCaseIndex(iFirst) &&
           column->IsValidCaseIndex(iFirst + iCount - 1) && column->HoldsOneValue();
}
