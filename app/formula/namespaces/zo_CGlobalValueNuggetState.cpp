// The undo state of a global value's value nugget.
#include "zo_CGlobalValueNuggetState.h"

#include "zo_CGlobalValue.h"
#include "zo_CGlobalValueNugget.h"

// Captures the bound global value's value on construction and puts it back through SetValue, so
// undo notifies views just as an edit does.
zo_CGlobalValueNuggetState::zo_CGlobalValueNuggetState(zo_CGlobalValueNugget* iNugget) : mNugget(iNugget)
{
    if (mNugget && mNugget->GetGlobalValue())
        mValue = mNugget->GetGlobalValue()->GetValue();
}

void zo_CGlobalValueNuggetState::Restore()
{
    // A value that has become numbers-only since the capture refuses a captured text here and
    // keeps what it has.
    if (mNugget && mNugget->GetGlobalValue())
        mNugget->GetGlobalValue()->SetValue(mValue);
}

void zo_CGlobalValueNuggetState::SetNugget(zan_CTextNugget* iNugget)
{
    // Another kind of nugget gives null, which turns Restore into a no-op while the captured value
    // stays comparable.
    mNugget = dynamic_cast<zo_CGlobalValueNugget*>(iNugget);
}

bool zo_CGlobalValueNuggetState::HoldsSameValue(const zan_CNuggetState& iOther) const
{
    const auto* other = dynamic_cast<const zo_CGlobalValueNuggetState*>(&iOther);
    return other != nullptr && other->mValue == mValue;
}
