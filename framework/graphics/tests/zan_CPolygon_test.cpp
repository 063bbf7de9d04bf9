// Tests of the polygon point list and its caches.
#include "framework/graphics/zan_CPolygon.h"

#include <gtest/gtest.h>

namespace {

// Both points lie at negative coordinates, so a box grown from a zero rectangle would report right
// and bottom as 0 instead of -1 and -2.
TEST(Polygon, BoundsOfNegativePointsAndOfNone) {
    zan_CPolygon polygon({{-5, -5}, {-1, -2}});
    zan_SRect bounds;
    polygon.GetBounds(bounds);
    EXPECT_EQ(bounds.left, -5);
    EXPECT_EQ(bounds.top, -5);
    EXPECT_EQ(bounds.right, -1);
    EXPECT_EQ(bounds.bottom, -2);
    // The bounds were already asked for once, so the move has to show in the next answer too: left
    // is -5 + 10 = 5 and bottom is -2 + 20 = 18.
    polygon.Offset(10, 20);
    polygon.GetBounds(bounds);
    EXPECT_EQ(bounds.left, 5);
    EXPECT_EQ(bounds.bottom, 18);

    // The rectangle still holds the box of the other polygon, so a polygon without points must
    // overwrite it with an empty one.
    zan_CPolygon empty;
    empty.GetBounds(bounds);
    EXPECT_TRUE(bounds.IsEmpty());
}

TEST(Polygon, DevicePointsAreCachedPerTransformAndClamped) {
    zan_CPolygon polygon({{1.9, 2.5}, {-3.7, 4}});
    // Scaled by 2 and moved by 10, (1.9, 2.5) gives (13.8, 5) and (-3.7, 4) gives (2.6, 8); the
    // fractions are then cut off.
    const zan_STransform doubled(2, 2, 10, 0);
    const std::vector<zan_win_SIntPoint>& first = polygon.GetDevicePoints(doubled);
    ASSERT_EQ(first.size(), 2U);
    EXPECT_EQ(first[0], (zan_win_SIntPoint{13, 5}));
    EXPECT_EQ(first[1], (zan_win_SIntPoint{2, 8}));
    const std::vector<zan_win_SIntPoint>* again = &polygon.GetDevicePoints(doubled);
    EXPECT_EQ(again, &first);
    EXPECT_EQ(polygon.GetDeviceComputations(), 1);

    // Adding a point drops the cached list. The new point maps to (40010, -40000), which is held
    // to the limits of a signed 16-bit number.
    polygon.AddPoint({20000, -20000});
    const std::vector<zan_win_SIntPoint>& grown = polygon.GetDevicePoints(doubled);
    EXPECT_EQ(polygon.GetDeviceComputations(), 2);
    ASSERT_EQ(grown.size(), 3U);
    EXPECT_EQ(grown[2], (zan_win_SIntPoint{32767, -32768}));
    (void)polygon.GetDevicePoints(zan_STransform());
    EXPECT_EQ(polygon.GetDeviceComputations(), 3);
}

TEST(Polygon, FourQuarterTurnsAndScaling) {
    const std::vector<zan_SPoint> points = {{1, 2}, {-3, 5}, {0, -7}};
    zan_CPolygon polygon(points);
    polygon.Rotate90();
    // A quarter turn takes (h, v) to (-v, h), so (1, 2) becomes (-2, 1). Four turns give back the
    // exact values.
    EXPECT_EQ(polygon.GetPoints()[0].h, -2);
    EXPECT_EQ(polygon.GetPoints()[0].v, 1);
    for (int i = 0; i < 3; ++i) {
        polygon.Rotate90();
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(polygon.GetPoints()[i].h, points[i].h);
        EXPECT_EQ(polygon.GetPoints()[i].v, points[i].v);
    }
    polygon.Scale(2, -1);
    EXPECT_EQ(polygon.GetPoints()[1].h, -6);
    EXPECT_EQ(polygon.GetPoints()[1].v, -5);
    polygon.Clear();
    EXPECT_EQ(polygon.GetCount(), 0);
    EXPECT_TRUE(polygon.GetDevicePoints(zan_STransform()).empty());
}

} // namespace
