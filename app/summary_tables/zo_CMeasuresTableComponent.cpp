// The summary table component: a thin kind whose content holds the table's model.
#include "zo_CMeasuresTableComponent.h"

#include "zo_CMeasuresTableContent.h"
#include "zo_CMeasuresTableFrame.h"
#include "zo_CPreserveMTStateCmd.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_MComponentOwner.h"

zo_CMeasuresTableComponent::zo_CMeasuresTableComponent(const zan_CStorageSpec& iSpec)
    : zo_CAnalysisTableComponent(iSpec) {
    PrivInstall();
}

zo_CMeasuresTableComponent::~zo_CMeasuresTableComponent() {
    // Listening ends before the members and bases are torn down, so no notification reaches a
    // half-destroyed component.
    StopListeningToAllNotifiers();
}

std::unique_ptr<zan_CComponent> zo_CMeasuresTableComponent::Create(const zan_CStorageSpec& iSpec) {
    return std::make_unique<zo_CMeasuresTableComponent>(iSpec);
}

void zo_CMeasuresTableComponent::PrivInstall() {
    // The helper comes first because the model is reached through the content; without content
    // GetModel gives null and nothing is listened to.
    InstallHelper();
    if (zo_CMTModel* model = GetModel())
        ListenTo(model->GetAnalysis(), zo_CMeasuresAnalysis::kAttributesLost);
}

std::unique_ptr<zan_CContent> zo_CMeasuresTableComponent::CreateContent() {
    const zan_MComponentOwner* owner = GetOwner();
    // A component without an owner has no document to ask, so its content is made with key 0.
    return std::make_unique<zo_CMeasuresTableContent>(owner != nullptr ? owner->GetDocumentKey() : 0);
}

zo_CMeasuresTableContent* zo_CMeasuresTableComponent::GetMeasuresContent() const {
    // The result is null both when there is no content and when it is of another kind; GetModel
    // passes that null on to its callers.
    return dynamic_cast<zo_CMeasuresTableContent*>(GetContent());
}

zo_CMTModel* zo_CMeasuresTableComponent::GetModel() const {
    zo_CMeasuresTableContent* content = GetMeasuresContent();
    return content != nullptr ? &content->GetModel() : nullptr;
}

zan_CComponentFrame* zo_CMeasuresTableComponent::CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) {
    auto frame = std::make_unique<zo_CMeasuresTableFrame>(*this, iWindow, iBounds);
    // The unique pointer still owns the frame here, so an exception while rebuilding does not leak
    // it. After the release the caller holds the frame.
    frame->RebuildContent();
    return frame.release();
}

void zo_CMeasuresTableComponent::SourceDeleting() {
    zo_CMeasuresTableContent* content = GetMeasuresContent();
    if (content == nullptr)
        return;
    (void)(new zo_CPreserveMTStateCmd(this, content, 0, -1, -1))->Post(true);
    // This must follow the posting above, so that the command is posted while the content still
    // refers to its source. List 0 gives that command no undo text of its own.
    content->SetSourceRef(zan_CComponentReference());
}

void zo_CMeasuresTableComponent::ReceiveNotification(zan_CNotification& ioNotification) {
    // This class acts on lost attributes only; other codes are dropped here.
    if (ioNotification.GetCode() != zo_CMeasuresAnalysis::kAttributesLost)
        return;
    if (zo_CMeasuresTableContent* content = GetMeasuresContent())
        (void)(new zo_CPreserveMTStateCmd(this, content, 0, -1, -1))->PostMarked(true);
}
