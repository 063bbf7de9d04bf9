// zan_CControlTextComponent: a document item that shows another component's state as a control text.
#include "zan_CControlTextComponent.h"

#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "zan_CControlTextContent.h"
#include "zan_CControlTextFrame.h"
#include "zan_MMakesControlText.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MComponentOwner.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_CoreCodes.h"

// Mirrors a source component as text: the source's change notice runs RebuildControlText, which
// lets the source's frame fill a fresh text and gives that to the content. mSource names the
// source by its keys, while mSourceNotifier is the resolved object, kept for unsubscribing and
// dropped when it reports its end. Loading takes two steps: ReadLevel stores only the component
// key, and PostRestore adds the document key and subscribes.
zan_CControlTextComponent::zan_CControlTextComponent(zan_MComponentOwner* iOwner) : zan_CComponent(iOwner) {}

zan_CControlTextComponent::~zan_CControlTextComponent() {
    StopListeningToAllNotifiers();
}

std::unique_ptr<zan_CComponent> zan_CControlTextComponent::Create(const zan_CStorageSpec& iSpec) {
    auto component = std::make_unique<zan_CControlTextComponent>(iSpec.GetOwner());
    component->InstallHelper();
    return component;
}

zan_CControlTextComponent*
zan_CControlTextComponent::FindControlTextComponent(const zan_CComponentReference& iSource) {
    cdc_CContainerInterface* container = cdc_GetContainerInterface();
    if (container == nullptr)
        return nullptr;
    const std::uint32_t document = iSource.GetDocumentKey();
    for (zan_CComponent* component = container->FirstComponent(document); component != nullptr;
         component = container->NextComponent(document, component)) {
        auto* text = dynamic_cast<zan_CControlTextComponent*>(component);
        if (text != nullptr && text->mSource == iSource)
            return text;
    }
    return nullptr;
}

zan_CControlText* zan_CControlTextComponent::GetControlText() {
    zan_CControlTextContent* content = GetControlTextContent();
    return content != nullptr ? content->GetControlText() : nullptr;
}

zan_CControlTextContent* zan_CControlTextComponent::GetControlTextContent() const {
    return dynamic_cast<zan_CControlTextContent*>(GetContent());
}

void zan_CControlTextComponent::SetSourceReference(const zan_CComponentReference& iReference) {
    // Without this the former source would go on triggering rebuilds.
    if (mSourceNotifier != nullptr)
        StopListeningToAll(mSourceNotifier);
    mSourceNotifier = nullptr;
    // The reference is kept even when it does not resolve, so WriteLevel still saves its key. No
    // subscription exists then until a later call resolves it.
    mSource = iReference;
    cdc_CContainerInterface* container = cdc_GetContainerInterface();
    zan_CComponent* source = container != nullptr ? container->ResolveReference(iReference) : nullptr;
    if (source != nullptr) {
        mSourceNotifier = source;
        ListenTo(source, zan_kComponentChangedCode);
        ListenTo(source, zan_kNotifierDyingCode);
    }
}

void zan_CControlTextComponent::RebuildControlText() {
    cdc_CContainerInterface* container = cdc_GetContainerInterface();
    zan_CControlTextContent* content = GetControlTextContent();
    if (container == nullptr || content == nullptr)
        return;
    const zan_HWND window = container->GetDocumentWindow(mSource.GetDocumentKey());
    zan_CComponent* source = container->GetComponent(mSource.GetDocumentKey(), mSource.GetComponentKey());
    if (window == nullptr || source == nullptr)
        return;
    // The text is made by a frame, not by the source itself, so the source must be shown in its
    // document's window by a frame that implements zan_MMakesControlText.
    auto* maker = dynamic_cast<zan_MMakesControlText*>(container->FindFrameOfComponent(window, source));
    if (maker == nullptr)
        return;
    // The new text is filled completely before it replaces the old one, so an exception in
    // FillControlText leaves the old text in place.
    auto text = std::make_unique<zan_CControlText>();
    text->SetOwner(this);
    maker->FillControlText(*text);
    content->SetControlText(std::move(text));
}

void zan_CControlTextComponent::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zan_kComponentChangedCode)
        RebuildControlText();
    else if (ioNotification.GetCode() == zan_kNotifierDyingCode &&
             ioNotification.GetSender() == mSourceNotifier)
        mSourceNotifier = nullptr;
}

std::unique_ptr<zan_CContent> zan_CControlTextComponent::CreateContent() {
    auto content = std::make_unique<zan_CControlTextContent>();
    // CommitNugget takes its undo history and the owner of its commands from here. SetControlText
    // passes this owner on to a later text that has none.
    content->GetControlText()->SetOwner(this);
    return content;
}

zan_CComponentFrame* zan_CControlTextComponent::CreateFrame(zan_win_SWindowTag* iWindow,
                                                            const zan_SRect& iBounds) {
    // The unique_ptr deletes the frame if RebuildContent throws; after release the caller has to
    // take it over.
    auto frame = std::make_unique<zan_CControlTextFrame>(*this, iWindow, iBounds);
    frame->RebuildContent();
    return frame.release();
}

void zan_CControlTextComponent::PostRestore(const zan_CStorageSpec& iSpec) {
    zan_CComponent::PostRestore(iSpec);
    // Component key 0 stands for no source, so there is nothing to link.
    if (mSource.GetComponentKey() == 0 || GetOwner() == nullptr)
        return;
    // A stored key 7 is (0, 7) after ReadLevel and becomes (own document key, 7) here, which can
    // be resolved.
    SetSourceReference(zan_CComponentReference(GetOwner()->GetDocumentKey(), mSource.GetComponentKey()));
}

void zan_CControlTextComponent::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteUInt32(mSource.GetComponentKey());
}

void zan_CControlTextComponent::ReadLevel(zan_CReadStream& ioStream) {
    if (mSourceNotifier != nullptr)
        StopListeningToAll(mSourceNotifier);
    mSourceNotifier = nullptr;
    // With fewer than 4 readable bytes the key becomes 0, which PostRestore takes as no source.
    mSource.Set(0, ioStream.GetSink().HasReadable(4) ? ioStream.ReadUInt32() : 0);
}
