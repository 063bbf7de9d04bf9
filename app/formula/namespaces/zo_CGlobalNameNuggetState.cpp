// The undo state of a global value's name nugget.
#include "zo_CGlobalNameNuggetState.h"

#include "zo_CGlobalNameNugget.h"
#include "zo_CGlobalValue.h"

// Captures the name of the bound global value on construction and gives it back through the
// value's own SetName, so a restored name is sanitised and announced like an edited one.
zo_CGlobalNameNuggetState::zo_CGlobalNameNuggetState(zo_CGlobalNameNugget* iNugget) : mNugget(iNugget)
{
    if (mNugget && mNugget->GetGlobalValue())
        mName = mNugget->GetGlobalValue()->GetName();
}

void zo_CGlobalNameNuggetState::Restore()
{
    // The name goes to whichever value the nugget is bound to now; an unbound nugget makes this do
    // nothing.
    if (mNugget && mNugget->GetGlobalValue())
        mNugget->GetGlobalValue()->SetName(mName);
}

void zo_CGlobalNameNuggetState::SetNugget(zan_CTextNugget* iNugget)
{
    mNugget = dynamic_cast<zo_CGlobalNameNugget*>(iNugget);
}

bool zo_CGlobalNameNuggetState::HoldsSameValue(const zan_CNuggetState& iOther) const
{
    const auto* other = dynamic_cast<const zo_CGlobalNameNuggetState*>(&iOther);
    return other != nullptr && other->mName == mName;
}
