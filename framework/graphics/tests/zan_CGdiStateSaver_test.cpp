// Tests of the drawing-state saver: what it selects, what it restores, patterns, inversion and fonts.
#include "framework/graphics/zan_CGdiStateSaver.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_UDrawing.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_CPrintedDocument.h"
#include "platform/zan_win_UGdi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace zan_win_UGdi;

// Snapshot of what the device holds. The pen, brush and font are kept as pointers, so two
// snapshots are equal only if the very same objects are selected; a new pen that merely looks the
// same makes them differ.
struct DeviceState {
    const zan_win_CPen* pen;
    const zan_win_CBrush* brush;
    const zan_win_CFont* font;
    std::uint32_t textColor, bkColor;
    int rop, bkMode;
    zan_win_SIntRect clip;

    explicit DeviceState(const zan_win_CDeviceContext& iDevice)
        : pen(iDevice.GetCurrentPen()), brush(iDevice.GetCurrentBrush()), font(iDevice.GetCurrentFont()),
          textColor(iDevice.GetTextColor()), bkColor(iDevice.GetBkColor()), rop(iDevice.GetROP2()),
          bkMode(iDevice.GetBkMode()) {
        iDevice.GetClipBox(clip);
    }
    bool operator==(const DeviceState&) const = default;
};

// The order of the members matters: each is built from the one declared before it, and they are
// destroyed in reverse, so the context goes first and the surface last.
struct Fixture {
    zan_win_CImageSurface surface{64, 64};
    zan_win_CDeviceContext device{surface};
    zan_CPaintCanvas canvas{device};
    zan_CGraphicsContext context{canvas};
};

TEST(zan_CGdiStateSaver, EverythingIsAsBeforeAfterNestedSavers) {
    Fixture f;
    f.device.SetTextColor(0x00123456);
    f.device.SetBkColor(0x00654321);
    f.device.SetBkMode(kTransparent);
    f.device.IntersectClipRect(1, 2, 50, 60);
    const DeviceState before(f.device);
    const zan_STextStyle style("Courier New", 12.0, zan_kTextBold);
    {
        // Flags 3 ask for the frame (1) and the fill (2) together. The savers work as a stack: the
        // inner scope must close before the outer one, since each puts back what it found when it
        // was made.
        const zan_CGdiStateSaver outer(f.context, zan_kInvertingFillStyle, zan_kDefaultPen, style, 3);
        const DeviceState during(f.device);
        EXPECT_EQ(f.device.GetROP2(), kR2NotXorPen);
        EXPECT_EQ(f.device.GetBkMode(), kOpaque);
        EXPECT_NE(during.pen, before.pen);
        EXPECT_NE(during.font, before.font);
        {
            // The inner saver must undo the outer one's choices as well as add its own: the
            // inverting raster operation goes back to plain copying, and the 1 in the fill style
            // makes the background transparent again. The third value of the pen style, 4, picks
            // the pattern brush.
            const zan_CGdiStateSaver inner(f.context, zan_SFillStyle(zan_kRedColor, zan_kBlueColor, 1),
                                           zan_SPenStyle(3, 1, 4, zan_kLimeColor), 2);
            EXPECT_EQ(f.device.GetROP2(), kR2CopyPen);
            EXPECT_EQ(f.device.GetBkMode(), kTransparent);
            EXPECT_EQ(f.device.GetCurrentPen()->GetStyle(), kPenNull); // no frame bit
            EXPECT_EQ(f.device.GetCurrentBrush()->GetStyle(), kBrushPattern);
        }
        // Equality here includes the pointers, so the outer saver's pen, brush and font must have
        // outlived the inner saver and be selected again, not made anew.
        EXPECT_EQ(DeviceState(f.device), during);
    }
    EXPECT_EQ(DeviceState(f.device), before);
}

