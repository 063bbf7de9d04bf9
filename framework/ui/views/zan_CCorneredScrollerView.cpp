// zan_CCorneredScrollerView: a scroller view that paints the corner box where its bars meet.
#include "zan_CCorneredScrollerView.h"

#include "zan_CViewContext.h"

#include "framework/graphics/zan_CCanvas.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"

// Paints the box left at the bottom right where the scroll bars meet. GetCornerRect derives it
// from the bar sizes and the local bounds; Draw fills that same rectangle on screen, with a colour
// that depends on whether the view is active.
zan_CCorneredScrollerView::~zan_CCorneredScrollerView() = default;

zan_SRect zan_CCorneredScrollerView::GetCornerRect() const {
    zan_SPoint size = GetScrollBarSizes();
    if (!IsHorizontalBarShown() && !IsVerticalBarShown()) {
        size = zan_SPoint(0.0, 0.0);
    }
    zan_SRect bounds;
    GetLocalBounds(bounds);
    // Measured back from the bottom right: local bounds ending at (200, 100) with 16 by 16 bars
    // give (184, 84, 200, 100). With both bars hidden the result has no area, which makes Draw
    // return early.
    return zan_SRect(bounds.right - size.h, bounds.bottom - size.v, bounds.right, bounds.bottom);
}

void zan_CCorneredScrollerView::Draw(zan_CCanvas& ioCanvas) {
    if (ioCanvas.IsPrinting()) {
        return;
    }
    const zan_SRect corner = GetCornerRect();
    if (corner.left >= corner.right || corner.top >= corner.bottom) {
        return;
    }
    zan_CViewContext context(ioCanvas, *this);
    const zan_SColor face =
        IsActive() ? zan_GetSystemColors().GetButtonFaceColor() : zan_SColor(255, 255, 255);
    zan_DrawRect(context, corner, 2, zan_SFillStyle{face, zan_SColor(255, 255, 255), 0}, zan_kDefaultPen);
}
