// A reference to an attribute by name, list and object.
#include "zo_CAttributeReference.h"

#include "zo_CAttribute.h"
#include "zo_CAttributeList.h"

#include "framework/core/zan_UFourCC.h"

zo_CAttributeReference::zo_CAttributeReference(zo_CAttributeList* iList, zo_CAttribute* iAttribute)
    : mList(iList), mAttribute(iAttribute) {
    if (iAttribute)
        mName = iAttribute->Name();
}

void zo_CAttributeReference::SyncName() {
    // An attribute deleted from its list is gone: the reference keeps the name it last had. A rename that
    // changes only the letters' case is a rename too, so the spelling is compared exactly.
    if (mAttribute && (!mList || mList->Contains(mAttribute)) && mAttribute->Name() != mName)
        mName = mAttribute->Name();
}

int32_t zo_CAttributeReference::GetLevelSize() const {
    const_cast<zo_CAttributeReference*>(this)->SyncName();
    return mName.GetStreamedSize();
}

void zo_CAttributeReference::WriteLevel(zan_CWriteStream& iStream) const {
    const_cast<zo_CAttributeReference*>(this)->SyncName();
    mName.WriteTo(iStream);
}

void zo_CAttributeReference::ReadLevel(zan_CReadStream& iStream) {
    Unresolve();
    mName.Clear();
    mName.ReadFrom(iStream);
}
