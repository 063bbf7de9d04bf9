// Composite attributes: attributes that group sub-attributes of the same owner.
#include "zo_CCompositeAttribute.h"

#include "app/data/zo_MNamespace.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UFourCC.h"

// Keeps a list of sub-attributes beside the attribute's own state and carries owner changes,
// validation and streaming through to both. Instances for a single case are built by way of
// NewOfSameKind, so the concrete class decides what is created. Namespaces go down the tree only
// along branches where NeedsNamespace finds a formula.
zo_CCompositeAttribute::zo_CCompositeAttribute(zo_MAttributeOwner* iOwner, int32_t iFlags, int32_t iMode)
    : zo_CAttributeImp(iOwner, iFlags), mMode(iMode), mSubAttributes(iOwner) {}

zo_CCompositeAttribute::zo_CCompositeAttribute(const zo_CCompositeAttribute& iOther)
    : zo_CAttributeImp(iOther), mMode(iOther.mMode), mSubAttributes(iOther.mSubAttributes) {}

void zo_CCompositeAttribute::SetOwner(zo_MAttributeOwner* iOwner) {
    zo_CAttributeImp::SetOwner(iOwner);
    mSubAttributes.SetOwner(iOwner);
}

std::unique_ptr<zo_CAttribute> zo_CCompositeAttribute::InstantiateForCase(int32_t iCase,
                                                                          zo_MAttributeOwner* iOwner) const {
    std::unique_ptr<zo_CCompositeAttribute> instance = NewOfSameKind(iOwner, 1);
    instance->CopyFrom(*this);
    for (int32_t i = 0; i < mSubAttributes.GetCount(); ++i) {
        // A member may give no instance and is then left out: if the second of three gives null,
        // at most two are added, so positions in the two lists need not match.
        if (auto sub = mSubAttributes.GetAt(i)->InstantiateForCase(iCase, iOwner)) {
            // Must come before Add, since the move leaves sub empty.
            sub->CopyFrom(*mSubAttributes.GetAt(i));
            instance->GetSubAttributes()->Add(std::move(sub));
        }
    }
    return instance;
}

void zo_CCompositeAttribute::AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace) {
    if (!iNamespace)
        return;
    for (int32_t i = 0; i < mSubAttributes.GetCount(); ++i) {
        zo_CAttribute* sub = mSubAttributes.GetAt(i);
        // Each taker owns its namespace, hence a clone apiece; the one passed in is destroyed on
        // return.
        if (NeedsNamespace(*sub))
            sub->AdoptNamespace(std::unique_ptr<zo_MNamespace>(iNamespace->Clone()));
    }
}

bool zo_CCompositeAttribute::NeedsNamespace(const zo_CAttribute& iAttribute) {
    if (iAttribute.HasFormula())
        return true;
    // An attribute without a list ends the recursion with false, as does an empty list.
    const zo_CAttributeList* members = iAttribute.GetSubAttributes();
    return members && NeedsNamespace(*members);
}

bool zo_CCompositeAttribute::NeedsNamespace(const zo_CAttributeList& iList) {
    for (int32_t i = 0; i < iList.GetCount(); ++i)
        if (NeedsNamespace(*iList.GetAt(i)))
            return true;
    return false;
}

void zo_CCompositeAttribute::Validate() {
    zo_CAttributeImp::Validate();
    mSubAttributes.Validate();
}

void zo_CCompositeAttribute::WriteLevel(zan_CWriteStream& iStream) const {
    // These two bytes are the 2 that GetLevelSize adds to the list's size; ReadLevel must keep the
    // same order.
    iStream.WriteInt16(static_cast<int16_t>(mMode));
    mSubAttributes.Write(iStream);
}

void zo_CCompositeAttribute::ReadLevel(zan_CReadStream& iStream) {
    mMode = iStream.ReadInt16();
    mSubAttributes.Read(iStream);
}

std::unique_ptr<zo_CAttribute> zo_CStdCompositeAttribute::Clone() const {
    return std::make_unique<zo_CStdCompositeAttribute>(*this);
}

std::unique_ptr<zo_CCompositeAttribute> zo_CStdCompositeAttribute::NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                                 int32_t iMode) const {
    return std::make_unique<zo_CStdCompositeAttribute>(iOwner, iMode);
}
