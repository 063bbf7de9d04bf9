// zan_UDrawingUtilities: small drawing routines shared by views, frames, graphs and tables.
#include "zan_UDrawingUtilities.h"

#include "zan_UDrawing.h"
#include "zan_UGeometry.h"

// Builds simple shapes from zan_DrawLine and zan_DrawRect: a solid triangle, chosen sides of a
// rectangle, a border with a width and fill for each side, and the band between two rectangles.
// The routines do not call each other and keep no state. Apart from the triangle, which is solid
// black, the caller's fill styles go straight through to the drawing call.
void zan_DrawDownTriangle(zan_CGraphicsContext& iContext, const zan_SPoint& iTopLeft, double iWidth) {
    double left = iTopLeft.h;
    double right = iTopLeft.h + iWidth;
    double v = iTopLeft.v;
    // A width that is not finite draws nothing rather than looping without end.
    if (!zan_IsFiniteDouble(left) || !zan_IsFiniteDouble(right)) {
        return;
    }
    // Rows beyond the device range draw nothing visible; stop there.
    for (int rows = 0; left <= right && rows < 65536; ++rows) {
        zan_DrawLine(iContext, {left, v}, {right, v}, zan_kPaintFill, zan_kSolidBlackStyle, zan_kDefaultPen);
        // Each end moves in by one, so left 10 and width 4 give rows 10..14, 11..13 and 12..12. A
        // negative width gives no row. At very large coordinates adding 1.0 no longer changes a
        // double, and only the row limit ends the loop.
        left += 1.0;
        right -= 1.0;
        v += 1.0;
    }
}

void zan_DrawRectSides(zan_CGraphicsContext& iContext, const zan_SRect& iRect, std::int32_t iSides,
                       const zan_SFillStyle& iFill) {
    const zan_SRect& r = iRect;
    // The bits are tested one by one, so sides combine: 5 draws top and bottom. Bits above 8 are
    // ignored.
    if ((iSides & 1) != 0) {
        zan_DrawLine(iContext, {r.left, r.top}, {r.right, r.top}, zan_kPaintFill, iFill, zan_kDefaultPen);
    }
    if ((iSides & 2) != 0) {
        zan_DrawLine(iContext, {r.right, r.top}, {r.right, r.bottom}, zan_kPaintFill, iFill, zan_kDefaultPen);
    }
    if ((iSides & 4) != 0) {
        zan_DrawLine(iContext, {r.left, r.bottom}, {r.right, r.bottom}, zan_kPaintFill, iFill,
                     zan_kDefaultPen);
    }
    if ((iSides & 8) != 0) {
        zan_DrawLine(iContext, {r.left, r.bottom}, {r.left, r.top}, zan_kPaintFill, iFill, zan_kDefaultPen);
    }
}

void zan_DrawBorderSides(zan_CGraphicsContext& iContext, const zan_SRect& iRect, const zan_SRect& iWidths,
                         const zan_SFillStyle& iLeft, const zan_SFillStyle& iTop,
                         const zan_SFillStyle& iRight, const zan_SFillStyle& iBottom) {
    const double wl = iWidths.left;
    const double wt = iWidths.top;
    const double wr = iWidths.right;
    const double wb = iWidths.bottom;
    const zan_SPoint p1(iRect.left + 1.0, iRect.top + 1.0);
    const zan_SPoint p2(iRect.right - wr, iRect.top + 1.0);
    const zan_SPoint p3(iRect.left + 1.0, iRect.bottom - wl);
    const zan_SPoint p4(iRect.right - wr, iRect.bottom - wl);
    const auto pen = [](double iWidth) {
        // The pen takes whole widths, so 2.7 becomes 2. Its black does not show, since
        // zan_DrawLine takes the colour from the fill.
        return zan_SPenStyle(zan_TruncToInt32(iWidth), 0, 0, zan_kBlackColor);
    };
    if (wt > 0.0) {
        zan_DrawLine(iContext, p1, p2, zan_kPaintFill, iTop, pen(wt));
    }
    if (wr > 0.0) {
        zan_DrawLine(iContext, p2, p4, zan_kPaintFill, iRight, pen(wr));
    }
    if (wb > 0.0) {
        zan_DrawLine(iContext, p4, p3, zan_kPaintFill, iBottom, pen(wb));
    }
    if (wl > 0.0) {
        zan_DrawLine(iContext, p3, p1, zan_kPaintFill, iLeft, pen(wl));
    }
}

void zan_FillRectDifference(zan_CGraphicsContext& iContext, const zan_SRect& iOuter, const zan_SRect& iInner,
                            const zan_SFillStyle& iFill, const zan_SPenStyle& iPen) {
    const zan_SRect& o = iOuter;
    const zan_SRect& i = iInner;
    // Left, top, right and bottom bands, each running the full length of the outer rectangle, so
    // the corners are filled twice. Outer (0, 0, 100, 50) with inner (10, 10, 90, 40) gives a left
    // band of 0..10 by 0..50.
    const zan_SRect bands[] = {
        {o.left, o.top, i.left, o.bottom},
        {o.left, o.top, o.right, i.top},
        {i.right, o.top, o.right, o.bottom},
        {o.left, i.bottom, o.right, o.bottom},
    };
    for (const zan_SRect& band : bands) {
        if (!band.IsEmpty()) {
            zan_DrawRect(iContext, band, zan_kPaintFill, iFill, iPen);
        }
    }
}
