// RunSetTests.cpp - run set operations, its iterators, and a randomized comparison with reference models.
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CRunSetIterator.h"
#include "framework/core/zan_CRunSetRunIterator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using SRun = zan_CRunSet::SRun;
using Runs = std::vector<SRun>;

// Collects the runs in increasing order with their boundaries intact, so two runs that touch come
// back as two entries. Tests that compare this list therefore check how the members are divided,
// not only which members there are.
Runs RunsOf(const zan_CRunSet& iSet) {
    Runs runs;
    zan_CRunSetRunIterator it(iSet);
    // First() and Next() move the iterator and return the run in one call, so IsValid() has to be
    // asked after them and before the push. The marker returned past the last run, (INT32_MAX,0),
    // is then never stored.
    for (SRun run = it.First(); it.IsValid(); run = it.Next()) {
        runs.push_back(run);
    }
    return runs;
}

std::vector<int32_t> MembersOf(const zan_CRunSet& iSet) {
    std::vector<int32_t> members;
    zan_CRunSetIterator it(iSet);
    // The loop stops on IsValid() and not on the returned value, because the end value can be
    // changed per set with SetEndValue() and a value such as -1 could also be a member.
    for (int32_t v = it.First(); it.IsValid(); v = it.Next()) {
        members.push_back(v);
    }
    return members;
}

// Adds the values one by one, so neighbours join: {5, 6, 7} becomes the single run (5,3). Touching
// runs cannot be made this way; the tests that need them call DeleteItems() afterwards.
zan_CRunSet SetOf(std::initializer_list<int32_t> iValues) {
    zan_CRunSet set;
    for (int32_t value : iValues) {
        set.Add(value);
    }
    return set;
}

// Writes each run as (first,count), which makes a failed comparison readable and keeps a division
// visible: (2,1)(3,2) and (2,3) hold the same members but give different texts.
std::string Describe(const Runs& iRuns) {
    std::string text;
    for (const SRun& run : iRuns) {
        text += "(" + std::to_string(run.mFirst) + "," + std::to_string(run.mCount) + ")";
    }
    return text;
}

TEST(RunSet, ANewSetIsEmptyAndAnswersTheEndValue) {
    zan_CRunSet set;
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(set.First(), INT32_MAX);
    EXPECT_EQ(set.Last(), INT32_MAX);
    // 0 is not a member, and NextAfter() answers the end value for a value outside the set.
    EXPECT_EQ(set.NextAfter(0), INT32_MAX);

    zan_CRunSetRunIterator runs(set);
    // The run iterator has two markers that do not depend on the end value: (INT32_MAX,0) past the
    // last run and (INT32_MIN,1) before the first. On an empty set First() lands on the former and
    // Last() on the latter, while the value iterator below answers the end value both ways.
    EXPECT_EQ(runs.First(), (SRun{INT32_MAX, 0}));
    EXPECT_FALSE(runs.IsValid());
    EXPECT_EQ(runs.Last(), (SRun{INT32_MIN, 1}));
    EXPECT_FALSE(runs.IsValid());
    zan_CRunSetIterator values(set);
    EXPECT_EQ(values.First(), INT32_MAX);
    EXPECT_EQ(values.Last(), INT32_MAX);
    EXPECT_FALSE(values.IsValid());
}

