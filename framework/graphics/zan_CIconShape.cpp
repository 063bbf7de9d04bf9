// zan_CIconShape and zan_CImageShape: an icon drawn at a location.
#include "zan_CIconShape.h"

#include "zan_CGraphicsContext.h"

#include <cmath>

namespace {

// Places an icon by point, size and alignment, and draws it through the context's transform. Both
// shapes report this rectangle as their bounds and draw into the same one, so the two can't drift
// apart. A 32 by 32 icon at (100, 50) covers 84 to 116 across and 34 to 66 down when centred,
// otherwise 100 to 132 and 50 to 82.
zan_SRect PrivPlace(const zan_SPoint& iAt, const zan_SPoint& iSize, std::int32_t iAlignment) {
    if (iAlignment == zan_kIconCentered) {
        return zan_SRect(iAt.h - iSize.h / 2, iAt.v - iSize.v / 2, iAt.h + iSize.h / 2, iAt.v + iSize.v / 2);
    }
    return zan_SRect(iAt.h, iAt.v, iAt.h + iSize.h, iAt.v + iSize.v);
}

} // namespace

void zan_DrawIcon(zan_CGraphicsContext& iContext, zan_HIcon iIcon, const zan_SRect& iRect) {
    zan_win_CDeviceContext* device = iContext.GetHDC();
    if (device == nullptr || iIcon == nullptr) {
        return;
    }
    // Mapped as a copy, because MapRect works in place and the caller's rectangle stays in logical
    // coordinates.
    zan_SRect rect = iRect;
    iContext.MapRect(rect);
    zan_win_UHandles::DrawIconHandle(*device, iIcon, rect.ToIntRect());
}

zan_CIconShape::zan_CIconShape(const zan_CIcon& iIcon, const zan_SPoint& iLocation, const zan_SPoint& iSize,
                               std::int32_t iAlignment, std::int32_t iDraw)
    : zan_CShape(0, zan_kSolidBlackStyle, zan_kDefaultPen), mIcon(iIcon), mLocation(iLocation), mSize(iSize),
      mAlignment(iAlignment), mDraw(iDraw) {
    // One NaN coordinate is enough to replace both, so a size can't be given for one axis alone.
    if (std::isnan(mSize.h) || std::isnan(mSize.v)) {
        // The undefined point: the icon's own size.
        mSize = mIcon.GetSize();
    }
}

void zan_CIconShape::GetBounds(zan_SRect& oBounds) const {
    oBounds = PrivPlace(mLocation, mSize, mAlignment);
}

void zan_CIconShape::Draw(zan_CGraphicsContext& iContext) const {
    // A zero mDraw hides the icon, yet GetBounds still reports its place. IsValid may load a
    // resource icon here.
    if (mDraw != 0 && mIcon.IsValid()) {
        zan_SRect bounds;
        GetBounds(bounds);
        zan_DrawIcon(iContext, mIcon.GetHandle(), bounds);
    }
}

zan_CImageShape::zan_CImageShape(const zan_win_CSharedIcon& iImage, const zan_SPoint& iAnchor,
                                 std::int32_t iAlignment)
    : zan_CShape(0, zan_kSolidBlackStyle, zan_kDefaultPen), mImage(iImage), mAnchor(iAnchor),
      mAlignment(iAlignment) {}

void zan_CImageShape::GetBounds(zan_SRect& oBounds) const {
    // The size comes from the image at each call; unlike zan_CIconShape, no other size can be
    // given.
    oBounds = PrivPlace(mAnchor, mImage.GetSize(), mAlignment);
}

void zan_CImageShape::Draw(zan_CGraphicsContext& iContext) const {
    if (mImage.IsValid()) {
        zan_SRect bounds;
        GetBounds(bounds);
        zan_DrawIcon(iContext, mImage.GetHandle(), bounds);
    }
}
