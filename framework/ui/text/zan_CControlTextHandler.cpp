// zan_CControlTextHandler: a double click on a view that states itself as a control text shows that text.
#include "zan_CControlTextHandler.h"

#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "zan_CControlText.h"
#include "zan_CControlTextComponent.h"
#include "zan_CControlTextContent.h"
#include "zan_MMakesControlText.h"
#include "framework/ui/zan_CMouseEvent.h"

namespace {

// The slot is a function-local static, so it is ready however early the first call comes. It
// starts as null, which NewTextComponent takes as the sign to build the component directly.
zan_CControlTextHandler::TextComponentMaker& Maker() {
    static zan_CControlTextHandler::TextComponentMaker maker = nullptr;
    return maker;
}

} // namespace

// One maker serves all handlers; a later call replaces it, and null brings back the direct path of
// NewTextComponent.
void zan_CControlTextHandler::SetTextComponentMaker(TextComponentMaker iMaker) {
    Maker() = iMaker;
}

zan_CControlTextHandler::zan_CControlTextHandler() : zan_MEventHandler(nullptr, 0) {}

zan_CControlTextHandler::~zan_CControlTextHandler() = default;

// Only a click count of exactly 2 without Control is taken. Any other press answers false and
// leaves the handler as it was.
bool zan_CControlTextHandler::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (iEvent.GetClickCount() != 2 || (iEvent.GetModifiers() & zan_kModControl) != 0)
        return false;
    // This test can change state: with no live frame it first runs FindTextComponent, so a text
    // read back with the document is shown instead of a second one being made.
    if (IsTextComponentShown())
        ShowTextComponent();
    else
        CreateTextComponent();
    return true;
}

// The frame can go without telling the handler, which leaves mTextFrame set, so the pointer counts
// only while the frame's life token has not expired.
bool zan_CControlTextHandler::HasTextComponent() const {
    return mTextFrame != nullptr && !mTextFrameAlive.expired();
}

zan_CComponentFrame* zan_CControlTextHandler::GetTextFrame() const {
    return HasTextComponent() ? mTextFrame : nullptr;
}

void zan_CControlTextHandler::ShowTextComponent() {
    zan_CComponentFrame* frame = GetTextFrame();
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    if (frame == nullptr || face == nullptr)
        return;
    if (!frame->IsVisible())
        face->ShowFrame(frame, true);
    (void)face->ScrollFrameIntoView(frame);
    face->MakeFrameCurrent(frame);
}

void zan_CControlTextHandler::ToggleTextComponent() {
    if (IsTextComponentShown())
        DeleteTextComponent();
    else
        CreateTextComponent();
}

zan_CControlTextComponent* zan_CControlTextHandler::AdoptTextOf(zan_CView& iSourceView) {
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    zan_CComponent* source = zan_GetComponentOfView(iSourceView);
    // A handler that already has a live frame adopts nothing, so the frame it holds is not swapped
    // for another.
    if (HasTextComponent() || face == nullptr || source == nullptr)
        return nullptr;
    zan_CControlTextComponent* text =
        zan_CControlTextComponent::FindControlTextComponent(source->GetReference());
    const zan_HWND window = face->GetDocumentWindow(source->GetReference().GetDocumentKey());
    zan_CComponentFrame* frame =
        text != nullptr && window != nullptr ? face->FindFrameOfComponent(window, text) : nullptr;
    if (frame == nullptr)
        return nullptr;
    // Pointer and token are set together, and only after each lookup has succeeded; a failed
    // adoption leaves both untouched.
    mTextFrame = frame;
    mTextFrameAlive = frame->GetLifeToken();
    return text;
}

void zan_CControlTextHandler::RefillTakenText(zan_CControlTextComponent& ioTaken,
                                              std::unique_ptr<zan_CControlText> iText,
                                              zan_MMakesControlText& ioMaker,
                                              zan_MNotifier* iSourceNotifier) {
    zan_CControlTextContent* content = ioTaken.GetControlTextContent();
    if (content == nullptr || !iText)
        return;
    // The text gets its owner, its content and its notifier before SetControlText hands it over,
    // so whoever reacts to the replacement finds it filled.
    iText->SetOwner(&ioTaken);
    ioMaker.FillControlText(*iText);
    if (iSourceNotifier != nullptr)
        iText->ListenTo(iSourceNotifier, zan_kNuggetValueChanged);
    content->SetControlText(std::move(iText));
}

void zan_CControlTextHandler::MakeTextComponent(zan_CView& iSourceView, zan_MNotifier* iSourceNotifier,
                                                std::unique_ptr<zan_CControlText> iText) {
    zan_CComponentFrame* source = zan_GetComponentFrameOf(iSourceView);
    if (source == nullptr || !iText)
        return;
    zan_SRect rect;
    source->GetFrameInWindow(rect);
    // Left and right stay those of the source frame. With a source bottom of 100 and a text height
    // of 60, the top becomes 124 and the bottom 184.
    rect.top = rect.bottom + kGap;
    rect.bottom = rect.top + GetTextComponentHeight();
    // The move below empties iText, so the plain pointer is taken first. It is used only after a
    // frame has come back.
    zan_CControlText* text = iText.get();
    zan_CComponentFrame* frame = NewTextComponent(iSourceView, rect, std::move(iText));
    if (frame == nullptr)
        return;
    if (iSourceNotifier != nullptr)
        text->ListenTo(iSourceNotifier, zan_kNuggetValueChanged);
    mTextFrame = frame;
    mTextFrameAlive = frame->GetLifeToken();
    ShowTextComponent();
}

zan_CComponentFrame* zan_CControlTextHandler::NewTextComponent(zan_CView& iSourceView, const zan_SRect& iRect,
                                                               std::unique_ptr<zan_CControlText> iText) {
    // An installed maker takes over completely: when it answers null, the direct path below is not
    // tried.
    if (TextComponentMaker maker = Maker())
        return maker(iSourceView, iRect, std::move(iText));
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    zan_CComponent* source = zan_GetComponentOfView(iSourceView);
    const zan_HWND window = iSourceView.GetWindowHandle();
    if (face == nullptr || source == nullptr || window == nullptr)
        return nullptr;
    auto* component = dynamic_cast<zan_CControlTextComponent*>(
        face->NewComponent(face->GetDocumentKeyOfWindow(window), zan_CControlTextComponent::kClassID));
    if (component == nullptr)
        return nullptr;
    component->GetControlTextContent()->SetControlText(std::move(iText));
    component->SetSourceReference(source->GetReference());
    // The component exists before its frame does, so when no frame can be made it is deleted again
    // and does not stay in the document unseen.
    zan_CComponentFrame* frame = face->MakeFrame(window, *component, iRect, false);
    if (frame == nullptr)
        face->DeleteComponent(component->GetReference().GetDocumentKey(), component);
    return frame;
}