TEST(RunSet, OperationsGiveTheExpectedRuns) {
    // One table row: the values SetOf() starts from, the edit, and the exact runs expected. The
    // list in mStart does not own its values; they live as long as the array initialized with
    // them, so a copied Case must not outlive that array.
    struct Case {
        const char* mName;
        std::initializer_list<int32_t> mStart;
        std::function<void(zan_CRunSet&)> mOperation;
        Runs mRuns;
    };
    // Deleting items 3 and 4 from {2, 3, 5, 6} drops 3 and moves 5 and 6 down to 3 and 4, giving
    // (2,1)(3,2), which are not joined. A move first closes the gap at the source, then sets the
    // block at the destination without pushing anything up: for {0, 4, 9}, MoveItems(0, 7, 1)
    // gives 3 and 8, then adds 7, so (3,1)(7,2). In "gap names" {1, 5} becomes {1, 8}, then {6},
    // then {0}.
    const Case cases[] = {
        {"add 5 then 7", {}, [](zan_CRunSet& s) { s.Add(5), s.Add(7); }, {{5, 1}, {7, 1}}},
        {"add 6 joins both", {5, 7}, [](zan_CRunSet& s) { s.Add(6); }, {{5, 3}}},
        {"add a member", {5, 6, 7}, [](zan_CRunSet& s) { s.Add(5); }, {{5, 3}}},
        {"remove the middle splits", {5, 6, 7}, [](zan_CRunSet& s) { s.Remove(6); }, {{5, 1}, {7, 1}}},
        {"remove a whole run", {5, 7}, [](zan_CRunSet& s) { s.Remove(5); }, {{7, 1}}},
        {"remove a non-member", {5, 7}, [](zan_CRunSet& s) { s.Remove(9); }, {{5, 1}, {7, 1}}},
        {"toggle", {5, 7}, [](zan_CRunSet& s) { s.Toggle(7), s.Toggle(6); }, {{5, 2}}},
        {"insert before a run", {5, 6, 9}, [](zan_CRunSet& s) { s.InsertItems(5, 2); }, {{7, 2}, {11, 1}}},
        {"insert splits a run", {4, 5}, [](zan_CRunSet& s) { s.InsertItems(5, 2); }, {{4, 1}, {7, 1}}},
        {"delete leaves touching runs",
         {2, 3, 5, 6},
         [](zan_CRunSet& s) { s.DeleteItems(3, 2); },
         {{2, 1}, {3, 2}}},
        {"insert or delete nothing",
         {2, 3},
         [](zan_CRunSet& s) { s.InsertItems(0, 0), s.DeleteItems(0, -1); },
         {{2, 2}}},
        {"set all", {9}, [](zan_CRunSet& s) { s.SetAll(4); }, {{0, 4}}},
        {"set all of nothing", {9}, [](zan_CRunSet& s) { s.SetAll(0); }, {}},
        {"move a block up", {1, 2}, [](zan_CRunSet& s) { s.MoveItems(1, 5, 2); }, {{5, 2}}},
        {"move onto itself", {3, 4}, [](zan_CRunSet& s) { s.MoveItems(3, 3, 4); }, {{3, 2}}},
        {"move without shifting the destination",
         {0, 4, 9},
         [](zan_CRunSet& s) { s.MoveItems(0, 7, 1); },
         {{3, 1}, {7, 2}}},
        {"move onto a member", {0, 4, 8}, [](zan_CRunSet& s) { s.MoveItems(0, 7, 1); }, {{3, 1}, {7, 1}}},
        {"gap names",
         {1, 5},
         [](zan_CRunSet& s) { s.OpenGap(2, 3), s.CloseGap(0, 2), s.MoveRange(6, 0, 1); },
         {{0, 1}}},
        // Touching runs stay apart when a range fills the gaps around them.
        {"range keeps touching runs",
         {2, 3, 5, 6},
         [](zan_CRunSet& s) { s.DeleteItems(3, 2), s.AddRange(0, 9); },
         {{0, 3}, {3, 7}}},
        {"range joins across gaps", {2, 5, 9}, [](zan_CRunSet& s) { s.AddRange(3, 8); }, {{2, 8}}},
        {"range removal",
         {1, 2, 3, 5, 7, 8, 9},
         [](zan_CRunSet& s) { s.RemoveRange(2, 8); },
         {{1, 1}, {9, 1}}},
        {"empty ranges", {1}, [](zan_CRunSet& s) { s.AddRange(5, 4), s.RemoveRange(1, 0); }, {{1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        zan_CRunSet set = SetOf(c.mStart);
        c.mOperation(set);
        EXPECT_EQ(Describe(RunsOf(set)), Describe(c.mRuns));
        // The expected count is the sum of the expected run lengths, for example 3 + 7 = 10 for
        // (0,3)(3,7), so a count that drifts away from the runs is noticed.
        int32_t count = 0;
        for (const SRun& run : c.mRuns) {
            count += run.mCount;
        }
        EXPECT_EQ(set.Count(), count);
    }
}

TEST(RunSet, NextAfterAnswersOnlyForMembers) {
    const zan_CRunSet set = SetOf({5, 7});
    // 7 lies above 6, but 6 itself is not a member, so the answer is the end value and not 7.
    EXPECT_EQ(set.NextAfter(6), INT32_MAX);
    EXPECT_EQ(set.NextAfter(5), 7);
    EXPECT_EQ(set.NextAfter(7), INT32_MAX);

    // Leaves the touching runs (2,1)(3,2). From 2 the successor is the first value of the next
    // run, from 3 it is inside the same run; the border between the runs must not look like a gap
    // or an end.
    zan_CRunSet touching = SetOf({2, 3, 5, 6});
    touching.DeleteItems(3, 2);
    EXPECT_EQ(touching.NextAfter(2), 3);
    EXPECT_EQ(touching.NextAfter(3), 4);
}

TEST(RunSet, TheEndValueIsSettableAndNotCopied) {
    zan_CRunSet selection;
    selection.SetEndValue(-1);
    EXPECT_EQ(selection.First(), -1);
    EXPECT_EQ(selection.Last(), -1);
    selection.Add(3);
    EXPECT_EQ(selection.NextAfter(3), -1);
    zan_CRunSetIterator it(selection);
    EXPECT_EQ(it.First(), 3);
    // The iterator reports the end value of the set it walks, here -1, and not a constant of its
    // own.
    EXPECT_EQ(it.Next(), -1);
    EXPECT_FALSE(it.IsValid());

    // Copy construction takes the members but starts with the default end value. The two sets
    // still compare equal, so equality looks at the members and not at the end value.
    zan_CRunSet copy(selection);
    EXPECT_EQ(copy.GetEndValue(), INT32_MAX);
    EXPECT_TRUE(copy == selection);
    zan_CRunSet other = SetOf({8});
    // Assignment replaces the members and leaves the target's own end value at -1.
    selection = other;
    EXPECT_EQ(selection.GetEndValue(), -1);
    EXPECT_EQ(MembersOf(selection), (std::vector<int32_t>{8}));
}

TEST(RunSet, IteratorsWalkBothWays) {
    const zan_CRunSet set = SetOf({2, 3, 7});
    EXPECT_EQ(MembersOf(set), (std::vector<int32_t>{2, 3, 7}));
    EXPECT_EQ(Describe(RunsOf(set)), "(2,2)(7,1)");

    zan_CRunSetIterator values(set);
    std::vector<int32_t> backwards;
    for (int32_t v = values.Last(); values.IsValid(); v = values.Previous()) {
        backwards.push_back(v);
    }
    EXPECT_EQ(backwards, (std::vector<int32_t>{7, 3, 2}));
    // The backward loop ran off the front and left the iterator before the first member, so one
    // Next() returns to 2 and not to 3.
    EXPECT_EQ(values.Next(), 2);

    zan_CRunSetRunIterator runs(set);
    EXPECT_EQ(runs.Last(), (SRun{7, 1}));
    EXPECT_EQ(runs.Previous(), (SRun{2, 2}));
    // Stepping back from the first run gives the marker before the start. The iterator can be
    // turned around there, and the next call gives the first run again; the same walk then ends on
    // the marker past the last run.
    EXPECT_EQ(runs.Previous(), (SRun{INT32_MIN, 1}));
    EXPECT_FALSE(runs.IsValid());
    EXPECT_EQ(runs.Next(), (SRun{2, 2}));
    EXPECT_EQ(runs.Next(), (SRun{7, 1}));
    EXPECT_EQ(runs.Next(), (SRun{INT32_MAX, 0}));
    EXPECT_FALSE(runs.IsValid());
}

TEST(RunSet, MembersStayInsideTheLimits) {
    zan_CRunSet set;
    // Members are confined to INT32_MIN + 2 through INT32_MAX - 2. A range that crosses a limit is
    // cut and not refused: four values are asked for at each end and two of them are kept.
    set.AddRange(INT32_MIN, INT32_MIN + 3);
    set.AddRange(INT32_MAX - 3, INT32_MAX);
    EXPECT_EQ(Describe(RunsOf(set)), Describe({{INT32_MIN + 2, 2}, {INT32_MAX - 3, 2}}));
    EXPECT_FALSE(set.Contains(INT32_MIN));
    EXPECT_FALSE(set.Contains(INT32_MAX));
    // Shifting up by one takes INT32_MAX - 3 to INT32_MAX - 2, which still fits, and INT32_MAX - 2
    // to INT32_MAX - 1, which does not and is dropped. The low run lies below the insertion point
    // and stays.
    set.InsertItems(0, 1);
    EXPECT_EQ(Describe(RunsOf(set)), Describe({{INT32_MIN + 2, 2}, {INT32_MAX - 2, 1}}));
    // Deletes the four lowest numbers, which hold the whole low run, and moves the remaining
    // member from INT32_MAX - 2 down to INT32_MAX - 6.
    set.DeleteItems(INT32_MIN, 4);
    EXPECT_EQ(Describe(RunsOf(set)), Describe({{INT32_MAX - 6, 1}}));
    // The destination is below the lowest permitted member, so the moved value is dropped and the
    // set ends up empty.
    set.MoveItems(INT32_MAX - 6, INT32_MIN, 1);
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(set.Count(), 0);
}

TEST(RunSet, RangesAddedInIncreasingOrderMatchTheSameRangesAddedInReverse) {
    // Gaps and touching ranges, enough runs for several blocks.
    std::vector<std::pair<int32_t, int32_t>> ranges;
    for (int32_t i = 0; i < 1000; ++i) {
        // Ranges never overlap, since the last value is at most 5i + 4, but some touch: i = 11
        // gives 56..59 and i = 12 gives 60..60, which must become one run. Others leave gaps, as
        // 0..0 and 6..7 do.
        const int32_t first = i * 5 + (i % 3 == 0 ? 0 : 1);
        ranges.emplace_back(first, first + i % 4);
    }
    zan_CRunSet forward;
    for (const auto& [first, last] : ranges)
        forward.AddRange(first, last);
    zan_CRunSet backward;
    // In reverse, each new range lies below all members so far, so runs are put in at the front or
    // joined to the first run instead of being appended.
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it)
        backward.AddRange(it->first, it->second);
    EXPECT_EQ(Describe(RunsOf(forward)), Describe(RunsOf(backward)));
    EXPECT_EQ(forward.Count(), backward.Count());
    EXPECT_EQ(forward.GetRunCount(), backward.GetRunCount());
    EXPECT_TRUE(forward == backward);
    // Both go on alike after edits in the middle and at the end.
    for (zan_CRunSet* set : {&forward, &backward}) {
        // RemoveRange() only takes members away, while InsertItems() then moves the highest member
        // from 4998 to 5005. The range from 5100 is therefore still an append, and 4000 extends
        // the run 3997..3999 in the middle.
        set->RemoveRange(1200, 2600);
        set->InsertItems(100, 7);
        set->AddRange(5100, 5103);
        set->Add(4000);
    }
    EXPECT_EQ(Describe(RunsOf(forward)), Describe(RunsOf(backward)));
    EXPECT_EQ(forward.Contains(4000), true);
    EXPECT_EQ(forward.Last(), 5103);
}

// The set as a plain list of runs changed one value at a time, each value by its own lookup.
class ValueByValueModel {
public:
    // Only the runs on both sides of a newly added value can be joined. A value that is already a
    // member changes nothing, so touching runs left by Shift() stay apart.
    void Add(int32_t iValue) {
        size_t at = Locate(iValue);
        // Locate() gives the first run that ends above the value, so the value is a member exactly
        // when that run also starts at or below it.
        if (at < mRuns.size() && mRuns[at].mFirst <= iValue) {
            return;
        }
        const bool joinsBefore = at > 0 && End(mRuns[at - 1]) == iValue;
        const bool joinsAfter = at < mRuns.size() && mRuns[at].mFirst == iValue + 1;
        if (joinsBefore && joinsAfter) {
            // The run before takes over the new value and the run after it. With (5,1)(7,1),
            // adding 6 gives a count of 1 + 1 + 1 = 3, hence (5,3). The count has to be read
            // before the erase.
            mRuns[at - 1].mCount += mRuns[at].mCount + 1;
            mRuns.erase(mRuns.begin() + static_cast<ptrdiff_t>(at));
        } else if (joinsBefore) {
            ++mRuns[at - 1].mCount;
        } else if (joinsAfter) {
            --mRuns[at].mFirst;
            ++mRuns[at].mCount;
        } else {
            mRuns.insert(mRuns.begin() + static_cast<ptrdiff_t>(at), SRun{iValue, 1});
        }
    }
    void Remove(int32_t iValue) {
        size_t at = Locate(iValue);
        if (at == mRuns.size() || mRuns[at].mFirst > iValue) {
            return;
        }
        SRun& run = mRuns[at];
        // A run of one value also comes through here: its count falls to 0 and the run is erased,
        // so no empty run stays in the list.
        if (iValue == run.mFirst) {
            if (--run.mCount == 0) {
                mRuns.erase(mRuns.begin() + static_cast<ptrdiff_t>(at));
            } else {
                ++run.mFirst;
            }
        } else if (iValue == End(run) - 1) {
            --run.mCount;
        } else {
            // The tail is worked out while the run still has its old count, since End() depends on
            // it. Removing 6 from (5,3) gives the tail (7,1) and then shortens the run to (5,1).
            // The insert comes last because it can move the storage and leave the reference run
            // dangling.
            const SRun tail{iValue + 1, End(run) - iValue - 1};
            run.mCount = iValue - run.mFirst;
            mRuns.insert(mRuns.begin() + static_cast<ptrdiff_t>(at) + 1, tail);
        }
    }
    // Moves members from iLow upwards by iDelta and joins nothing. For a negative iDelta the
    // caller must first have removed the values that the shifted runs will land on, otherwise runs
    // would overlap and Locate() would no longer work.
    void Shift(int32_t iLow, int32_t iDelta) {
        size_t at = Locate(iLow);
        if (at < mRuns.size() && mRuns[at].mFirst < iLow) {
            // A run that reaches across iLow is cut there: for (4,2) and iLow 5 the tail is (5,1)
            // and the head (4,1). The step of at past the head keeps it in place while the tail
            // and later runs move.
            const SRun tail{iLow, End(mRuns[at]) - iLow};
            mRuns[at].mCount = iLow - mRuns[at].mFirst;
            mRuns.insert(mRuns.begin() + static_cast<ptrdiff_t>(at) + 1, tail);
            ++at;
        }
        for (; at < mRuns.size(); ++at) {
            mRuns[at].mFirst += iDelta;
        }
    }
    void Clear() { mRuns.clear(); }
    const Runs& GetRuns() const { return mRuns; }

private:
    // The value just after the run's last member, so two runs touch when the End() of one equals
    // the first value of the next.
    static int32_t End(const SRun& iRun) { return iRun.mFirst + iRun.mCount; }
    // Finds the first run that ends above iValue, or mRuns.size() if there is none. The binary
    // search relies on runs that are sorted and do not overlap. For (2,1)(3,2) and the value 3,
    // the first run ends at 3 and is passed over, so index 1 is returned.
    size_t Locate(int32_t iValue) const {
        return static_cast<size_t>(
            std::partition_point(mRuns.begin(), mRuns.end(),
                                 [iValue](const SRun& iRun) { return End(iRun) <= iValue; }) -
            mRuns.begin());
    }
    // Sorted by first value, without overlaps or empty runs; neighbouring runs may touch.
    Runs mRuns;
};

struct RandomRun {
    uint32_t mSeed;
    int32_t mDomain; // values are drawn from 0 .. mDomain
    int mSteps;
    int32_t mMaxSpan;  // longest range, shift and scattered stretch
    int32_t mQueries;  // values queried after each edit; 0 queries every value of the domain
    int32_t mPeakRuns; // the run count the edits must reach at some point
};

// Random edits on a run set, a std::set of its members and the value-by-value model, compared after
// every edit on every query.
void CompareRandomEdits(const RandomRun& iRun) {
    std::mt19937 random(iRun.mSeed);
    // Both bounds can be drawn. The mapping from generator to range is left to the standard
    // library, so one seed can give different steps on another library.
    auto pick = [&](int32_t iLow, int32_t iHigh) {
        return std::uniform_int_distribution<int32_t>(iLow, iHigh)(random);
    };
    zan_CRunSet set;
    std::set<int32_t> members;
    ValueByValueModel model;
    const int32_t kDomain = iRun.mDomain;
    int32_t peakRuns = 0;

    for (int step = 0; step < iRun.mSteps; ++step) {
        const int operation = pick(0, 11);
        const int32_t a = pick(0, kDomain);
        const int32_t b = pick(0, kDomain);
        // Counts start at -2 so that zero and negative counts are tried too. The n > 0 conditions
        // below make the models treat those as no change.
        const int32_t n = pick(-2, iRun.mMaxSpan / 2);
        const int32_t low = std::min(a, b);
        // The upper end may pass mDomain by up to mMaxSpan, and inserts push members higher still,
        // so mDomain limits the drawn positions and not the members.
        const int32_t high = low + pick(0, iRun.mMaxSpan);
        SCOPED_TRACE("step " + std::to_string(step) + " operation " + std::to_string(operation));
        switch (operation) {
        case 0:
        case 1:
            set.Add(a), members.insert(a), model.Add(a);
            break;
        case 2:
            set.Remove(a), members.erase(a), model.Remove(a);
            break;
        case 3:
            set.Toggle(a);
            if (members.count(a) != 0) {
                members.erase(a), model.Remove(a);
            } else {
                members.insert(a), model.Add(a);
            }
            break;
        case 4:
            set.AddRange(low, high);
            for (int32_t v = low; v <= high; ++v) {
                members.insert(v), model.Add(v);
            }
            break;
        case 5:
            set.RemoveRange(low, high);
            for (int32_t v = low; v <= high; ++v) {
                members.erase(v), model.Remove(v);
            }
            break;
        case 6: {
            set.InsertItems(a, n);
            if (n > 0) {
                // The values in a std::set cannot be changed in place, so a shifted copy is built
                // and swapped in.
                std::set<int32_t> shifted;
                for (int32_t v : members) {
                    shifted.insert(v >= a ? v + n : v);
                }
                members.swap(shifted);
                model.Shift(a, n);
            }
            break;
        }
        case 7:
        case 8: {
            set.DeleteItems(a, n);
            if (n > 0) {
                std::set<int32_t> shifted;
                for (int32_t v : members) {
                    if (v < a) {
                        shifted.insert(v);
                    } else if (v >= a + n) {
                        shifted.insert(v - n);
                    }
                }
                members.swap(shifted);
                // The model removes the deleted values one at a time and only then closes the gap.
                // The runs on either side may now touch, and the set under test must keep them
                // apart in the same way.
                for (int32_t v = a; v < a + n; ++v) {
                    model.Remove(v);
                }
                model.Shift(a + n, -n);
            }
            break;
        }
        case 9: {
            set.MoveItems(a, b, n);
            // With a = 0, b = 7, n = 1 and members {0, 4, 9}, moved becomes {7} and shifted {3,
            // 8}, so the result is {3, 7, 8}. The destination b thus counts in positions after the
            // source gap is closed, and a member already there simply stays.
            if (a != b && n > 0) {
                std::vector<int32_t> moved;
                std::set<int32_t> shifted;
                for (int32_t v : members) {
                    if (v >= a && v < a + n) {
                        moved.push_back(v + b - a);
                    } else {
                        shifted.insert(v >= a + n ? v - n : v);
                    }
                }
                members.swap(shifted);
                members.insert(moved.begin(), moved.end());
                for (int32_t v = a; v < a + n; ++v) {
                    model.Remove(v);
                }
                model.Shift(a + n, -n);
                for (int32_t v : moved) {
                    model.Add(v);
                }
            }
            break;
        }
        case 10:
            // Every other value of a stretch, as a scattered selection is made.
            for (int32_t v = low; v <= high; v += 2) {
                set.Add(v), members.insert(v), model.Add(v);
            }
            break;
        default:
            // SetAll() throws away the runs built up so far, so it is done in only about a quarter
            // of these steps; the others edit nothing but are still compared.
            if (pick(0, 3) == 0) {
                set.SetAll(n);
                members.clear(), model.Clear();
                for (int32_t v = 0; v < n; ++v) {
                    members.insert(v), model.Add(v);
                }
            }
            break;
        }

        const Runs runs = RunsOf(set);
        // Compares run boundaries, which the std::set cannot show; the std::set in turn checks the
        // members, count and ends independently of how runs are divided.
        ASSERT_TRUE(runs == model.GetRuns()) << Describe(runs) << " vs " << Describe(model.GetRuns());
        ASSERT_EQ(set.Count(), static_cast<int32_t>(members.size()));
        ASSERT_EQ(set.IsEmpty(), members.empty());
        ASSERT_EQ(set.First(), members.empty() ? INT32_MAX : *members.begin());
        ASSERT_EQ(set.Last(), members.empty() ? INT32_MAX : *members.rbegin());
        const std::vector<int32_t> values = MembersOf(set);
        ASSERT_TRUE(std::equal(values.begin(), values.end(), members.begin(), members.end()));
        peakRuns = std::max(peakRuns, set.GetRunCount());
        // With mQueries 0 and a domain of 160 this makes 343 queries, and subtracting 2 covers
        // each value from -2 to 340. Otherwise mQueries values are drawn from the same span.
        for (int32_t query = 0; query < (iRun.mQueries == 0 ? 2 * kDomain + 23 : iRun.mQueries); ++query) {
            const int32_t v = iRun.mQueries == 0 ? query - 2 : pick(-2, 2 * kDomain + 20);
            const auto found = members.find(v);
            ASSERT_EQ(set.Contains(v), found != members.end()) << v;
            // The expected successor is the end value in two cases: the queried value is not a
            // member, or it is the last one.
            const int32_t next =
                found == members.end() || std::next(found) == members.end() ? INT32_MAX : *std::next(found);
            ASSERT_EQ(set.NextAfter(v), next) << v;
        }
    }
    // Guards the test itself: if the random steps never built enough runs, agreement would say
    // little about sets spread over many blocks.
    EXPECT_GE(peakRuns, iRun.mPeakRuns);
}

TEST(RunSet, RandomEditsOnFewRunsAgreeWithReferenceModels) {
    // The small domain lets each step be queried in full, and its short spans make edits hit the
    // same few runs again and again.
    CompareRandomEdits({20261219, 160, 4000, 20, 0, 30});
}

TEST(RunSet, RandomEditsOnThousandsOfRunsAgreeWithReferenceModels) {
    // Enough runs to spread over many blocks, with edits that split, join and splice them.
    CompareRandomEdits({4242, 12000, 400, 2500, 1000, 1500});
}

} // namespace

TEST(RunSet, AddingInIncreasingOrderGivesTheSetOfAnyOtherOrder) {
    // Values and ranges beyond every member, some touching the last run, over many blocks of runs.
    std::mt19937 random(5);
    std::vector<std::pair<int32_t, int32_t>> ranges;
    int32_t next = -50;
    for (int i = 0; i < 2000; ++i) {
        // A gap of 0 makes the range touch the one before. From next = -50, gap 1 and length 2
        // give -49..-47 and next = -46; a following gap of 0 starts at -46 and must extend that
        // run.
        const int32_t gap = static_cast<int32_t>(random() % 3);
        const int32_t length = static_cast<int32_t>(random() % 4);
        ranges.emplace_back(next + gap, next + gap + length);
        next += gap + length + 1;
    }
    zan_CRunSet forward;
    for (const auto& [first, last] : ranges)
        forward.AddRange(first, last);
    zan_CRunSet backward;
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it)
        backward.AddRange(it->first, it->second);
    EXPECT_EQ(RunsOf(forward), RunsOf(backward));
    EXPECT_EQ(forward.Count(), backward.Count());
    EXPECT_EQ(forward.GetRunCount(), backward.GetRunCount());
    EXPECT_TRUE(forward == backward);
    // Lookups and later edits work on the appended blocks.
    for (const auto& [first, last] : ranges) {
        EXPECT_TRUE(forward.Contains(first));
        EXPECT_TRUE(forward.Contains(last));
    }
    EXPECT_EQ(forward.First(), ranges.front().first);
    EXPECT_EQ(forward.Last(), ranges.back().second);
    forward.RemoveRange(ranges[700].first, ranges[900].second);
    backward.RemoveRange(ranges[700].first, ranges[900].second);
    // The value lies inside the stretch just removed, so it must come back as a run of one with no
    // neighbours.
    forward.Add(ranges[800].first);
    backward.Add(ranges[800].first);
    EXPECT_EQ(RunsOf(forward), RunsOf(backward));
    EXPECT_EQ(forward.Count(), backward.Count());
}

