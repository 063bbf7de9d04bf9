// Tests of text alignments, rotations and their stream form.
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/graphics/zan_CRotatedTextAlignment.h"
#include "framework/graphics/zan_STextStyle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(zan_CTextAlignment, BoundsAndAnchors) {
    // Each case is used in both directions: the bounds of a text hung on a given anchor, and the
    // anchor that the alignment picks within a given rectangle.
    struct Case {
        zan_CTextAlignment alignment;
        zan_SRect bounds;
        zan_SPoint anchorInRect;
    };
    // The bounds are for a text of 40 by 10 with ascent 8 at (100, 50). Centred, it starts at 100
    // - 20 = 80; in the middle, its top is 50 - 5 = 45; on the baseline, its top is 50 - 8 = 42.
    // The anchors are for the rectangle (10, 20, 110, 60), where a baseline alignment takes the
    // top edge, just as the top kind does.
    const Case cases[] = {
        {{zan_kTextCenter, zan_kTextMiddle}, {80, 45, 120, 55}, {60, 40}},
        {{zan_kTextRight, zan_kTextBottom}, {60, 40, 100, 50}, {110, 60}},
        {{zan_kTextLeft, zan_kTextBaseline}, {100, 42, 140, 52}, {10, 20}},
        {{zan_kTextLeft, zan_kTextTop}, {100, 50, 140, 60}, {10, 20}},
        {{-5, 99}, {100, 50, 140, 60}, {10, 20}}, // unknown kinds behave like left and top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.alignment.GetHorizontalKind() << "/" << c.alignment.GetVerticalKind());
        zan_SRect bounds;
        c.alignment.GetTextBounds(bounds, {100, 50}, {40, 10}, 8);
        EXPECT_EQ(bounds, c.bounds);
        zan_SPoint anchor;
        c.alignment.GetAnchorInRect(anchor, {10, 20, 110, 60});
        EXPECT_EQ(anchor, c.anchorInRect);
        // The answer is the same for every kind in the table, the baseline included.
        EXPECT_FALSE(c.alignment.NeedsAscent());
    }
    zan_CTextAlignment middle(zan_kTextLeft, zan_kTextMiddle);
    EXPECT_TRUE(middle.NeedsTextSize());
    zan_SPoint point(5, 50);
    // Only the vertical coordinate moves here: half the text height is taken off, 50 - 10 / 2 =
    // 45. That is why this alignment asks for the text size, and why it no longer does once its
    // vertical kind is top.
    middle.AdjustDrawPoint({40, 10}, 0, point);
    EXPECT_EQ(point, zan_SPoint(5, 45));
    middle.SetVerticalKind(zan_kTextTop);
    EXPECT_FALSE(middle.NeedsTextSize());
}

TEST(zan_STextRotation, QuarterTurns) {
    zan_SRect down(0, 0, 40, 10);
    // Turning down takes (h, v) to (-v, h), so the corner (40, 10) lands at (-10, 40). The result
    // is put in order again, with left below right and top below bottom.
    zan_STextRotation(zan_kRotateDown).RotateRect(down);
    EXPECT_EQ(down, zan_SRect(-10, 0, 0, 40));
    zan_SRect up(0, 0, 40, 10);
    // Turning up takes (h, v) to (v, -h), so the corner (40, 10) lands at (10, -40).
    zan_STextRotation(zan_kRotateUp).RotateRect(up);
    EXPECT_EQ(up, zan_SRect(0, -40, 10, 0));
    zan_SRect none(0, 0, 40, 10);
    // A kind that is neither down nor up leaves the rectangle alone and has the angle 0.
    zan_STextRotation(7).RotateRect(none);
    EXPECT_EQ(none, zan_SRect(0, 0, 40, 10));
    EXPECT_EQ(zan_STextRotation(zan_kRotateDown).GetAngle(), -90.0);
    EXPECT_EQ(zan_STextRotation(zan_kRotateUp).GetAngle(), 90.0);
    EXPECT_EQ(zan_STextRotation(3).GetAngle(), 0.0);
    // Relative to the pivot the rectangle is (0, 0, 40, 10). It turns to (-10, 0, 0, 40), and
    // adding the pivot back gives (90, 50, 100, 90).
    zan_SRect about(100, 50, 140, 60);
    zan_STextRotation(zan_kRotateDown).RotateRectAbout({100, 50}, about);
    EXPECT_EQ(about, zan_SRect(90, 50, 100, 90));
}

