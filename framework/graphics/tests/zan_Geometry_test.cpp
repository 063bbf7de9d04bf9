// Tests of the geometry records: device conversion, the rectangle rules and transforms.
#include "framework/graphics/zan_STransform.h"
#include "framework/graphics/zan_UGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// NaN compares unequal to everything, itself included, so it serves only as an input here and
// never as an expected value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Compares edge by edge with exact equality, so expected values must be ones the arithmetic
// reaches without rounding. The checks are not fatal: one bad edge does not hide the others.
// Failures point into this helper, which is why the loops that call it add a trace of their case.
void ExpectRect(const zan_SRect& iActual, const zan_SRect& iExpected) {
    EXPECT_EQ(iActual.left, iExpected.left);
    EXPECT_EQ(iActual.top, iExpected.top);
    EXPECT_EQ(iActual.right, iExpected.right);
    EXPECT_EQ(iActual.bottom, iExpected.bottom);
}

TEST(zan_SRect, DeviceConversionClampsAndTruncates) {
    // Each edge shows one rule: -40000.7 is clamped to -32768, 2.9 loses its fraction, 32767
    // passes unchanged, and -2.9 becomes -2 because truncation goes towards zero, where rounding
    // down would give -3.
    const zan_win_SIntRect converted = zan_SRect(-40000.7, 2.9, 32767.0, -2.9).ToIntRect();
    EXPECT_EQ(converted, (zan_win_SIntRect{-32768, 2, 32767, -2}));
    struct Case {
        double value;
        std::int32_t expected;
    };
    // Values just inside the limits tell truncation from rounding: 32766.9 stays 32766. Converting
    // 1e300 or an infinity straight to an integer is undefined in C++, so the clamp has to come
    // before the cast. NaN has no place in the ordering and gets its own result, 0.
    const Case cases[] = {{32766.9, 32766}, {-32767.9, -32767}, {-32768.0, -32768}, {1e300, 32767},
                          {-kInf, -32768},  {kInf, 32767},      {kNaN, 0},          {-0.5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(zan_SPoint(c.value, c.value).ToIntPoint(), (zan_win_SIntPoint{c.expected, c.expected}));
    }
}

TEST(zan_SRect, EmptyRuleAndContainment) {
    const zan_SRect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains({10, 10})); // right and bottom edges are inside
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_FALSE(r.Contains({10.001, 5}));
    // Zero width alone makes a rectangle empty, although this one is still 4 high.
    const zan_SRect empty(5, 5, 5, 9);
    EXPECT_TRUE(empty.IsEmpty());
    // The zero rectangle counts as contained although its corner (0, 0) lies outside 5..5 by 5..9,
    // so this answer does not come from comparing edges.
    EXPECT_TRUE(empty.ContainsRect(zan_kZeroRect));
    EXPECT_FALSE(empty.ContainsRect(r));
    EXPECT_TRUE(r.ContainsRect({2, 2, 10, 10}));
    EXPECT_FALSE(r.ContainsRect({2, 2, 11, 10}));
    // The undefined rectangle is not empty by the rule, and not finite.
    EXPECT_FALSE(zan_kUndefinedRect.IsEmpty());
    EXPECT_FALSE(zan_kUndefinedRect.IsFinite());
    EXPECT_TRUE(zan_kZeroRect.IsFinite());
    // A single infinite edge is enough to make the whole rectangle not finite.
    EXPECT_FALSE(zan_SRect(0, 0, kInf, 1).IsFinite());
    EXPECT_TRUE(zan_SRect(0, 0, 4.9e-324, 1).IsFinite()); // subnormal
}

