// Tests of the device context: pixel rules, raster operations, patterns, clipping, blits and text.
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CFrameBits.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UFonts.h"
#include "platform/zan_win_UGdi.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace zan_win_UGdi;

// A QRgb holds alpha, red, green and blue from the high byte down, while the colours given to pens
// and brushes in these tests hold red in the low byte. A brush of 0x000000FF is therefore read
// back as the pixel 0xFFFF0000. The comparisons include the alpha byte.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// One row of pixels: '#' black, '.' white, '?' any other colour.
std::string Row(zan_win_CImageSurface& iSurface, int iY, int iFrom, int iTo) {
    // A context may still be painting into the image, so the drawing is ended before the pixels
    // are read. A call of Row in the middle of a test therefore also ends the current spell of
    // drawing.
    iSurface.EndDrawing();
    std::string row;
    // The range is half open: Row(surface, 2, 0, 20) gives 20 characters, for x = 0 to 19. Nothing
    // is clamped here, so the range and the row must lie within the image.
    for (int x = iFrom; x < iTo; ++x) {
        const QRgb pixel = iSurface.GetImage().pixel(x, iY);
        row += pixel == kBlack ? '#' : pixel == kWhite ? '.' : '?';
    }
    return row;
}

// The pair of rows comes first and the pair of columns second, the other way round from x before
// y. As all four are plain integers, the compiler accepts a mix-up. Both ranges are half open, and
// element i of the result is row iFromY + i.
std::vector<std::string> Rows(zan_win_CImageSurface& iSurface, int iFromY, int iToY, int iFrom, int iTo) {
    std::vector<std::string> rows;
    for (int y = iFromY; y < iToY; ++y) {
        rows.push_back(Row(iSurface, y, iFrom, iTo));
    }
    return rows;
}

// The bounding box of the pixels that are not white.
QRect Ink(zan_win_CImageSurface& iSurface) {
    iSurface.EndDrawing();
    const QImage& image = iSurface.GetImage();
    // The box starts as a null QRect, and uniting a null rectangle with another gives the other
    // one unchanged. An image that is white all over therefore returns QRect(), which a test can
    // compare with directly.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kWhite) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

// The pens and brushes that several tests share. They are handed to SelectPen and SelectBrush by
// address, so an Objects is declared ahead of the contexts it serves and is destroyed after them.
struct Objects {
    zan_win_CPen nullPen{kPenNull, 0, 0};
    zan_win_CPen blackPen{kPenSolid, 1, 0};
    zan_win_CPen widePen{kPenInsideFrame, 2, 0};
    zan_win_CBrush black;
    zan_win_CBrush nullBrush;
    Objects() {
        black.CreateSolidBrush(0);
        nullBrush.CreateNullBrush();
    }
};

TEST(zan_win_CDeviceContext, ShapesFollowTheSystemPixelRules) {
    Objects o;
    zan_win_CImageSurface surface(12, 26);
    zan_win_CDeviceContext dc(surface);
    // No pen has been selected yet, so this line shows the pen a new context starts with: black,
    // one pixel wide. From (1, 0) to (5, 0) it colours x = 1 to 4.
    dc.MoveTo(1, 0);
    dc.LineTo(5, 0); // the last point is left out
    // Without a pen, the rectangle (1, 2, 5, 5) colours x = 1 to 3 and y = 2 to 3. Other tests
    // rely on this rule when they pass a right and bottom edge one larger than the area they want
    // filled.
    dc.SelectPen(&o.nullPen);
    dc.SelectBrush(&o.black);
    dc.Rectangle(1, 2, 5, 5); // no pen: one pixel less to the right and bottom
    dc.SelectPen(&o.blackPen);
    dc.SelectBrush(&o.nullBrush);
    dc.Rectangle(1, 6, 6, 10); // a frame covers the whole rectangle
    // The pen is two pixels wide and stays inside (1, 11, 7, 17), so the frame spans x = 1 to 6
    // and y = 11 to 16. That leaves a white hole at x = 3 to 4, y = 13 to 14.
    dc.SelectPen(&o.widePen);
    dc.Rectangle(1, 11, 7, 17); // a wide pen draws inside the rectangle
    // The ellipse loses its last row and column just as the rectangle does without a pen: a box of
    // 6 by 6 gives a disc of 5 by 5, in rows 18 to 22.
    dc.SelectPen(&o.nullPen);
    dc.SelectBrush(&o.black);
    dc.Ellipse(1, 18, 7, 24);
    const std::vector<std::string> expected = {
        ".####.......", "............", ".###........", ".###........", "............", "............",
        ".#####......", ".#...#......", ".#...#......", ".#####......", "............", ".######.....",
        ".######.....", ".##..##.....", ".##..##.....", ".######.....", ".######.....", "............",
        "..###.......", ".#####......", ".#####......", ".#####......", "..###.......", "............",
    };
    EXPECT_EQ(Rows(surface, 0, 24, 0, 12), expected);
}

TEST(zan_win_CDeviceContext, NotXorDrawnTwiceLeavesTheSurfaceUnchanged) {
    zan_win_CImageSurface surface(40, 30);
    zan_win_CDeviceContext dc(surface);
    zan_win_CBrush grey;
    grey.CreateSolidBrush(0x00336699);
    dc.SelectBrush(&grey);
    dc.Ellipse(3, 3, 30, 25);
    surface.EndDrawing();
    // copy() makes a deep copy with pixels of its own, so nothing drawn into the surface later can
    // reach it, however those pixels are written.
    const QImage before = surface.GetImage().copy();

    zan_win_CPen pen(kPenSolid, 1, 0);
    zan_win_CPen dashed(kPenDash, 1, 0);
    zan_win_CBrush nullBrush;
    nullBrush.CreateNullBrush();
    // This operation stores NOT (pen XOR pixel), which undoes itself when repeated with the same
    // pen. With the black pen it inverts each channel: 0x33 becomes 0xCC, then 0x33 again.
    dc.SetROP2(kR2NotXorPen);
    dc.SelectBrush(&nullBrush);
    // The second pass repeats the same shapes with the same pens. The surface comes back only if a
    // shape touches exactly the same pixels both times, which for the dashed line means that its
    // dashes start at the same place in each pass.
    for (int pass = 0; pass < 2; ++pass) {
        dc.SelectPen(&pen);
        dc.Rectangle(5, 5, 35, 20);
        dc.MoveTo(0, 29);
        dc.LineTo(39, 0);
        dc.SelectPen(&dashed);
        dc.MoveTo(0, 10);
        dc.LineTo(39, 10);
        if (pass == 0) {
            surface.EndDrawing();
            EXPECT_NE(surface.GetImage(), before); // the outline shows in between
        }
    }
    surface.EndDrawing();
    EXPECT_EQ(surface.GetImage(), before);
}

TEST(zan_win_CDeviceContext, PatternBrushUsesItsTwoColours) {
    zan_win_CImageSurface surface(16, 16);
    zan_win_CDeviceContext dc(surface);
    zan_win_CBrush pattern;
    pattern.CreatePatternBrush({0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}, 0x000000FF, 0x00FF0000);
    zan_win_CPen nullPen(kPenNull, 0, 0);
    dc.SelectPen(&nullPen);
    dc.SelectBrush(&pattern);
    // With no pen the far edges are left out, so 17 covers pixels 0 to 15. That is two repeats of
    // the 8 by 8 pattern in each direction, which also checks how the tiles join.
    dc.Rectangle(0, 0, 17, 17);
    surface.EndDrawing();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Row 0x55 = 01010101: even columns are 0 bits (foreground red), odd columns background blue.
            const bool background = ((x + y) % 2) == 1;
            EXPECT_EQ(surface.GetImage().pixel(x, y), background ? 0xFF0000FFu : 0xFFFF0000u)
                << x << "," << y;
        }
    }
}

