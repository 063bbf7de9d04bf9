// The undo state of an operand choice nugget: the operand's value at one moment.
#include "zo_COperandChoiceNuggetState.h"

#include "zo_COperandChoiceNugget.h"

#include "app/formula/evaluation/zo_COperand.h"

zo_COperandChoiceNuggetState::zo_COperandChoiceNuggetState(const zo_CAttributeValue& iValue,
                                                           zo_COperandChoiceNugget* iNugget)
    : mSavedValue(iValue), mNugget(iNugget)
{
}

void zo_COperandChoiceNuggetState::Restore()
{
    if (mNugget && mNugget->GetOperand())
        mNugget->GetOperand()->SetValue(mSavedValue);
}

void zo_COperandChoiceNuggetState::SetNugget(zan_CTextNugget* iNugget)
{
    mNugget = dynamic_cast<zo_COperandChoiceNugget*>(iNugget);
}
