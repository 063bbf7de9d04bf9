// zan_CSelectableView: a view that can be marked selected and tells its listeners when it is clicked.
#include "zan_CSelectableView.h"

#include "zan_CViewContext.h"

#include "framework/graphics/zan_UDrawing.h"

// Holds a selected mark, draws it as a frame and broadcasts a code on mouse down. The click itself
// does not change the mark; that is left to whoever calls SetSelected.
bool zan_CSelectableView::DoMouseDown(zan_CMouseEvent&) {
    BroadcastCode(zan_kSelectableMouseDown);
    return false;
}

void zan_CSelectableView::DrawSelection(zan_CCanvas& ioCanvas) {
    if (!mSelected || !IsVisible()) {
        return;
    }
    zan_CViewContext context(ioCanvas, *this);
    zan_SRect bounds;
    GetLocalBounds(bounds);
    // Inset by 1 on each side, so the frame lies inside the view's edge.
    bounds.Inset(1.0, 1.0);
    zan_DrawRect(context, bounds, 1, zan_SFillStyle{zan_SColor(160, 160, 164), zan_SColor(255, 255, 255), 0},
                 zan_kDefaultPen);
}

void zan_CSelectableView::SetSelected(bool iSelected) {
    if (iSelected == mSelected) {
        return;
    }
    mSelected = iSelected;
    Invalidate();
}

void zan_CSelectableView::SetSelectable(bool iSelectable) {
    mSelectable = iSelectable;
    if (!iSelectable) {
        // A view that cannot be selected must not keep its mark.
        SetSelected(false);
    }
}
