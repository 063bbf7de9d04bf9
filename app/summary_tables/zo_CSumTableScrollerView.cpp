// The scroller view of a summary table.
#include "zo_CSumTableScrollerView.h"

#include "framework/ui/views/zan_CSuperView.h"

#include "framework/ui/controls/zan_CScrollBar.h"
#include "framework/ui/views/zan_CScroller.h"
#include "framework/ui/table/zan_CTableScrollInfo.h"

#include <algorithm>

// Ties the table's parts to one scroller and keeps both bars at computed places. The base keeps
// the outer view, reached through PrivKeptView, while GetScrolledView finds the body by its id
// inside the tree; extents are asked of the first, the bars' span of the second. Creating and
// initializing fix the bars' binding, and changes of layout, size or extent end in
// PlaceScrollBars.
zo_CSumTableScrollerView::zo_CSumTableScrollerView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                                   uint32_t iId)
    : zan_CCorneredScrollerView(iSuperView, iBounds, iId, std::make_unique<zan_CTableScrollInfo>(1),
                                std::make_unique<zan_CTableScrollInfo>(2)) {}

zo_CSumTableScrollerView::~zo_CSumTableScrollerView() = default;

zan_CView* zo_CSumTableScrollerView::GetScrolledView() const {
    return const_cast<zo_CSumTableScrollerView*>(this)->FindViewInTree(kBodyId);
}

void zo_CSumTableScrollerView::SetScrolledView(zan_CView* iView) {
    zan_CCorneredScrollerView::SetScrolledView(iView);
    zan_CScroller* scroller = GetScroller();
    if (scroller == nullptr)
        return;
    // The directions are bits: 1 is horizontal, 2 vertical, and the 3 used in AttachScrolledView
    // is both.
    const std::pair<uint32_t, uint32_t> parts[] = {
        {kColumnHeaderId, 1}, {kRowHeaderId, 2}, {kColumnSummaryId, 1}, {kRowSummaryId, 2}};
    for (const auto& [id, direction] : parts) {
        if (zan_CView* part = FindViewInTree(id))
            scroller->AddScrollable(part, direction);
    }
}

void zo_CSumTableScrollerView::AttachScrolledView() {
    // What scrolls both ways is the body inside the kept table view.
    zan_CView* kept = PrivKeptView();
    zan_CView* body = GetScrolledView();
    zan_CScroller* scroller = GetScroller();
    // Without a separate body inside the kept view, the base attaches in its own way.
    if (kept == nullptr || body == nullptr || body == kept || scroller == nullptr) {
        zan_CCorneredScrollerView::AttachScrolledView();
        return;
    }
    scroller->AddScrollable(body, 3);
}

void zo_CSumTableScrollerView::LayoutScrollBars() {
    // The base goes first, since PlaceScrollBars replaces the frames it gave the bars.
    zan_CCorneredScrollerView::LayoutScrollBars();
    PlaceScrollBars();
}

void zo_CSumTableScrollerView::CreateScrollBars() {
    // Bound at once: a frame that builds its tree without initializing it must not move them either.
    zan_CCorneredScrollerView::CreateScrollBars();
    PrivFixBars();
}

void zo_CSumTableScrollerView::Initialize() {
    zan_CCorneredScrollerView::Initialize();
    PrivFixBars();
    PlaceScrollBars();
}

void zo_CSumTableScrollerView::PrivFixBars() {
    if (zan_CScrollBar* bar = GetHorizontalBar())
        bar->SetBinding(0x35);
    if (zan_CScrollBar* bar = GetVerticalBar())
        bar->SetBinding(0x35);
}

void zo_CSumTableScrollerView::SizeChanged(const zan_SPoint& iOldSize) {
    zan_CCorneredScrollerView::SizeChanged(iOldSize);
    PlaceScrollBars();
}

bool zo_CSumTableScrollerView::SubViewExtentChanged(zan_CView* iView) {
    // The base's answer is what the caller gets; the frame's answer is dropped.
    const bool handled = zan_CCorneredScrollerView::SubViewExtentChanged(iView);
    PlaceScrollBars();
    // The frame gives the scroller the room its extent asks, which follows the table's.
    if (zan_CSuperView* frame = GetSuperView())
        (void)frame->SubViewExtentChanged(this);
    return handled;
}

zan_SPoint zo_CSumTableScrollerView::GetPreferredSize() const {
    zan_CView* kept = PrivKeptView();
    if (kept == nullptr)
        return zan_SPoint(0.0, 0.0);
    zan_SPoint size;
    kept->GetExtent(size);
    // An extent of 300 by 120 with only the vertical bar shown gives 311 by 120.
    if (IsVerticalBarShown())
        size.h += kBarSize;
    if (IsHorizontalBarShown())
        size.v += kBarSize;
    return size;
}

void zo_CSumTableScrollerView::PlaceScrollBars() {
    // Without a body the rectangle keeps its default values, and the bars are still placed from
    // it.
    zan_SRect body;
    if (zan_CView* view = GetScrolledView())
        view->GetFrame(body);
    zan_SPoint size;
    GetSize(size);
    if (zan_CScrollBar* bar = GetHorizontalBar())
        bar->SetFrame(zan_SRect(body.left, size.v - kBarSize, body.right, size.v));
    if (zan_CScrollBar* bar = GetVerticalBar()) {
        // Without a kept view the full width counts as content, which puts the bar at the right
        // edge.
        double content = size.h;
        if (zan_CView* kept = PrivKeptView()) {
            zan_SPoint extent;
            kept->GetExtent(extent);
            content = extent.h;
        }
        // In a view 400 wide, content of 300 puts the bar at 300; content of 395 would push it out
        // of view, so it stops at 389.
        const double left = std::min(size.h - kBarSize, content);
        bar->SetFrame(zan_SRect(left, body.top, left + kBarSize, body.bottom));
    }
}
