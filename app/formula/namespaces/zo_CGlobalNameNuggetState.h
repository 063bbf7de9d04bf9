// The undo state of a global value's name nugget.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/ui/text/zan_CNuggetState.h"

class zo_CGlobalNameNugget;

/** The bound value's name when the state was made; Restore gives the value that name again. */
class zo_CGlobalNameNuggetState : public zan_CNuggetState {
public:
    /** For a bound nugget. */
    explicit zo_CGlobalNameNuggetState(zo_CGlobalNameNugget* iNugget);

    void Restore() override;
    /** Re-points the state; a nugget of another kind leaves it without one. */
    void SetNugget(zan_CTextNugget* iNugget) override;
    /** True for a state of the same kind that captured an equal name. */
    [[nodiscard]] bool HoldsSameValue(const zan_CNuggetState& iOther) const override;
    [[nodiscard]] const zan_CString& GetName() const { return mName; }

private:
    zan_CString mName;
    zo_CGlobalNameNugget* mNugget;
};
