// Tests of polygon and icon drawing and of the fills made of the system colours.
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CIcon.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_CPolygon.h"
#include "framework/graphics/zan_CSystemFill.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"

#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;

// A small white surface with the chain of objects needed to draw on it. Each of the later members
// is built on the one declared before it, so the order of declaration must stay: members are
// constructed in that order and destroyed in reverse.
struct Fixture {
    Fixture() : surface(64, 64) {}
    std::uint32_t Pixel(int iX, int iY) {
        // Drawing has to be ended before pixels are read. A test may draw through the same context
        // again afterwards.
        surface.EndDrawing();
        return surface.GetPixel(iX, iY);
    }
    // Finds the smallest box around everything that is not white. A pixel (x, y) counts as the
    // square up to (x + 1, y + 1), so the width of the box is a number of pixels, and the box
    // stays empty if nothing was drawn.
    zan_SRect Ink() {
        surface.EndDrawing();
        zan_SRect box;
        for (int y = 0; y < surface.GetHeight(); ++y) {
            for (int x = 0; x < surface.GetWidth(); ++x) {
                if (surface.GetPixel(x, y) != kWhite) {
                    box.Union({double(x), double(y), x + 1.0, y + 1.0});
                }
            }
        }
        return box;
    }
    zan_win_CImageSurface surface;
    zan_win_CDeviceContext device{surface};
    zan_CPaintCanvas canvas{device};
    zan_CGraphicsContext context{canvas};
};

// A five-pointed star drawn in one stroke: its middle is wound twice, so only the nonzero rule fills it.
zan_CPolygon Star() {
    zan_CPolygon star;
    const double pi = std::acos(-1.0);
    for (int k = 0; k < 5; ++k) {
        // Each step turns by 144 degrees, so five steps make two full turns and pass every second
        // corner. The angle starts at -90 degrees, which is the top because v grows downwards.
        const double angle = -pi / 2 + k * 4 * pi / 5;
        // With radius 28 around (32, 32) the star stays between 4 and 60, inside the surface, and
        // its first corner is (32, 4).
        star.AddPoint({32 + 28 * std::cos(angle), 32 + 28 * std::sin(angle)});
    }
    return star;
}

TEST(zan_DrawPolygon, FillsByTheNonzeroRuleAndFramesTheOutline) {
    Fixture filled;
    zan_CPolygon star = Star();
    zan_DrawPolygon(filled.context, star, zan_kPaintFill, zan_kSolidBlackStyle, zan_kDefaultPen);
    EXPECT_EQ(filled.Pixel(32, 32), kBlack); // wound twice
    EXPECT_EQ(filled.Pixel(32, 10), kBlack); // in the top point
    EXPECT_EQ(filled.Pixel(2, 2), kWhite);
    zan_DrawPolygon(filled.context, star, zan_kPaintFill, zan_kSolidBlackStyle, zan_kDefaultPen);
    EXPECT_EQ(star.GetDeviceComputations(), 1); // the same transform reuses the device points

    Fixture framed;
    // The same star is framed only, so its middle stays white although the fill covered it.
    zan_DrawPolygon(framed.context, star, zan_kPaintFrame, zan_kSolidBlackStyle, zan_kDefaultPen);
    EXPECT_EQ(framed.Pixel(32, 32), kWhite);
    EXPECT_EQ(framed.Pixel(32, 4), kBlack); // the top vertex

    Fixture none;
    // Without a paint bit nothing is drawn, and a polygon without points draws nothing whatever
    // bits are set.
    zan_DrawPolygon(none.context, star, 0, zan_kSolidBlackStyle, zan_kDefaultPen);
    zan_CPolygon empty;
    zan_DrawPolygon(none.context, empty, 3, zan_kSolidBlackStyle, zan_kDefaultPen);
    EXPECT_TRUE(none.Ink().IsEmpty());
}