TEST(zan_CGdiStateSaver, WhatTheDeviceHoldsAlreadyIsLeftSelected) {
    // A saver of the styles in force selects nothing of its own; one of other styles puts back what it
    // changed, and leaves alone what was equal already.
    Fixture f;
    const zan_SFillStyle fill(zan_kRedColor, zan_kBlueColor, zan_kFillTransparent);
    const zan_SPenStyle pen(2, 0, 0, zan_kLimeColor);
    // This saver lives to the end of the test, so the pen and brush that the snapshot below points
    // to stay alive through both inner scopes.
    const zan_CGdiStateSaver outer(f.context, fill, pen, 3);
    const DeviceState during(f.device);
    {
        const zan_CGdiStateSaver same(f.context, fill, pen, 3);
        EXPECT_EQ(DeviceState(f.device), during); // the outer saver's pen and brush objects included
    }
    EXPECT_EQ(DeviceState(f.device), during);
    {
        // The pen style is the one already in force, but the frame bit is missing, so the pen
        // changes all the same: what is selected follows from styles and flags together. The
        // fill's foreground, teal, also becomes the device's text colour.
        const zan_CGdiStateSaver other(
            f.context, zan_SFillStyle(zan_kTealColor, zan_kBlueColor, zan_kFillOpaque), pen, zan_kPaintFill);
        EXPECT_NE(f.device.GetCurrentPen(), during.pen);
        EXPECT_NE(f.device.GetCurrentBrush(), during.brush);
        EXPECT_EQ(f.device.GetBkMode(), kOpaque);
        EXPECT_EQ(f.device.GetTextColor(), zan_kTealColor.GetValue());
    }
    EXPECT_EQ(DeviceState(f.device), during);
}

TEST(zan_CGdiStateSaver, PenColourStyleAndModes) {
    Fixture f;
    const zan_SFillStyle fill(zan_kRedColor, zan_kBlueColor, 0);
    const zan_SPenStyle pen(1, 3, 0, zan_kLimeColor);
    {
        // With the frame bit alone the outline takes the fill's foreground, red, and the pen
        // style's lime goes unused; with both bits, as in the next block, the outline is lime and
        // red goes to the brush.
        const zan_CGdiStateSaver frameOnly(f.context, fill, pen, zan_kPaintFrame);
        EXPECT_EQ(f.device.GetCurrentPen()->GetColor(), zan_kRedColor.GetValue()); // the fill's foreground
        EXPECT_EQ(f.device.GetCurrentPen()->GetStyle(), kPenDashDot);
        EXPECT_EQ(f.device.GetCurrentBrush()->GetStyle(), kBrushNull);
        EXPECT_EQ(f.device.GetBkColor(), zan_kBlueColor.GetValue());
    }
    {
        const zan_CGdiStateSaver both(f.context, fill, zan_SPenStyle(2, 1, 0, zan_kLimeColor), 3);
        EXPECT_EQ(f.device.GetCurrentPen()->GetColor(), zan_kLimeColor.GetValue()); // the pen's colour
        EXPECT_EQ(f.device.GetCurrentPen()->GetStyle(), kPenInsideFrame);
        EXPECT_EQ(f.device.GetCurrentBrush()->GetColor(), zan_kRedColor.GetValue());
    }
    {
        // The second value of the pen style chooses the line: 3 gave dash-dot and 1 inside-frame
        // above, while a value with no line of its own, such as 7, falls back to solid.
        const zan_CGdiStateSaver odd(f.context, fill, zan_SPenStyle(1, 7, 0, zan_kLimeColor),
                                     zan_kPaintFrame);
        EXPECT_EQ(f.device.GetCurrentPen()->GetStyle(), kPenSolid);
    }
    {
        // With neither bit set, a null pen and a null brush are selected, so the device's former
        // objects cannot draw by accident.
        const zan_CGdiStateSaver nothing(f.context, fill, pen, 0);
        EXPECT_EQ(f.device.GetCurrentPen()->GetStyle(), kPenNull);
        EXPECT_EQ(f.device.GetCurrentBrush()->GetStyle(), kBrushNull);
    }
    const zan_win_CBrush* brushBefore = f.device.GetCurrentBrush();
    {
        // An unknown pattern makes no brush: the previous one stays selected, and is still there after.
        const zan_CGdiStateSaver badPattern(f.context, fill, zan_SPenStyle(1, 0, 9, zan_kLimeColor), 2);
        EXPECT_EQ(f.device.GetCurrentBrush(), brushBefore);
    }
    EXPECT_EQ(f.device.GetCurrentBrush(), brushBefore);
}

