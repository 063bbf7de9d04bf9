// The plot area of a graph view: it holds one plot view per plot.
#include "zo_CPlotWrapperView.h"

#include "app/graphs/views/plots/zo_CPlotView.h"

// Holds the plot views, keeps them at the area's size and ties handler attachment to membership:
// AddSubView attaches, while RemoveSubView and the destructor detach. Drawing and dropping treat
// just the subviews that are zo_CPlotViews as plots.
zo_CPlotWrapperView::zo_CPlotWrapperView(zan_CSuperView* iSuperView, const zan_SRect& iFrame)
    : zo_CGraphDroppableView(iSuperView, iFrame) {
    SetBinding(0x35);
}

zo_CPlotWrapperView::~zo_CPlotWrapperView() {
    for (zan_CView* view : GetSubViews())
        DetachHandler(view);
}

void zo_CPlotWrapperView::SetSize(const zan_SPoint& iSize) {
    zo_CGraphDroppableView::SetSize(iSize);
    // Loops over a local list, so a change of the subviews during a resize cannot invalidate the
    // iteration.
    const std::vector<zan_CView*> views = GetSubViews();
    for (zan_CView* view : views)
        view->SetSize(iSize);
}

void zo_CPlotWrapperView::AddSubView(zan_CView* iView) {
    zo_CGraphDroppableView::AddSubView(iView);
    AttachHandler(iView);
}

void zo_CPlotWrapperView::RemoveSubView(zan_CView* iView) {
    // Detached while the view is still a subview, the reverse of the order in AddSubView.
    DetachHandler(iView);
    zo_CGraphDroppableView::RemoveSubView(iView);
}

void zo_CPlotWrapperView::Draw(zan_CCanvas& ioCanvas) {
    const std::vector<zan_CView*> views = GetSubViews();
    for (zan_CView* view : views)
        if (auto* plotView = dynamic_cast<zo_CPlotView*>(view))
            plotView->DrawUnderlay(ioCanvas);
}

bool zo_CPlotWrapperView::IsDropEnabled() {
    // An empty area takes no drop, and front() below needs at least one view.
    if (CountSubViews() == 0)
        return false;
    auto* first = dynamic_cast<zo_CPlotView*>(GetSubViews().front());
    return first != nullptr && first->AcceptsLegendAttribute();
}
