// Tests of the shapes: bounds, moves, ownership, drawing and measuring.
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CIconShape.h"
#include "framework/graphics/zan_CPolygonShape.h"
#include "framework/graphics/zan_CRectangleShape.h"
#include "framework/graphics/zan_CShapeListShape.h"
#include "framework/graphics/zan_CTextBoxShape.h"
#include "framework/graphics/zan_CTextShape.h"
#include "framework/graphics/zan_UDrawing.h"

#include "platform/zan_win_CImageSurface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The first colour is the one that filled pixels take; the drawing tests read it back as
// 0x000000FF, red being the low byte.
constexpr zan_SFillStyle kRedFill{zan_SColor(255, 0, 0), zan_SColor(255, 255, 255), 0};

/// A shape that counts its deletions.
class CountedShape : public zan_CRectangleShape {
public:
    // The counter is borrowed and must outlive the shape, because the destructor still writes
    // through the pointer.
    CountedShape(const zan_SRect& iRect, int* ioDeaths)
        : zan_CRectangleShape(iRect, 3, zan_kSolidBlackStyle, zan_kDefaultPen), mDeaths(ioDeaths) {}
    // The override compiles only because the base destructor is virtual, which is also what lets a
    // deletion through a base pointer reach this count.
    ~CountedShape() override { ++*mDeaths; }

private:
    int* mDeaths;
};

// A list built with true takes over both the vector and the shapes in it, so the test deletes
// neither; one built with false leaves both to the caller. The death counter makes the difference
// visible.
TEST(ShapeList, BoundsMovesAndOwnership) {
    int deaths = 0;
    auto* shapes = new zan_CShapeVector{new CountedShape({10, 10, 20, 20}, &deaths),
                                        new CountedShape({-5, 30, 0, 40}, &deaths)};
    {
        zan_CShapeListShape list(shapes, true);
        zan_SRect bounds;
        // The bounds are the union of the members: left is the smaller of 10 and -5, top of 10 and
        // 30, right the larger of 20 and 0, bottom of 20 and 40.
        list.GetBounds(bounds);
        EXPECT_EQ(bounds.left, -5);
        EXPECT_EQ(bounds.top, 10);
        EXPECT_EQ(bounds.right, 20);
        EXPECT_EQ(bounds.bottom, 40);
        // The whole group shifts so that the corner of its union lands on the target. That corner
        // was (-5, 10), so the shift is (105, 190) and the first shape goes from (10, 10) to (115,
        // 200), keeping its distance to the other.
        list.MoveTo(100, 200);
        (*shapes)[0]->GetBounds(bounds);
        EXPECT_EQ(bounds.left, 115);
        EXPECT_EQ(bounds.top, 200);
        // The list works on this same vector, so a shape inserted from outside is owned and
        // deleted like the two it began with, which makes three deaths.
        zan_InsertShapeAtFront(*shapes, new CountedShape({0, 0, 1, 1}, &deaths));
        EXPECT_EQ(shapes->size(), 3U);
    }
    EXPECT_EQ(deaths, 3);

    // This shape lives on the stack, so a list that owned it would delete memory that never came
    // from new. Its own death comes after the last check, and the counter, declared earlier, still
    // exists then.
    CountedShape kept({0, 0, 5, 5}, &deaths);
    zan_CShapeVector borrowed{&kept};
    {
        zan_CShapeListShape list(&borrowed, false);
        // The move reaches the borrowed shape itself, not a copy: its left edge goes from 0 to 1
        // and stays there once the list is gone.
        list.Offset(1, 1);
    }
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(kept.mRect.left, 1);
    // A null vector is accepted and counts as no shapes; the stale values in the rectangle must be
    // replaced by an empty one.
    zan_CShapeListShape empty(nullptr, false);
    zan_SRect bounds{1, 2, 3, 4};
    empty.GetBounds(bounds);
    EXPECT_TRUE(bounds.IsEmpty());
}

class ShapeDrawing : public ::testing::Test {
protected:
    // Each member is built on the one before it, so the bitmap, canvas and context must stay
    // declared in this order.
    ShapeDrawing() : mBitmap(60, 60), mCanvas(nullptr, mBitmap), mContext(mCanvas) {}
    std::uint32_t Pixel(int iX, int iY) {
        // Drawing is ended before the read so that everything painted is in the image. The tests
        // draw again after a read, so this does not close the canvas for good.
        mBitmap.EndDrawing();
        return mBitmap.GetPixel(iX, iY);
    }
    zan_win_CImageSurface mBitmap;
    zan_CBitmapCanvas mCanvas;
    zan_CGraphicsContext mContext;
};

