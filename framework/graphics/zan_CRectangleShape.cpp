// zan_CRectangleShape and zan_COvalShape: a rectangle and the ellipse inside a rectangle.
#include "zan_CRectangleShape.h"

#include "zan_UDrawing.h"

void zan_CRectangleShape::Draw(zan_CGraphicsContext& iContext) const {
    zan_DrawRect(iContext, mRect, mPaintMode, mFill, mPen);
}

void zan_COvalShape::Draw(zan_CGraphicsContext& iContext) const {
    zan_DrawOval(iContext, mRect, mPaintMode, mFill, mPen);
}