TEST(zan_win_CDeviceContext, PatternBrushesSelectedInTurnEachKeepTheirLook) {
    // A bar chart's segments switch among patterns of a few colours; each kept tile must be its own look.
    zan_win_CImageSurface surface(32, 8);
    zan_win_CDeviceContext dc(surface);
    zan_win_CPen nullPen(kPenNull, 0, 0);
    dc.SelectPen(&nullPen);
    const std::array<std::uint8_t, 8> checks{0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    const std::array<std::uint8_t, 8> stripes{0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00};
    // Each entry differs from its neighbours in one respect or more: the second swaps the colours
    // of the first, the third has other rows, and the fourth is the first again. A kept tile
    // looked up by its rows alone, or by its colours alone, would show the wrong look in one of
    // the quarters.
    const struct {
        std::array<std::uint8_t, 8> rows;
        std::uint32_t foreground;
        std::uint32_t background;
    } looks[] = {{checks, 0x000000FF, 0x00FF0000},
                 {checks, 0x00FF0000, 0x000000FF},
                 {stripes, 0x000000FF, 0x00FF0000},
                 {checks, 0x000000FF, 0x00FF0000}};
    std::array<zan_win_CBrush, 4> brushes;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto& look = looks[quarter];
        brushes[quarter].CreatePatternBrush(look.rows, look.foreground, look.background);
        dc.SelectBrush(&brushes[quarter]);
        // Each quarter is 8 pixels wide and 8 high. The extra one on the right and bottom makes up
        // for the row and column that a rectangle without a pen leaves out, so neighbouring
        // quarters meet without overlapping.
        dc.Rectangle(quarter * 8, 0, quarter * 8 + 9, 9);
    }
    surface.EndDrawing();
    // Turns a brush colour into the pixel expected for it by swapping the red and blue bytes and
    // setting alpha: 0x00FF0000 becomes 0xFF0000FF. Green keeps its place.
    const auto argb = [](std::uint32_t iColorRef) {
        return 0xFF000000u | ((iColorRef & 0xFFu) << 16) | (iColorRef & 0xFF00u) |
               ((iColorRef >> 16) & 0xFFu);
    };
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto& look = looks[quarter];
        for (int y = 0; y < 8; ++y) {
            for (int x = quarter * 8; x < quarter * 8 + 8; ++x) {
                // The highest bit of a row byte is the leftmost pixel, and a set bit takes the
                // background colour. For checks at (0, 0), 0x55 & 0x80 is 0, which gives the
                // foreground. The quarters start at multiples of 8, so x % 8 is the column within
                // the pattern.
                const bool background = (look.rows[static_cast<std::size_t>(y)] & (0x80u >> (x % 8))) != 0;
                EXPECT_EQ(surface.GetImage().pixel(x, y),
                          argb(background ? look.background : look.foreground))
                    << quarter << ": " << x << "," << y;
            }
        }
    }
}

TEST(zan_win_CDeviceContext, ClippingIntersectsExcludesAndRestores) {
    Objects o;
    zan_win_CImageSurface surface(20, 10);
    zan_win_CDeviceContext dc(surface);
    zan_win_CRegionHandle saved;
    // GetClipRgn answers 0 when no clip is set and 1 when it has filled the region it was given.
    // Without a clip, the clip box is the whole surface.
    EXPECT_EQ(dc.GetClipRgn(saved), 0);
    EXPECT_FALSE(dc.HasClipRegion());
    zan_win_SIntRect box;
    dc.GetClipBox(box);
    EXPECT_EQ(box, (zan_win_SIntRect{0, 0, 20, 10}));

    // The two calls leave x = 2 to 11 and y = 1 to 3, less the columns 5 and 6. Row 2 is therefore
    // black at 2 to 4 and 7 to 11, and row 5 stays white.
    dc.IntersectClipRect(2, 1, 12, 4);
    dc.ExcludeClipRect(5, 0, 7, 10);
    EXPECT_EQ(dc.GetClipRgn(saved), 1);
    dc.SelectPen(&o.nullPen);
    dc.SelectBrush(&o.black);
    dc.Rectangle(0, 0, 21, 11);
    EXPECT_EQ(Row(surface, 2, 0, 20), "..###..#####........");
    EXPECT_EQ(Row(surface, 5, 0, 20), "....................");

    // A null region removes the clip altogether, so the next rectangle reaches both sides of the
    // surface. The region in saved is a separate copy and is not affected by this.
    dc.SelectClipRgn(nullptr);
    dc.Rectangle(0, 6, 21, 11);
    EXPECT_EQ(Row(surface, 8, 0, 20), "####################");
    dc.SelectClipRgn(&saved); // the copy taken earlier still holds the first clip
    // The clip box bounds the region as a whole, so the hole at columns 5 and 6 does not show in
    // it.
    dc.GetClipBox(box);
    EXPECT_EQ(box, (zan_win_SIntRect{2, 1, 12, 4}));
}

