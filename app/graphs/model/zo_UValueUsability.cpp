// Small value operations shared by the value sort, the namespaces and the tests.
#include "zo_UValueUsability.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/zo_ErrorValues.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"

#include <cmath>

namespace {
std::int32_t ErrorCodeOf(const zo_CAttributeValue& iValue) {
    if (!iValue.IsNumber())
        return 0;
    const double value = iValue.GetDouble();
    return std::isnan(value) ? zo_ErrorCodeOf(value) : 0;
}
} // namespace

bool zo_IsUsableValue(const zo_CAttributeValue& iValue) {
    return iValue.IsEmpty() || (iValue.IsNumber() && std::isfinite(iValue.GetDouble()));
}

std::int32_t zo_CompareValueUsability(const zo_CAttributeValue& iA, const zo_CAttributeValue& iB) {
    const bool a = zo_IsUsableValue(iA);
    const bool b = zo_IsUsableValue(iB);
    if (a != b)
        return a ? -1 : 1;
    if (!a)
        return 0;
    const std::int32_t codeA = ErrorCodeOf(iA);
    const std::int32_t codeB = ErrorCodeOf(iB);
    return codeA < codeB ? -1 : codeA > codeB ? 1 : 0;
}

void zo_SetValueFromListText(zo_CAttributeValue& oValue, std::int32_t iList, std::int32_t iItem) {
    zan_CString text;
    if (!zan_CStringList(iList).TryGetItem(iItem, text))
        text.Clear();
    oValue.SetText(text);
}

void zo_AssignValue(zo_CAttributeValue& oTarget, const zo_CAttributeValue& iSource) {
    oTarget = iSource;
}
