// zan_CControlTextFrame: the page frame of a control text component, a read-only control text view.
#include "zan_CControlTextFrame.h"

#include "framework/ui/cdc_CContainerInterface.h"
#include "zan_CControlTextComponent.h"
#include "zan_CControlTextContent.h"
#include "zan_CControlTextView.h"
#include "framework/ui/views/zan_CViewContext.h"

#include "framework/graphics/zan_CTextAlignment.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"

namespace {

// Shows a component's control text in one view and keeps that view on the current text.
// PrivFollowContent subscribes to the component's content; its replacement notice leads to
// PrivBindText, which hands the new text to the view. The text belongs to the content and the view
// only borrows it, so each replacement has to be passed on. Following is started in the
// constructor and again in CreateSubViews, because the component can arrive between the two.
constexpr std::int16_t kMaxTextLength = 0x7C00;
/// Left and top fixed; right and bottom follow the frame.
constexpr std::uint16_t kFollowFrameBinding = 15;

} // namespace

zan_CControlTextFrame::zan_CControlTextFrame(zan_HWND iWindow) : zan_CComponentFrame(iWindow) {}

zan_CControlTextFrame::zan_CControlTextFrame(zan_CComponent& iComponent, zan_HWND iWindow,
                                             const zan_SRect& iBounds)
    : zan_CComponentFrame(iComponent, iWindow, iBounds) {
    PrivFollowContent();
}

zan_CControlTextFrame::~zan_CControlTextFrame() {
    // Subscriptions end first, so no replacement notice can bind a text again while the view is
    // being detached.
    StopListeningToAllNotifiers();
    if (mView != nullptr) {
        mView->SetControlText(nullptr, false);
        if (const zan_HWND window = mView->GetControlWindow())
            cdc_UnregisterNativeWindow(window);
    }
}

std::unique_ptr<zan_CComponentFrame> zan_CControlTextFrame::Create(zan_HWND iWindow) {
    return std::make_unique<zan_CControlTextFrame>(iWindow);
}

void zan_CControlTextFrame::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    zan_DrawRect(context, bounds, 2,
                 zan_SFillStyle{zan_GetSystemColors().GetWindowColor(), zan_SColor(255, 255, 255), 0},
                 zan_kDefaultPen);
}

void zan_CControlTextFrame::CreateSubViews() {
    // A frame read from a document meets its component only now.
    PrivFollowContent();
    // On a repeated call the old native window is unregistered while the view still exists to name
    // it.
    if (mView != nullptr) {
        if (const zan_HWND window = mView->GetControlWindow())
            cdc_UnregisterNativeWindow(window);
        delete mView;
        mView = nullptr;
    }
    zan_SRect bounds;
    GetLocalBounds(bounds);
    bounds.Inset(5.0, 5.0);
    mView = new zan_CControlTextView(this, bounds, zan_CString(), zan_GetStandardTextStyles()[0],
                                     zan_CTextAlignment(), 0, kMaxTextLength,
                                     zan_kEditAcceptsReturn | zan_kEditAutoScroll);
    mView->SetBinding(kFollowFrameBinding);
    // Binding needs mView to be set already, as PrivBindText does nothing without a view.
    PrivBindText();
    if (const zan_HWND window = mView->GetControlWindow())
        cdc_RegisterNativeWindow(this, window);
    // A component read from a document has no text yet: its source makes one when it can.
    auto* component = dynamic_cast<zan_CControlTextComponent*>(GetContainerEntry());
    // Only an empty text is rebuilt. This comes last because a successful rebuild returns through
    // ReceiveNotification to PrivBindText, which needs both the subscription and the view.
    if (component != nullptr && component->GetControlText() != nullptr &&
        component->GetControlText()->HasNoNuggets())
        component->RebuildControlText();
}

void zan_CControlTextFrame::ReceiveNotification(zan_CNotification& ioNotification) {
    // The replacement code is 0, which says little by itself, so the sender is checked before the
    // code.
    if (ioNotification.GetSender() != static_cast<zan_MNotifier*>(mContent))
        return;
    if (ioNotification.GetCode() == zan_kNotifierDyingCode)
        mContent = nullptr;
    else if (ioNotification.GetCode() == zan_CControlTextContent::kTextReplaced)
        PrivBindText();
}

void zan_CControlTextFrame::PrivFollowContent() {
    zan_CComponent* component = GetContainerEntry();
    auto* content =
        component != nullptr ? dynamic_cast<zan_CControlTextContent*>(component->GetContent()) : nullptr;
    // The second call for the same content stops here, so it is not subscribed to twice.
    if (content == mContent)
        return;
    if (mContent != nullptr)
        StopListeningToAll(mContent);
    mContent = content;
    if (mContent != nullptr) {
        ListenTo(mContent, zan_CControlTextContent::kTextReplaced);
        // The dying notice clears mContent; without it a later StopListeningToAll would be given a
        // dangling pointer.
        ListenTo(mContent, zan_kNotifierDyingCode);
    }
}

void zan_CControlTextFrame::PrivBindText() {
    // With no content the view is given null, which takes the former text away from it.
    if (mView != nullptr)
        mView->SetControlText(mContent != nullptr ? mContent->GetControlText() : nullptr, true);
}