TEST(zan_win_CDeviceContext, RectanglesInOneCallColourThePixelsAsOneCallEachDoes) {
    // Many rectangles at once are written into the image's pixels where the clip is one rectangle; one
    // at a time, and under a clip with a hole, the painter draws them. Both give the same pixels, with
    // no pen, a thin or a wide pen, a solid brush or none.
    Objects o;
    zan_win_CBrush teal;
    teal.CreateSolidBrush(0x00A08020);
    zan_win_CPen red(kPenSolid, 1, 0x000000D0);
    zan_win_CPen wideRed(kPenInsideFrame, 3, 0x000000D0);
    // The list holds awkward shapes on purpose: {-4, -3, 2, 2} starts off the top left of the
    // image, {6, 9, 2, 12} has its left edge beyond its right one, {2, 2, 2, 9} has no width, and
    // {7, 7, 8, 8} covers a single pixel with a thin pen but none without a pen.
    const std::vector<zan_win_SIntRect> rects = {
        {1, 1, 5, 4},    {3, 2, 9, 7},    {-4, -3, 2, 2}, {15, 8, 30, 20},  {6, 9, 2, 12}, {7, 7, 8, 8},
        {10, 0, 11, 30}, {0, 12, 25, 13}, {12, 3, 14, 5}, {-9, 14, 40, 16}, {2, 2, 2, 9},  {4, 10, 9, 11}};
    const std::vector<std::pair<const zan_win_CPen*, const zan_win_CBrush*>> looks = {
        {&o.nullPen, &teal},
        {&red, &o.nullBrush},
        {&red, &teal},
        {&wideRed, &teal},
        {&wideRed, &o.nullBrush}};
    for (const auto& [pen, brush] : looks) {
        // 0 sets no clip, 1 a single rectangle, and 2 the same rectangle with a hole in it. The
        // hole is what makes the clip more than one rectangle, and so sends the array call down
        // its other path.
        for (const int clip : {0, 1, 2}) {
            zan_win_CImageSurface together(20, 18);
            zan_win_CImageSurface apart(20, 18);
            zan_win_CDeviceContext one(together);
            zan_win_CDeviceContext each(apart);
            for (zan_win_CDeviceContext* dc : {&one, &each}) {
                (void)dc->SetViewportOrg(2, 1);
                if (clip >= 1)
                    dc->IntersectClipRect(0, 0, 15, 14);
                if (clip == 2)
                    dc->ExcludeClipRect(4, 4, 8, 8);
                dc->SelectPen(pen);
                dc->SelectBrush(brush);
            }
            // A painter that is drawing draws single rectangles itself.
            ASSERT_NE(each.GetPreparedPainter(), nullptr);
            // The array's order matters where a pen and a brush are used together. With the thin
            // pen, the first rectangle's corner at (4, 3) is red until the second one's inside, x
            // = 4 to 7 and y = 3 to 5, covers it with teal. Rectangles must colour such pixels as
            // the calls in turn do.
            one.Rectangles(rects.data(), static_cast<std::int32_t>(rects.size()));
            for (const zan_win_SIntRect& r : rects)
                each.Rectangle(r.left, r.top, r.right, r.bottom);
            together.EndDrawing();
            apart.EndDrawing();
            EXPECT_EQ(together.GetImage(), apart.GetImage()) << "pen " << pen->GetWidth() << " clip " << clip;
            // Two blank images would also be equal, so one pixel is checked for colour. With the
            // origin at (2, 1), device pixel (5, 3) is the logical point (3, 2), the top left
            // corner of the second rectangle, which every look colours and no clip here hides.
            EXPECT_NE(together.GetImage().pixel(5, 3), kWhite)
                << "pen " << pen->GetWidth() << " clip " << clip;
        }
    }
}

TEST(zan_win_CDeviceContext, ThousandsOfFramesInOneCallColourThePixelsAsOneCallEachDoes) {
    // So many frames without a brush are gathered as the bits their edges cover before any is coloured.
    Objects o;
    zan_win_CPen red(kPenSolid, 1, 0x000000D0);
    zan_win_CPen wideRed(kPenInsideFrame, 2, 0x000000D0);
    std::vector<zan_win_SIntRect> rects;
    // A fixed start value gives the same rectangles on every run, so a failure can be repeated.
    std::uint32_t state = 7;
    // Gives a number from 0 to iRange - 1, and iRange must be above zero. The unsigned product
    // wraps at 32 bits by rule. The low 8 bits are dropped because the low bits of such a
    // generator repeat quickly; the lowest one merely alternates.
    const auto next = [&state](int iRange) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(iRange));
    };
    // Few enough of them on the image to leave most of it white, some wider and taller than it (their
    // edges span whole words of bits); the rest outside it.
    for (int i = 0; i < 5000; ++i) {
        const int left = next(150) - 20;
        const int top = next(120) - 20;
        // Of the 5000, ten are large, 90 are small, and the rest start at x = 180 or beyond, which
        // is outside the image of 130 pixels but within the one of 4300. A small one's right edge
        // lies between 5 to the left of its left edge and 34 to the right, so it may be empty or
        // reversed.
        if (i % 500 == 0)
            rects.push_back({next(60) - 40, next(50) - 40, 100 + next(60), 70 + next(50)});
        else if (i % 50 == 0)
            rects.push_back({left, top, left + next(40) - 5, top + next(30) - 5});
        else
            rects.push_back({left + 200, top, left + 200 + next(40), top + next(30)});
    }
    // Frames longer than 64 words of bits, for an image wider than 4096 pixels.
    for (int i = 0; i < 4; ++i)
        rects.push_back({next(30) - 20, 10 + 20 * i, 4150 + next(100), 25 + 20 * i + next(10)});
    for (const zan_win_CPen* pen : {&red, &wideRed}) {
        // Here 2 selects the wide image, without a clip, and does not mean a clip with a hole as
        // it does in the test above. Only 1 sets a clip.
        for (const int clip : {0, 1, 2}) {
            // The wide image: 4300 pixels.
            const int width = clip == 2 ? 4300 : 130;
            zan_win_CImageSurface together(width, 100);
            zan_win_CImageSurface apart(width, 100);
            zan_win_CDeviceContext one(together);
            zan_win_CDeviceContext each(apart);
            for (zan_win_CDeviceContext* dc : {&one, &each}) {
                (void)dc->SetViewportOrg(3, 2);
                if (clip == 1)
                    dc->IntersectClipRect(5, 4, 101, 77);
                dc->SelectPen(pen);
                dc->SelectBrush(&o.nullBrush);
            }
            // A painter that is drawing draws single rectangles itself.
            ASSERT_NE(each.GetPreparedPainter(), nullptr);
            one.Rectangles(rects.data(), static_cast<std::int32_t>(rects.size()));
            for (const zan_win_SIntRect& r : rects)
                each.Rectangle(r.left, r.top, r.right, r.bottom);
            together.EndDrawing();
            apart.EndDrawing();
            EXPECT_EQ(together.GetImage(), apart.GetImage()) << "pen " << pen->GetWidth() << " clip " << clip;
        }
    }
}

