// zan_STextRotation: a quarter turn of text, or none.
#include "zan_STextRotation.h"

double zan_STextRotation::GetAngle() const noexcept {
    if (mKind == zan_kRotateDown) {
        return -90.0;
    }
    if (mKind == zan_kRotateUp) {
        return 90.0;
    }
    return 0.0;
}

void zan_STextRotation::RotateRect(zan_SRect& ioRect) const noexcept {
    if (mKind != zan_kRotateDown && mKind != zan_kRotateUp) {
        return;
    }
    const double s = mKind == zan_kRotateDown ? 1.0 : -1.0;
    // Every point (x, y) goes to (−s·y, s·x).
    ioRect = zan_SRect(-s * ioRect.top, s * ioRect.left, -s * ioRect.bottom, s * ioRect.right);
    ioRect.Normalize();
}

void zan_STextRotation::RotateRectAbout(const zan_SPoint& iPoint, zan_SRect& ioRect) const noexcept {
    ioRect.Offset(-iPoint.h, -iPoint.v);
    RotateRect(ioRect);
    ioRect.Offset(iPoint.h, iPoint.v);
}
