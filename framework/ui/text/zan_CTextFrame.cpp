// zan_CTextFrame: the page frame of a text component, a scrolling rich edit view of its text.
#include "zan_CTextFrame.h"

#include "framework/ui/cdc_CContainerInterface.h"
#include "zan_CEditTextScrollerView.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "zan_CRichEditView.h"
#include "zan_CTextComponent.h"
#include "zan_CTextContent.h"
#include "framework/ui/views/zan_CViewContext.h"

#include "framework/graphics/zan_CTextAlignment.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"

#include <limits>

namespace {

// Shows a component's text in a rich edit view inside a scroller and copies edits back into the
// content. CreateSubViews makes both views from the content's text and listens to the edit view;
// BuildTree then links the two and registers the native windows. After that ReceiveNotification
// carries text from the control to the content, and the content's text goes the other way only
// when CreateSubViews runs again. Teardown has an order: the edit window is unregistered through
// mEditView, so that must happen while the view still exists.
constexpr std::int16_t kMaxTextLength = 0x7C00;

} // namespace

zan_CTextFrame::zan_CTextFrame(zan_HWND iWindow) : zan_CComponentFrame(iWindow) {
    SetInvalidateWhole(true);
}

zan_CTextFrame::zan_CTextFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
    : zan_CComponentFrame(iComponent, iWindow, iBounds) {
    SetInvalidateWhole(true);
}

zan_CTextFrame::~zan_CTextFrame() {
    // The destructor body runs before the members and the base class are destroyed, so the edit
    // view can still be asked for its window.
    PrivUnregisterEditWindow();
    mScrollBarRegistration.reset();
    StopListeningToAllNotifiers();
}

std::unique_ptr<zan_CComponentFrame> zan_CTextFrame::Create(zan_HWND iWindow) {
    return std::make_unique<zan_CTextFrame>(iWindow);
}

bool zan_CTextFrame::DoMenuCommand(zan_CMenuEvent& iEvent) {
    if (iEvent.GetCommandId() != kCmdBeginTyping)
        return false;
    // The command counts as handled even when there is no edit view to take the caret.
    if (mEditView != nullptr)
        (void)mEditView->BecomeTarget(false);
    return true;
}

void zan_CTextFrame::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const zan_SColor white(255, 255, 255);
    zan_DrawRect(context, bounds, 2, zan_SFillStyle{zan_GetSystemColors().GetWindowColor(), white, 0},
                 zan_kDefaultPen);
    // A missing edit view counts as an empty one, so the outline also appears before the views are
    // made.
    if (!IsActive() && (mEditView == nullptr || mEditView->CountVisibleCharacters() == 0))
        zan_DrawRect(context, bounds, 1, zan_SFillStyle{zan_kGreyColor, white, 0}, zan_kDefaultPen);
}

void zan_CTextFrame::CreateSubViews() {
    // A rebuild replaces the views and the registration of their windows.
    PrivUnregisterEditWindow();
    // Has to come before the scroller is deleted, which takes the edit view with it.
    if (mEditView != nullptr)
        StopListeningToAll(mEditView);
    // The registration was made from the scroller about to be deleted, so it is dropped first.
    mScrollBarRegistration.reset();
    // On the first build this is null and the delete does nothing. Afterwards both pointers are
    // cleared, because the edit view is a subview of the scroller and is gone too.
    delete mScroller;
    mScroller = nullptr;
    mEditView = nullptr;

    zan_SRect bounds;
    GetLocalBounds(bounds);
    // Leaves a rim of 1 around the scroller, where the outline from Draw stays visible. A frame of
    // 50 by 25 gets a scroller of 48 by 23.
    bounds.Inset(1.0, 1.0);
    // Stays empty when the component has no text content, and the view then starts blank.
    zan_CString text;
    if (zan_CTextContent* content = PrivTextContent())
        text = content->GetText();
    mScroller = new zan_CEditTextScrollerView(this, bounds, kScrollerId);
    zan_SRect inner;
    mScroller->GetLocalBounds(inner);
    mEditView =
        new zan_CRichEditView(mScroller, inner, text, zan_GetStandardTextStyles()[0], zan_CTextAlignment(),
                              kEditViewId, kMaxTextLength, zan_kEditAcceptsReturn | zan_kEditAutoScroll);
    mEditView->SetTransientEdit(false);
    mEditView->SetMargins(zan_SRect(4.0, 4.0, 4.0, 4.0));
    // Listening starts once the view holds its text, so nothing it broadcasts while being made is
    // taken for an edit.
    ListenTo(mEditView, zan_kEditAccepted);
    ListenTo(mEditView, zan_kEditCommandDone);
    // Each change too: a document saved while the text is being typed holds what the control shows.
    ListenTo(mEditView, zan_kEditTextChanged);
    ListenTo(mEditView, zan_kEditCancelled);
}