TEST(zan_win_CDeviceContext, FrameBitsKeptAndFilledAgainGiveThePixelsOfTheFramesDrawn) {
    // Frames marked once into bits over an area give, filled into a fresh image any number of times and
    // under any clip inside the area, the pixels the painter gives them one at a time.
    Objects o;
    zan_win_CPen red(kPenSolid, 1, 0x000000D0);
    zan_win_CPen wideRed(kPenInsideFrame, 2, 0x000000D0);
    std::vector<zan_win_SIntRect> rects;
    std::uint32_t state = 11;
    const auto next = [&state](int iRange) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(iRange));
    };
    for (int i = 0; i < 300; ++i) {
        const int left = next(220) - 30;
        const int top = next(120) - 20;
        rects.push_back({left, top, left + next(90) - 10, top + next(70) - 10});
    }
    // The area starts off a word's edge and ends before the image's right edge.
    const zan_win_SIntRect area{2, 1, 180, 95};
    for (const zan_win_CPen* pen : {&red, &wideRed}) {
        // The bits are declared outside the block below, so they outlive the surface and the
        // context they were started with. The fills further down then show that they need neither.
        zan_win_CFrameBits bits;
        {
            zan_win_CImageSurface first(200, 100);
            zan_win_CDeviceContext dc(first);
            (void)dc.SetViewportOrg(3, 2);
            dc.SelectPen(pen);
            dc.SelectBrush(&o.nullBrush);
            EXPECT_FALSE(dc.StartFrameBits(area, bits))
                << "no clip: the whole image is visible, beyond the area";
            // With the clip set to the area, nothing visible lies outside it. StartFrameBits
            // requires this because the bits hold nothing about frames beyond the area, so a wider
            // view could not be filled from them.
            dc.IntersectClipRect(area.left, area.top, area.right, area.bottom);
            ASSERT_TRUE(dc.StartFrameBits(area, bits));
            // The array is marked in two parts to show that Mark adds to the bits already there:
            // 100 frames first, then the other 200.
            bits.Mark(rects.data(), 100);
            bits.Mark(rects.data() + 100, static_cast<std::int32_t>(rects.size()) - 100);
            EXPECT_FALSE(dc.FillFrameBits(bits)) << "not sealed";
            // The calls have a fixed order: StartFrameBits, any number of Mark calls, Seal, and
            // then FillFrameBits. Before Seal a fill is refused, as the line above checks.
            bits.Seal();
        }
        for (const int clip : {0, 1}) {
            // Filling must leave the bits as they were. The second round fills a fresh image from
            // the same bits, as does the narrower clip after it.
            for (int repeat = 0; repeat < 2; ++repeat) {
                zan_win_CImageSurface kept(200, 100);
                zan_win_CImageSurface apart(200, 100);
                zan_win_CDeviceContext one(kept);
                zan_win_CDeviceContext each(apart);
                for (zan_win_CDeviceContext* dc : {&one, &each}) {
                    (void)dc->SetViewportOrg(3, 2);
                    dc->IntersectClipRect(area.left, area.top, area.right, area.bottom);
                    if (clip == 1)
                        dc->IntersectClipRect(40, 7, 151, 60);
                    dc->SelectPen(pen);
                    dc->SelectBrush(&o.nullBrush);
                }
                // Asking for the painter puts the second context into its painting state, so its
                // rectangles take the painter's path and serve as the reference. The first context
                // is deliberately left without one.
                ASSERT_NE(each.GetPreparedPainter(), nullptr);
                ASSERT_TRUE(one.FillFrameBits(bits));
                for (const zan_win_SIntRect& r : rects)
                    each.Rectangle(r.left, r.top, r.right, r.bottom);
                kept.EndDrawing();
                apart.EndDrawing();
                EXPECT_EQ(kept.GetImage(), apart.GetImage()) << "pen " << pen->GetWidth() << " clip " << clip;
            }
        }
        // Bits made for another origin or pen, a visible box outside their area, or a brush draw nothing.
        zan_win_CImageSurface image(200, 100);
        zan_win_CDeviceContext dc(image);
        (void)dc.SetViewportOrg(3, 2);
        dc.SelectPen(pen);
        dc.SelectBrush(&o.nullBrush);
        EXPECT_FALSE(dc.FillFrameBits(bits)) << "the whole image is visible, beyond the area";
        EXPECT_FALSE(dc.StartFrameBits(area, bits));
        dc.IntersectClipRect(area.left, area.top, area.right, area.bottom);
        // From here the pen, the origin and the brush are changed in turn, and each is put back
        // before the next is changed, so that each refusal has its own cause.
        dc.SelectPen(pen == &red ? &wideRed : &red);
        EXPECT_FALSE(dc.FillFrameBits(bits)) << "another pen width";
        dc.SelectPen(pen);
        (void)dc.SetViewportOrg(4, 2);
        EXPECT_FALSE(dc.FillFrameBits(bits)) << "another origin";
        (void)dc.SetViewportOrg(3, 2);
        dc.SelectBrush(&o.black);
        EXPECT_FALSE(dc.FillFrameBits(bits)) << "a brush";
        image.EndDrawing();
        // A refused call must also leave the image alone. An empty box shows that not one pixel
        // was coloured.
        EXPECT_EQ(Ink(image), QRect());
    }
}

