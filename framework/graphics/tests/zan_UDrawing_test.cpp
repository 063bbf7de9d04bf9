// Tests of the drawing routines: lines, rectangles, the small utilities, text placement and measurement.
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_CTextMetrics.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_UDrawingUtilities.h"
#include "framework/graphics/zan_URotatedText.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CFrameBits.h"
#include "platform/zan_win_CImageSurface.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;

// Surface, device, canvas and context each refer to the member before them, so the declaration
// order is also the required construction order, and destruction runs safely in reverse.
struct Fixture {
    explicit Fixture(int iWidth = 64, int iHeight = 64) : surface(iWidth, iHeight) {}
    zan_win_CImageSurface surface;
    zan_win_CDeviceContext device{surface};
    zan_CPaintCanvas canvas{device};
    zan_CGraphicsContext context{canvas};

    // Reads the half-open range from iFrom up to but not including iTo. A pixel that is neither
    // pure black nor pure white becomes '?', so a blended edge or another colour cannot pass for
    // either.
    std::string Row(int iY, int iFrom, int iTo) {
        std::string row;
        for (int x = iFrom; x < iTo; ++x) {
            const std::uint32_t pixel = surface.GetPixel(x, iY);
            row += pixel == kBlack ? '#' : pixel == kWhite ? '.' : '?';
        }
        return row;
    }
    // Returns the smallest rectangle around all pixels that are not white. Pixel (x, y) counts as
    // the square from (x, y) to (x + 1, y + 1), so right and bottom are exclusive, and a blank
    // surface gives an empty rectangle.
    zan_SRect Ink() {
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
    // The rectangle is far larger than any surface used here, the longest side being 300, so it
    // wipes everything. It goes through the context and would be shifted by an offset; the tests
    // that set one do not call it.
    void Clear() { zan_DrawRect(context, {0, 0, 1e4, 1e4}, zan_kPaintFill, zan_kWhiteFill, zan_kDefaultPen); }
};

TEST(zan_DrawRect, FillCoversExactlyTheRectangleFrameCoversItsEdges) {
    Fixture f;
    // Right and bottom are exclusive: {1, 0, 5, 2} fills columns 1 to 4 of rows 0 and 1. The frame
    // of {1, 3, 6, 6} stays inside its rectangle too, with its last column at 5 and its last row
    // at 5.
    zan_DrawRect(f.context, {1, 0, 5, 2}, zan_kPaintFill, zan_kSolidBlackStyle, zan_kDefaultPen);
    zan_DrawRect(f.context, {1, 3, 6, 6}, zan_kPaintFrame, zan_kSolidBlackStyle, zan_kDefaultPen);
    zan_DrawRect(f.context, {1, 7, 5, 9}, 0, zan_kSolidBlackStyle, zan_kDefaultPen);              // mode 0
    // Left is greater than right here. The rectangle counts as empty and is not turned round into
    // {1, 7, 5, 9}, so rows 7 and 8 stay white.
    zan_DrawRect(f.context, {5, 7, 1, 9}, zan_kPaintFill, zan_kSolidBlackStyle, zan_kDefaultPen); // empty
    const std::vector<std::string> expected = {".####..", ".####..", ".......", ".#####.", ".#...#.",
                                               ".#####.", ".......", ".......", "......."};
    for (int y = 0; y < 9; ++y) {
        EXPECT_EQ(f.Row(y, 0, 7), expected[static_cast<std::size_t>(y)]) << y;
    }
}

TEST(zan_DrawLine, FarSegmentsAreClippedNotWrappedOrLost) {
    Fixture f;
    // From far left to far right through row 10: the visible part must still be drawn.
    zan_DrawLine(f.context, {-1e7, 10}, {1e7, 10}, zan_kPaintFill, zan_kSolidBlackStyle, zan_kDefaultPen);
    EXPECT_EQ(f.Row(10, 0, 64), std::string(64, '#'));
    // A steep line from far above: its direction is kept, so it crosses row 30 at x = 20.
    zan_DrawLine(f.context, {20 - 1e6, 30 - 1e6}, {40, 50}, zan_kPaintFill, zan_kSolidBlackStyle,
                 zan_kDefaultPen);
    // The start is (-999980, -999970), so both differences to (40, 50) are 1000020 and the line
    // runs at exactly 45 degrees through (20, 30). The pixel at (39, 49) is the last one before
    // the end point.
    EXPECT_EQ(f.surface.GetPixel(20, 30), kBlack);
    EXPECT_EQ(f.surface.GetPixel(39, 49), kBlack);
    // A rectangle reaching far beyond the device range is clamped, not lost or wrapped.
    f.Clear();
    zan_DrawRect(f.context, {-1e9, 5, 1e12, 7}, zan_kPaintFill, zan_kSolidBlackStyle, zan_kDefaultPen);
    // This one lies wholly left of the surface even after clamping, so the ink must come from the
    // first rectangle alone: the full width of 64, rows 5 and 6.
    zan_DrawRect(f.context, {-1e9, 20, -40000, 30}, zan_kPaintFill, zan_kSolidBlackStyle, zan_kDefaultPen);
    EXPECT_EQ(f.Ink(), zan_SRect(0, 5, 64, 7));
    // Entirely outside, NaN, or mode 0: nothing.
    f.Clear();
    // The segment passes through the surface's rows but stays left of it, so rejecting it takes
    // the horizontal range and not just the vertical one.
    zan_DrawLine(f.context, {-1e6, -5}, {-1e5, 50}, zan_kPaintFill, zan_kSolidBlackStyle, zan_kDefaultPen);
    zan_DrawLine(f.context, {1, 1}, {std::nan(""), 20}, zan_kPaintFill, zan_kSolidBlackStyle,
                 zan_kDefaultPen);
    zan_DrawLine(f.context, {1, 1}, {20, 1}, 0, zan_kSolidBlackStyle, zan_kDefaultPen);
    EXPECT_TRUE(f.Ink().IsEmpty());
}

TEST(zan_DrawingUtilities, TriangleSidesBordersAndBands) {
    Fixture f;
    // Each row loses one pixel at both ends: columns 2 to 5, then 3 to 4, then none. A negative
    // width behaves like an empty triangle.
    zan_DrawDownTriangle(f.context, {2, 0}, 4); // rows of 4, 2 and 0 pixels
    EXPECT_EQ(f.Row(0, 0, 8), "..####..");
    EXPECT_EQ(f.Row(1, 0, 8), "...##...");
    EXPECT_EQ(f.Row(2, 0, 8), "........");
    zan_DrawDownTriangle(f.context, {2, 4}, -1); // none
    EXPECT_EQ(f.Row(4, 0, 8), "........");

    f.Clear();
    // The sides are bits that can be combined. The top covers columns 1 to 5 of row 1, and on row
    // 3 only the left side shows.
    zan_DrawRectSides(f.context, {1, 1, 6, 5}, 1 | 8, zan_kSolidBlackStyle); // top and left
    EXPECT_EQ(f.Row(1, 0, 8), ".#####..");
    EXPECT_EQ(f.Row(3, 0, 8), ".#......");
    EXPECT_EQ(f.Row(5, 0, 8), "........");

    f.Clear();
    // Only the ring between the two rectangles is painted. Row 2 crosses the hole, so columns 2
    // and 3 stay white, while rows 1 and 4 lie above and below it and are solid.
    zan_FillRectDifference(f.context, {0, 0, 6, 6}, {2, 2, 4, 4}, zan_kSolidBlackStyle, zan_kDefaultPen);
    EXPECT_EQ(f.Row(1, 0, 7), "######.");
    EXPECT_EQ(f.Row(2, 0, 7), "##..##.");
    EXPECT_EQ(f.Row(4, 0, 7), "######.");

    f.Clear();
    // The four widths are left, top, right and bottom, so only the top has thickness. Its band
    // takes row 1 rather than row 0 and runs over columns 1 to 9, since the right width is 0 and R
    // is 10.
    zan_DrawBorderSides(f.context, {0, 0, 10, 10}, {0, 1, 0, 0}, zan_kSolidBlackStyle, zan_kSolidBlackStyle,
                        zan_kSolidBlackStyle, zan_kSolidBlackStyle);
    EXPECT_EQ(f.Row(1, 0, 11), ".#########."); // the top side only, from (L + 1) to (R − Wr)
    EXPECT_EQ(f.Ink(), zan_SRect(1, 1, 10, 2));
}

// The expected place of the text is computed by the alignment's own bounds from the measured size
// and the ascent; the drawn ink is then compared with it, so drawing and bounds have to agree for
// each listed kind.
TEST(zan_DrawTextAt, EveryAlignmentKindPlacesTheTextBox) {
    Fixture f(300, 200);
    const zan_STextStyle style("Arial", 30.0);
    const zan_CString text("Hxy");
    const zan_SPoint size = zan_MeasureText(f.context, text, style);
    EXPECT_NEAR(size.v, 30.0, 1.0);
    // The metrics take no style and read the font in force in the context, so the style has to be
    // selected first and stay selected while they are read.
    zan_CGdiStateSaver font(f.context, style);
    const zan_CTextMetrics metrics(f.context);
    EXPECT_NEAR(metrics.GetHeight(), size.v, 1.0); // metrics agree with measurement
    EXPECT_TRUE(metrics.HasHeight());
    EXPECT_GE(metrics.GetLineHeight(), metrics.GetHeight());
    // The estimate is the number of characters times the average width, not a measurement, hence
    // exactly three averages for "Hxy".
    EXPECT_DOUBLE_EQ(metrics.EstimateWidth(text), 3 * metrics.GetAveCharWidth());

    const zan_SPoint anchor(150, 100);
    const zan_CTextAlignment kinds[] = {
        {zan_kTextLeft, zan_kTextTop},      {zan_kTextRight, zan_kTextTop},
        {zan_kTextCenter, zan_kTextTop},    {zan_kTextLeft, zan_kTextMiddle},
        {zan_kTextRight, zan_kTextMiddle},  {zan_kTextCenter, zan_kTextMiddle},
        {zan_kTextCenter, zan_kTextBottom}, {zan_kTextLeft, zan_kTextBaseline},
    };
    for (const zan_CTextAlignment& alignment : kinds) {
        SCOPED_TRACE(testing::Message()
                     << alignment.GetHorizontalKind() << "/" << alignment.GetVerticalKind());
        f.Clear();
        zan_DrawTextAt(f.context, text, anchor, style, alignment, zan_kPaintFrame,
                       zan_SFillStyle(zan_kBlackColor, zan_kWhiteColor, zan_kFillTransparent),
                       zan_kDefaultPen);
        zan_SRect box;
        alignment.GetTextBounds(box, anchor, size, metrics.GetAscent());
        // A negative inset enlarges the box by 1.5 pixels on each side, leaving room for rounding
        // to whole pixels and for glyphs that overhang slightly.
        box.Inset(-1.5, -1.5);
        const zan_SRect ink = f.Ink();
        ASSERT_FALSE(ink.IsEmpty());
        EXPECT_TRUE(box.ContainsRect(ink))
            << ink.left << "," << ink.top << "," << ink.right << "," << ink.bottom;
        // Containment alone would accept a single speck, so the ink must also span more than 70
        // percent of the measured width.
        EXPECT_GT(ink.Width(), size.h * 0.7); // the text fills its box's width
    }
    f.Clear();
    // Neither mode 0 nor an empty string may leave a mark, whatever the alignment.
    zan_DrawTextAt(f.context, text, anchor, style, kinds[0], 0, zan_kSolidBlackStyle, zan_kDefaultPen);
    zan_DrawTextAt(f.context, zan_CString(), anchor, style, kinds[0], 1, zan_kSolidBlackStyle,
                   zan_kDefaultPen);
    EXPECT_TRUE(f.Ink().IsEmpty());
}

// Eight capital H make the text much longer than it is high, so an exchange of the two extents is
// unmistakable. The letter also looks the same upside down, which lets both directions share one
// set of expectations.
TEST(zan_DrawRotatedText, QuarterTurnsReadDownAndUp) {
    Fixture f(200, 300);
    const zan_STextStyle style("Arial", 20.0);
    const zan_CString text("HHHHHHHH");
    const zan_SPoint size = zan_MeasureText(f.context, text, style);
    const zan_CTextAlignment centred(zan_kTextCenter, zan_kTextMiddle);
    for (const std::int32_t kind : {zan_kRotateDown, zan_kRotateUp}) {
        SCOPED_TRACE(kind);
        f.Clear();
        const zan_STextRotation rotation(kind);
        zan_DrawRotatedText(f.context, text, {100, 150}, style, centred, zan_kPaintFrame,
                            zan_SFillStyle(zan_kBlackColor, zan_kWhiteColor, 1), zan_kDefaultPen, rotation);
        const zan_SRect ink = f.Ink();
        // After a quarter turn the measured width appears as the height of the ink. The 15 percent
        // margin allows for the blank space beside the outer letters.
        EXPECT_NEAR(ink.Height(), size.h, size.h * 0.15); // along the reading direction
        // An H has no descender, so across the reading direction the ink is narrower than the full
        // line height.
        EXPECT_LT(ink.Width(), size.v);
        // With centred alignment the text turns about the anchor, so the middle of the ink stays
        // near (100, 150) whichever way it reads.
        EXPECT_NEAR(ink.GetCenter().v, 150, 3);
        EXPECT_NEAR(ink.GetCenter().h, 100, 4);
    }
    // A turned style measures its unrotated extent.
    const zan_SPoint turned = zan_MeasureText(f.context, text, zan_STextStyle("Arial", 20.0, 0, 90.0));
    // Measuring ignores the angle in the style: the 90 degree version reports the same reading
    // width, not the swapped extent that drawing produces.
    EXPECT_NEAR(turned.h, size.h, 0.5);
    f.Clear();
    zan_DrawRotatedText(f.context, zan_CString(), {100, 150}, style, centred, 1, zan_kSolidBlackStyle,
                        zan_kDefaultPen, zan_STextRotation(zan_kRotateUp));
    EXPECT_TRUE(f.Ink().IsEmpty());
}

TEST(zan_TruncateTextToWidth, ShortensWithDotsAndLeavesFittingTextAlone) {
    Fixture f;
    const zan_STextStyle style("Arial", 14.0);
    const zan_CString full("A rather long label for an axis");
    const double fullWidth = zan_MeasureText(f.context, full, style).h;

    zan_CString fits = full;
    // The half pixel of slack keeps rounding from making text of exactly the full width look too
    // wide.
    zan_TruncateTextToWidth(f.context, fullWidth + 0.5, style, fits);
    EXPECT_EQ(fits, full);

    zan_CString cut = full;
    zan_TruncateTextToWidth(f.context, fullWidth / 2, style, cut);
    ASSERT_GT(cut.GetLength(), 3);
    EXPECT_EQ(cut.View().substr(static_cast<std::size_t>(cut.GetLength() - 3)), "...");
    // What stands before the three dots must be an unchanged beginning of the original text.
    EXPECT_EQ(full.View().substr(0, static_cast<std::size_t>(cut.GetLength() - 3)),
              cut.View().substr(0, static_cast<std::size_t>(cut.GetLength() - 3)));
    EXPECT_LE(zan_MeasureText(f.context, cut, style).h, fullWidth / 2);
    // One more character would not have fitted.
    zan_CString longer(full.CStr(), cut.GetLength() - 2);
    // The shortened text is some kept characters plus three dots, so its length minus 2 is one
    // character more than was kept. With a length of 15, for instance, 12 were kept and this tries
    // 13. If that fitted, the cut would have been too early.
    longer.Append("...");
    EXPECT_GT(zan_MeasureText(f.context, longer, style).h, fullWidth / 2);

    zan_CString nothing = full;
    // Not even the dots fit into a width of zero, so the result is empty rather than a bare "...".
    zan_TruncateTextToWidth(f.context, 0.0, style, nothing);
    EXPECT_TRUE(nothing.IsEmpty());

    // Every accented letter takes two bytes, 0xC3 and 0xA9, so a cut that counted bytes could
    // leave half a letter in front of the dots.
    zan_CString accents("\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9"); // UTF-8
    zan_TruncateTextToWidth(f.context, zan_MeasureText(f.context, accents, style).h * 0.6, style, accents);
    ASSERT_GT(accents.GetLength(), 3);
    // Only the bytes before the dots come from the original, so the check for whole characters
    // stops there.
    const std::int32_t kept = accents.GetLength() - 3;
    for (std::int32_t i = 0; i < kept; ++i) {
        if (static_cast<unsigned char>(*accents.CharAt(i)) == 0xC3u) { // every lead byte keeps its follower
            // If the lead byte were the last one kept, the next byte read would be a dot; this
            // stops the test before that comparison.
            ASSERT_LT(i + 1, kept) << "cut inside a character";
            // Continuation bytes in UTF-8 have 10 as their top two bits, which the mask 0xC0
            // isolates as 0x80.
            EXPECT_EQ(static_cast<unsigned char>(*accents.CharAt(i + 1)) & 0xC0u, 0x80u);
        }
    }

    // Text that is not UTF-8, as a damaged document may hold: stray continuation bytes alone, or first.
    for (const char* bytes : {"\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F",
                              "\xBF\xBF" "A rather long label for an axis"}) {
        // The second literal is written in two pieces because a hex escape takes in every hex
        // digit that follows, and the A of the label would otherwise become part of it.
        const zan_CString stray(bytes);
        const double width = zan_MeasureText(f.context, stray, style).h;
        zan_CString shortened = stray;
        zan_TruncateTextToWidth(f.context, width / 2, style, shortened);
        EXPECT_LE(zan_MeasureText(f.context, shortened, style).h, width / 2) << bytes;
        // An empty result is allowed when the dots alone exceed the width. It must skip these
        // checks, since a length of 0 minus 3 would turn into a huge position and make substr
        // throw.
        if (!shortened.IsEmpty()) {
            EXPECT_EQ(shortened.View().substr(static_cast<std::size_t>(shortened.GetLength() - 3)), "...");
            EXPECT_EQ(stray.View().substr(0, static_cast<std::size_t>(shortened.GetLength() - 3)),
                      shortened.View().substr(0, static_cast<std::size_t>(shortened.GetLength() - 3)));
        }
    }
}

TEST(zan_DrawTextInBox, WrapsInsideTheBox) {
    Fixture f(200, 200);
    const zan_STextStyle style("Arial", 14.0);
    const zan_CString text("one two three four five six seven eight nine ten");
    // The box is only 80 wide, too narrow for ten words on one line, so the text has to wrap at
    // its right edge.
    zan_DrawTextInBox(f.context, text, {10, 10, 90, 190}, style, zan_CTextAlignment(), 1,
                      zan_SFillStyle(zan_kBlackColor, zan_kWhiteColor, 1), zan_kDefaultPen);
    const zan_SRect ink = f.Ink();
    EXPECT_TRUE(zan_SRect(10, 10, 90, 190).ContainsRect(ink));
    // A single line of size 14 could not leave more than 42 rows between its topmost and lowest
    // ink.
    EXPECT_GT(ink.Height(), 3 * 14); // several lines
}

TEST(zan_SDefaultTextStyles, StandardStylesAndFonts) {
    // The styles are reached by index, so their order matters to callers: Arial comes first,
    // Courier New third, and the second and fourth are the ones of size 18.
    const auto& standard = zan_GetStandardTextStyles();
    EXPECT_EQ(standard[0].mFontName, zan_CString("Arial"));
    EXPECT_EQ(standard[1].mSize, 18.0);
    EXPECT_EQ(standard[2].mFontName, zan_CString("Courier New"));
    EXPECT_EQ(standard[3].mSize, 18.0);
    EXPECT_TRUE(zan_GetDefaultTextStyles().GetBoldStyle().IsBold());
    EXPECT_EQ(zan_GetDefaultTextSize(), 14.0);
    // Courier New is monospaced: the metric-compatible face measures every character alike.
    const zan_SPoint narrow = zan_MeasureTextOnScreen(zan_CString("iiii"), standard[2]);
    const zan_SPoint wide = zan_MeasureTextOnScreen(zan_CString("WWWW"), standard[2]);
    EXPECT_DOUBLE_EQ(narrow.h, wide.h);
    // Arial is proportional, so the same two strings must differ here; this shows that the
    // equality above comes from the font and not from the measuring.
    EXPECT_LT(zan_MeasureTextOnScreen(zan_CString("iiii"), standard[0]).h,
              zan_MeasureTextOnScreen(zan_CString("WWWW"), standard[0]).h);
}

} // namespace

