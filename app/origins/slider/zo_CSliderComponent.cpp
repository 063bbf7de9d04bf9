// A slider on the page: the component that owns the slider's content.
#include "zo_CSliderComponent.h"

#include "zo_CSliderContent.h"
#include "zo_CSliderControlText.h"
#include "zo_CSliderFrame.h"
#include "zo_CSliderModel.h"
#include "zo_CUnregisterGlobalValueCommand.h"

#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_CFrameContainer.h"
#include "app/shell/components/zo_CDeleteComponentCommand.h"

#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_MComponentOwner.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/text/zan_CControlTextComponent.h"

zo_CSliderComponent::zo_CSliderComponent(zan_MComponentOwner* iOwner) : zo_CComponent(iOwner) {}

zo_CSliderComponent::~zo_CSliderComponent() = default;

std::unique_ptr<zan_CComponent> zo_CSliderComponent::Create(const zan_CStorageSpec& iSpec) {
    auto component = std::make_unique<zo_CSliderComponent>(iSpec.GetOwner());
    component->InstallContent();
    return component;
}

void zo_CSliderComponent::InstallContent() {
    InstallHelper();
    mContent = dynamic_cast<zo_CSliderContent*>(GetContent());
}

std::unique_ptr<zan_CContent> zo_CSliderComponent::CreateContent() {
    const uint32_t key = GetOwner() != nullptr ? GetOwner()->GetDocumentKey() : 0;
    return std::make_unique<zo_CSliderContent>(key);
}

zo_CSliderModel* zo_CSliderComponent::GetModel() const {
    return mContent != nullptr ? &mContent->GetModel() : nullptr;
}

zan_CComponentFrame* zo_CSliderComponent::CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) {
    auto frame = std::make_unique<zo_CSliderFrame>(*this, iWindow, iBounds);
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
    const uint32_t documentKey = model->GetDocumentKey();
    if (zan_CControlTextComponent* text =
            zan_CControlTextComponent::FindControlTextComponent(GetReference())) {
        cdc_CContainerInterface* face = cdc_GetContainerInterface();
        cdc_CComponentContainer* components = cdc_GetComponentContainer(documentKey);
        const zan_HWND window = face != nullptr ? face->GetDocumentWindow(documentKey) : nullptr;
        zan_CComponentFrame* frame =
            face != nullptr && window != nullptr ? face->FindFrameOfComponent(window, text) : nullptr;
        if (components != nullptr && frame != nullptr)
            (void)(new zo_CDeleteComponentCommand(this, *components, *frame))->Post(true);
    }
    (void)(new zo_CUnregisterGlobalValueCommand(this, &model->GetGlobalValue(), documentKey))->Post(true);
}