TEST(zan_win_CDeviceContext, FrameBitsFilledEveryWayTouchOnlyTheFramesPixels) {
    // Each way of writing the bits this processor runs gives, over an image already drawn in, the
    // painter's pixels: the frames' pixels set, every other pixel left, up to the image's last pixel.
    Objects o;
    zan_win_CPen red(kPenSolid, 1, 0x000000D0);
    std::vector<zan_win_SIntRect> rects;
    std::uint32_t state = 5;
    const auto next = [&state](int iRange) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(iRange));
    };
    // Each frame is at least one pixel wide and high here, since 1 is added to both sizes. Many
    // still run over the image's edges, as left and top start at -10.
    for (int i = 0; i < 400; ++i) {
        const int left = next(170) - 10;
        const int top = next(100) - 10;
        rects.push_back({left, top, left + next(60) + 1, top + next(50) + 1});
    }
    // The area ends at the image's right and bottom edges, inside a bit word.
    const zan_win_SIntRect area{0, 0, 150, 90};
    zan_win_CFrameBits bits;
    {
        zan_win_CImageSurface first(150, 90);
        zan_win_CDeviceContext dc(first);
        dc.SelectPen(&red);
        dc.SelectBrush(&o.nullBrush);
        dc.IntersectClipRect(area.left, area.top, area.right, area.bottom);
        ASSERT_TRUE(dc.StartFrameBits(area, bits));
        bits.Mark(rects.data(), static_cast<std::int32_t>(rects.size()));
        bits.Seal();
    }
    // The kind of fill is a static setting shared by all contexts, so the previous one is kept and
    // put back at the end of the test. Otherwise later tests in the same process would run with
    // the last kind tried.
    const zan_win_CFrameBits::EFillKind before =
        zan_win_CFrameBits::UseFill(zan_win_CFrameBits::kFillPortable);
    for (const auto kind : {zan_win_CFrameBits::kFillPortable, zan_win_CFrameBits::kFillAvx2,
                            zan_win_CFrameBits::kFillAvx512}) {
        // The kinds are compared by value, so their enumeration must run from the narrowest to the
        // widest. Kinds beyond what this processor offers are skipped, and the portable one comes
        // first.
        if (kind > zan_win_CFrameBits::GetWidestFill())
            continue;
        (void)zan_win_CFrameBits::UseFill(kind);
        for (const int clip : {0, 1}) {
            zan_win_CImageSurface kept(150, 90);
            zan_win_CImageSurface apart(150, 90);
            // The ground is neither white nor the pen's colour. A fill that writes whole blocks of
            // pixels, rather than just the marked ones, would change it and show up in the
            // comparison.
            kept.GetImage().fill(0xFF336699u);
            apart.GetImage().fill(0xFF336699u);
            zan_win_CDeviceContext one(kept);
            zan_win_CDeviceContext each(apart);
            for (zan_win_CDeviceContext* dc : {&one, &each}) {
                dc->IntersectClipRect(area.left, area.top, area.right, area.bottom);
                if (clip == 1)
                    dc->IntersectClipRect(5, 3, 141, 77);
                dc->SelectPen(&red);
                dc->SelectBrush(&o.nullBrush);
            }
            ASSERT_NE(each.GetPreparedPainter(), nullptr);
            ASSERT_TRUE(one.FillFrameBits(bits));
            for (const zan_win_SIntRect& r : rects)
                each.Rectangle(r.left, r.top, r.right, r.bottom);
            kept.EndDrawing();
            apart.EndDrawing();
            EXPECT_EQ(kept.GetImage(), apart.GetImage()) << "kind " << kind << " clip " << clip;
        }
    }
    (void)zan_win_CFrameBits::UseFill(before);
}

TEST(zan_win_CDeviceContext, ShapesDrawnOneByOneIntoThePixelsMatchThePaintersOwn) {
    // Without a painter at work, single rectangles and small dots are written into the pixels; with one,
    // the painter draws them. Both give the same pixels.
    Objects o;
    zan_win_CBrush teal;
    teal.CreateSolidBrush(0x00A08020);
    zan_win_CPen red(kPenSolid, 1, 0x000000D0);
    for (const int clip : {0, 1}) {
        zan_win_CImageSurface direct(40, 30);
        zan_win_CImageSurface painted(40, 30);
        zan_win_CDeviceContext one(direct);
        zan_win_CDeviceContext each(painted);
        for (zan_win_CDeviceContext* dc : {&one, &each}) {
            (void)dc->SetViewportOrg(1, 2);
            if (clip == 1)
                dc->IntersectClipRect(2, 1, 31, 23);
            dc->SelectPen(&o.nullPen);
            dc->SelectBrush(&teal);
        }
        ASSERT_NE(each.GetPreparedPainter(), nullptr);
        for (zan_win_CDeviceContext* dc : {&one, &each}) {
            // Both sides of the box are 2 * size long, so without a pen the dots are 2 * size - 1
            // pixels across, from 1 to 17. For size 1 the box is (-1, -1, 1, 1), which leaves the
            // single pixel (-1, -1).
            for (int size = 1; size <= 9; ++size)
                dc->Ellipse(size * 3 - 4, 2 * size - 3, size * 4 - 4 + size, 3 * size - 3 + size);
            // With the origin at (1, 2) this dot runs over the right and bottom edges of the image
            // of 40 by 30. The rectangles after it run over the left edge and the top one.
            dc->Ellipse(30, 20, 45, 33);
            dc->Rectangle(-3, 18, 12, 26);
            dc->SelectPen(&red);
            dc->Rectangle(14, 15, 36, 28);
            dc->SelectBrush(&o.nullBrush);
            dc->Rectangle(20, -4, 26, 6);
            dc->SelectPen(&o.nullPen);
            dc->SelectBrush(&teal);
        }
        direct.EndDrawing();
        painted.EndDrawing();
        EXPECT_EQ(direct.GetImage(), painted.GetImage()) << "clip " << clip;
        // Device pixel (16, 18) is the logical point (15, 16), which lies in the teal inside of
        // the rectangle from (14, 15) and within the clip. This rules out a match of two blank
        // images.
        EXPECT_NE(direct.GetImage().pixel(16, 18), kWhite) << "clip " << clip;
    }
}

