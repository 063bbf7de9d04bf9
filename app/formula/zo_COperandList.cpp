// The operands a test, estimate or plot exposes, in order.
#include "zo_COperandList.h"

#include "zo_COperand.h"

#include "framework/core/zan_UTextUtilities.h"

#include <algorithm>

// Removal matches by address and takes out every entry for that operand, while lookup goes by name
// in list order, so of two operands named alike the one added first is found.
void zo_COperandList::RemoveOperand(const zo_COperand& iOperand)
{
    mOperands.erase(std::remove(mOperands.begin(), mOperands.end(), &iOperand), mOperands.end());
}

zo_COperand* zo_COperandList::FindOperand(const zan_CString& iName) const
{
    for (zo_COperand* operand : mOperands)
        if (zan_EqualNoCase(operand->GetName(), iName))
            return operand;
    return nullptr;
}

void zo_COperandList::ForEachOperand(const std::function<void(const zan_CString& iName)>& iFunc) const
{
    for (const zo_COperand* operand : mOperands)
        iFunc(operand->GetName());
}
