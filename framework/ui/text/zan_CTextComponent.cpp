// zan_CTextComponent: the free text box of a document.
#include "zan_CTextComponent.h"

#include "zan_CTextContent.h"
#include "zan_CTextFrame.h"

#include "framework/core/zan_CStorageSpec.h"

// Builds a text component with its model and its page frames. Create makes the component for the
// storage spec's owner and installs its helper before handing it over, while CreateContent and
// CreateFrame supply the text content and a frame that shows it.
zan_CTextComponent::zan_CTextComponent(zan_MComponentOwner* iOwner) : zan_CComponent(iOwner) {}

std::unique_ptr<zan_CComponent> zan_CTextComponent::Create(const zan_CStorageSpec& iSpec) {
    auto component = std::make_unique<zan_CTextComponent>(iSpec.GetOwner());
    component->InstallHelper();
    return component;
}

zan_CTextContent* zan_CTextComponent::GetTextContent() const {
    return dynamic_cast<zan_CTextContent*>(GetContent());
}

std::unique_ptr<zan_CContent> zan_CTextComponent::CreateContent() {
    return std::make_unique<zan_CTextContent>();
}

zan_CComponentFrame* zan_CTextComponent::CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) {
    auto frame = std::make_unique<zan_CTextFrame>(*this, iWindow, iBounds);
    // This waits until the frame is fully constructed, since virtual calls made from a base
    // constructor would not reach zan_CTextFrame's overrides.
    frame->RebuildContent();
    return frame.release();
}