TEST(zan_DrawIcon, PlacesTheIconByItsCodeAtItsOwnOrTheGivenSize) {
    // The cases below rely on this icon having a size of its own of 32 by 32.
    const zan_CIcon ball = zan_CIcon::zan_CIconFromResource(zan_GetProgramModuleHandle(), 128, 0);
    ASSERT_TRUE(ball.IsValid());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        zan_SPoint point;
        std::uint16_t placement;
        zan_SPoint size;
        zan_SRect rect; // where the icon must lie
    };
    // The given size is used only if both parts are finite and above zero. A single unusable part,
    // as in (inf, 16) or (-1, 10), brings back the icon's own 32 by 32. Code 0x44 centres the icon
    // on the point: (32, 32) less half of 32 gives 16. Code 0x24 centres it horizontally and puts
    // its bottom on the point, so it covers 40 - 32 = 8 down to 40.
    const Case cases[] = {
        {"centred, own size", {32, 32}, 0x44, {nan, nan}, {16, 16, 48, 48}},
        {"bottom on the point", {32, 40}, 0x24, {0, 0}, {16, 8, 48, 40}},
        {"infinite size", {32, 32}, 0x44, {inf, 16}, {16, 16, 48, 48}},
        {"given size", {32, 32}, 0x44, {16, 16}, {24, 24, 40, 40}},
        {"code 0: top-left on the point", {4, 6}, 0, {-1, 10}, {4, 6, 36, 38}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        zan_DrawIcon(f.context, ball, c.point, c.placement, 1, c.size);
        const zan_SRect ink = f.Ink();
        ASSERT_FALSE(ink.IsEmpty());
        // The edges are compared as limits and not as equal values, because the drawn part of the
        // icon need not reach the border of its square.
        EXPECT_GE(ink.left, c.rect.left);
        EXPECT_GE(ink.top, c.rect.top);
        EXPECT_LE(ink.right, c.rect.right);
        EXPECT_LE(ink.bottom, c.rect.bottom);
        // The ball fills most of its square.
        EXPECT_GT(ink.Width(), c.rect.Width() * 0.6);
        // These lower limits catch an icon drawn too small, which the four limits above would let
        // pass. At 16 by 16 the ink has to be more than 9.6 pixels each way.
        EXPECT_GT(ink.Height(), c.rect.Height() * 0.6);
    }
    Fixture none;
    // An operation of 0 draws nothing, and neither does an icon that was never loaded.
    zan_DrawIcon(none.context, ball, {32, 32}, 0x44, 0, {nan, nan});
    zan_DrawIcon(none.context, zan_CIcon(), {32, 32}, 0x44, 1, {nan, nan});
    EXPECT_TRUE(none.Ink().IsEmpty());
}

TEST(SystemFills, TextFillsAreTheSystemColoursTransparent) {
    const zan_SSystemColors& colors = zan_GetSystemColors();
    // The reference has to bind to the fill's own style object, not to a temporary, since
    // addresses are compared below.
    const zan_SFillStyle& text = zan_kWindowTextFill;
    EXPECT_EQ(text.mForeground, colors.GetWindowTextColor());
    EXPECT_EQ(text.mBackground, colors.GetWindowColor());
    EXPECT_EQ(text.mMode, zan_kFillTransparent);
    // Comparing addresses shows that both names lead to one shared object and not to two equal
    // ones. The default text styles are checked the same way.
    EXPECT_EQ(&zan_kTransparentTextFill.Get(), &text);
    const zan_SFillStyle& highlight = zan_kHighlightTextFill;
    EXPECT_EQ(highlight.mForeground, colors.GetHighlightTextColor());
    EXPECT_EQ(highlight.mBackground, colors.GetHighlightColor());
    EXPECT_EQ(highlight.mMode, zan_kFillTransparent);
    zan_SDefaultTextStyles& defaults = zan_GetDefaultTextStyles();
    EXPECT_EQ(&defaults.GetWindowTextFill(), &text);
    EXPECT_EQ(&defaults.GetHighlightTextFill(), &highlight);
    EXPECT_EQ(defaults.GetGreyFill().mForeground, zan_SColor(96, 96, 96));

    // Text drawn with it inks in the window-text colour and leaves the background as it was.
    Fixture f;
    // Foreground and background are both red, so any pixel of another colour must come from the
    // text.
    const zan_SFillStyle red{zan_SColor(255, 0, 0), zan_SColor(255, 0, 0), 0};
    zan_DrawRect(f.context, {0, 0, 64, 64}, zan_kPaintFill, red, zan_kDefaultPen);
    zan_DrawTextAt(f.context, zan_CString("MW"), {4, 4}, zan_STextStyle("Arial", 24.0), zan_CTextAlignment(),
                   2, zan_kWindowTextFill, zan_kDefaultPen);
    f.surface.EndDrawing();
    int inked = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const std::uint32_t pixel = f.surface.GetPixel(x, y);
            // Only pixels of exactly the text colour count. Pixels blended at the edges of a
            // letter are passed over, so the limit below is set low.
            inked += pixel == colors.GetWindowTextColor().GetValue();
        }
    }
    EXPECT_GT(inked, 20);
    EXPECT_EQ(f.surface.GetPixel(60, 60), red.mForeground.GetValue());
}

} // namespace
