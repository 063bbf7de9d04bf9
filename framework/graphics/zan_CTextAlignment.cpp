// zan_CTextAlignment: which point of a text's box is its anchor.
#include "zan_CTextAlignment.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

// Turns a horizontal and a vertical kind into positions: a draw point, a box around an anchor, or
// an anchor inside a rectangle. The virtual methods forward to non-virtual helpers, which the
// rotated alignment also calls for its plain case. The two kinds are the only state, and streaming
// covers just them.
zan_CTextAlignment::~zan_CTextAlignment() = default;

bool zan_CTextAlignment::NeedsAscent() const {
    return false;
}

bool zan_CTextAlignment::NeedsTextSize() const {
    // Matches PrivBaseAdjustDrawPoint, which reads the size only for middle text.
    return mVertical == zan_kTextMiddle;
}

void zan_CTextAlignment::AdjustDrawPoint(const zan_SPoint& iSize, double, zan_SPoint& ioPoint) const {
    PrivBaseAdjustDrawPoint(iSize, ioPoint);
}

void zan_CTextAlignment::GetTextBounds(zan_SRect& oRect, const zan_SPoint& iAnchor, const zan_SPoint& iSize,
                                       double iAscent) const {
    PrivBaseTextBounds(oRect, iAnchor, iSize, iAscent);
}

void zan_CTextAlignment::GetAnchorInRect(zan_SPoint& oPoint, const zan_SRect& iRect) const {
    PrivBaseAnchorInRect(oPoint, iRect);
}

void zan_CTextAlignment::PrivBaseAdjustDrawPoint(const zan_SPoint& iSize, zan_SPoint& ioPoint) const {
    if (mVertical == zan_kTextMiddle) {
        // Moves the point from the text's middle to its top: v 100 with height 20 becomes 90.
        // Other kinds leave it alone.
        ioPoint.v -= iSize.v * 0.5;
    }
}

void zan_CTextAlignment::PrivBaseTextBounds(zan_SRect& oRect, const zan_SPoint& iAnchor,
                                            const zan_SPoint& iSize, double iAscent) const {
    // Starts with the top-left corner on the anchor, then shifts. Anchor (100, 50), size (40, 20),
    // ascent 15, centred on the baseline: dh is -20 and dv -15, giving 80, 35, 120, 55.
    oRect = zan_SRect(iAnchor.h, iAnchor.v, iAnchor.h + iSize.h, iAnchor.v + iSize.v);
    double dh = 0.0;
    if (mHorizontal == zan_kTextRight) {
        dh = -iSize.h;
    } else if (mHorizontal == zan_kTextCenter) {
        dh = -iSize.h / 2.0;
    }
    double dv = 0.0;
    if (mVertical == zan_kTextBottom) {
        dv = -iSize.v;
    } else if (mVertical == zan_kTextBaseline) {
        dv = -iAscent;
    } else if (mVertical == zan_kTextMiddle) {
        dv = -iSize.v / 2.0;
    }
    oRect.Offset(dh, dv);
}

void zan_CTextAlignment::PrivBaseAnchorInRect(zan_SPoint& oPoint, const zan_SRect& iRect) const {
    if (mHorizontal == zan_kTextRight) {
        oPoint.h = iRect.right;
    } else if (mHorizontal == zan_kTextCenter) {
        oPoint.h = (iRect.left + iRect.right) / 2.0;
    } else {
        oPoint.h = iRect.left;
    }
    if (mVertical == zan_kTextBottom) {
        oPoint.v = iRect.bottom;
    } else if (mVertical == zan_kTextMiddle) {
        oPoint.v = (iRect.top + iRect.bottom) / 2.0;
    } else {
        // Baseline lands here too, as no ascent is available to place it.
        oPoint.v = iRect.top;
    }
}

void zan_CTextAlignment::WriteTo(zan_CWriteStream& ioStream) const {
    // Horizontal goes first, and ReadFrom relies on that order.
    ioStream.WriteInt16(static_cast<std::int16_t>(mHorizontal));
    ioStream.WriteInt16(static_cast<std::int16_t>(mVertical));
}

void zan_CTextAlignment::ReadFrom(zan_CReadStream& ioStream) {
    const std::int16_t horizontal = ioStream.ReadInt16();
    const std::int16_t vertical = ioStream.ReadInt16();
    // Assigned only after both reads, so an exception from either leaves the old alignment whole.
    mHorizontal = horizontal;
    mVertical = vertical;
}