TEST(zan_SRect, IntersectUnionAndInset) {
    // Taking the larger left and the smaller right would leave the inverted span 20..10. The
    // result is set to the zero rectangle instead, so callers never see crossed edges.
    zan_SRect disjoint(0, 0, 10, 10);
    disjoint.Intersect({20, 20, 30, 30});
    ExpectRect(disjoint, zan_kZeroRect);
    EXPECT_FALSE(zan_SRect(0, 0, 10, 10).Intersects({20, 20, 30, 30}));
    // Intersects is stricter than Contains: the point h = 10 is inside both rectangles, but their
    // overlap has no width and does not count.
    EXPECT_FALSE(zan_SRect(0, 0, 10, 10).Intersects({10, 0, 20, 10})); // touching edges only
    EXPECT_TRUE(zan_SRect(0, 0, 10, 10).Intersects({9, 9, 20, 20}));
    // The overlap by edges would be (5, 5, 5, 9). An empty result does not keep that position but
    // becomes the zero rectangle.
    zan_SRect withEmpty(0, 0, 10, 10);
    withEmpty.Intersect({5, 5, 5, 9});
    ExpectRect(withEmpty, zan_kZeroRect);

    const zan_SRect r(1, 2, 30, 40);
    zan_SRect fromEmpty(5, 5, 5, 9);
    fromEmpty.Union(r);
    ExpectRect(fromEmpty, r);
    zan_SRect intoR = r;
    intoR.Union({5, 5, 5, 9});
    ExpectRect(intoR, r);
    zan_SRect grown = r;
    // The smaller left and top and the larger right and bottom win: left is min(1, -5) = -5 and
    // bottom is max(40, 50) = 50, while top 2 and right 30 stay.
    grown.Union({-5, 10, 12, 50});
    ExpectRect(grown, {-5, 2, 30, 50});

    zan_SRect collapse(0, 0, 6, 10);
    // An inset of 3 from both sides of a width of 6 makes the edges meet at 3, the last inset
    // before they would cross.
    collapse.Inset(3, 1);
    ExpectRect(collapse, {3, 1, 3, 9});
    // Crossed edges collapse to their midpoint, (10 + 4) / 2 = 7, even when the inset itself is
    // zero. The vertical edges are in order and stay as they are.
    zan_SRect inverted(10, 0, 4, 10);
    inverted.Inset(0, 0);
    ExpectRect(inverted, {7, 0, 7, 10});
    zan_SRect outward(0, 0, 6, 10);
    outward.Inset(-2, -1);
    ExpectRect(outward, {-2, -1, 8, 11});
}

TEST(zan_SRect, MovingTransposingAndAligning) {
    zan_SRect moved(10, 20, 50, 40);
    moved.MoveTo(0, 5);
    ExpectRect(moved, {0, 5, 40, 25});
    zan_SRect centred(0, 0, 10, 10);
    // The target's centre is (110, 120). Half the size of 10 on each side gives 105..115 and
    // 115..125, and the size is kept.
    centred.CenterOn({100, 100, 120, 140});
    ExpectRect(centred, {105, 115, 115, 125});
    zan_SRect transposed(1, 2, 3, 7);
    // Swaps h and v within each corner, so the rectangle moves as well as turning from 2 by 5 into
    // 5 by 2.
    transposed.Transpose();
    ExpectRect(transposed, {2, 1, 7, 3});

    struct Case {
        std::uint16_t code;
        zan_SRect expected;
    };
    const zan_SPoint anchor(100, 50);
    // The low hex digit rules the horizontal and the high digit the vertical: 1 puts the left or
    // top edge on the anchor, 2 the right or bottom edge, 4 the centre. So 0x12 puts the right
    // edge at 100 and the top at 50. Code 0 leaves the rectangle where it was, and 8 centres, as a
    // point has no extent to fill.
    const Case anchorCases[] = {
        {0x12, {60, 50, 100, 70}}, {0x00, {0, 0, 40, 20}},    {0x21, {100, 30, 140, 50}},
        {0x44, {80, 40, 120, 60}}, {0x88, {80, 40, 120, 60}},
    };
    for (const Case& c : anchorCases) {
        SCOPED_TRACE(c.code);
        zan_SRect rect(0, 0, 40, 20);
        rect.AlignToAnchor(anchor, c.code);
        ExpectRect(rect, c.expected);
    }
    const zan_SRect frame(10, 10, 110, 60);
    // Inside a frame, digit 8 stretches to the frame's full extent instead of centring. Code 0x18
    // therefore takes 10..110 across but keeps the height of 20 at the top, 10..30.
    const Case inRectCases[] = {
        {0x88, frame},
        {0x11, {10, 10, 50, 30}},
        {0x22, {70, 40, 110, 60}},
        {0x44, {40, 25, 80, 45}},
        {0x18, {10, 10, 110, 30}},
    };
    for (const Case& c : inRectCases) {
        SCOPED_TRACE(c.code);
        // Aligning rewrites the rectangle in place, so each case starts from a new one.
        zan_SRect rect(0, 0, 40, 20);
        rect.AlignInRect(frame, c.code);
        ExpectRect(rect, c.expected);
    }
}

