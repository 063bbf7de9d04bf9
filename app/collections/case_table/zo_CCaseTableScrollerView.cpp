// zo_CCaseTableScrollerView: the cornered scroller view of a case table, whose headers scroll with its body.
#include "zo_CCaseTableScrollerView.h"

#include "framework/ui/views/zan_CScroller.h"
#include "framework/ui/table/zan_CTableScrollInfo.h"

// Ties a case table's headers and body to one scroller, so that they move together.
// SetScrolledView attaches the headers before handing the view to the base class, and
// AttachScrolledView attaches the body found inside that view. The axis values 1 and 2 given to
// the scroll infos here are the ones the headers are added with, and the body's 3 combines both.
zo_CCaseTableScrollerView::zo_CCaseTableScrollerView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                                     std::uint32_t iId)
    : zan_CCorneredScrollerView(iSuperView, iBounds, iId, std::make_unique<zan_CTableScrollInfo>(1),
                                std::make_unique<zan_CTableScrollInfo>(2)) {}

zo_CCaseTableScrollerView::~zo_CCaseTableScrollerView() = default;

// The body is searched for on each call and not cached, so the answer follows the current view
// tree.
zan_CView* zo_CCaseTableScrollerView::GetScrolledView() const {
    return const_cast<zo_CCaseTableScrollerView*>(this)->FindViewInTree(kBodyId);
}

void zo_CCaseTableScrollerView::SetHeaders(zan_CView* iColumnHeader, zan_CView* iRowHeader) {
    mColumnHeader = iColumnHeader;
    mRowHeader = iRowHeader;
}

void zo_CCaseTableScrollerView::SetScrolledView(zan_CView* iView) {
    // The headers are looked up anew on each call, so a header that has gone becomes null and is
    // skipped below.
    SetHeaders(FindViewInTree(kColumnHeaderId), FindViewInTree(kRowHeaderId));
    if (zan_CScroller* scroller = GetScroller()) {
        if (mColumnHeader != nullptr) {
            scroller->AddScrollable(mColumnHeader, 1);
        }
        if (mRowHeader != nullptr) {
            scroller->AddScrollable(mRowHeader, 2);
        }
    }
    zan_CCorneredScrollerView::SetScrolledView(iView);
}

void zo_CCaseTableScrollerView::AttachScrolledView() {
    // A table view given as the scrolled view is sized as one; what scrolls is the body inside it.
    zan_CView* given = zan_CCorneredScrollerView::GetScrolledView();
    zan_CView* body = GetScrolledView();
    zan_CScroller* scroller = GetScroller();
    if (given == nullptr || body == nullptr || body == given || scroller == nullptr) {
        zan_CCorneredScrollerView::AttachScrolledView();
        return;
    }
    scroller->AddScrollable(body, 3);
}
