// The undo state of a category choice nugget.
#include "zo_CCategoryChoiceNuggetState.h"

#include "zo_CCategoryChoiceNugget.h"

// Keeps a value and an unowned nugget pointer that SetNugget can redirect; a nugget of another
// class becomes null, and Restore then does nothing.
zo_CCategoryChoiceNuggetState::zo_CCategoryChoiceNuggetState(const zo_CAttributeValue& iValue,
                                                             zo_CCategoryChoiceNugget* iNugget)
    : mValue(iValue), mNugget(iNugget)
{
}

void zo_CCategoryChoiceNuggetState::Restore()
{
    if (mNugget)
        mNugget->ApplyValue(mValue);
}

void zo_CCategoryChoiceNuggetState::SetNugget(zan_CTextNugget* iNugget)
{
    mNugget = dynamic_cast<zo_CCategoryChoiceNugget*>(iNugget);
}
