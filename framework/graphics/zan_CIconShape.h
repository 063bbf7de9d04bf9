// zan_CIconShape and zan_CImageShape: an icon drawn at a location.
#pragma once

#include "zan_CIcon.h"
#include "zan_CShape.h"

#include "platform/zan_win_CSharedIcon.h"

#include <cstdint>

/// The alignment code that centres an icon on its location; any other code puts the icon's top-left
/// corner there.
inline constexpr std::int32_t zan_kIconCentered = 0x44;

/// An icon at a location in a size (the undefined point: the icon's own size). With the draw flag 0 it
/// draws nothing.
class zan_CIconShape : public zan_CShape {
public:
    zan_CIconShape(const zan_CIcon& iIcon, const zan_SPoint& iLocation, const zan_SPoint& iSize,
                   std::int32_t iAlignment, std::int32_t iDraw);

    void GetBounds(zan_SRect& oBounds) const override;
    void Draw(zan_CGraphicsContext& iContext) const override;
    void Offset(double iDh, double iDv) override {
        mLocation.h += iDh;
        mLocation.v += iDv;
    }
    void SetLocation(const zan_SPoint& iLocation) noexcept { mLocation = iLocation; }
    [[nodiscard]] const zan_SPoint& GetLocation() const noexcept { return mLocation; }
    [[nodiscard]] const zan_CIcon& GetIcon() const noexcept { return mIcon; }

private:
    zan_CIcon mIcon;
    zan_SPoint mLocation;
    zan_SPoint mSize;
    std::int32_t mAlignment;
    std::int32_t mDraw;
};

/// An image (a shared icon, copied with the shape) at an anchor, placed by the alignment code.
class zan_CImageShape : public zan_CShape {
public:
    zan_CImageShape(const zan_win_CSharedIcon& iImage, const zan_SPoint& iAnchor, std::int32_t iAlignment);

    void GetBounds(zan_SRect& oBounds) const override;
    void Draw(zan_CGraphicsContext& iContext) const override;
    void Offset(double iDh, double iDv) override {
        mAnchor.h += iDh;
        mAnchor.v += iDv;
    }
    [[nodiscard]] const zan_win_CSharedIcon& GetImage() const noexcept { return mImage; }

private:
    zan_win_CSharedIcon mImage;
    zan_SPoint mAnchor;
    std::int32_t mAlignment;
};

/// Draws the icon handle into the rectangle (context coordinates).
void zan_DrawIcon(zan_CGraphicsContext& iContext, zan_HIcon iIcon, const zan_SRect& iRect);
