// A slider on the page: the component that owns the slider's content.
#include "zo_CSliderComponent.h"

#include "zo_CSliderContent.h"
#include "zo_CSliderControlText.h"
#include "zo_CSliderFrame.h"
#include "zo_CSliderModel.h"
#include "zo_CUnregisterGlobalValueCommand.h"

#include "app/shell/container/cdc_CFrameContainer.h"

#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_MComponentOwner.h"

// Ties a slider's content, frames and deletion together. Create builds the component and then
// installs its content, from which GetModel and GetControlText reach the model. Both return null
// until that content exists, so callers must check.
zo_CSliderComponent::zo_CSliderComponent(zan_MComponentOwner* iOwner) : zo_CComponent(iOwner) {}

zo_CSliderComponent::~zo_CSliderComponent() = default;

std::unique_ptr<zan_CComponent> zo_CSliderComponent::Create(const zan_CStorageSpec& iSpec) {
    auto component = std::make_unique<zo_CSliderComponent>(iSpec.GetOwner());
    // A separate step after construction, because a base class constructor can't reach this
    // class's CreateContent override.
    component->InstallContent();
    return component;
}

void zo_CSliderComponent::InstallContent() {
    InstallHelper();
    mContent = dynamic_cast<zo_CSliderContent*>(GetContent());
}

std::unique_ptr<zan_CContent> zo_CSliderComponent::CreateContent() {
    // A component without an owner gets document key 0.
    const uint32_t key = GetOwner() != nullptr ? GetOwner()->GetDocumentKey() : 0;
    return std::make_unique<zo_CSliderContent>(key);
}

zo_CSliderModel* zo_CSliderComponent::GetModel() const {
    return mContent != nullptr ? &mContent->GetModel() : nullptr;
}

zan_CComponentFrame* zo_CSliderComponent::CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) {
    auto frame = std::make_unique<zo_CSliderFrame>(*this, iWindow, iBounds);
    // The frame is built while the smart pointer still holds it, so an exception frees it; release
    // then hands it to the caller.
    frame->RebuildContent();
    return frame.release();
}

zan_CControlText* zo_CSliderComponent::GetControlText() {
    zo_CSliderModel* model = GetModel();
    return model != nullptr ? &model->GetControlText() : nullptr;
}

void zo_CSliderComponent::SelfDeleting() {
    zo_CSliderModel* model = GetModel();
    if (model == nullptr)
        return;
    // The text component goes first, while the model and value it shows are still there; then the
    // command takes the name out of the scope.
    DeleteControlTextComponent();
    const uint32_t documentKey = model->GetDocumentKey();
    (void)(new zo_CUnregisterGlobalValueCommand(this, &model->GetGlobalValue(), documentKey))->Post(true);
}