namespace {

TEST(zan_DrawRects, BatchesGiveTheSamePixelsAsSingleCalls) {
    // The list mixes a single pixel, ordinary rectangles, one of zero width and one that ends at
    // row 0, above the image. Moved down by 10 for the ovals, that last one covers rows 5 to 9 and
    // becomes partly visible at the left edge.
    const zan_SRect rects[] = {{1, 1, 2, 2}, {5, 3, 9, 8}, {20, 20, 20, 30}, {30, 2, 36, 9}, {-5, -5, 3, 0}};
    const zan_SFillStyle fill(zan_kNavyColor, zan_kWhiteColor, zan_kFillOpaque);
    for (const std::int32_t mode : {zan_kPaintFill, zan_kPaintFrame, zan_kPaintFrame | zan_kPaintFill}) {
        SCOPED_TRACE(mode);
        Fixture single(40, 40);
        Fixture batched(40, 40);
        // Here rectangles and ovals alternate, while the batched side draws all rectangles and
        // then all ovals. No two of the shapes overlap, so the order cannot affect the pixels.
        for (const zan_SRect& rect : rects) {
            zan_DrawRect(single.context, rect, mode, fill, zan_kDefaultPen);
            zan_DrawOval(single.context, zan_SRect(rect.left, rect.top + 10, rect.right, rect.bottom + 10),
                         mode, fill, zan_kDefaultPen);
        }
        std::vector<zan_SRect> ovals;
        for (const zan_SRect& rect : rects) {
            ovals.emplace_back(rect.left, rect.top + 10, rect.right, rect.bottom + 10);
        }
        zan_DrawRects(batched.context, rects, mode, fill, zan_kDefaultPen);
        zan_DrawOvals(batched.context, ovals, mode, fill, zan_kDefaultPen);
        for (int y = 0; y < 40; ++y) {
            // Navy is neither black nor white and reads as '?', so the rows compare which pixels
            // are covered rather than their exact colour.
            ASSERT_EQ(single.Row(y, 0, 40), batched.Row(y, 0, 40)) << y;
        }
        // Two blank images would also agree, so something must have been drawn.
        EXPECT_FALSE(single.Ink().IsEmpty());
    }
}

TEST(zan_DrawRect, PointsOneCallEachGiveThePixelsOfARunAndOfThePainter) {
    // Points and small bars over the image's edges, one call each (written into the pixels without a pen
    // or brush selected), in one run and with QPainter's fillRect, under the context's offset and the
    // device's origin: the same pixels without a clip, under a clip rectangle and under a clip with a hole.
    constexpr int kWidth = 24;
    constexpr int kHeight = 20;
    // The two shifts add up: (2, -1) + (1, 2) = (3, 1). A point at x = -4 therefore lands on
    // device column -1, and one at x = 20 on column 23, the image's last.
    const QPoint shift(3, 1); // the context's offset (2, -1) and the device's origin (1, 2)
    std::vector<zan_SRect> rects;
    // Device pixels -1, 0, 1 and the image's last and next columns and rows, and those of the clip.
    for (const int x : {-4, -3, -2, 0, 10, 17, 18, 20, 21, 22})
        for (const int y : {-2, -1, 0, 1, 8, 17, 18, 19})
            rects.emplace_back(x, y, x + 1, y + 1);
    // These bars cross the left edge, cross the bottom right corner, run down through the hole of
    // the third clip, and lie flat near the top.
    rects.insert(rects.end(), {{-6, 4, 0, 6}, {19, 16, 27, 22}, {5, 5, 6, 13}, {8, 2, 11, 3}});
    const QColor color(0, 0, 160);
    const std::vector<zan_SFillStyle> fills = {
        zan_SFillStyle(zan_SColor(0, 0, 160), zan_kWhiteColor, zan_kFillOpaque),
        zan_SFillStyle(zan_SColor(0, 0, 160), zan_kRedColor, zan_kFillTransparent),
        zan_SFillStyle(zan_SColor(0, 0, 160), zan_kRedColor, zan_kFillInverting)};
    for (const int clip : {0, 1, 2}) {
        for (std::size_t fill = 0; fill < fills.size(); ++fill) {
            SCOPED_TRACE(testing::Message() << "clip " << clip << " fill " << fill);
            Fixture single(kWidth, kHeight);
            Fixture run(kWidth, kHeight);
            for (Fixture* f : {&single, &run}) {
                f->context.GetTransform().SetOffset(2.0, -1.0);
                (void)f->device.SetViewportOrg(1, 2);
                // The clip is shifted by the device's origin but not by the context's offset, so
                // (-1, 0) becomes device pixel (0, 2).
                if (clip >= 1)
                    f->device.IntersectClipRect(-1, 0, 20, 17); // device pixels 0 .. 20, 2 .. 18
                // Moved by the origin (1, 2), the hole covers device pixels 5 to 9 in both
                // directions, the same 5 by 5 square that is taken from the painter's region
                // below.
                if (clip == 2)
                    f->device.ExcludeClipRect(4, 3, 9, 8);
            }
            for (const zan_SRect& rect : rects)
                zan_DrawRect(single.context, rect, zan_kPaintFill, fills[fill], zan_kDefaultPen);
            zan_DrawRects(run.context, rects, zan_kPaintFill, fills[fill], zan_kDefaultPen);
            single.surface.EndDrawing();
            run.surface.EndDrawing();
            EXPECT_EQ(single.surface.GetImage(), run.surface.GetImage());
            // Inverting depends on the pixels already there, which a plain fillRect in one colour
            // cannot imitate; for this mode the comparison of single calls with the run has to do.
            if (fills[fill].mMode == zan_kFillInverting)
                continue;
            QImage painted(kWidth, kHeight, QImage::Format_RGB32);
            painted.fill(Qt::white);
            {
                // The painter lives in a block of its own so that it has finished with the image
                // before the images are compared.
                QPainter painter(&painted);
                QRegion region(0, 0, kWidth, kHeight);
                if (clip >= 1)
                    region = QRegion(0, 2, 21, 17);
                if (clip == 2)
                    region -= QRegion(5, 5, 5, 5);
                painter.setClipRegion(region);
                for (const zan_SRect& rect : rects)
                    painter.fillRect(QRect(QPoint(int(rect.left), int(rect.top)) + shift,
                                           QSize(int(rect.right - rect.left), int(rect.bottom - rect.top))),
                                     color);
            }
            EXPECT_EQ(single.surface.GetImage(), painted);
            // Device pixel (3, 9) lies inside the clip rectangle and left of the hole, so it is
            // painted in all three clip cases and shows that the matching images are not blank.
            EXPECT_NE(painted.pixel(3, 9), QColor(Qt::white).rgb()); // the point (0, 8)
        }
    }
    // A context that collects the area drawn collects the points' as it collects the rectangles' of a run.
    Fixture single(kWidth, kHeight);
    Fixture each(kWidth, kHeight);
    for (Fixture* f : {&single, &each})
        f->device.SetTrackTouched(true);
    const std::vector<zan_SRect> two = {{5, 6, 6, 7}, {12, 3, 13, 4}};
    for (const zan_SRect& rect : two)
        zan_DrawRect(single.context, rect, zan_kPaintFill, fills[0], zan_kDefaultPen);
    zan_DrawRects(each.context, two, zan_kPaintFill, fills[0], zan_kDefaultPen);
    // Two empty areas would be equal as well, so the comparison needs a non-empty one.
    EXPECT_FALSE(single.surface.GetTouched().IsEmpty());
    EXPECT_EQ(single.surface.GetTouched(), each.surface.GetTouched());
}

TEST(zan_DrawFrameBits, KeptFramesDrawnAgainGiveThePixelsOfTheFramesDrawnAtOnce) {
    // Frames marked into bits once give, drawn from them into fresh images, zan_DrawRects' pixels under
    // the context's offset, fractional corners included.
    std::vector<zan_SRect> rects;
    // The fixed seed gives a repeatable sequence, so a failure can be reproduced.
    std::uint32_t state = 5;
    const auto next = [&state](int iRange) {
        // The unsigned arithmetic wraps by definition. The low bits of such a generator repeat
        // quickly, so the shift drops eight of them. The division yields quarter steps: next(480)
        // ranges from 0 to 119.75.
        state = state * 1664525u + 1013904223u;
        return static_cast<double>((state >> 8) % static_cast<std::uint32_t>(iRange)) / 4.0;
    };
    for (int i = 0; i < 5000; ++i) {
        const double left = next(480) - 20.0;
        const double top = next(400) - 20.0;
        // Widths run from -5 to 24.75 and heights from -5 to 19.75, so the list also holds
        // rectangles that are empty or turned round, and many that cross the image's edges.
        rects.emplace_back(left, top, left + next(120) - 5.0, top + next(100) - 5.0);
    }
    const zan_SFillStyle fill(zan_kNavyColor, zan_kWhiteColor, zan_kFillOpaque);
    // The bits are declared outside the loop because the second pass draws from what the first one
    // marked.
    zan_win_CFrameBits bits;
    // The first pass starts the bits and marks the frames; the second gets fresh surfaces and only
    // draws the kept bits, which shows that drawing them does not use them up. Both passes need
    // the same offset and image size for the bits to fit.
    for (int pass = 0; pass < 2; ++pass) {
        Fixture drawn(100, 80);
        Fixture kept(100, 80);
        for (Fixture* f : {&drawn, &kept})
            f->context.GetTransform().SetOffset(3.5, -2.25);
        zan_DrawRects(drawn.context, rects, zan_kPaintFrame, fill, zan_kDefaultPen);
        if (pass == 0) {
            // With the offset (3.5, -2.25) this area reaches from (-6.5, -12.25) to (113.5, 87.75)
            // on the device and so encloses the whole 100 by 80 image, which is what starting the
            // bits demands.
            ASSERT_TRUE(
                zan_StartFrameBits(kept.context, {-10.0, -10.0, 110.0, 90.0}, fill, zan_kDefaultPen, bits));
            zan_MarkFrames(kept.context, rects, bits);
        }
        ASSERT_TRUE(zan_DrawFrameBits(kept.context, bits, fill, zan_kDefaultPen));
        // Differences are counted and reported once, instead of up to 8000 separate failures.
        std::int32_t differing = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x)
                differing += drawn.surface.GetPixel(x, y) != kept.surface.GetPixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "pass " << pass;
        EXPECT_FALSE(kept.Ink().IsEmpty());
    }
    // A bit area that leaves out part of the visible image is refused.
    Fixture small(100, 80);
    // Without an offset the area ends at 50 in both directions, leaving columns 50 to 99 of the
    // visible image uncovered.
    EXPECT_FALSE(zan_StartFrameBits(small.context, {0.0, 0.0, 50.0, 50.0}, fill, zan_kDefaultPen, bits));
}

} // namespace