TEST(zan_win_CDeviceContext, LinesWrittenIntoThePixelsMatchThePaintersOwn) {
    // Without a painter at work, a solid line one pixel wide is written into the pixels; with one, the
    // painter draws it. Every line gives the same pixels both ways: shallow, steep and diagonal ones each
    // way round, lines along and across the clip's edges, through its corners, ending on the device's
    // edges and beyond them, and a spread of others.
    struct SLine {
        int x1, y1, x2, y2;
    };
    // Pairs with their ends swapped are not the same line: the last point is left out, so each
    // direction drops a different end. {4, 4, 5, 5} colours one pixel, (4, 4).
    std::vector<SLine> lines = {
        {2, 3, 30, 9},     {30, 9, 2, 3},   {5, 1, 9, 27},    {9, 27, 5, 1},    {3, 3, 23, 23},
        {23, 3, 3, 23},    {0, 12, 39, 12}, {17, 0, 17, 29},  {35, 12, 1, 12},  {4, 4, 5, 5},
        {4, 4, 6, 5},      {6, 5, 4, 4},    {2, 1, 31, 1},    {2, 22, 31, 22},  {2, 1, 2, 22},
        {30, 1, 30, 22},   {-6, 0, 38, 26}, {0, -3, 29, 26},  {2, 1, 30, 22},   {30, 1, 2, 22},
        {-8, -4, 8, 4},    {0, 0, 39, 29},  {-1, -1, 41, 31}, {41, 31, -1, -1}, {-9, 5, 50, 16},
        {20, -40, 21, 70}, {5, 28, 36, 0},  {-1, 14, 41, 15}, {1, 3, 1000, 4},
    };
    std::uint32_t seed = 12345;
    // Unlike the generators above, this one takes both ends and includes them: next(-4, 44) can
    // give 49 values, which is why 1 is added to the difference.
    const auto next = [&seed](int iLow, int iHigh) {
        seed = seed * 1664525u + 1013904223u;
        return iLow + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(iHigh - iLow + 1));
    };
    for (int i = 0; i < 400; ++i)
        lines.push_back({next(-4, 44), next(-4, 34), next(-4, 44), next(-4, 34)});
    // A pen of width 0 still draws a line one pixel wide, so it belongs with the other two. The
    // loop deals the pens out in turn by i % 3.
    const zan_win_CPen pens[] = {
        {kPenSolid, 1, 0x000000D0}, {kPenSolid, 0, 0x00308000}, {kPenInsideFrame, 1, 0x00800080}};
    for (const int clip : {0, 1}) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const SLine& line = lines[i];
            const zan_win_CPen& pen = pens[i % std::size(pens)];
            // Each line gets fresh surfaces, so a later line cannot hide a wrong pixel, and the
            // failure message names the one line at fault.
            zan_win_CImageSurface direct(40, 30);
            zan_win_CImageSurface painted(40, 30);
            zan_win_CDeviceContext one(direct);
            zan_win_CDeviceContext each(painted);
            for (zan_win_CDeviceContext* dc : {&one, &each}) {
                (void)dc->SetViewportOrg(-1, 1);
                if (clip == 1)
                    dc->IntersectClipRect(3, 0, 32, 22);
                dc->SelectPen(&pen);
            }
            ASSERT_NE(each.GetPreparedPainter(), nullptr);
            for (zan_win_CDeviceContext* dc : {&one, &each}) {
                dc->MoveTo(line.x1, line.y1);
                dc->LineTo(line.x2, line.y2);
            }
            direct.EndDrawing();
            painted.EndDrawing();
            ASSERT_EQ(direct.GetImage(), painted.GetImage())
                << "clip " << clip << ", line " << line.x1 << "," << line.y1 << " to " << line.x2 << ","
                << line.y2;
        }
    }
}

TEST(zan_win_CDeviceContext, AClipWithAHoleAfterASpellWithoutAClipIsKept) {
    // A window's background is drawn so around its frames, after the frames drew with clips of their own;
    // all in one spell of drawing (reading the pixels between would end it).
    Objects o;
    zan_win_CImageSurface surface(100, 100);
    zan_win_CDeviceContext dc(surface);
    zan_win_CBrush red;
    red.CreateSolidBrush(0x0000FF);
    // Leaves the null pen selected afterwards, so that the rectangle drawn later has no outline
    // and ends one pixel short on the right and bottom.
    const auto line = [&](int iY) {
        dc.SelectPen(&o.blackPen);
        dc.MoveTo(0, iY);
        dc.LineTo(90, iY);
        dc.SelectPen(&o.nullPen);
    };
    dc.IntersectClipRect(0, 0, 50, 50);
    line(93); // all outside the clip
    dc.SelectClipRgn(nullptr);
    line(96);
    zan_win_CRegionHandle hole;
    // QRegion takes a width and a height, not a right and a bottom edge, so the hole covers 20 to
    // 59 both ways.
    hole.GetQRegion() = QRegion(20, 20, 40, 40);
    // No clip is set at this point, so the difference is taken from the whole surface: everything
    // but the hole stays visible. In row 40 this gives 20 red pixels, 40 white ones and 40 red
    // ones.
    dc.ExtSelectClipRgn(hole, kRgnDiff);
    dc.SelectBrush(&red);
    // The rectangle fills x = 0 to 99 and y = 0 to 89, so it stays clear of rows 93 and 96, where
    // the two lines were drawn.
    dc.Rectangle(0, 0, 101, 91);
    EXPECT_EQ(Row(surface, 93, 0, 100), std::string(100, '.'));
    EXPECT_EQ(Row(surface, 96, 0, 100), std::string(90, '#') + std::string(10, '.'));
    EXPECT_EQ(Row(surface, 10, 0, 100), std::string(100, '?'));
    EXPECT_EQ(Row(surface, 40, 0, 100), std::string(20, '?') + std::string(40, '.') + std::string(40, '?'));
}

