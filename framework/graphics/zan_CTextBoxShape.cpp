// zan_CTextBoxShape: text word-wrapped in a box.
#include "zan_CTextBoxShape.h"

#include "zan_UDrawing.h"

void zan_CTextBoxShape::Draw(zan_CGraphicsContext& iContext) const {
    if (mText.IsEmpty()) {
        return;
    }
    zan_DrawTextInBox(iContext, mText, mBox, mStyle, mAlignment, mPaintMode, mFill, mPen);
}
