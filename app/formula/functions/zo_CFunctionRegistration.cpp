// One function's entry in the function registry, held for as long as the function is registered.
#include "zo_CFunctionRegistration.h"

#include "zo_CFunctionRegistry.h"

zo_CFunctionRegistration::zo_CFunctionRegistration(uint16_t iNameList, uint16_t iNameItem, uint16_t iHelpItem,
                                                   int32_t iCategory, zo_CFormulaFunction* iFunction,
                                                   int32_t iSubcategory)
    : mId(zo_CFunctionRegistry::Instance().Add(iNameList, iNameItem, iHelpItem, iCategory, iFunction, iSubcategory))
{
}

zo_CFunctionRegistration::~zo_CFunctionRegistration() { zo_CFunctionRegistry::Instance().Remove(mId); }
