// Placing pictures: stretched into a rectangle, or at their own size against an anchor.
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CPicture.h"
#include "framework/graphics/zan_UPicturePlacement.h"

#include "platform/zan_win_CImageSurface.h"

#include <QImage>

#include <memory>

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t kRed = 0x000000FFu; // pixels read as 0x00BBGGRR
constexpr std::uint32_t kBlue = 0x00FF0000u;
constexpr std::uint32_t kWhite = 0x00FFFFFFu;

/** A 4 x 2 picture: its left half red, its right half blue. */
zan_CPicture TwoColours() {
    // The picture's natural size comes from this bitmap, so every expected position below rests on
    // 4 by 2. Two different halves make a shifted or mirrored result visible.
    zan_win_CImageSurface bitmap(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            bitmap.GetImage().setPixel(x, y, x < 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return zan_CPicture::FromBitmap(bitmap);
}

// Runs iDraw on a fresh surface and returns the surface ready for reading. The canvas refers to
// the surface, so the inner block ends canvas and context first; the heap allocation keeps the
// surface at one address while they use it and when it is returned.
template <class Draw> std::unique_ptr<zan_win_CImageSurface> Drawn(int iWidth, int iHeight, Draw iDraw) {
    auto target = std::make_unique<zan_win_CImageSurface>(iWidth, iHeight);
    {
        zan_CBitmapCanvas canvas(nullptr, *target);
        zan_CGraphicsContext context(canvas);
        iDraw(context);
    }
    target->EndDrawing();
    return target;
}

TEST(PicturePlacement, StretchingFillsARectangleOfAnotherShape) {
    const zan_CPicture picture = TwoColours();
    const auto target = Drawn(20, 20, [&](zan_CGraphicsContext& ioContext) {
        zan_DrawPicture(ioContext, picture, {0, 0, 8, 16});
    });
    // Twice as wide and eight times as tall: the halves are 4 wide and 16 high.
    EXPECT_EQ(target->GetPixel(0, 0), kRed);
    // The checks sit on both sides of each boundary: column 3 is the last red one and 4 the first
    // blue one, while column 8 and row 16 are the first outside.
    EXPECT_EQ(target->GetPixel(3, 15), kRed);
    EXPECT_EQ(target->GetPixel(4, 0), kBlue);
    EXPECT_EQ(target->GetPixel(7, 15), kBlue);
    EXPECT_EQ(target->GetPixel(8, 0), kWhite);
    EXPECT_EQ(target->GetPixel(0, 16), kWhite);
}

TEST(PicturePlacement, AlignedKeepsTheNaturalSizeAgainstTheAnchor) {
    const zan_CPicture picture = TwoColours();
    struct SCase {
        zan_SPoint mAnchor;
        std::uint16_t mFlags;
        zan_SRect mPlaced;
    };
    // Centring takes half the size from the anchor: 10 - 2 = 8 and 10 - 1 = 9. Bottom right takes
    // all of it: 10 - 4 = 6 and 10 - 2 = 8. With no flags the anchor is ignored, and the picture
    // stays at the origin.
    const SCase cases[] = {
        {{10, 10}, 0x44, {8, 9, 12, 11}}, // centred on the view's middle
        {{0, 0}, 0x11, {0, 0, 4, 2}},     // top left at the origin
        {{10, 10}, 0x22, {6, 8, 10, 10}}, // bottom right on the anchor
        {{10, 10}, 0x00, {0, 0, 4, 2}},   // the frame's own place
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mFlags);
        zan_SRect placed;
        // Placement can be checked without drawing, because the rectangle comes back through the
        // last argument.
        PrivPlacePicture(picture, c.mAnchor, c.mFlags, placed);
        EXPECT_EQ(placed.left, c.mPlaced.left);
        EXPECT_EQ(placed.top, c.mPlaced.top);
        EXPECT_EQ(placed.right, c.mPlaced.right);
        EXPECT_EQ(placed.bottom, c.mPlaced.bottom);
    }
    const auto centred = Drawn(20, 20, [&](zan_CGraphicsContext& ioContext) {
        zan_DrawPictureAligned(ioContext, picture, {10, 10}, 0x44);
    });
    // The pixels confirm the computed rectangle {8, 9, 12, 11}: (8, 9) is its first pixel and (11,
    // 10) its last, with white directly left, right and below.
    EXPECT_EQ(centred->GetPixel(8, 9), kRed);
    EXPECT_EQ(centred->GetPixel(11, 10), kBlue);
    EXPECT_EQ(centred->GetPixel(7, 9), kWhite);
    EXPECT_EQ(centred->GetPixel(12, 10), kWhite);
    EXPECT_EQ(centred->GetPixel(9, 11), kWhite);
    const auto origin = Drawn(20, 20, [&](zan_CGraphicsContext& ioContext) {
        zan_DrawPictureAligned(ioContext, picture, {0, 0}, 0x11);
    });
    EXPECT_EQ(origin->GetPixel(0, 0), kRed);
    EXPECT_EQ(origin->GetPixel(3, 1), kBlue);
    EXPECT_EQ(origin->GetPixel(4, 0), kWhite);
}

TEST(PicturePlacement, FarRectanglesClampAndDoNotWrapIntoView) {
    const zan_CPicture picture = TwoColours();
    zan_SRect placed;
    PrivPlacePicture(picture, {1e12, -1e12}, 0x11, placed);
    // Placing keeps the huge coordinates as doubles; the limit to the signed 16-bit range, -32768
    // to 32767, shows on conversion to device integers.
    const zan_win_SIntRect device = placed.ToIntRect();
    EXPECT_EQ(device.left, 32767);
    EXPECT_EQ(device.top, -32768);
    // Wrapped coordinates would land near the origin; clamped ones stay off the bitmap.
    const auto far = Drawn(20, 20, [&](zan_CGraphicsContext& ioContext) {
        zan_DrawPicture(ioContext, picture, {70000.0, 70000.0, 70004.0, 70002.0});
        // A far anchor has to clamp in the aligned route just as the far rectangle does in the
        // stretched one.
        zan_DrawPictureAligned(ioContext, picture, {-1e12, -1e12}, 0x11);
    });
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(far->GetPixel(x, y), kWhite) << x << "," << y;
}

TEST(PicturePlacement, APictureWithoutAMetafileDrawsNothing) {
    // A default-constructed picture has nothing to play, and both ways of drawing must accept it
    // and leave the surface white.
    const zan_CPicture empty;
    const auto target = Drawn(8, 8, [&](zan_CGraphicsContext& ioContext) {
        zan_DrawPicture(ioContext, empty, {0, 0, 8, 8});
        zan_DrawPictureAligned(ioContext, empty, {0, 0}, 0x11);
    });
    EXPECT_EQ(target->GetPixel(4, 4), kWhite);
}

} // namespace
