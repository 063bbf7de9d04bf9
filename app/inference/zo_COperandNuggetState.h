// The undo state of an operand nugget: the operand's value at one moment.
#pragma once

#include "app/data/attributes/zo_CAttributeValue.h"

#include "framework/ui/text/zan_CNuggetState.h"

class zo_COperandNugget;

/** Restore sets the saved value into the operand of the nugget it is bound to, when it still has one. */
class zo_COperandNuggetState : public zan_CNuggetState {
public:
    zo_COperandNuggetState(const zo_CAttributeValue& iValue, zo_COperandNugget* iNugget);

    void Restore() override;
    /** A nugget of another kind leaves the state without one. */
    void SetNugget(zan_CTextNugget* iNugget) override;
    /** True for a state of the same kind that saved a value alike in every way. */
    [[nodiscard]] bool HoldsSameValue(const zan_CNuggetState& iOther) const override;
    [[nodiscard]] const zo_CAttributeValue& GetSavedValue() const { return mSavedValue; }

private:
    zo_CAttributeValue mSavedValue;
    zo_COperandNugget* mNugget;
};
