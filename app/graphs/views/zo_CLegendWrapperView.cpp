// The legend area of a graph.
#include "zo_CLegendWrapperView.h"

#include "zo_CLegendView.h"

// Keeps a legend at the size of the legend area and passes its wishes the other way. Sizes go down
// to the legend through AddSubView and SizeChanged; its preferred size and whether it has content
// come up through SyncPreferredSize, which broadcasts when either differs from the stored values.
zo_CLegendWrapperView::zo_CLegendWrapperView(zan_CSuperView* iSuperView, const zan_SRect& iFrame)
    : zo_CGraphDroppableView(iSuperView, iFrame) {
    SetBinding(0x35);
}

zo_CLegendWrapperView::~zo_CLegendWrapperView() = default;

void zo_CLegendWrapperView::AddSubView(zan_CView* iView) {
    zo_CGraphDroppableView::AddSubView(iView);
    zan_SPoint size;
    GetSize(size);
    iView->SetSize(size);
    SyncPreferredSize();
}

void zo_CLegendWrapperView::SizeChanged(const zan_SPoint& /*iOldSize*/) {
    // Also keeps front() from being called on an empty subview list.
    if (CountSubViews() != 1)
        return;
    zan_SPoint size;
    GetSize(size);
    GetSubViews().front()->SetSize(size);
}

void zo_CLegendWrapperView::SubViewPreferredSizeChanged(zan_CView* /*iView*/) {
    SyncPreferredSize();
}

zo_CLegendView* zo_CLegendWrapperView::GetLegend() const {
    return CountSubViews() == 1 ? dynamic_cast<zo_CLegendView*>(GetSubViews().front()) : nullptr;
}

void zo_CLegendWrapperView::SyncPreferredSize() {
    zo_CLegendView* legend = GetLegend();
    if (legend == nullptr)
        return;
    zan_SPoint size;
    legend->GetPreferredSize(size);
    const bool content = legend->HasContent();
    // The size alone is not enough: a nominal legend going from one category to two still asks for
    // one row, yet its HasContent turns true.
    if (size == mPreferredSize && content == mHadContent)
        return;
    // Stored before the broadcast, so a listener that calls GetPreferredSize reads the new size.
    mPreferredSize = size;
    mHadContent = content;
    BroadcastCode(zo_kLegendAreaChangedCode);
}

bool zo_CLegendWrapperView::LegendHasContent() const {
    const zo_CLegendView* legend = GetLegend();
    return legend != nullptr && legend->HasContent();
}
