// zan_URotatedText: drawing text turned by a quarter turn.
#include "zan_URotatedText.h"

#include "zan_CRotatedTextAlignment.h"
#include "zan_UDrawing.h"

// Draws text straight or turned, through zan_DrawTextAt in both cases: without a rotation the
// arguments pass on unchanged, otherwise the angle goes into the style and the rotation into the
// alignment.
void zan_DrawRotatedText(zan_CGraphicsContext& iContext, const zan_CString& iText, const zan_SPoint& iPoint,
                         const zan_STextStyle& iStyle, const zan_CTextAlignment& iAlignment,
                         std::int32_t iPaintMode, const zan_SFillStyle& iFill, const zan_SPenStyle& iPen,
                         const zan_STextRotation& iRotation) {
    if (iText.IsEmpty()) {
        return;
    }
    if (iRotation.mKind == zan_kRotateNone) {
        zan_DrawTextAt(iContext, iText, iPoint, iStyle, iAlignment, iPaintMode, iFill, iPen);
        return;
    }
    // The copy leaves the caller's style alone; the rotation's angle replaces its angle and is not
    // added.
    zan_STextStyle turned = iStyle;
    turned.mAngle = iRotation.GetAngle();
    const zan_CRotatedTextAlignment alignment(iAlignment, iRotation);
    zan_DrawTextAt(iContext, iText, iPoint, turned, alignment, iPaintMode, iFill, iPen);
}
