// zo_CTableComponent: the document component that shows one collection as a case table.
#include "zo_CTableComponent.h"

#include "zo_CPreserveTableStateCmd.h"
#include "zo_CTableContent.h"
#include "zo_CTableFrame.h"

#include "framework/core/zan_CStorageSpec.h"

// Ties a case table's content and frames to the document. Create builds the component and installs
// its content, after which the source and case data calls are passed on to that content. Until
// then mContent is null, and those calls return null or do nothing.
zo_CTableComponent::zo_CTableComponent(zan_MComponentOwner* iOwner) : zo_CComponent(iOwner) {}

zo_CTableComponent::~zo_CTableComponent() = default;

std::unique_ptr<zan_CComponent> zo_CTableComponent::Create(const zan_CStorageSpec& iSpec) {
    auto component = std::make_unique<zo_CTableComponent>(iSpec.GetOwner());
    component->InstallContent();
    return component;
}

void zo_CTableComponent::InstallContent() {
    InstallHelper();
    // Keeps a typed pointer to the inherited content, so the calls below need no cast of their
    // own.
    mContent = dynamic_cast<zo_CTableContent*>(GetContent());
}

std::unique_ptr<zan_CContent> zo_CTableComponent::CreateContent() {
    return std::make_unique<zo_CTableContent>();
}

zan_CComponentFrame* zo_CTableComponent::CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) {
    auto frame = std::make_unique<zo_CTableFrame>(*this, iWindow, iBounds);
    // The frame is still held by the unique_ptr while it is built, so an exception here frees it;
    // release then hands it to the caller.
    frame->RebuildContent();
    return frame.release();
}

zo_CCaseDataNode* zo_CTableComponent::GetSourceNode() const {
    return mContent != nullptr ? mContent->GetSourceNode() : nullptr;
}

void zo_CTableComponent::SetSourceRef(const zan_CComponentReference& iReference) {
    if (mContent != nullptr)
        mContent->SetSourceRef(iReference);
}

void zo_CTableComponent::SourceDeleting() {
    // Must come before the base call, while the content still has the columns and order to be
    // kept.
    if (mContent != nullptr)
        (void)(new zo_CPreserveTableStateCmd(this, *mContent))->Post(true);
    zo_CComponent::SourceDeleting();
}

zo_CCaseDataNode* zo_CTableComponent::GetCaseData() const {
    return mContent != nullptr ? mContent->GetCaseData() : nullptr;
}
