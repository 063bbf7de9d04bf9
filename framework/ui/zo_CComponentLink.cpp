// zo_CComponentLink: finds the frame of a component again by document key and component key.
#include "zo_CComponentLink.h"

#include "cdc_CContainerInterface.h"
#include "zan_CComponentFrame.h"

#include "framework/core/zan_CComponent.h"

// Both setters reduce their argument to a component reference, an empty one for null, and both
// lookups start from it: GetComponent resolves it, while FindFrame also turns its document key
// into a window and asks the container interface for the frame there.
void zo_CComponentLink::Set(const zan_CComponentFrame* iFrame) {
    mReference = iFrame != nullptr ? iFrame->GetComponentReference() : zan_CComponentReference();
}

void zo_CComponentLink::SetComponent(const zan_CComponent* iComponent) {
    mReference = iComponent != nullptr ? iComponent->GetReference() : zan_CComponentReference();
}

zan_CComponent* zo_CComponentLink::GetComponent() const {
    return mReference.IsEmpty() ? nullptr : cdc_ResolveComponentRef(mReference);
}

zan_CComponentFrame* zo_CComponentLink::FindFrame() const {
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    zan_CComponent* component = GetComponent();
    // An empty link also leaves here, since GetComponent answers null for it.
    if (face == nullptr || component == nullptr)
        return nullptr;
    return face->FindFrameOfComponent(face->GetDocumentWindow(mReference.GetDocumentKey()), component);
}