TEST_F(ShapeDrawing, RectanglesOvalsAndPolygons) {
    const zan_CRectangleShape rect({5, 5, 15, 15}, 2, kRedFill, zan_kDefaultPen);
    rect.Draw(mContext);
    EXPECT_EQ(Pixel(10, 10), 0x000000FFu);
    EXPECT_EQ(Pixel(16, 10), 0x00FFFFFFu);

    zan_CPolygon triangle({{20, 20}, {40, 20}, {20, 40}});
    const zan_CPolygonShape polygon(triangle, 2, kRedFill, zan_kDefaultPen);
    zan_SRect bounds;
    polygon.GetBounds(bounds);
    EXPECT_EQ(bounds.right, 40);
    // The point lies inside the triangle, as the fill below shows, yet a polygon shape reports no
    // hit there.
    EXPECT_FALSE(polygon.HitTest(mContext, {22, 22}, 5));
    polygon.Draw(mContext);
    EXPECT_EQ(Pixel(22, 22), 0x000000FFu);
    // This pixel is within the bounds but beyond the slanted side, where x + y = 60; here the sum
    // is 76.
    EXPECT_EQ(Pixel(38, 38), 0x00FFFFFFu);

    // A polygon without points has to draw nothing and return normally.
    const zan_CPolygonShape none(zan_CPolygon(), 3, kRedFill, zan_kDefaultPen);
    none.Draw(mContext);

    const zan_COvalShape oval({40, 0, 60, 20}, 2, kRedFill, zan_kDefaultPen);
    // The oval's right edge at mid-height is x = 60. With a tolerance of 2, a point 1 outside
    // still hits, while one 3 outside misses.
    EXPECT_TRUE(oval.HitTest(mContext, {61, 10}, 2));
    EXPECT_FALSE(oval.HitTest(mContext, {63, 10}, 2));
    oval.Draw(mContext);
    EXPECT_EQ(Pixel(50, 10), 0x000000FFu);
    // The corner of the bounding rectangle stays white: (41, 1) is about 12.7 from the centre (50,
    // 10), and the radius is 10.
    EXPECT_EQ(Pixel(41, 1), 0x00FFFFFFu);
}

TEST_F(ShapeDrawing, TextShapesMeasureAndDraw) {
    const zan_STextStyle style("Arial", 14.0);
    zan_CTextShape text(zan_CString("Count"), {10, 10}, style, zan_CTextAlignment(), 2, zan_kSolidBlackStyle,
                        zan_kDefaultPen);
    const zan_SPoint size = text.MeasureIn(mContext);
    EXPECT_GT(size.h, 10);
    EXPECT_GT(size.v, 10);
    zan_SRect bounds;
    text.GetBounds(bounds);
    EXPECT_EQ(bounds.left, 10);
    EXPECT_EQ(bounds.top, 10);
    EXPECT_DOUBLE_EQ(bounds.right - bounds.left, zan_MeasureTextOnScreen(zan_CString("Count"), style).h);

    // The anchor stays at (10, 10) but now marks the right end and the baseline, so the text
    // extends left of and above it.
    text.SetAlignment(zan_kTextRight, zan_kTextBaseline);
    text.GetBounds(bounds);
    EXPECT_DOUBLE_EQ(bounds.right, 10);
    EXPECT_LT(bounds.top, 10);

    const zan_CTextShape empty(zan_CString(), {10, 10}, style, zan_CTextAlignment(), 2, kRedFill,
                               zan_kDefaultPen);
    empty.Draw(mContext);
    // Left and top alignment must be back before drawing, since the scan below looks for ink to
    // the right of and below the anchor.
    text.SetAlignment(zan_kTextLeft, zan_kTextTop);
    text.Draw(mContext);
    bool inked = false;
    for (int x = 10; x < 10 + static_cast<int>(size.h); ++x) {
        for (int y = 10; y < 10 + static_cast<int>(size.v); ++y) {
            // Once ink has been found the short circuit skips further pixel reads.
            inked = inked || Pixel(x, y) != 0x00FFFFFFu;
        }
    }
    EXPECT_TRUE(inked);
    EXPECT_EQ(Pixel(5, 5), 0x00FFFFFFu);

    zan_CTextBoxShape box(zan_CString("Words in a box"), {0, 30, 60, 60}, style, zan_CTextAlignment(), 2,
                          zan_kSolidBlackStyle, zan_kDefaultPen);
    // The copy holds a box of its own: changing the original's box afterwards leaves the copy's
    // top at 30.
    const zan_CTextBoxShape copy(box);
    box.mBox = {0, 0, 1, 1};
    copy.GetBounds(bounds);
    EXPECT_EQ(bounds.top, 30);
    copy.Draw(mContext);
}

TEST_F(ShapeDrawing, IconsDrawAtTheirPlace) {
    const zan_CIcon ball = zan_CIcon::zan_CIconFromResource(zan_GetProgramModuleHandle(), 128, 1);
    // With no size given the icon takes 16 by 16, and centring puts half on each side of the
    // anchor: 30 - 8 = 22 and 30 + 8 = 38.
    zan_CIconShape centred(ball, {30, 30}, zan_kUndefinedPoint, zan_kIconCentered, 1);
    zan_SRect bounds;
    centred.GetBounds(bounds);
    EXPECT_EQ(bounds.left, 22);
    EXPECT_EQ(bounds.bottom, 38);
    // A last argument of 0 suppresses drawing, so even the middle of the icon's rectangle stays
    // white.
    const zan_CIconShape hidden(ball, {0, 0}, {16, 16}, 0, 0);
    hidden.Draw(mContext);
    EXPECT_EQ(Pixel(8, 8), 0x00FFFFFFu);
    centred.Draw(mContext);
    EXPECT_NE(Pixel(30, 30), 0x00FFFFFFu);

    const zan_win_CSharedIcon image(zan_GetProgramModuleHandle(), 521);
    {
        const zan_CImageShape shape(image, {0, 0}, 0);
        const zan_CImageShape copy(shape);
        // The holders are the image itself, the shape and the shape's copy, all sharing one
        // handle. When the block ends both shapes let go and the image alone remains.
        EXPECT_EQ(zan_win_CSharedIcon::GetHolderCount(image.GetHandle()), 3);
        copy.GetBounds(bounds);
        EXPECT_EQ(bounds.right, 32);
    }
    EXPECT_EQ(zan_win_CSharedIcon::GetHolderCount(image.GetHandle()), 1);
}

} // namespace
