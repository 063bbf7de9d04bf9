// zo_CScrolledFilteredFrame: the filtered frame whose body is a scroller below a title bar.
#include "zo_CScrolledFilteredFrame.h"

#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/shell/windows/zo_CTitleBarView.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/ui/controls/zan_CStatusBar.h"

// Lays out a title bar, a scrolling body and the corner between the scroll bars, and keeps a line
// of counts on the status bar. Bounds are computed from the frame's current size, while the
// bindings keep the parts in place when it changes. SetBodyScroller must come before
// RegisterScrollBars, which registers nothing without a scroller. The registration refers to both
// the frame and the scroller, so the destructor drops it first, before it stops listening.
zo_CScrolledFilteredFrame::~zo_CScrolledFilteredFrame() {
    mScrollLock.reset();
    StopListeningToAllNotifiers();
}

zan_SRect zo_CScrolledFilteredFrame::GetCornerBox() const {
    if (mScroller == nullptr)
        return {};
    zan_SRect frame;
    mScroller->GetFrame(frame);
    const zan_SPoint bars = mScroller->GetScrollBarSizes();
    // With a scroller ending at (199, 149) and bars 16 wide, the box is (183, 133, 199, 149). A
    // bar of size 0 leaves the box without width or height.
    return zan_SRect(frame.right - bars.h, frame.bottom - bars.v, frame.right, frame.bottom);
}

std::int32_t zo_CScrolledFilteredFrame::HitPart(const zan_SPoint& iPoint) const {
    const zan_SPoint location = GetLocation();
    // The box is in the frame's coordinates, so the frame's location is taken off the point first.
    const zan_SPoint local(iPoint.h - location.h, iPoint.v - location.v);
    const zan_SRect box = GetSizeBox();
    return !box.IsEmpty() && box.Contains(local) ? kSizeBoxPart : 0;
}

bool zo_CScrolledFilteredFrame::AdjustCursor(const zan_SPoint& iPoint) {
    const zan_SRect box = GetSizeBox();
    if (!IsInOwnWindow() && !box.IsEmpty() && box.Contains(iPoint)) {
        zan_GetSizeNWSECursor().Set();
        return true;
    }
    return zo_CFilteredFrame::AdjustCursor(iPoint);
}

zan_SRect zo_CScrolledFilteredFrame::GetTitleBounds() const {
    zan_SPoint size;
    GetSize(size);
    return zan_SRect(0, 0, size.h, zo_CTitleBarView::GetTitleBarHeight());
}

void zo_CScrolledFilteredFrame::BindTitle(zan_CView& ioTitle) {
    ioTitle.SetBinding(zan_kBindLeftFixed | zan_kBindRightFollows | zan_kBindTopFixed | zan_kBindHeightFixed);
}

zan_SRect zo_CScrolledFilteredFrame::GetBodyBounds() const {
    zan_SPoint size;
    GetSize(size);
    // For a frame of 200 × 150 with a title 20 high, the body is (1, 20, 199, 149); a filter bar
    // taking 18 moves the bottom up to 131.
    return zan_SRect(1, zo_CTitleBarView::GetTitleBarHeight(), size.h - 1, size.v - 1 - GetFilterBarRoom());
}

void zo_CScrolledFilteredFrame::SetBodyScroller(zan_CScrollerView* iScroller) {
    mScroller = iScroller;
    // The scroller is dereferenced at once, so it must not be null.
    mScroller->SetBinding(zan_kBindLeftFixed | zan_kBindRightFollows | zan_kBindTopFixed |
                          zan_kBindBottomFollows);
}

void zo_CScrolledFilteredFrame::RegisterScrollBars() {
    // The old registration goes before the new one is made; assigning alone would build the new
    // one while the old one still held the bars.
    mScrollLock.reset();
    if (mScroller != nullptr)
        mScrollLock = std::make_unique<zan_CScrollerView::ScrollBarRegistration>(this, *mScroller);
}

void zo_CScrolledFilteredFrame::FormatCounts(std::int32_t iList, std::span<const std::int32_t> iCounts,
                                             zan_CString& oText) {
    oText.Clear();
    (void)zan_CStringList(iList).TryGetItem(0, oText);
    for (std::size_t i = 0; i < iCounts.size(); ++i) {
        zan_CString number;
        // Placeholders count from 1: counts of 12 and 3 put 12 in placeholder 1 and 3 in
        // placeholder 2.
        zan_IntegerToText(iCounts[i], number);
        (void)oText.ReplacePlaceholder(static_cast<std::int32_t>(i) + 1, number);
    }
}

void zo_CScrolledFilteredFrame::WriteStatusLine(const zan_CString& iText) {
    if (zan_CStatusBar* bar = zan_GetStatusBar())
        bar->SetText(GetWindowHandle(), iText);
}

void zo_CScrolledFilteredFrame::RefreshStatusLine(const zan_CNotification& iNotification) {
    switch (iNotification.GetCode()) {
    case zo_kFilterAdded:
    case zo_kFilterRemoved:
    case zo_kFilterChanged:
        return;
    default:
        break;
    }
    const zan_MNotifier* sender = iNotification.GetSender();
    // A notification without a sender counts as outside a bracket and goes on to the refresh.
    if (sender != nullptr && sender->IsInBracket())
        return;
    if (ContainsMouse())
        (void)ShowStatusText(zan_SPoint());
}
