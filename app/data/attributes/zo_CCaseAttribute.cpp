// The abstract base of every column of case data.
#include "zo_CCaseAttribute.h"

#include "zo_CAttributeValue.h"
#include "zo_CThingAttribute.h"

#include "framework/core/zan_UFourCC.h"

std::unique_ptr<zo_CAttribute> zo_CCaseAttribute::InstantiateForCase(int32_t iCase,
                                                                     zo_MAttributeOwner* iOwner) const {
    zo_CAttributeValue value;
    GetValue(iCase, value);
    return std::make_unique<zo_CThingAttribute>(iOwner, value);
}
