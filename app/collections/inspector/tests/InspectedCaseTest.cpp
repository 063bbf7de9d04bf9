// The inspected case follows insertions and removals, steps through the selection and announces 'ICsC'.
#include "app/collections/inspector/zo_CInspectedCase.h"
#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "framework/core/zan_CRunSet.h"

namespace {

// Ten cases whose x equals their row index, built anew for each test, so an index in an
// expectation also names the value that stands there.
class InspectedCase : public testing::Test {
protected:
    void SetUp() override {
        coltest::Register();
        mX = coltest::AddNumbers(mCollection, "x", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    zo_CCollection mCollection{7};
    zo_CAttributeReference mX;
};

} // namespace

TEST_F(InspectedCase, FollowsInsertionsAndRemovalsAroundIt) {
    struct SCase {
        const char* mWhat;
        std::int32_t mStart;
        bool mInsert;
        std::int32_t mFirst;
        std::int32_t mCount;
        std::int32_t mExpected;
    };
    // The index follows the inspected case, not the row. With 4 inspected, three cases put in at 2
    // push it to 4 + 3 = 7, while one put in at 8 lies behind it and changes nothing. Taking out
    // 2-3 gives 4 - 2 = 2. When the inspected case itself goes, the index stays at 4, on the
    // former row 6; with 9 inspected and two gone from the end, it falls back to the new last row,
    // 7. An emptied collection gives -1.
    const SCase cases[] = {
        {"insert 3 at 2", 4, true, 2, 3, 7},         {"insert at 8", 4, true, 8, 1, 4},
        {"remove 2-3", 4, false, 2, 2, 2},           {"remove 4-5 (itself)", 4, false, 4, 2, 4},
        {"remove the last two, the last inspected", 9, false, 8, 2, 7},
        {"remove all", 4, false, 0, 10, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        zo_CCollection collection(7);
        coltest::AddNumbers(collection, "x", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        zo_CInspectedCase inspected(&collection, c.mStart);
        coltest::CRecorder recorder;
        // Watching starts after construction and before the change, so the count covers the
        // insertion or removal alone.
        recorder.Watch(inspected, {zo_CInspectedCase::kIndexChanged});
        if (c.mInsert)
            collection.InsertCases(c.mFirst, c.mCount);
        else
            collection.RemoveCases(c.mFirst, c.mCount);
        EXPECT_EQ(inspected.GetIndex(), c.mExpected);
        // A moved index needs at least one announcement. An unmoved one sets no demand: in "remove
        // 4-5 (itself)" the index stays 4 but another case stands there, so an announcement is
        // allowed.
        EXPECT_GE(recorder.Count(zo_CInspectedCase::kIndexChanged), c.mExpected == c.mStart ? 0 : 1);
        EXPECT_TRUE(inspected.IsAttached());
    }
}

TEST_F(InspectedCase, WithNoCaseListsTheAttributesAndTakesTheFirstInsertedCase) {
    zo_CInspectedCase inspected(&mCollection, 3);
    mCollection.RemoveCases(0, 10);
    ASSERT_EQ(inspected.GetIndex(), -1);
    EXPECT_TRUE(inspected.IsAttached()) << "the blank new case stays bound to its collection";
    std::unique_ptr<zo_CAttributeIterator> names = inspected.NewAttributeIterator();
    ASSERT_NE(names, nullptr);
    zo_CAttributeReference first;
    ASSERT_TRUE(names->First(first));
    zan_CString name;
    first.GetName(name);
    EXPECT_EQ(name.ToStdString(), "x");
    // From -1 the first inserted case is taken, index 0; the index is not shifted by the two new
    // cases.
    mCollection.InsertCases(0, 2);
    EXPECT_EQ(inspected.GetIndex(), 0);
}

TEST_F(InspectedCase, StepsOneRowOrToTheNextSelectedCaseInOneMove) {
    // Rows 2 and 5 are selected and the walk starts at row 1, so a selected case lies ahead, then
    // another, then none.
    mCollection.SetCasesSelected(2, true, 1);
    mCollection.SetCasesSelected(5, true, 1);
    zo_CInspectedCase inspected(&mCollection, 1);
    coltest::CRecorder recorder;
    recorder.Watch(inspected, {zo_CInspectedCase::kIndexChanged});
    inspected.Next(true);
    EXPECT_EQ(inspected.GetIndex(), 2);
    inspected.Next(true);
    EXPECT_EQ(inspected.GetIndex(), 5);
    inspected.Next(true);
    EXPECT_EQ(inspected.GetIndex(), 9) << "no selected case follows: the last case";
    // The jump from 2 to 5 passes rows 3 and 4 without announcing them; three calls give three
    // announcements.
    EXPECT_EQ(recorder.Count(zo_CInspectedCase::kIndexChanged), 3) << "one announcement per move";
    EXPECT_FALSE(inspected.HasNext());
    // At the last case a step forward stays put and does not wrap round to 0.
    inspected.Next(false);
    EXPECT_EQ(inspected.GetIndex(), 9);
    inspected.Previous(true);
    EXPECT_EQ(inspected.GetIndex(), 5);
    inspected.Previous(false);
    EXPECT_EQ(inspected.GetIndex(), 4);
    inspected.Previous(true);
    EXPECT_EQ(inspected.GetIndex(), 2);
    inspected.Previous(true);
    EXPECT_EQ(inspected.GetIndex(), 0) << "no selected case before: the first case";
    EXPECT_FALSE(inspected.HasPrevious());
}

TEST_F(InspectedCase, ADyingCollectionDetachesIt) {
    // Held on the heap so that it can be destroyed while the inspected case, a local, lives on.
    auto collection = std::make_unique<zo_CCollection>(7);
    coltest::AddNumbers(*collection, "x", {1, 2});
    zo_CInspectedCase inspected(collection.get(), 1);
    collection.reset();
    EXPECT_EQ(inspected.GetNode(), nullptr);
    EXPECT_FALSE(inspected.IsAttached());
    // Unlike an emptied collection, which still lists its attributes, a destroyed one yields no
    // iterator.
    EXPECT_EQ(inspected.NewAttributeIterator(), nullptr);
}

TEST(RunSetSearch, FirstFromAndLastUpToFindTheNearestMembers) {
    zan_CRunSet runs;
    // The end value is what a search returns when it finds no member, here a number outside the
    // ranges added below.
    runs.SetEndValue(-7);
    EXPECT_EQ(runs.FirstFrom(0), -7);
    EXPECT_EQ(runs.LastUpTo(100), -7);
    runs.AddRange(10, 12);
    runs.AddRange(20, 20);
    // Both searches count the value itself: 10 and 20 find themselves. 13 lies in the gap, so the
    // next member is 20 and the one before is 12, which also shows that a range includes its last
    // value. 0 has nothing before it and 21 nothing after it, hence -7.
    for (const auto& [value, first, last] : std::vector<std::tuple<int, int, int>>{
             {0, 10, -7}, {10, 10, 10}, {11, 11, 11}, {13, 20, 12}, {20, 20, 20}, {21, -7, 20}, {1000, -7, 20}}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(runs.FirstFrom(value), first);
        EXPECT_EQ(runs.LastUpTo(value), last);
    }
}
