// zo_CCollectionComponent: the document component that stands for one collection of cases.
#include "zo_CCollectionComponent.h"

#include "zo_CCollectionContent.h"
#include "zo_CCollectionFrame.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_MComponentOwner.h"

// Ties a collection's content to the document: it creates the content, opens frames on it and
// passes its name and case source on. Construction leaves the content pointer null, so
// InstallContent has to run before the case source is available; Create does both steps.
zo_CCollectionComponent::zo_CCollectionComponent(zan_MComponentOwner* iOwner) : zo_CComponent(iOwner) {}

zo_CCollectionComponent::~zo_CCollectionComponent() = default;

std::unique_ptr<zan_CComponent> zo_CCollectionComponent::Create(const zan_CStorageSpec& iSpec) {
    auto component = std::make_unique<zo_CCollectionComponent>(iSpec.GetOwner());
    component->InstallContent();
    return component;
}

void zo_CCollectionComponent::InstallContent() {
    // Has to precede the cast, which reads the content installed here. A content of another type
    // would give null, and GetCaseData would then return null too.
    InstallHelper();
    mContent = dynamic_cast<zo_CCollectionContent*>(GetContent());
}

std::unique_ptr<zan_CContent> zo_CCollectionComponent::CreateContent() {
    // A component without an owner gets document key 0.
    const std::uint32_t key = GetOwner() != nullptr ? GetOwner()->GetDocumentKey() : 0;
    return std::make_unique<zo_CCollectionContent>(key);
}

zan_CComponentFrame* zo_CCollectionComponent::CreateFrame(zan_win_SWindowTag* iWindow,
                                                          const zan_SRect& iBounds) {
    auto frame = std::make_unique<zo_CCollectionFrame>(*this, iWindow, iBounds);
    // The unique_ptr still holds the frame here, so an exception deletes it; after release the
    // caller has the only pointer.
    frame->RebuildContent();
    return frame.release();
}

void zo_CCollectionComponent::GetName(zan_CString& oName) const {
    if (zo_CCaseDataNode* source = GetCaseData())
        source->GetName(oName);
    else
        zo_CComponent::GetName(oName);
}

void zo_CCollectionComponent::SetName(const zan_CString& iName) {
    // The component's own field is set in either case, as GetName falls back on it when there is
    // no case source.
    zo_CComponent::SetName(iName);
    if (zo_CCaseDataNode* source = GetCaseData())
        source->SetName(iName);
}

zo_CCaseDataNode* zo_CCollectionComponent::GetCaseData() const {
    return mContent != nullptr ? mContent->GetCaseSource() : nullptr;
}