TEST(zan_CRotatedTextAlignment, CentredInATallRectangle) {
    const zan_CTextAlignment centred(zan_kTextCenter, zan_kTextMiddle);
    const zan_SRect tall(0, 0, 20, 200);
    for (const std::int32_t kind : {zan_kRotateDown, zan_kRotateUp}) {
        SCOPED_TRACE(kind);
        const zan_CRotatedTextAlignment rotated(centred, zan_STextRotation(kind));
        zan_SPoint anchor;
        rotated.GetAnchorInRect(anchor, tall);
        EXPECT_EQ(anchor, zan_SPoint(10, 100));
        zan_SPoint draw = anchor;
        rotated.AdjustDrawPoint({60, 12}, 0, draw);
        // Turned text has its height along the horizontal axis, so the correction of half the
        // height, 6, applies to h: 10 + 6 when reading down, 10 - 6 when reading up. The position
        // along the line, v, is left at the anchor even though the text is centred.
        EXPECT_EQ(draw, zan_SPoint(kind == zan_kRotateDown ? 16 : 4, 100));
        zan_SRect bounds;
        rotated.GetTextBounds(bounds, anchor, {60, 12}, 0);
        // The text of 60 by 12 now covers 12 across and 60 down, centred on (10, 100). Both
        // directions cover the same box.
        EXPECT_EQ(bounds, zan_SRect(4, 70, 16, 130));
    }
    // Left, top anchors: down reads from the rectangle's top at its right edge; up from its bottom.
    const zan_CTextAlignment leftTop;
    zan_SPoint anchor;
    zan_CRotatedTextAlignment(leftTop, zan_STextRotation(zan_kRotateDown)).GetAnchorInRect(anchor, tall);
    EXPECT_EQ(anchor, zan_SPoint(20, 0));
    zan_CRotatedTextAlignment(leftTop, zan_STextRotation(zan_kRotateUp)).GetAnchorInRect(anchor, tall);
    EXPECT_EQ(anchor, zan_SPoint(0, 200));
    // With the default rotation the anchor is the one the plain alignment would give, the top left
    // corner.
    zan_CRotatedTextAlignment(leftTop, zan_STextRotation()).GetAnchorInRect(anchor, tall);
    EXPECT_EQ(anchor, zan_SPoint(0, 0));
}

TEST(zan_CTextAlignment, StreamFormIsTwoSixteenBitKinds) {
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    zan_CTextAlignment(zan_kTextCenter, zan_kTextMiddle).WriteTo(out);
    const std::vector<std::uint8_t> expected = {
        0x00, 0x02, // horizontal: center
        0x00, 0x30, // vertical: middle
    };
    EXPECT_EQ(sink.GetBytes(), expected);

    // The kinds are signed, so the bytes FF FE read as -2 and not as 65534.
    const std::uint8_t negative[] = {0xFF, 0xFE, 0x00, 0x10}; // -2, bottom
    zan_CMemorySink in(negative, 4);
    zan_CReadStream reader(in, true);
    zan_CTextAlignment read;
    read.ReadFrom(reader);
    // Reading keeps an unknown kind as it is. It is only treated as left when a position is
    // computed, so writing the alignment again would not lose the value.
    EXPECT_EQ(read.GetHorizontalKind(), -2);
    EXPECT_EQ(read.GetVerticalKind(), zan_kTextBottom);
    zan_SPoint anchor;
    read.GetAnchorInRect(anchor, {10, 20, 110, 60});
    EXPECT_EQ(anchor, zan_SPoint(10, 60)); // the negative kind behaves like left
}

TEST(zan_SRectAndTextStyle, StreamForms) {
    zan_CDequeSink sink;
    zan_CWriteStream out(sink, true);
    // The right edge lies left of the left edge on purpose: the stream form carries the four
    // numbers as they are and does not put them in order.
    zan_SRect(1.0, -2.0, 0.5, 0.0).WriteTo(out);
    const std::vector<std::uint8_t> expected = {
        0x3F, 0xF0, 0, 0, 0, 0, 0, 0, // left 1.0, big-endian
        0xC0, 0x00, 0, 0, 0, 0, 0, 0, // top -2.0
        0x3F, 0xE0, 0, 0, 0, 0, 0, 0, // right 0.5
        0x00, 0x00, 0, 0, 0, 0, 0, 0, // bottom 0.0
    };
    EXPECT_EQ(sink.GetBytes(), expected);
    EXPECT_EQ(zan_SRect::GetStreamedSize(), 32);

    zan_CMemorySink in(sink.GetBytes().data(), static_cast<std::int32_t>(sink.GetBytes().size()));
    zan_CReadStream reader(in, true);
    zan_SRect read;
    read.ReadFrom(reader);
    EXPECT_EQ(read, zan_SRect(1.0, -2.0, 0.5, 0.0));

    const zan_STextStyle style("Courier New", 18.0, zan_kTextItalic, 45.0);
    zan_CDequeSink styleSink;
    zan_CWriteStream styleOut(styleSink, true);
    style.WriteTo(styleOut);
    // The announced size must match the bytes written. It depends on the font name, whose 11
    // characters are part of the 32 bytes.
    EXPECT_EQ(static_cast<std::int32_t>(styleSink.GetBytes().size()), style.GetStreamedSize());
    EXPECT_EQ(style.GetStreamedSize(), 1 + 11 + 20);
    zan_CMemorySink styleIn(styleSink.GetBytes().data(),
                            static_cast<std::int32_t>(styleSink.GetBytes().size()));
    zan_CReadStream styleReader(styleIn, true);
    zan_STextStyle back;
    back.ReadFrom(styleReader);
    EXPECT_EQ(back.mFontName, style.mFontName);
    EXPECT_EQ(back.mStyleBits, zan_kTextItalic);
    EXPECT_EQ(back.mSize, 18.0);
    EXPECT_EQ(back.mAngle, 45.0);
}

} // namespace