TEST(zan_SRect, HandleHitTest) {
    const zan_SRect r(0, 0, 100, 100);
    struct Case {
        zan_SPoint point;
        int code;
    };
    // Corners win over edges: (6, 2) is 6 from the left side, yet it still gives the corner code
    // 2. Farther along the top, (30, 2) gives the plain edge code 1, and (50, 2) at the middle
    // gives 3. Points well inside or outside the rectangle give 0.
    const Case cases[] = {
        {{6, 2}, 2},   {{2, 6}, 2},   {{97, 6}, 4},  {{99, 99}, 8}, {{1, 99}, 10},
        {{50, 2}, 3},  {{99, 50}, 6}, {{50, 99}, 9}, {{1, 50}, 12}, {{30, 2}, 1},
        {{99, 30}, 5}, {{30, 99}, 7}, {{2, 30}, 11}, {{30, 30}, 0}, {{101, 50}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.h << "," << c.point.v);
        EXPECT_EQ(r.HitTestHandles(c.point, 4, 8), c.code);
    }
}

TEST(zan_SPoint, SnapToGridHalvesToEven) {
    struct Case {
        double value, step, origin, expected;
    };
    // Halves go to the even multiple: 12.5 / 5 = 2.5 becomes 2, giving 10, while 17.5 / 5 = 3.5
    // becomes 4, giving 20. The origin is taken off first and added back: (13 - 1) / 5 = 2.4
    // becomes 2, giving 11. A step of 0 leaves the value alone instead of dividing by it.
    const Case cases[] = {
        {12.5, 5, 0, 10}, {17.5, 5, 0, 20}, {13, 5, 1, 11}, {-7.4, 5, 0, -5}, {3.3, 0, 0, 3.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        double value = c.value;
        zan_SPoint::SnapValueToGrid(value, c.step, c.origin);
        EXPECT_DOUBLE_EQ(value, c.expected);
    }
    zan_SPoint p(12.5, 17.5);
    p.SnapToGrid({5, 10}, {0, 0});
    EXPECT_EQ(p, zan_SPoint(10, 20));
    zan_SPoint a(1, 2), b(3, 4);
    // Exchanges h and v within each point. The two points do not trade places.
    zan_SwapPointPair(a, b);
    EXPECT_EQ(a, zan_SPoint(2, 1));
    EXPECT_EQ(b, zan_SPoint(4, 3));
}

TEST(zan_FindFreePosition, SearchesRowsAndAlwaysEnds) {
    zan_SPoint found;
    // No obstacles: the start, even beyond the limits.
    ASSERT_TRUE(zan_FindFreePosition({10, 10}, {}, found, 0, {500, 20000}, 0, 0, {5, 5}, 0));
    EXPECT_EQ(found, zan_SPoint(500, 20000));

    const zan_SRect obstacles[] = {{0, 0, 50, 30}};
    ASSERT_TRUE(zan_FindFreePosition({20, 20}, obstacles, found, 200, {0, 0}, 2, 2, {10, 10}, 0));
    EXPECT_EQ(found, zan_SPoint(60, 0)); // 52 is the first left edge clear of the margin; steps of 10
    // Too narrow a limit: the next rows start at row start h.
    ASSERT_TRUE(zan_FindFreePosition({20, 20}, obstacles, found, 60, {0, 0}, 0, 0, {10, 10}, 5));
    // With a limit of 60, the lefts that fit in the first row all overlap the obstacle's 0..50.
    // Rows at 10 and 20 still overlap its height of 30; the row at 30 only touches its bottom
    // edge, which is free when the margin is 0.
    EXPECT_EQ(found, zan_SPoint(5, 30));
    // A start v of 10000 or more fails at once.
    EXPECT_FALSE(zan_FindFreePosition({20, 20}, obstacles, found, 200, {0, 10000}, 0, 0, {10, 10}, 0));
    // Zero and negative steps end instead of looping.
    const zan_SRect everywhere[] = {{-1e6, -1e6, 1e6, 1e6}};
    // This obstacle covers every candidate, so the search can end only by its own stopping rule.
    // In the next two calls, a v step of -1 would move the rows away from the lower limit, and an
    // h step of 0 would never reach the limit of 200.
    EXPECT_FALSE(zan_FindFreePosition({20, 20}, everywhere, found, 200, {0, 0}, 0, 0, {0, 0}, 0));
    EXPECT_FALSE(zan_FindFreePosition({20, 20}, everywhere, found, 200, {0, 0}, 0, 0, {10, -1}, 0));
    EXPECT_FALSE(zan_FindFreePosition({20, 20}, everywhere, found, 200, {0, 0}, 0, 0, {0, 10}, 0));
}

TEST(zan_STransform, MappingConcatAndTranslate) {
    zan_STransform t;
    EXPECT_TRUE(t.Equals(zan_STransform(1, 1, 0, 0)));
    t.SetScale(2, 2);
    t.Translate(10, 0);
    zan_SPoint p(1, 1);
    t.MapPoint(p);
    EXPECT_EQ(p, zan_SPoint(12, 2)); // scale first, then the translation
    t.InverseMapPoint(p);
    EXPECT_EQ(p, zan_SPoint(1, 1));

    // By hand, (7, 9) goes to (15, 26) and then to (11.5, 57). The joined transform has scales 1
    // and 6 and offsets 4.5 and 3, which gives the same point. These numbers have exact binary
    // forms, so plain equality holds. Concat changes the first transform, so the step by step
    // mapping has to come before it.
    zan_STransform first(2, 3, 1, -1);
    const zan_STransform second(0.5, 2, 4, 5);
    zan_SPoint viaBoth(7, 9);
    first.MapPoint(viaBoth);
    second.MapPoint(viaBoth);
    first.Concat(second);
    zan_SPoint viaConcat(7, 9);
    first.MapPoint(viaConcat);
    EXPECT_EQ(viaConcat, viaBoth);

    zan_SRect r(1, 2, 3, 4);
    zan_STransform(-1, 1, 0, 0).MapRect(r);
    ExpectRect(r, {-1, 2, -3, 4}); // not normalised
    // A vector is a size, not a place: only the scales apply, and the offsets of 100 are left out.
    zan_SPoint size(3, 4);
    zan_STransform(2, 3, 100, 100).ScaleVector(size);
    EXPECT_EQ(size, zan_SPoint(6, 12));
}

TEST(zan_UGeometry, Classification) {
    EXPECT_EQ(zan_ClassifyDouble(kNaN), 1);
    EXPECT_EQ(zan_ClassifyDouble(-kInf), 2);
    EXPECT_EQ(zan_ClassifyDouble(-0.0), 3);
    EXPECT_EQ(zan_ClassifyDouble(1.0), 4);
    // The smallest subnormal has a class of its own, apart from both zero and the normal numbers.
    EXPECT_EQ(zan_ClassifyDouble(4.9e-324), 5);
    EXPECT_EQ(zan_Half(3.0), 1.5);
}

} // namespace
