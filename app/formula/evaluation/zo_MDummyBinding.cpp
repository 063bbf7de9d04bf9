// The free variable of a function namespace: the first name nothing else resolves.
#include "zo_MDummyBinding.h"

// Hands out identifiers for one free name; each reads its number through the binding when
// evaluated, so a later SetDummyValue reaches them all.
void zo_MDummyBinding::CDummy::Evaluate(int32_t /*iCase*/, zo_CAttributeValue& oResult)
{
    oResult.SetDouble(mBinding->GetDummyValue(-1));
}

zo_MDummyBinding::zo_MDummyBinding(const zo_MDummyBinding& iOther)
    : mHasDummy(iOther.mHasDummy), mDummyName(iOther.mDummyName), mDummyValue(iOther.mDummyValue)
{
}

std::unique_ptr<zo_CNamespace::CIdentifier> zo_MDummyBinding::MakeDummy(const zan_CString& iName)
{
    if (!mHasDummy) {
        mHasDummy = true;
        mDummyName = iName;
        // The identifier keeps a bare pointer to this binding, which must outlive it.
        return std::make_unique<CDummy>(iName, this);
    }
    return iName == mDummyName ? std::make_unique<CDummy>(iName, this) : nullptr;
}

double zo_MDummyBinding::GetDummyValue(int32_t iIndex)
{
    // -2 means not taken: if -1 asks first, index 0 gets 0.0 until ResetDummy.
    if (mDummyIndex == -2)
        mDummyIndex = iIndex;
    return iIndex == mDummyIndex ? mDummyValue : 0.0;
}

void zo_MDummyBinding::ResetDummy()
{
    // mDummyValue stays, so the next name bound reads the old number until another is set.
    mHasDummy = false;
    mDummyName.Clear();
    mDummyIndex = -2;
}

bool zo_MDummyBinding::IsDummy(const zo_CNamespace::CIdentifier& iIdentifier)
{
    return dynamic_cast<const CDummy*>(&iIdentifier) != nullptr;
}
