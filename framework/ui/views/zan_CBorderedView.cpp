// zan_CBorderedView: a selectable view with a background and a plain or bevelled border.
#include "zan_CBorderedView.h"

#include "zan_CViewContext.h"

#include "framework/graphics/zan_UDrawing.h"

#include <cmath>

// Paints a view in layers: background over the whole area, then the border chosen by its width,
// then whatever the base class draws. Draw reads the stored width and colours afresh each time, so
// a change shows at the next redraw.
zan_CBorderedView::zan_CBorderedView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                                     double iBorderWidth, const zan_SColor& iTopLeft,
                                     const zan_SColor& iBottomRight, const zan_SColor& iBackground)
    : zan_CSelectableView(iSuperView, iBounds, iId), mBorderWidth(iBorderWidth),
      mBottomRightColor(iBottomRight), mTopLeftColor(iTopLeft), mBackgroundColor(iBackground) {}

void zan_CBorderedView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    zan_SPoint size;
    GetSize(size);
    const zan_SRect r(0.0, 0.0, size.h, size.v);
    const zan_SColor white(255, 255, 255);
    const zan_SFillStyle back{mBackgroundColor, white, 0};
    const zan_SFillStyle topLeft{mTopLeftColor, white, 0};
    const zan_SFillStyle bottomRight{mBottomRightColor, white, 0};
    zan_DrawRect(context, r, 2, back, zan_kDefaultPen);
    const double w = mBorderWidth;
    // Only exactly 1.0 gives the plain frame, in the top-left colour alone. Widths below that
    // match neither branch and leave just the background.
    if (w == 1.0) {
        zan_DrawRect(context, r, 1, topLeft, zan_kDefaultPen);
    } else if (w > 1.0) {
        // Corners of the outer ring, drawn in the background style. For a view of 100 by 50 and
        // width 3 they are (1, 1), (97, 1), (1, 47) and (97, 47), with a pen of 3.
        zan_SPoint p1(r.left + 1, r.top + 1);
        zan_SPoint p2(r.right - w, r.top + 1);
        zan_SPoint p3(r.left + 1, r.bottom - w);
        zan_SPoint p4(r.right - w, r.bottom - w);
        zan_SPenStyle pen = zan_kDefaultPen;
        const auto width = static_cast<std::int32_t>(std::trunc(w));
        pen.mWidth = width;
        zan_DrawLine(context, p1, p2, 2, back, pen);
        zan_DrawLine(context, p2, p4, 2, back, pen);
        zan_DrawLine(context, p4, p3, 2, back, pen);
        zan_DrawLine(context, p3, p1, 2, back, pen);
        // The inner ring moves one unit inwards, to (2, 2) and (96, 46) in that example, with a
        // pen of 2. Its top and left sides take one colour, its right and bottom sides the other,
        // which makes the bevel.
        p1 = zan_SPoint(p1.h + 1, p1.v + 1);
        p2 = zan_SPoint(p2.h - 1, p2.v + 1);
        p3 = zan_SPoint(p3.h + 1, p3.v - 1);
        p4 = zan_SPoint(p4.h - 1, p4.v - 1);
        pen.mWidth = width - 1;
        zan_DrawLine(context, p1, p2, 2, topLeft, pen);
        zan_DrawLine(context, p3, p1, 2, topLeft, pen);
        zan_DrawLine(context, p2, p4, 2, bottomRight, pen);
        zan_DrawLine(context, p4, p3, 2, bottomRight, pen);
    }
    // Called last, so that what the base draws lies over background and border.
    zan_CSelectableView::Draw(ioCanvas);
}
