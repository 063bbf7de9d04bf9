// zan_CRotatedTextShape: a text shape whose text may be turned by a quarter turn.
#include "zan_CRotatedTextShape.h"

#include "zan_UDrawing.h"
#include "zan_URotatedText.h"

// Adds a quarter turn to a text shape, leaving bounds and drawing to the base class when there is
// no rotation.
zan_CRotatedTextShape::~zan_CRotatedTextShape() = default;

void zan_CRotatedTextShape::GetBoundsIn(zan_CGraphicsContext& iContext, zan_SRect& oBounds) const {
    zan_CTextShape::GetBoundsIn(iContext, oBounds);
    if (mRotation.mKind != zan_kRotateNone) {
        // Turns about the same location that Draw passes on, so the box follows the drawn text.
        mRotation.RotateRectAbout(GetLocation(), oBounds);
    }
}

void zan_CRotatedTextShape::Draw(zan_CGraphicsContext& iContext) const {
    if (mRotation.mKind == zan_kRotateNone) {
        zan_CTextShape::Draw(iContext);
        return;
    }
    zan_DrawRotatedText(iContext, mText, GetLocation(), mStyle, mAlignment, mPaintMode, mFill, mPen,
                        mRotation);
}

zan_SPoint zan_CRotatedTextShape::MeasureIn(zan_CGraphicsContext& iContext) const {
    // The angle is set on a copy because mStyle is also what Draw passes on, with the rotation
    // given separately.
    zan_STextStyle turned = mStyle;
    turned.mAngle = mRotation.GetAngle();
    return zan_MeasureText(iContext, mText, turned);
}