TEST(zan_CGdiStateSaver, PatternFourIsTheCheckerboardInForegroundAndBackground) {
    Fixture f;
    const zan_SFillStyle fill(zan_kRedColor, zan_kBlueColor, 0);
    // The black pen must leave no trace, as the frame bit is not set; an outline would show as
    // black pixels along the edge of the checkerboard.
    zan_DrawRect(f.context, {0, 0, 16, 16}, zan_kPaintFill, fill, zan_SPenStyle(1, 0, 4, zan_kBlackColor));
    // The loops run to 16, one past the rectangle, to check that its right and bottom edges are
    // exclusive: row 16 and column 16 must still be white.
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 17; ++x) {
            std::uint32_t expected = zan_kWhiteColor.GetValue();
            if (x < 16 && y < 16) {
                // 0x55 then 0xAA: a 1 bit (background) where x + y is odd.
                expected = ((x + y) % 2 == 1 ? zan_kBlueColor : zan_kRedColor).GetValue();
            }
            ASSERT_EQ(f.surface.GetPixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(zan_CGdiStateSaver, InvertingOutlineDrawnTwiceLeavesTheSurfaceBitIdentical) {
    Fixture f;
    zan_DrawOval(f.context, {5, 5, 50, 40}, zan_kPaintFill,
                 zan_SFillStyle(zan_kTealColor, zan_kWhiteColor, 0), zan_kDefaultPen);
    std::vector<std::uint32_t> before;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            before.push_back(f.surface.GetPixel(x, y));
        }
    }
    // NOT XOR undoes itself: for a surface bit 1 and a pen bit 0, the first pass gives NOT(1 XOR
    // 0) = 0 and the second NOT(0 XOR 0) = 1. Shapes may overlap, since the order of the passes
    // does not matter, as long as both calls touch the same pixels.
    const auto draw = [&] {
        zan_DrawRect(f.context, {10, 10, 40, 30}, zan_kPaintFrame, zan_kInvertingFillStyle, zan_kDefaultPen);
        zan_DrawLine(f.context, {0, 63}, {63, 0}, zan_kPaintFill, zan_kInvertingFillStyle, zan_kDefaultPen);
        zan_DrawRect(f.context, {20, 45, 60, 60}, zan_kPaintFill, zan_kInvertingFillStyle, zan_kDefaultPen);
    };
    draw();
    // The corner of the framed rectangle must have changed after one pass; otherwise the final
    // comparison would also hold if nothing had been drawn.
    EXPECT_NE(f.surface.GetPixel(10, 10), before[10 * 64 + 10]);
    draw();
    std::size_t differing = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            differing += f.surface.GetPixel(x, y) != before[static_cast<std::size_t>(y * 64 + x)] ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0u);
}

TEST(zan_CreateFontForStyle, HeightRuleAndEscapementRounding) {
    Fixture f;
    zan_win_CFont font;
    ASSERT_TRUE(zan_CreateFontForStyle(f.context, zan_STextStyle("Arial", 12.0), font));
    EXPECT_EQ(font.GetLogFont().height, 12);
    EXPECT_EQ(font.GetLogFont().weight, kWeightNormal);
    EXPECT_EQ(font.GetLogFont().faceName, "Arial");

    zan_win_CPrintedDocument document(600, 8.5, 11);
    zan_CPaintCanvas printer(document.GetDevice());
    zan_CGraphicsContext printing(printer);
    ASSERT_TRUE(zan_CreateFontForStyle(printing, zan_STextStyle("Arial", 12.0), font));
    EXPECT_EQ(font.GetLogFont().height, 60); // trunc(12 × 6.25 × 0.8)

    struct Case {
        double angle;
        int escapement;
    };
    // Angles become tenths of a degree, and exact halves go to the even neighbour: 0.25 gives 2.5
    // and so 2, 0.35 gives 3.5 and so 4, 0.05 gives 0.5 and so 0. The sign is kept, so -90 becomes
    // -900.
    for (const Case c : {Case{45.04, 450}, Case{-90.0, -900}, Case{0.25, 2}, Case{0.35, 4}, Case{0.05, 0}}) {
        SCOPED_TRACE(c.angle);
        ASSERT_TRUE(zan_CreateFontForStyle(f.context, zan_STextStyle("Arial", 12.0, 0, c.angle), font));
        EXPECT_EQ(font.GetLogFont().escapement, c.escapement);
        EXPECT_EQ(font.GetLogFont().orientation, c.escapement);
    }
    const zan_STextStyle styled("An extraordinarily long font face name, longer than 31", 9.0, 1 | 2 | 4 | 8);
    // The face name is cut to 31 characters, because a Windows LOGFONT has room for 32 including
    // the terminating null.
    ASSERT_TRUE(zan_CreateFontForStyle(f.context, styled, font));
    EXPECT_EQ(font.GetLogFont().faceName.size(), 31u);
    EXPECT_EQ(font.GetLogFont().weight, kWeightBold);
    EXPECT_TRUE(font.GetLogFont().italic && font.GetLogFont().underline && font.GetLogFont().strikeOut);
    // In two's complement -1 has every bit set, so testing the bits alone would turn on bold,
    // italic and the rest; the sign has to be looked at first.
    ASSERT_TRUE(zan_CreateFontForStyle(f.context, zan_STextStyle("Arial", 9.0, -1), font));
    EXPECT_EQ(font.GetLogFont().weight, kWeightNormal); // a negative value sets no bits
    EXPECT_FALSE(font.GetLogFont().italic);
}

} // namespace
