// The undo state of a global value's value nugget.
#pragma once

#include "app/data/attributes/zo_CAttributeValue.h"

#include "framework/ui/text/zan_CNuggetState.h"

class zo_CGlobalValueNugget;

/** The bound value's value when the state was made; Restore sets it again. */
class zo_CGlobalValueNuggetState : public zan_CNuggetState {
public:
    /** For a bound nugget. */
    explicit zo_CGlobalValueNuggetState(zo_CGlobalValueNugget* iNugget);

    void Restore() override;
    /** Re-points the state; a nugget of another kind leaves it without one. */
    void SetNugget(zan_CTextNugget* iNugget) override;
    /** True for a state of the same kind that captured an equal value. */
    [[nodiscard]] bool HoldsSameValue(const zan_CNuggetState& iOther) const override;
    [[nodiscard]] const zo_CAttributeValue& GetValue() const { return mValue; }

private:
    zo_CAttributeValue mValue;
    zo_CGlobalValueNugget* mNugget;
};
