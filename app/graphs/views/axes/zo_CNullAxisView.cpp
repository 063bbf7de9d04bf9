// The axis view of an axis without attribute.
#include "zo_CNullAxisView.h"

#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CViewContext.h"

// Draws a bare line from the low to the high pixel, two units wide: one pixel inside the right
// edge when vertical, along the top edge when horizontal, and not at all for another orientation.
void zo_CNullAxisView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SPoint size;
    GetSize(size);
    if (GetOrientation() == zo_kVerticalAxis)
        zan_DrawLine(context, zan_SPoint(size.h - 1.0, GetHighPixel()),
                     zan_SPoint(size.h - 1.0, GetLowPixel()), 2, zan_kBlackOnWhiteFill, zan_kDefaultPen);
    else if (GetOrientation() == zo_kHorizontalAxis)
        zan_DrawLine(context, zan_SPoint(GetLowPixel(), 0.0), zan_SPoint(GetHighPixel(), 0.0), 2,
                     zan_kBlackOnWhiteFill, zan_kDefaultPen);
}
