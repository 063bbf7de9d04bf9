// zan_CViewContext: the graphics context a view draws with, in the view's content coordinates.
#include "zan_CViewContext.h"

#include "zan_CView.h"

// Keeps the view's address, so the view must outlive the context; the transform is computed once
// here and does not follow later moves.
zan_CViewContext::zan_CViewContext(zan_CCanvas& iCanvas, const zan_CView& iView)
    : zan_CGraphicsContext(iCanvas), mView(&iView) {
    zan_STransform transform;
    iView.GetRootTransform(transform);
    if (const zan_CView* frameView = iView.GetFrameView()) {
        zan_SPoint position;
        frameView->GetOriginInWindow(position);
        transform.Translate(position.h, position.v);
    }
    transform.Concat(iCanvas.GetTransform());
    GetTransform() = transform;
}

zan_SRect zan_CViewContext::GetDrawableBounds() const {
    zan_SRect bounds = GetCanvas().GetDeviceBounds();
    GetTransform().InverseMapRect(bounds);
    // A negative scale swaps edges: at -1, left 0 and right 100 map back to 0 and -100, so they
    // are ordered before intersecting.
    bounds.Normalize();
    zan_SRect local;
    mView->GetLocalBounds(local);
    bounds.Intersect(local);
    return bounds;
}
