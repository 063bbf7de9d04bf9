// Tests of regions: copy on write, conversion of coordinates, combination and detaching.
#include "framework/graphics/zan_CRegion.h"

#include <gtest/gtest.h>

namespace {

TEST(zan_CRegion, NewRegionIsEmptyAndRectanglesAreTruncatedAndClamped) {
    const zan_CRegion empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetBounds(), zan_kZeroRect);
    // Coordinates lose their fraction rather than being rounded: 0.9 becomes 0 and 10.9 becomes
    // 10.
    EXPECT_EQ(zan_CRegion(zan_SRect(0.9, 0.9, 10.9, 10.9)).GetBounds(), zan_SRect(0, 0, 10, 10));
    EXPECT_EQ(zan_CRegion(zan_SRect(0, 0, 40000, 10)).GetBounds(), zan_SRect(0, 0, 32767, 10));
    // Values such as 1e300 fit no integer, so they have to be held to the range -32768 to 32767
    // before they are converted.
    EXPECT_EQ(zan_CRegion(zan_SRect(-1e9, -5, 3, 1e300)).GetBounds(), zan_SRect(-32768, -5, 3, 32767));
}

TEST(zan_CRegion, MembershipFollowsTheSystemRule) {
    // The left and top edges belong to the region, the right and bottom edges do not: columns 0 to
    // 9 are inside, column 10 is outside.
    const zan_CRegion region(zan_SRect(0, 0, 10, 10));
    EXPECT_TRUE(region.Contains({0, 0}));
    EXPECT_TRUE(region.Contains({9.9, 9.9})); // truncated to (9, 9)
    EXPECT_FALSE(region.Contains({10, 5}));
    // The sum is -1.5, which is cut to -1 and lies outside. By the same cutting, -0.5 would become
    // 0 and count as inside.
    EXPECT_FALSE(region.Contains({5, -0.5 - 1}));
    EXPECT_TRUE(region.IntersectsRect({9, 9, 20, 20}));
    // The rectangle begins at column 10, where the region has already ended, so touching edges do
    // not count as an overlap.
    EXPECT_FALSE(region.IntersectsRect({10, 0, 20, 10}));
}

TEST(zan_CRegion, CopiesAreUnaffectedByChangesOfTheOriginal) {
    zan_CRegion original(zan_SRect(0, 0, 10, 10));
    zan_CRegion copy(original);
    EXPECT_TRUE(copy.SharesWith(original));
    // The first change after copying has to give the original a region of its own; otherwise the
    // copy would move with it.
    original.Offset({5, 5});
    EXPECT_FALSE(copy.SharesWith(original));
    EXPECT_EQ(original.GetBounds(), zan_SRect(5, 5, 15, 15));
    EXPECT_EQ(copy.GetBounds(), zan_SRect(0, 0, 10, 10));

    zan_CRegion assigned;
    assigned = copy;
    assigned.Union(zan_CRegion(zan_SRect(20, 0, 30, 10)));
    EXPECT_EQ(assigned.GetBounds(), zan_SRect(0, 0, 30, 10));
    // The bounds span the gap between the two rectangles, but the gap itself, columns 10 to 19, is
    // not part of the region.
    EXPECT_FALSE(assigned.Contains({15, 5}));
    EXPECT_EQ(copy.GetBounds(), zan_SRect(0, 0, 10, 10));

    // What remains is two pieces, 5 to 10 and 20 to 25, whose common bounds are 5 to 25.
    assigned.Intersect(zan_CRegion(zan_SRect(5, 0, 25, 10)));
    EXPECT_EQ(assigned.GetBounds(), zan_SRect(5, 0, 25, 10));
    assigned.SetRect({1, 2, 3, 4});
    EXPECT_EQ(assigned.GetBounds(), zan_SRect(1, 2, 3, 4));
    assigned.SetEmpty();
    EXPECT_TRUE(assigned.IsEmpty());
}

TEST(zan_CRegion, SubtractingItselfLeavesNothing) {
    zan_CRegion region(zan_SRect(0, 0, 10, 10));
    const zan_CRegion copy(region);
    // The operand is the object being changed, and its data is also shared with the copy, so the
    // result must be formed without disturbing either input first.
    region.Subtract(region);
    EXPECT_TRUE(region.IsEmpty());
    EXPECT_EQ(copy.GetBounds(), zan_SRect(0, 0, 10, 10));
}

TEST(zan_CRegion, DetachingLeavesSharedCopiesIntact) {
    zan_CRegion region(zan_SRect(0, 0, 10, 10));
    const zan_CRegion copy(region);
    // The caller receives a handle of its own with the old shape. The region stays usable: it is
    // empty afterwards, yet still has a handle, and the copy keeps its rectangle.
    std::unique_ptr<zan_win_CRegionHandle> handle = region.DetachHandle();
    ASSERT_NE(handle, nullptr);
    zan_win_SIntRect box;
    handle->GetBox(box);
    EXPECT_EQ(box, (zan_win_SIntRect{0, 0, 10, 10}));
    EXPECT_TRUE(region.IsEmpty());
    EXPECT_NE(region.GetHandle(), nullptr);
    EXPECT_EQ(copy.GetBounds(), zan_SRect(0, 0, 10, 10));
}

} // namespace
