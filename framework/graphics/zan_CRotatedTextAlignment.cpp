// zan_CRotatedTextAlignment: a text alignment for text turned by a quarter turn.
#include "zan_CRotatedTextAlignment.h"

// Places text turned by a quarter turn by swapping the roles of the axes: reading direction runs
// along v and text height along h. Without a rotation the methods fall back on the base class
// helpers, while the text box is computed plain and then turned about its anchor.
zan_CRotatedTextAlignment::~zan_CRotatedTextAlignment() = default;

void zan_CRotatedTextAlignment::AdjustDrawPoint(const zan_SPoint& iSize, double, zan_SPoint& ioPoint) const {
    if (mRotation.mKind == zan_kRotateNone) {
        PrivBaseAdjustDrawPoint(iSize, ioPoint);
        return;
    }
    // Height now runs along h, so the centring shift does too: a height of 20 moves the point by
    // +10 for down and -10 for up.
    if (GetVerticalKind() == zan_kTextMiddle) {
        const double d = iSize.v / 2.0;
        if (mRotation.mKind == zan_kRotateDown) {
            ioPoint.h += d;
        } else if (mRotation.mKind == zan_kRotateUp) {
            ioPoint.h -= d;
        }
    }
}

void zan_CRotatedTextAlignment::GetTextBounds(zan_SRect& oRect, const zan_SPoint& iAnchor,
                                              const zan_SPoint& iSize, double iAscent) const {
    // The plain box must come first, since its alignment offsets are in the unturned text's
    // directions.
    PrivBaseTextBounds(oRect, iAnchor, iSize, iAscent);
    mRotation.RotateRectAbout(iAnchor, oRect);
}

void zan_CRotatedTextAlignment::GetAnchorInRect(zan_SPoint& oPoint, const zan_SRect& iRect) const {
    if (mRotation.mKind != zan_kRotateDown && mRotation.mKind != zan_kRotateUp) {
        PrivBaseAnchorInRect(oPoint, iRect);
        return;
    }
    // The screen rectangle in the text's own directions.
    double textLeft = iRect.top, textTop = iRect.right, textRight = iRect.bottom, textBottom = iRect.left;
    if (mRotation.mKind == zan_kRotateUp) {
        textLeft = iRect.bottom;
        textTop = iRect.left;
        textRight = iRect.top;
        textBottom = iRect.right;
    }
    // The horizontal kind picks v and the vertical kind picks h. For a rectangle 10, 20, 50, 100
    // (left, top, right, bottom), right and bottom alignment gives (10, 100) turned down and (50,
    // 20) turned up.
    if (GetHorizontalKind() == zan_kTextRight) {
        oPoint.v = textRight;
    } else if (GetHorizontalKind() == zan_kTextCenter) {
        oPoint.v = (textLeft + textRight) / 2.0;
    } else {
        oPoint.v = textLeft;
    }
    if (GetVerticalKind() == zan_kTextBottom) {
        oPoint.h = textBottom;
    } else if (GetVerticalKind() == zan_kTextMiddle) {
        oPoint.h = (textTop + textBottom) / 2.0;
    } else {
        oPoint.h = textTop;
    }
}
