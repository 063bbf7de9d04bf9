// zan_CStackingSuperView: a super view that stacks its subviews vertically by their extents.
#include "zan_CStackingSuperView.h"

#include <algorithm>

zan_CStackingSuperView::zan_CStackingSuperView(zan_CSuperView* iSuperView, const zan_SRect& iFrame,
                                               std::uint32_t iId)
    : zan_CSuperView(iSuperView, iFrame, iId) {
    SetInvalidateWhole(false);
}

void zan_CStackingSuperView::Restack() {
    zan_SPoint size;
    GetSize(size);
    double top = 0.0;
    for (zan_CView* view : GetSubViews()) {
        zan_SPoint extent;
        view->GetExtent(extent);
        view->SetFrame(zan_SRect(0.0, top, size.h, top + extent.v));
        top += extent.v;
    }
}

void zan_CStackingSuperView::SizeChanged(const zan_SPoint&) {
    Restack();
}

bool zan_CStackingSuperView::SubViewExtentChanged(zan_CView*) {
    Restack();
    zan_SPoint total;
    for (const zan_CView* view : GetSubViews()) {
        zan_SPoint extent;
        view->GetExtent(extent);
        total.h = std::max(total.h, extent.h);
        total.v += extent.v;
    }
    return SetExtent(total);
}