void zan_CTextFrame::BuildTree() {
    zan_CComponentFrame::BuildTree(); // CreateSubViews, then the scroller makes its bars
    if (mScroller == nullptr || mEditView == nullptr)
        return;
    mScroller->SetScrolledView(mEditView);
    // PrivUnregisterEditWindow undoes this and asks mEditView for the window again, so it must run
    // before that view is replaced.
    if (const zan_HWND window = mEditView->GetControlWindow())
        cdc_RegisterNativeWindow(this, window);
    mScrollBarRegistration = std::make_unique<zan_CScrollerView::ScrollBarRegistration>(this, *mScroller);
}

void zan_CTextFrame::Activate() {
    zan_CComponentFrame::Activate();
    (void)BecomeTarget(false);
}

void zan_CTextFrame::GetSizeLimits(zan_SRect& oLimits) const {
    constexpr double kLargest = std::numeric_limits<double>::max();
    // The rectangle carries four limits: left and top are the smallest width and height, right and
    // bottom the largest, here in effect unbounded.
    oLimits = zan_SRect(50.0, 25.0, kLargest, kLargest);
}

void zan_CTextFrame::RefreshCollapsed() {
    zan_CComponentFrame::RefreshCollapsed();
    if (mEditView != nullptr) {
        // The view was given its style when it was made, so the standard style is fetched again
        // here. Recalculate follows so that it works with the new style.
        mEditView->SetTextStyle(zan_GetStandardTextStyles()[0]);
        mEditView->Recalculate();
    }
}

void zan_CTextFrame::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    // Other codes are ignored, and so is any notification that arrives while there is no edit view
    // to read from.
    if (mEditView == nullptr || (code != zan_kEditAccepted && code != zan_kEditCommandDone &&
                                 code != zan_kEditCancelled && code != zan_kEditTextChanged))
        return;
    // Undo and redo change the text of a frame that is not active, whose outline comes or goes with it.
    if (!IsActive())
        Invalidate();
    zan_CTextContent* content = PrivTextContent();
    if (content == nullptr)
        return;
    zan_CString text;
    // The whole text is copied each time, so the content never depends on having seen earlier
    // notifications.
    mEditView->GetText(text);
    // SetText on the content only stores the string and broadcasts nothing, so this cannot lead
    // back here.
    content->SetText(text);
}

zan_CTextContent* zan_CTextFrame::PrivTextContent() const {
    zan_CComponent* component = GetContainerEntry();
    // The result is null in three cases: no component, no content, or content of another class.
    // Callers must test it.
    return component != nullptr ? dynamic_cast<zan_CTextContent*>(component->GetContent()) : nullptr;
}

void zan_CTextFrame::PrivUnregisterEditWindow() {
    // There is no edit view before the first CreateSubViews, which makes the call at its start
    // harmless.
    if (mEditView != nullptr) {
        if (const zan_HWND window = mEditView->GetControlWindow())
            cdc_UnregisterNativeWindow(window);
    }
}
