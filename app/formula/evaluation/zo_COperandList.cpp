// The operands a test, estimate, plot or table cell exposes, in order.
#include "zo_COperandList.h"

#include "zo_COperand.h"

#include "framework/core/zan_UTextUtilities.h"

#include <algorithm>

// Keeps operands sorted as they are inserted, so the name walks and the name search both follow
// that order. An operand belongs to the list until RemoveOperand hands it back or
// DeleteAllOperands, which the destructor calls, deletes it. The place is chosen only at
// insertion, so a key or name changed later does not move the operand.
zo_COperandList::~zo_COperandList() { DeleteAllOperands(); }

bool zo_COperandList::PrivPrecedes(const zo_COperand& iA, const zo_COperand& iB)
{
    if (iA.mOrderKey != iB.mOrderKey)
        return iA.mOrderKey > iB.mOrderKey;
    return iB.GetName() < iA.GetName();
}

void zo_COperandList::AddOperand(zo_COperand* iOperand)
{
    // Finds the first operand that does not precede the new one; with keys 9, 5, 5 and a new key 7
    // that is index 1.
    const auto at = std::partition_point(mOperands.begin(), mOperands.end(), [&](const zo_COperand* iProbe) {
        return PrivPrecedes(*iProbe, *iOperand);
    });
    mOperands.insert(at, iOperand);
}

void zo_COperandList::RemoveOperand(zo_COperand* iOperand)
{
    const auto at = std::find(mOperands.begin(), mOperands.end(), iOperand);
    if (at != mOperands.end())
        mOperands.erase(at);
}

zo_COperand* zo_COperandList::FindOperand(const zan_CString& iName) const
{
    for (zo_COperand* operand : mOperands)
        if (zan_EqualNoCase(operand->GetName(), iName))
            return operand;
    return nullptr;
}

void zo_COperandList::ForEachOperandName(CStringFunc& iFunc) const
{
    for (const zo_COperand* operand : mOperands)
        iFunc(operand->GetName());
}

void zo_COperandList::ForEachOperand(const std::function<void(const zan_CString& iName)>& iFunc) const
{
    for (const zo_COperand* operand : mOperands)
        iFunc(operand->GetName());
}

void zo_COperandList::DeleteAllOperands()
{
    while (!mOperands.empty()) {
        zo_COperand* last = mOperands.back();
        // Taken out before deletion, so the list never holds a pointer to a destroyed operand.
        mOperands.pop_back();
        delete last;
    }
}
