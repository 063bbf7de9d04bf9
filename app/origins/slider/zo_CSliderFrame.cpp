// The frame of a slider on the page: fixed height, never collapsed.
#include "zo_CSliderFrame.h"

#include "zo_CSliderCntrlTextHandler.h"
#include "zo_CSliderComponent.h"
#include "zo_CSliderContent.h"
#include "zo_CSliderView.h"

#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/text/zan_CControlTextView.h"

#include <limits>

namespace {
// Hosts the slider view in a page frame whose height the view dictates. CreateSubViews makes the
// view from the component's content, and BuildTree then fits the height, registers the edit window
// and attaches the text handler. PrivDropView undoes this before a rebuild and on destruction.
constexpr std::int32_t kBottomEdge = 7;
constexpr std::int32_t kBottomHandle = 9;
} // namespace

zo_CSliderFrame::zo_CSliderFrame(zan_HWND iWindow) : zan_COffscreenFrame(iWindow) {}

zo_CSliderFrame::zo_CSliderFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
    : zan_COffscreenFrame(iComponent, iWindow, iBounds) {}

zo_CSliderFrame::~zo_CSliderFrame() {
    PrivDropView();
}

std::unique_ptr<zan_CComponentFrame> zo_CSliderFrame::Create(zan_HWND iWindow) {
    return std::make_unique<zo_CSliderFrame>(iWindow);
}

zo_CSliderContent* zo_CSliderFrame::GetSliderContent() const {
    // Looked up on demand, since a frame made by Create has no component yet; a failed lookup is
    // not cached and is tried again.
    if (mContent == nullptr)
        if (auto* component = dynamic_cast<zo_CSliderComponent*>(GetContainerEntry()))
            mContent = component->GetSliderContent();
    return mContent;
}

void zo_CSliderFrame::PrivDropView() {
    if (mSliderView == nullptr)
        return;
    // The edit window must be unregistered while the view still exists, as it is reached through
    // the view.
    if (zan_CControlTextView* text = mSliderView->GetTextView())
        if (const zan_HWND window = text->GetControlWindow())
            cdc_UnregisterNativeWindow(window);
    // The view owns the handler, so the pointer is cleared here and not deleted.
    mTextHandler = nullptr;
    delete mSliderView;
    mSliderView = nullptr;
}

void zo_CSliderFrame::CreateSubViews() {
    // A rebuild would otherwise leave the earlier view behind with its window still registered.
    PrivDropView();
    zo_CSliderContent* content = GetSliderContent();
    if (content == nullptr)
        return;
    zan_SRect bounds;
    GetLocalBounds(bounds);
    mSliderView = new zo_CSliderView(this, bounds, content->GetModel());
    mSliderView->SetBinding(zan_kBindLeftFixed | zan_kBindRightFollows | zan_kBindTopFixed |
                            zan_kBindBottomFollows);
}

void zo_CSliderFrame::BuildTree() {
    zan_COffscreenFrame::BuildTree();
    // There is no view when the frame found no slider content, and the remaining steps all need
    // one.
    if (mSliderView == nullptr)
        return;
    FitHeight();
    if (zan_CControlTextView* text = mSliderView->GetTextView())
        if (const zan_HWND window = text->GetControlWindow())
            cdc_RegisterNativeWindow(this, window);
    // The text opens as a component on the page: only a frame on a document page gets the handler.
    if (!IsInOwnWindow()) {
        mTextHandler = new zo_CSliderCntrlTextHandler(*mSliderView);
        mSliderView->AttachHandler(mTextHandler);
    }
}

void zo_CSliderFrame::PageFramesRead() {
    // Called for its effect, as the answer is dropped. The handler is null for a frame in its own
    // window.
    if (mTextHandler != nullptr && mSliderView != nullptr)
        (void)mTextHandler->IsTextComponentShown();
}

void zo_CSliderFrame::FitHeight() {
    if (mSliderView == nullptr)
        return;
    zan_SPoint size;
    GetSize(size);
    // Only the height is replaced; the width stays as it was.
    size.v = mSliderView->GetPreferredHeight();
    SetFrameSize(size);
}

void zo_CSliderFrame::GetSizeLimits(zan_SRect& oLimits) const {
    const double height = mSliderView != nullptr ? mSliderView->GetPreferredHeight() : kMinimumHeight;
    // Equal minimum and maximum heights fix the height, while the width has only a lower limit.
    oLimits = zan_SRect(kMinimumWidth, height, std::numeric_limits<double>::max(), height);
}

bool zo_CSliderFrame::CanResize(std::int32_t iPart) const {
    return iPart != kBottomEdge && iPart != kBottomHandle;
}

void zo_CSliderFrame::RefreshCollapsed() {
    zan_COffscreenFrame::RefreshCollapsed();
    // The text style is applied again after the inherited refresh, so the view's style has the
    // last word.
    if (mSliderView != nullptr)
        mSliderView->ReapplyTextStyle();
}

void zo_CSliderFrame::FillControlText(zan_CControlText& ioText) {
    if (mSliderView != nullptr)
        mSliderView->FillControlText(ioText);
}
