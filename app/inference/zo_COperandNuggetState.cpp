// The undo state of an operand nugget: the operand's value at one moment.
#include "zo_COperandNuggetState.h"

#include "zo_COperandNugget.h"

#include "app/formula/evaluation/zo_COperand.h"

// Holds an operand's value and puts it back through the nugget, asking the nugget for its operand
// only when restoring, so an operand that has died since is skipped.
zo_COperandNuggetState::zo_COperandNuggetState(const zo_CAttributeValue& iValue, zo_COperandNugget* iNugget)
    : mSavedValue(iValue), mNugget(iNugget)
{
}

void zo_COperandNuggetState::Restore()
{
    if (mNugget && mNugget->GetOperand())
        mNugget->GetOperand()->SetValue(mSavedValue);
}

void zo_COperandNuggetState::SetNugget(zan_CTextNugget* iNugget)
{
    // A failed cast gives null, and Restore then does nothing.
    mNugget = dynamic_cast<zo_COperandNugget*>(iNugget);
}

bool zo_COperandNuggetState::HoldsSameValue(const zan_CNuggetState& iOther) const {
    const auto* other = dynamic_cast<const zo_COperandNuggetState*>(&iOther);
    // Only the saved values count: states bound to different nuggets can match.
    return other != nullptr && other->mSavedValue.IsSameAs(mSavedValue);
}
