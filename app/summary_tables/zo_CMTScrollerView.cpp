// The scroller view around a summary table view.
#include "zo_CMTScrollerView.h"

#include "zo_CMTView.h"

#include "framework/ui/zan_CScroller.h"
#include "framework/ui/zan_CTableScrollInfo.h"

zo_CMTScrollerView::zo_CMTScrollerView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId)
    : zan_CCorneredScrollerView(iSuperView, iBounds, iId, std::make_unique<zan_CTableScrollInfo>(1),
                                std::make_unique<zan_CTableScrollInfo>(2)) {}

zo_CMTScrollerView::~zo_CMTScrollerView() = default;

void zo_CMTScrollerView::SetScrolledView(zan_CView* iView) {
    if (zan_CScroller* scroller = GetScroller()) {
        // The headers first: the scroll infos take their chunks from the first table they hold.
        const struct {
            std::uint32_t id;
            std::uint32_t bits;
        } parts[] = {{zo_CMTView::kColumnHeaderId, 1}, {zo_CMTView::kRowHeaderId, 2}, {zo_CMTView::kBodyId, 3},
                     {zo_CMTView::kColumnSummaryId, 1}, {zo_CMTView::kRowSummaryId, 2}};
        for (const auto& part : parts)
            if (zan_CView* view = FindViewInTree(part.id))
                scroller->AddScrollable(view, part.bits);
    }
    zan_CCorneredScrollerView::SetScrolledView(iView);
}

void zo_CMTScrollerView::AttachScrolledView() {
    // The table view is sized as the scrolled view; its parts scroll.
    if (FindViewInTree(zo_CMTView::kBodyId) == nullptr)
        zan_CCorneredScrollerView::AttachScrolledView();
}

zan_SPoint zo_CMTScrollerView::GetMinimumSize() const {
    const auto* table = dynamic_cast<const zo_CMTView*>(GetScrolledView());
    zan_SPoint size = table != nullptr ? table->GetMinimumSize() : zan_SPoint();
    const zan_SPoint bars = GetScrollBarSizes();
    if (IsHorizontalBarShown())
        size.v += bars.v;
    if (IsVerticalBarShown())
        size.h += bars.h;
    return size;
}
