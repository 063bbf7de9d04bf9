// zan_UDrawingUtilities: small drawing routines shared by views, frames, graphs and tables.
#pragma once

#include "zan_SFillStyle.h"
#include "zan_SPenStyle.h"
#include "zan_SRect.h"

class zan_CGraphicsContext;

/// A black triangle pointing down: rows from (h, v) to (h + width, v), each one pixel lower and one
/// shorter at each end, while left ≤ right.
void zan_DrawDownTriangle(zan_CGraphicsContext& iContext, const zan_SPoint& iTopLeft, double iWidth);
/// The chosen sides of the rectangle as lines in the fill style: 1 top, 2 right, 4 bottom, 8 left.
void zan_DrawRectSides(zan_CGraphicsContext& iContext, const zan_SRect& iRect, std::int32_t iSides,
                       const zan_SFillStyle& iFill);
/// A bordered box: each side whose width (left, top, right, bottom of the widths) is positive, as a line
/// of that width in its own fill style.
void zan_DrawBorderSides(zan_CGraphicsContext& iContext, const zan_SRect& iRect, const zan_SRect& iWidths,
                         const zan_SFillStyle& iLeft, const zan_SFillStyle& iTop,
                         const zan_SFillStyle& iRight, const zan_SFillStyle& iBottom);
/// Fills the band between the outer and the inner rectangle (four bands overlapping at the corners).
void zan_FillRectDifference(zan_CGraphicsContext& iContext, const zan_SRect& iOuter, const zan_SRect& iInner,
                            const zan_SFillStyle& iFill, const zan_SPenStyle& iPen);
