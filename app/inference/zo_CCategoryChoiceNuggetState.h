// The undo state of a category choice nugget.
#pragma once

#include "app/data/attributes/zo_CAttributeValue.h"

#include "framework/ui/text/zan_CNuggetState.h"

class zo_CCategoryChoiceNugget;

/** The shown operand's value; Restore gives it to whichever operand the nugget shows when it runs. */
class zo_CCategoryChoiceNuggetState : public zan_CNuggetState {
public:
    zo_CCategoryChoiceNuggetState(const zo_CAttributeValue& iValue, zo_CCategoryChoiceNugget* iNugget);

    void Restore() override;
    void SetNugget(zan_CTextNugget* iNugget) override;

private:
    zo_CAttributeValue mValue;
    zo_CCategoryChoiceNugget* mNugget;
};
