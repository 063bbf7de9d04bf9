// Tests of the rotated text shape: measurement, bounds turned about the location, and drawing.
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CRotatedTextShape.h"
#include "framework/graphics/zan_UDrawing.h"

#include "platform/zan_win_CImageSurface.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The high byte is zero, as GetPixel returns it; an opaque white QRgb would be 0xFFFFFFFF.
constexpr std::uint32_t kWhite = 0x00FFFFFF;

// Stacks a context on a canvas on a bitmap, so each test draws on a surface of its own. The shapes
// sit at (60, 60), the middle, which leaves 60 pixels for text turned either way.
struct Surface {
    Surface() : bitmap(120, 120), canvas(nullptr, bitmap), context(canvas) {}
    // Returns the smallest box around all pixels that are not white. A pixel fills one unit, so a
    // single one at (3, 4) gives (3, 4, 4, 5). The box starts empty and Union replaces an empty
    // rectangle, so a blank surface returns an empty box.
    zan_SRect Ink() {
        bitmap.EndDrawing();
        zan_SRect box;
        for (int y = 0; y < bitmap.GetHeight(); ++y) {
            for (int x = 0; x < bitmap.GetWidth(); ++x) {
                if (bitmap.GetPixel(x, y) != kWhite) {
                    box.Union({double(x), double(y), x + 1.0, y + 1.0});
                }
            }
        }
        return box;
    }
    // Members are built in the order of declaration: the canvas needs the bitmap and the context
    // needs the canvas, so these three must not be reordered.
    zan_win_CImageSurface bitmap;
    zan_CBitmapCanvas canvas;
    zan_CGraphicsContext context;
};

zan_CRotatedTextShape MakeShape(const char* iText, std::int32_t iKind,
                                const zan_CTextAlignment& iAlignment = zan_CTextAlignment()) {
    return zan_CRotatedTextShape(zan_CString(iText), {60, 60}, zan_STextStyle("Arial", 14.0), iAlignment, 2,
                                 zan_kSolidBlackStyle, zan_kDefaultPen, zan_STextRotation(iKind));
}

// Allows one pixel on each side, since ink lies on whole pixels while bounds may be fractional.
// The check for ink comes first, because a blank surface should not pass as inside.
void ExpectInside(const zan_SRect& iInk, const zan_SRect& iBounds) {
    EXPECT_FALSE(iInk.IsEmpty());
    EXPECT_GE(iInk.left, iBounds.left - 1);
    EXPECT_GE(iInk.top, iBounds.top - 1);
    EXPECT_LE(iInk.right, iBounds.right + 1);
    EXPECT_LE(iInk.bottom, iBounds.bottom + 1);
}

TEST(RotatedTextShape, UnturnedItIsAPlainTextShape) {
    const zan_CRotatedTextShape rotated = MakeShape("Weight", zan_kRotateNone);
    const zan_CTextShape plain(zan_CString("Weight"), {60, 60}, zan_STextStyle("Arial", 14.0),
                               zan_CTextAlignment(), 2, zan_kSolidBlackStyle, zan_kDefaultPen);
    Surface a;
    Surface b;
    zan_SRect rotatedBounds;
    zan_SRect plainBounds;
    rotated.GetBoundsIn(a.context, rotatedBounds);
    plain.GetBoundsIn(b.context, plainBounds);
    EXPECT_EQ(rotatedBounds, plainBounds);
    rotated.Draw(a.context);
    plain.Draw(b.context);
    a.bitmap.EndDrawing();
    b.bitmap.EndDrawing();
    // Compares the complete images, so the unturned shape has to match the plain one pixel for
    // pixel.
    EXPECT_EQ(a.bitmap.GetImage(), b.bitmap.GetImage());
}

TEST(RotatedTextShape, TurnedTextMeasuresUnrotatedAndFillsTheTurnedBounds) {
    Surface probe;
    const zan_SPoint flat =
        zan_MeasureText(probe.context, zan_CString("Weight"), zan_STextStyle("Arial", 14.0));
    // Later checks tell turned from flat text by its proportions, which works only if the word is
    // wider than it is high.
    ASSERT_GT(flat.h, flat.v);
    struct Case {
        std::int32_t kind;
        zan_SRect expected; // left-top anchored at (60, 60), size (w, h)
    };
    // The flat box is turned a quarter about (60, 60). With a text size of 40 by 16, turning down
    // gives (44, 60, 60, 100) and turning up gives (60, 20, 76, 60): width and height change
    // places and one corner stays on the location.
    const Case cases[] = {
        {zan_kRotateDown, {60 - flat.v, 60, 60, 60 + flat.h}}, // reads downwards, its top to the right
        {zan_kRotateUp, {60, 60 - flat.h, 60 + flat.v, 60}},   // reads upwards, its top to the left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Surface s;
        const zan_CRotatedTextShape shape = MakeShape("Weight", c.kind);
        // Measuring ignores the rotation. Width and height change places only in the bounds.
        const zan_SPoint size = shape.MeasureIn(s.context);
        EXPECT_DOUBLE_EQ(size.h, flat.h);
        EXPECT_DOUBLE_EQ(size.v, flat.v);
        zan_SRect bounds;
        shape.GetBoundsIn(s.context, bounds);
        EXPECT_DOUBLE_EQ(bounds.left, c.expected.left);
        EXPECT_DOUBLE_EQ(bounds.top, c.expected.top);
        EXPECT_DOUBLE_EQ(bounds.right, c.expected.right);
        EXPECT_DOUBLE_EQ(bounds.bottom, c.expected.bottom);
        shape.Draw(s.context);
        const zan_SRect ink = s.Ink();
        ExpectInside(ink, bounds);
        EXPECT_GT(ink.Height(), ink.Width() * 2); // the word runs vertically
    }
}

TEST(RotatedTextShape, CentredTurnedTextStaysAboutItsLocation) {
    Surface s;
    const zan_CRotatedTextShape shape =
        MakeShape("Weight", zan_kRotateUp, zan_CTextAlignment(zan_kTextCenter, zan_kTextMiddle));
    zan_SRect bounds;
    shape.GetBoundsIn(s.context, bounds);
    // Centred text has its middle on the point it turns about, so the turn keeps it there: 40 by
    // 16 becomes (52, 40, 68, 80), still centred on 60.
    EXPECT_DOUBLE_EQ((bounds.left + bounds.right) / 2, 60);
    EXPECT_DOUBLE_EQ((bounds.top + bounds.bottom) / 2, 60);
    shape.Draw(s.context);
    ExpectInside(s.Ink(), bounds);
}

TEST(RotatedTextShape, EmptyTextDrawsNothing) {
    Surface s;
    MakeShape("", zan_kRotateDown).Draw(s.context);
    MakeShape("", zan_kRotateNone).Draw(s.context);
    // Both shapes were drawn on the same surface, so one look covers the turned and the unturned
    // case.
    EXPECT_TRUE(s.Ink().IsEmpty());
}

} // namespace