TEST(zan_win_CDeviceContext, BlitsCopyOnlyWhatTheSourceHas) {
    Objects o;
    zan_win_CImageSurface source(10, 10);
    zan_win_CDeviceContext from(source);
    from.SelectPen(&o.nullPen);
    from.SelectBrush(&o.black);
    from.Rectangle(0, 0, 3, 3); // pixels 0..1

    zan_win_CImageSurface target(20, 6);
    zan_win_CDeviceContext to(target);
    to.SetROP2(kR2NotXorPen); // a block copy ignores the raster operation
    // The source starts at x = -1, where it has no pixel, so target column 4 is left as it was.
    // Columns 5 and 6 receive the source's black columns 0 and 1.
    EXPECT_TRUE(to.BitBlt(4, 0, 6, 6, &from, -1, 0, kSrcCopy));
    EXPECT_EQ(Row(target, 0, 0, 20), ".....##.............");
    // Within one surface the source is read before it is overwritten.
    EXPECT_TRUE(to.BitBlt(6, 0, 6, 3, &to, 4, 0, kSrcCopy));
    // Columns 4 to 9 were copied to 6 to 11, so the black pixels at 5 and 6 went to 7 and 8, while
    // column 5 kept its own. A copy pixel by pixel from the left would have whitened column 6
    // before reading it, and lost the black at 8.
    EXPECT_EQ(Row(target, 1, 0, 20), ".....#.##...........");
    // Four source pixels are spread over eight, each one becoming two wide. The two black ones
    // therefore fill columns 0 to 3.
    EXPECT_TRUE(to.StretchBlt(0, 4, 8, 2, &from, 0, 0, 4, 1, kSrcCopy));
    EXPECT_EQ(Row(target, 4, 0, 20), "####................");

    // A context made without a surface has no output. Copying from it fails with false, and its
    // device values read as 0.
    zan_win_CDeviceContext none;
    EXPECT_FALSE(none.HasOutput());
    EXPECT_FALSE(to.BitBlt(0, 0, 5, 5, &none, 0, 0, kSrcCopy));
    EXPECT_EQ(none.GetDeviceCaps(kTechnology), 0);
}

TEST(zan_win_CDeviceContext, ContextsOnOneSurfaceTakeTurnsAndWindowsCollectTheDrawnArea) {
    Objects o;
    zan_win_CImageSurface surface(10, 4);
    surface.SetWindowSurface(true);
    std::vector<zan_win_SIntRect> flushed;
    surface.SetFlushHandler([&](const zan_win_SIntRect& iArea) { flushed.push_back(iArea); });
    zan_win_CDeviceContext first(surface);
    zan_win_CDeviceContext second(surface);
    second.SetTrackTouched(true);
    first.SelectPen(&o.nullPen);
    first.SelectBrush(&o.black);
    second.SelectPen(&o.nullPen);
    second.SelectBrush(&o.black);
    // The contexts alternate, so each must take over the surface from the other and still draw
    // with its own pen and brush.
    first.Rectangle(0, 0, 3, 2);
    second.Rectangle(4, 0, 7, 2);
    first.Rectangle(8, 0, 11, 2);
    EXPECT_EQ(Row(surface, 0, 0, 10), "##..##..##");
    surface.Flush();
    ASSERT_EQ(flushed.size(), 1u);
    // Only the second context tracks what it touches, so the area flushed is the box given to its
    // rectangle. The drawing of the first, on either side, is not part of it.
    EXPECT_EQ(flushed[0], (zan_win_SIntRect{4, 0, 7, 2}));
    surface.Flush(); // nothing drawn since
    EXPECT_EQ(flushed.size(), 1u);
    std::int32_t width = 0, height = 0;
    EXPECT_TRUE(first.GetWindowClientSize(width, height));
    EXPECT_EQ(width, 10);
    EXPECT_EQ(first.GetDeviceCaps(kTechnology), kRasterDisplay);
    EXPECT_EQ(first.GetDeviceCaps(kLogPixelsY), 96);
    first.SetDeviceCaps(kRasterCaps, kCanBitBlt);
    EXPECT_EQ(first.GetDeviceCaps(kRasterCaps), kCanBitBlt);
}

TEST(zan_win_CDeviceContext, MemoryContextsSwapBitmaps) {
    auto memory = zan_win_CDeviceContext::CreateCompatibleDC(nullptr);
    zan_win_CImageSurface bitmap(5, 5);
    zan_win_CImageSurface* previous = memory->SelectBitmap(&bitmap);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(memory->GetSurface(), &bitmap);
    // SelectBitmap returns the surface held until then, which lets the caller put it back. This
    // has to happen before the test ends, because bitmap is declared after memory and is destroyed
    // first.
    EXPECT_EQ(memory->SelectBitmap(previous), &bitmap);
    EXPECT_EQ(memory->GetSurface(), previous);
    zan_win_CImageSurface window(5, 5);
    zan_win_CDeviceContext onWindow(window);
    EXPECT_EQ(onWindow.SelectBitmap(&bitmap), nullptr); // only memory contexts hold bitmaps
}