TEST(RunSet, DeletingASetOfItemsGivesTheRunsOfDeletingItsRunsFromTheLast) {
    // Sets with touching runs (made by deleting items between runs) over many blocks, and item sets that
    // cut runs, cover them whole, touch each other and lie beyond every member.
    std::mt19937 random(77);
    // iRuns is an upper bound, as the ranges of 1 to 5 values may overlap or join. iHigh must be
    // above iLow, or the remainder would divide by zero. The draw is converted to signed before a
    // negative iLow is added.
    const auto randomSet = [&](int32_t iLow, int32_t iHigh, int32_t iRuns) {
        zan_CRunSet set;
        for (int32_t r = 0; r < iRuns; ++r) {
            const auto first = iLow + static_cast<int32_t>(random() % static_cast<uint32_t>(iHigh - iLow));
            set.AddRange(first, first + static_cast<int32_t>(random() % 5));
        }
        // Deleting a single item that alone separates two runs leaves them touching: (2,1)(4,1)
        // without item 3 becomes (2,1)(3,1).
        for (int32_t k = 0; k < iRuns / 8; ++k)
            set.DeleteItems(iLow + static_cast<int32_t>(random() % static_cast<uint32_t>(iHigh - iLow)), 1);
        return set;
    };
    for (int trial = 0; trial < 60; ++trial) {
        const int32_t runs = trial < 30 ? 8 : 1500;
        zan_CRunSet set = randomSet(-40, 6 * runs, runs);
        // Every tenth trial deletes exactly the set's own members. In the others the items are
        // drawn from a wider span than the set, so some lie below or above its members.
        const zan_CRunSet items = trial % 10 == 0 ? set : randomSet(-60, 7 * runs, runs);
        zan_CRunSet expected = set;
        zan_CRunSetRunIterator it(items);
        // Goes from the last run to the first because each deletion moves everything above it
        // down. For {1, 3, 7} and items 1 and 7, deleting 1 first would move 7 to 6, and the later
        // deletion of 7 would miss it.
        for (SRun run = it.Last(); it.IsValid(); run = it.Previous())
            expected.DeleteItems(run.mFirst, run.mCount);
        set.DeleteItemSet(items);
        ASSERT_EQ(RunsOf(set), RunsOf(expected)) << trial;
        ASSERT_EQ(set.Count(), expected.Count());
        ASSERT_EQ(set.GetRunCount(), expected.GetRunCount());
        ASSERT_EQ(set.Last(), expected.Last());
        // The blocks the one pass lays out serve later edits and lookups.
        set.AddRange(3, 40);
        expected.AddRange(3, 40);
        set.DeleteItems(10, 3);
        expected.DeleteItems(10, 3);
        ASSERT_EQ(RunsOf(set), RunsOf(expected)) << trial;
        ASSERT_EQ(MembersOf(set), MembersOf(expected));
        for (int32_t v = -45; v < 6 * runs; v += 7)
            ASSERT_EQ(set.Contains(v), expected.Contains(v)) << v;
    }
    zan_CRunSet self = SetOf({1, 2, 3, 7, 9});
    // The set is both the items and the target here, unlike the trials above, where items is a
    // separate copy.
    self.DeleteItemSet(self);
    EXPECT_TRUE(self.IsEmpty());
}