TEST(zan_win_UFonts, ProgramFacesResolveToLiberation) {
    // The Liberation families share their character widths with these three faces, so text laid
    // out for one fits the other.
    EXPECT_EQ(zan_win_UFonts::ResolvedFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(zan_win_UFonts::ResolvedFamily("Courier New"), "Liberation Mono");
    EXPECT_EQ(zan_win_UFonts::ResolvedFamily("Times New Roman"), "Liberation Serif");
}

TEST(zan_win_CDeviceContext, TextCellHeightAndAlignment) {
    zan_win_CFont font;
    zan_win_SLogFont logFont;
    logFont.height = 40;
    logFont.faceName = "Arial";
    font.CreateFontIndirect(logFont);
    zan_win_CImageSurface surface(200, 120);
    zan_win_CDeviceContext dc(surface);
    dc.SelectFont(&font);
    zan_win_STextMetric metric;
    dc.GetTextMetrics(metric);
    EXPECT_NEAR(metric.height, 40, 1); // a positive height is the cell height
    double width = 0, height = 0;
    dc.GetTextExtent("HH", width, height);
    EXPECT_NEAR(height, 40, 1);
    EXPECT_GT(width, 20);

    // Each cell is worked out from the anchor and the alignment, with a pixel or so to spare for
    // rounding: bottom-aligned at y = 100, a cell 40 high starts at 60, and 41 rows are allowed.
    struct Case {
        int align;
        int x, y;
        QRect cell; // where the ink must lie
    };
    const double w = width;
    const Case cases[] = {
        {kTextAlignLeft | kTextAlignTop, 20, 10, QRect(20, 10, int(w) + 1, 41)},
        {kTextAlignRight | kTextAlignTop, 180, 10, QRect(180 - int(w) - 1, 10, int(w) + 1, 41)},
        {kTextAlignCenter | kTextAlignBottom, 100, 100, QRect(100 - int(w / 2) - 1, 60, int(w) + 2, 41)},
        {kTextAlignLeft | kTextAlignBaseline, 20, 60, QRect(20, 60 - metric.ascent - 1, int(w) + 1, 41)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        // The image is filled directly, not through the context, so any drawing in progress has to
        // be ended first.
        surface.EndDrawing();
        surface.GetImage().fill(Qt::white);
        dc.SetTextAlign(c.align);
        dc.SetBkMode(kTransparent);
        ASSERT_TRUE(dc.TextOut(c.x, c.y, "HH"));
        const QRect ink = Ink(surface);
        EXPECT_FALSE(ink.isEmpty());
        EXPECT_TRUE(c.cell.contains(ink))
            << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
        // Capital letters fill most of the ascent.
        EXPECT_GT(ink.height(), 20);
    }
    // An opaque background fills the whole cell.
    surface.EndDrawing();
    surface.GetImage().fill(Qt::white);
    dc.SetTextAlign(kTextAlignLeft | kTextAlignTop);
    dc.SetBkMode(kOpaque);
    dc.SetBkColor(0x0000FF00);
    dc.TextOut(10, 10, "HH");
    surface.EndDrawing();
    // Both points lie near the top and bottom of the cell, which starts at y = 10. Even a cell of
    // 39 rows, the least allowed above, still reaches y = 48.
    EXPECT_EQ(surface.GetImage().pixel(11, 11), 0xFF00FF00u);
    EXPECT_EQ(surface.GetImage().pixel(11, 48), 0xFF00FF00u);
}

TEST(zan_win_CDeviceContext, TextDrawsAsThePainterDrawsItAlsoWhenShapedBefore) {
    struct Case {
        const char* face;
        int height;
        bool underline;
        bool italic;
        const char* text;
    };
    // The texts are UTF-8 written as hex escapes. Such an escape takes in every hex digit that
    // follows it, so a digit or a letter from a to f must not come straight after one; here a w, a
    // space or another escape does.
    const Case cases[] = {
        {"Arial", -13, false, false, "height + 2\xC2\xB7weight"},
        {"Arial", -20, true, true, "mean(x)"},
        {"Symbol", -16, false, false,
         "\xE2\x8E\x9B\xE2\x88\x91\xE2\x88\xAB"}, // a bracket piece, sum, integral
        {"Times New Roman", -11, false, false, "x\xE2\x82\x82 \xCE\xB1\xE2\x89\xA4\xE2\x88\x9E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        zan_win_SLogFont logFont;
        logFont.height = c.height;
        logFont.underline = c.underline;
        logFont.italic = c.italic;
        logFont.faceName = c.face;
        zan_win_CFont font;
        font.CreateFontIndirect(logFont);
        zan_win_CImageSurface surface(240, 60);
        // QImage's comparison also takes the format into account, so the reference copies the
        // surface's size and format.
        QImage expected(surface.GetImage().size(), surface.GetImage().format());
        expected.fill(Qt::white);
        {
            // The painter lives in its own block, so it has finished with the image before the
            // image is compared. drawText takes the point as the start of the baseline, which is
            // why the context is set to baseline alignment below.
            QPainter painter(&expected);
            painter.setFont(zan_win_UFonts::MakeQFont(logFont));
            painter.setPen(Qt::black);
            painter.drawText(QPointF(10, 30), QString::fromUtf8(c.text));
        }
        // The second time the text is drawn from its shaped form.
        for (int time = 0; time < 2; ++time) {
            SCOPED_TRACE(time);
            surface.EndDrawing();
            surface.GetImage().fill(Qt::white);
            // The context is new in each round while the font stays the same, so a shaped form
            // used again in the second round must be kept somewhere other than in the context.
            zan_win_CDeviceContext dc(surface);
            dc.SelectFont(&font);
            dc.SetBkMode(kTransparent);
            dc.SetTextAlign(kTextAlignLeft | kTextAlignBaseline);
            ASSERT_TRUE(dc.TextOut(10, 30, c.text));
            surface.EndDrawing();
            EXPECT_FALSE(Ink(surface).isEmpty());
            EXPECT_TRUE(surface.GetImage() == expected);
        }
    }
}

TEST(zan_win_CDeviceContext, EscapementTurnsText) {
    zan_win_CFont font;
    zan_win_SLogFont logFont;
    logFont.height = 20;
    logFont.escapement = 900; // a quarter turn counter-clockwise: reads upwards
    logFont.faceName = "Arial";
    font.CreateFontIndirect(logFont);
    zan_win_CImageSurface surface(100, 200);
    zan_win_CDeviceContext dc(surface);
    dc.SelectFont(&font);
    dc.SetBkMode(kTransparent);
    // No alignment is set, so the context's starting one applies, with the anchor at the text's
    // top left. Turned upwards, the text runs from y = 150 towards the top, and its ink lies to
    // the right of x = 50, give or take the one pixel allowed below.
    dc.TextOut(50, 150, "HHHHHH");
    const QRect ink = Ink(surface);
    EXPECT_GT(ink.height(), 2 * ink.width()); // tall and narrow
    EXPECT_LE(ink.bottom(), 150);
    EXPECT_GE(ink.left(), 50 - 1); // turned, a top-aligned cell lies to the right of the anchor
}

} // namespace
