// The frequency distribution engine: default bins, counts, drags, shifts, scaling, selection and its level.
#include "AnalysisTestSupport.h"

#include "app/analysis/zo_CDoToEachDistBinFunc.h"
#include "app/analysis/zo_CFreqDistAnalysisEngine.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CTestDistBinFunc.h"
#include "app/analysis/zo_UAxisSteps.h"

#include "framework/core/zan_CRunSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace analysis_test;

namespace {

/** A histogram engine over x, split by g when given. */
class CHistogram {
public:
    // Without groups the nominal engine gets no category attribute, and all the values are counted
    // in cell 0. The engine is wired the same way in both cases, and ComputeBins comes last
    // because it needs the source and the attributes.
    explicit CHistogram(const std::vector<double>& iValues, const std::vector<std::string>& iGroups = {})
        : mData(static_cast<int32_t>(iValues.size())) {
        mX = mData.AddNumbers("x", iValues);
        std::vector<zo_CAttributeReference> references = {mX};
        mCells.SetSource(mData.Get());
        if (!iGroups.empty()) {
            mGroup = mData.AddTexts("g", iGroups);
            references.push_back(mGroup);
            mCells.SetCategoryAttribute(mGroup);
        }
        mEngine.SetSource(mData.Get());
        mEngine.SetAttributes(references, {false, true});
        mEngine.SetCategoryEngine(1, &mCells);
        mEngine.ComputeBins();
    }

    /** The unscaled counts of one cell's bins. */
    std::vector<int> Counts(int32_t iCell = 0) {
        (void)mEngine.GetMaxCount();
        // The discarded GetMaxCount call above is a count query, which can realign the bins. It
        // has to come before GetBinCount is read: after the first drag in DraggingABinEdge the bin
        // count is 9 before such a query and 8 after it.
        std::vector<int> counts;
        for (int32_t b = 0; b < mEngine.GetBinCount(); ++b)
            counts.push_back(static_cast<int>(mEngine.GetCountInBin(iCell, b)));
        return counts;
    }
    /** The bins of cell 0 that hold values, each as often as it holds. */
    std::vector<int> Bins() {
        // Counts of {1, 2, 1, 0, 0, 0, 1, 0} become {0, 1, 1, 2, 6}. For sorted input this reads
        // as the bin of each value, and a value that fell in no bin shows as a shorter list.
        std::vector<int> bins;
        const std::vector<int> counts = Counts();
        for (size_t b = 0; b < counts.size(); ++b)
            bins.insert(bins.end(), static_cast<size_t>(counts[b]), static_cast<int>(b));
        return bins;
    }
    // One character per case in case order, so "010" means that only case 1 is selected.
    std::string Selected() {
        std::string text;
        for (int32_t c = 0; c < mData->GetCaseCount(); ++c)
            text += mData->IsCaseSelected(c) ? '1' : '0';
        return text;
    }

    CTestCollection mData;
    zo_CAttributeReference mX;
    zo_CAttributeReference mGroup;
    zo_CNominalAnalysisEngine mCells{0};
    zo_CFreqDistAnalysisEngine mEngine{0};
};

/** Records each visited bin as "cell/bin:lower..upper=count(selected)". */
class CBinVisits : public zo_CDoToEachDistBinFunc {
public:
    void operator()(int32_t iCell, int32_t iBin, double iLower, double iUpper, double iCount,
                    double iSelected) override {
        char text[96];
        // %g keeps six significant digits, so a share of 2 / 12 is recorded as 0.166667. snprintf
        // cuts a text that would overrun the buffer.
        std::snprintf(text, sizeof text, "%d/%d:%g..%g=%g(%g)", iCell, iBin, iLower, iUpper, iCount,
                      iSelected);
        mText += (mText.empty() ? "" : " ") + std::string(text);
        ++mCount;
    }
    std::string mText;
    int mCount = 0;
};

/** Accepts the first bin whose lower edge is at least the bound. */
class CFromEdge : public zo_CTestDistBinFunc {
public:
    explicit CFromEdge(double iBound) : mBound(iBound) {}
    bool operator()(int32_t, int32_t, double iLower, double, double, double) override {
        return iLower >= mBound;
    }
    double mBound;
};

} // namespace

TEST(AxisSteps, NiceStepsAndHalfSteps) {
    // The step is the largest of 1, 2 or 5 times a power of ten that is not above x: 0.37 gives
    // 0.2 and 7 gives 5. An x of 0 gives 1, and a tiny x is held at the machine epsilon of a
    // double, so a step never gets too small to change a value near 1.
    const std::pair<double, double> nice[] = {
        {0.37, 0.2}, {4.0, 2.0}, {7.0, 5.0}, {23.0, 20.0},
        {0.0, 1.0},  {1.0, 1.0}, {0.6, 0.5}, {1e-20, 2.220446049250313e-16}};
    for (const auto& [x, step] : nice) {
        SCOPED_TRACE(x);
        EXPECT_DOUBLE_EQ(zo_NiceStep(x), step);
    }
    EXPECT_TRUE(std::isnan(zo_NiceStep(-1.0)));
    EXPECT_DOUBLE_EQ(zo_HalfStepBelow(3.0, 1.0), 2.5);
    // The results agree with (floor(x / step) - 0.5) * step: -7 / 2 floors to -4, and -4.5 * 2 =
    // -9. A value already on a half step moves a whole step down. A step of 0 falls back to a
    // distance of 1.
    EXPECT_DOUBLE_EQ(zo_HalfStepBelow(-7.0, 2.0), -9.0);
    EXPECT_DOUBLE_EQ(zo_HalfStepBelow(3.0, 0.0), 2.0);
    // Above, the results agree with (floor(x / step) + 1.5) * step, so 3.0 and 3.5 both give 4.5.
    // This leaves room past the highest value: it lies inside a bin, not on the last edge.
    EXPECT_DOUBLE_EQ(zo_HalfStepAbove(3.0, 1.0), 4.5);
    EXPECT_DOUBLE_EQ(zo_HalfStepAbove(3.5, 1.0), 4.5);
    EXPECT_DOUBLE_EQ(zo_HalfStepAbove(3.0, 0.0), 4.0);
}

TEST(FreqDistEngine, DefaultBinsFromTheData) {
    struct SCase {
        std::vector<double> mValues;
        double mWidth;
        double mStart;
        int32_t mBinCount;
        std::vector<int> mBins; // the bin of each value, in bin order
    };
    // In the first case the bins run from -0.5 to 7.5, so 6 falls in bin 6 and bin 7 stays empty.
    // Equal values have no range to divide, so a wider one is used: 0 to 10 for 5, 5, 5, which
    // puts them in bin 5 of 12, and -10 to 10 for zeros.
    const SCase cases[] = {
        {{0, 1, 1, 2, 6}, 1.0, -0.5, 8, {0, 1, 1, 2, 6}},
        {{1, 2, 2, 3, 7}, 1.0, 0.5, 8, {0, 1, 1, 2, 6}},
        {{0.25, 1.5, 6.25}, 0.5, 0.0, 14, {0, 3, 12}},
        {{5, 5, 5}, 1.0, -0.5, 12, {5, 5, 5}},
        {{0, 0}, 2.0, -11.0, 12, {5, 5}},
        {{-3, -1}, 1.0, -3.5, 4, {0, 2}},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(::testing::PrintToString(test.mValues));
        CHistogram histogram(test.mValues);
        // Bins() is called first because its count query settles the alignment, and the width,
        // start and bin count below are read after that.
        EXPECT_EQ(histogram.Bins(), test.mBins);
        EXPECT_DOUBLE_EQ(histogram.mEngine.GetBinWidth(), test.mWidth);
        EXPECT_DOUBLE_EQ(histogram.mEngine.GetBinStart(), test.mStart);
        EXPECT_EQ(histogram.mEngine.GetBinCount(), test.mBinCount);
    }
    CHistogram first({0, 1, 1, 2, 6});
    EXPECT_EQ(first.Counts(), (std::vector<int>{1, 2, 1, 0, 0, 0, 1, 0}));
}

TEST(FreqDistEngine, DraggingABinEdge) {
    {
        CHistogram histogram({0, 3, 10});
        EXPECT_EQ(histogram.mEngine.GetBinCount(), 12);
        CTrace trace(histogram.mEngine, {"Aech", "NBch"});
        int32_t bin = 2;
        // Bin 2 spans 1.5 to 2.5. Moving its upper edge to 3.0 keeps 1.5 in place and makes the
        // width 1.5. The lattice then runs down from 1.5 in steps of 1.5 to -1.5, and 9 bins reach
        // 12.
        histogram.mEngine.DragBinEdge(bin, 2, 3.0);
        EXPECT_DOUBLE_EQ(histogram.mEngine.GetBinWidthValue().GetValue(), 1.5);
        EXPECT_DOUBLE_EQ(histogram.mEngine.GetBinStart(), -1.5);
        EXPECT_EQ(histogram.mEngine.GetBinCount(), 9);
        EXPECT_NE(trace.Joined().find("NBch"), std::string::npos);
        // The bin count code may come among others, but the last code heard is "Aech", so a
        // listener acting on it finds the new bins complete.
        EXPECT_EQ(trace.mCodes.back(), "Aech");
        // The next query realigns the lattice to the data.
        EXPECT_EQ(histogram.Bins(), (std::vector<int>{0, 2, 6}));
        // The lowest value, 0, lies on the lower edge of the second bin, so the empty first bin is
        // dropped: the start goes from -1.5 to 0 and the count from 9 to 8.
        EXPECT_DOUBLE_EQ(histogram.mEngine.GetBinStart(), 0.0);
        EXPECT_EQ(histogram.mEngine.GetBinCount(), 8);
        // The index given back is the dragged bin's under those bins.
        EXPECT_EQ(bin, 1);
        EXPECT_DOUBLE_EQ(histogram.mEngine.GetBinEdge(0, bin, 1), 1.5);
        EXPECT_DOUBLE_EQ(histogram.mEngine.GetBinEdge(0, bin, 2), 3.0);
    }
    {
        CHistogram histogram({0, 3, 10});
        int32_t bin = 2;
        // Here the upper edge 2.5 stays and the width becomes 1.5. One bin below the new edge 1.0
        // already reaches -0.5, under the lowest value, so the dragged bin moves from index 2 to
        // 1.
        histogram.mEngine.DragBinEdge(bin, 1, 1.0);
        EXPECT_EQ(bin, 1);
        EXPECT_DOUBLE_EQ(histogram.mEngine.GetBinWidthValue().GetValue(), 1.5);
        EXPECT_DOUBLE_EQ(histogram.mEngine.GetBinStart(), -0.5);
        EXPECT_EQ(histogram.mEngine.GetBinCount(), 8);
    }
    // Refused: wider than the range plus one, not positive, unchanged, or another side.
    for (const auto& [side, x] :
         std::vector<std::pair<int32_t, double>>{{2, 13.0}, {2, 1.5}, {1, 2.5}, {2, 2.5}, {3, 0.0}}) {
        SCOPED_TRACE(x);
        CHistogram histogram({0, 3, 10});
        (void)histogram.mEngine.GetBinWidth();
        CTrace trace(histogram.mEngine, {"Aech"});
        int32_t bin = 2;
        histogram.mEngine.DragBinEdge(bin, side, x);
        // A refused drag leaves the index, the width and the listeners as they were, so a caller
        // can go on with the same index.
        EXPECT_EQ(bin, 2);
        EXPECT_DOUBLE_EQ(histogram.mEngine.GetBinWidthValue().GetValue(), 1.0);
        EXPECT_TRUE(trace.mCodes.empty());
    }
    // All values equal: the range is 0, so a wide bin is accepted.
    CHistogram equal({4, 4});
    int32_t bin = 4;
    equal.mEngine.DragBinEdge(bin, 2, 40.0);
    EXPECT_GT(equal.mEngine.GetBinWidthValue().GetValue(), 30.0);
}

TEST(FreqDistEngine, ADragInManyStepsKeepsMovingTheSameEdge) {
    // Each step gets back the index of the dragged bin, under the bins as the next count realigns them.
    struct SCase {
        std::vector<double> mValues;
        int32_t mBin;
        int32_t mSide;
        std::vector<double> mSteps;
        double mKeptEdge;
        bool mQueryBetween;
    };
    // The index changes as the width grows. For the sevens, dragging 7.5 to 7.6 makes the width
    // 1.1, and six such bins below 6.5 reach -0.1, so bin 7 becomes bin 6. In the last case x =
    // -20 leaves no bin below the dragged one, while x = -19 needs one again for the value -20.
    const SCase cases[] = {
        // All values equal: the bins are counted over the widened range 0 to 14.
        {{7, 7, 7, 7, 7, 7}, 7, 2, {7.6, 7.7, 7.8, 7.9}, 6.5, true},
        {{7, 7, 7, 7, 7, 7}, 7, 2, {7.6, 7.7, 7.8, 7.9}, 6.5, false},
        {{7, 7, 7, 7, 7, 7}, 7, 1, {6.3, 6.1, 5.0}, 7.5, true},
        // The dragged bin starts at the lowest value, where the next count puts the first bin.
        {{0, 3, 10}, 2, 2, {3.0, 3.4, 3.9}, 1.5, true},
        {{-20, -3, 30}, 3, 1, {-20.0, -21.0, -19.0}, -2.5, true},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(::testing::PrintToString(test.mValues) + " side " + std::to_string(test.mSide) +
                     (test.mQueryBetween ? "" : ", no query between the steps"));
        CHistogram histogram(test.mValues);
        // Side 1 is the lower edge and side 2 the upper, so the kept edge is the opposite one.
        const int32_t kept = test.mSide == 1 ? 2 : 1;
        ASSERT_DOUBLE_EQ(histogram.mEngine.GetBinEdge(0, test.mBin, kept), test.mKeptEdge);
        int32_t bin = test.mBin;
        for (const double x : test.mSteps) {
            SCOPED_TRACE(x);
            // The index goes in and comes out by reference. Passing test.mBin at each step would
            // move an edge of some other bin once the bins had been renumbered.
            histogram.mEngine.DragBinEdge(bin, test.mSide, x);
            // Without a query the next drag starts from bins that no count has realigned in
            // between. The index and both edges must still come out right, which is checked after
            // the last step.
            if (!test.mQueryBetween)
                continue;
            EXPECT_NEAR(histogram.mEngine.GetBinEdge(0, bin, kept), test.mKeptEdge, 1e-9);
            EXPECT_NEAR(histogram.mEngine.GetBinEdge(0, bin, test.mSide), x, 1e-9);
        }
        EXPECT_NEAR(histogram.mEngine.GetBinEdge(0, bin, kept), test.mKeptEdge, 1e-9);
        EXPECT_NEAR(histogram.mEngine.GetBinEdge(0, bin, test.mSide), test.mSteps.back(), 1e-9);
        // The values are listed in ascending order, so an equal first and last mean all are equal.
        // The dragged bin then has to hold every one of them.
        if (test.mValues.front() == test.mValues.back()) {
            EXPECT_EQ(histogram.mEngine.GetCountInBin(0, bin), static_cast<double>(test.mValues.size()));
        }
    }
}

TEST(FreqDistEngine, ShiftingTheBinsKeepsTheWidth) {
    CHistogram histogram({0, 3, 10});
    (void)histogram.mEngine.GetBinWidth();
    CTrace trace(histogram.mEngine, {"Aech"});
    histogram.mEngine.ShiftBins(0.25);
    // The start moves from -0.5 to -0.25. Eleven bins of width 1 now reach 10.75, which covers the
    // highest value, 10, so the twelfth goes.
    EXPECT_DOUBLE_EQ(histogram.mEngine.GetBinStart(), -0.25);
    EXPECT_DOUBLE_EQ(histogram.mEngine.GetBinWidth(), 1.0);
    EXPECT_EQ(histogram.mEngine.GetBinCount(), 11);
    EXPECT_FALSE(trace.mCodes.empty());
    EXPECT_EQ(histogram.Bins(), (std::vector<int>{0, 3, 10}));
}

TEST(FreqDistEngine, ScaledCountsAndBinVisits) {
    CHistogram histogram({0.1, 0.2, 0.3, 1.1, 1.2, 1.3, 1.4, 2.1, 2.2, 2.3, 2.4, 2.6});
    histogram.mEngine.SetBinWidth(0.5);
    histogram.mEngine.SetBinStart(0.0);
    EXPECT_EQ(histogram.mEngine.GetCountInBin(0, 0), 3.0);
    CTrace trace(histogram.mEngine, {"HSsc"});
    histogram.mEngine.SetScaleKind(zo_CFreqDistAnalysisEngine::kDensity);
    // The second argument is a count, not a bin index. Density divides it by the 12 cases and by
    // the width: 3 / 12 / 0.5 = 0.5. Relative frequency leaves out the width and gives 0.25.
    EXPECT_DOUBLE_EQ(histogram.mEngine.GetScaledCount(0, 3), 0.5);
    histogram.mEngine.SetScaleKind(zo_CFreqDistAnalysisEngine::kRelativeFrequency);
    histogram.mEngine.SetScaleKind(zo_CFreqDistAnalysisEngine::kRelativeFrequency);
    EXPECT_DOUBLE_EQ(histogram.mEngine.GetScaledCount(0, 3), 0.25);
    // Three calls send two codes, because setting the scale kind already in use is silent.
    EXPECT_EQ(trace.Joined(), "HSsc HSsc");

    zan_CRunSet selection;
    // Both ends belong to the range: cases 0 and 1 are selected, and both lie in bin 0.
    selection.AddRange(0, 1);
    histogram.mData->SetSelection(selection);
    CBinVisits visits;
    histogram.mEngine.DoToEachBin(visits);
    // Visits get scaled numbers: 3 of 12 cases are 0.25 and the 2 selected ones 0.166667. The
    // prefix ends inside the second visit, which also checks the separator.
    EXPECT_EQ(visits.mText.substr(0, 28), "0/0:0..0.5=0.25(0.166667) 0/");
    EXPECT_EQ(visits.mCount, histogram.mEngine.GetBinCount());

    // Neither 7 is a possible result, so both the found position and the -1 pair below must have
    // been written by FindBin.
    int32_t cell = 7;
    int32_t bin = 7;
    CFromEdge from(1.0);
    EXPECT_TRUE(histogram.mEngine.FindBin(cell, bin, from));
    EXPECT_EQ(cell, 0);
    EXPECT_EQ(bin, 2);
    CFromEdge never(1e9);
    EXPECT_FALSE(histogram.mEngine.FindBin(cell, bin, never));
    EXPECT_EQ(cell, -1);
    EXPECT_EQ(bin, -1);

    double low = 0;
    double high = 0;
    bool whole = false;
    histogram.mEngine.GetRange(0, low, high, whole);
    EXPECT_DOUBLE_EQ(low, 0.0);
    // Role 0 is the bin axis: 7 bins of 0.5 from 0. The last one is empty, since 2.6 lies in bin
    // 5.
    EXPECT_DOUBLE_EQ(high, 3.5);
    EXPECT_FALSE(whole);
    histogram.mEngine.GetRange(1, low, high, whole);
    // Role 1 is the count axis. It ends at the fullest bin's plain count of 4 although the scale
    // is relative frequency, and the flag marks it as whole numbers.
    EXPECT_DOUBLE_EQ(high, 4.0);
    EXPECT_TRUE(whole);
}

TEST(FreqDistEngine, BinCountLimits) {
    CHistogram histogram({0, 3, 10});
    EXPECT_EQ(histogram.mEngine.GetBinCount(), 12);
    CTrace trace(histogram.mEngine, {"NBch"});
    // A count of 0 is refused and 12 is already in use, so neither call sends a code.
    histogram.mEngine.SetBinCount(0);
    histogram.mEngine.SetBinCount(12);
    EXPECT_TRUE(trace.mCodes.empty());
    histogram.mEngine.SetBinCount(30);
    EXPECT_EQ(trace.Joined(), "NBch");
    EXPECT_EQ(histogram.mEngine.GetBinCount(), 30);
    histogram.mEngine.SetBinCount(1001);
    // Over the limit of 1000 the engine goes back to the default bins, start included, instead of
    // keeping the 30 set before.
    EXPECT_EQ(histogram.mEngine.GetBinCount(), 12);
    EXPECT_DOUBLE_EQ(histogram.mEngine.GetBinStart(), -0.5);
    // A width far too small for the data still makes at most 1000 bins.
    histogram.mEngine.SetBinWidth(1e-6);
    // Over a range of 10 this width would take ten million bins. Three entries show that each
    // value still found a bin.
    EXPECT_EQ(histogram.Bins().size(), 3u);
    EXPECT_LE(histogram.mEngine.GetBinCount(), 1000);
}

TEST(FreqDistEngine, EveryValueLandsInTheBinBelowIt) {
    // On the exact span the highest value lies on the last upper edge: it gets a bin of its own.
    CHistogram exact({0, 4, 10});
    exact.mEngine.SetBinStart(0.0);
    // Ten bins from 0 end at 10, and a bin does not include its upper edge. The value 10 would be
    // lost without the eleventh bin.
    exact.mEngine.SetBinCount(10);
    EXPECT_EQ(exact.Bins(), (std::vector<int>{0, 4, 10}));
    EXPECT_EQ(exact.mEngine.GetBinCount(), 11);
    // An index past the last bin, a cell that does not exist and a negative bin count as 0, so
    // callers need no range check of their own.
    EXPECT_EQ(exact.mEngine.GetCountInBin(0, 11), 0.0);
    EXPECT_EQ(exact.mEngine.GetCountInBin(3, 0), 0.0);
    EXPECT_EQ(exact.mEngine.GetCountInBin(0, -1), 0.0);

    // A value half a bin below an unaligned start is in no bin, not in bin 0.
    CHistogram below({0, 3, 10});
    // (0 - 0.5) / 1 is -0.5, which must be rounded down to -1: cutting off the fraction would give
    // bin 0. The block makes no count query, since that could realign the bins and move the start
    // away from 0.5.
    below.mEngine.SetBinStart(0.5);
    below.mEngine.SelectBin(0, 0);
    EXPECT_EQ(below.Selected(), "000");
    below.mEngine.SelectBin(0, 2);
    EXPECT_EQ(below.Selected(), "010");
    // Bin 9 spans 9.5 to 10.5 and holds the value 10. Toggling it adds case 2 and leaves case 1
    // selected.
    below.mEngine.ToggleBinSelection(0, 9);
    EXPECT_EQ(below.Selected(), "011");
    below.mEngine.DeselectBin(0, 2);
    EXPECT_EQ(below.Selected(), "001");
}

TEST(FreqDistEngine, CellsShareTheBins) {
    CHistogram histogram({1, 2, 3, 4, 5, 6, 7, 8, 9, std::nan("")},
                         {"a", "b", "a", "b", "a", "b", "b", "a", "b", "b"});
    const std::vector<int> a = histogram.Counts(0);
    const std::vector<int> b = histogram.Counts(1);
    // The bins come from the values of both cells together, so the lists have one length and index
    // i is the same interval in each.
    ASSERT_EQ(a.size(), b.size());
    int sumA = 0;
    int sumB = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sumA += a[i];
        sumB += b[i];
    }
    EXPECT_EQ(sumA, 4);
    // Cell b has six cases, but the NaN goes into no bin.
    EXPECT_EQ(sumB, 5);
    histogram.mEngine.SetScaleKind(zo_CFreqDistAnalysisEngine::kRelativeFrequency);
    // The divisor is all six cases of cell b, the one with the NaN included: 3 / 6 = 0.5. Its five
    // counted values would give 0.6.
    EXPECT_DOUBLE_EQ(histogram.mEngine.GetScaledCount(1, 3), 0.5);
}

TEST(FreqDistEngine, ACountFromPackedNumbersEqualsOneFromValuesOfEveryKind) {
    // The same numbers, missing value and infinity, once in a column of packed numbers and once in a
    // column that held a text for a while; the cells split them the same way.
    const std::vector<double> values = {
        1, 2.5, 3, 4, std::nan(""), 6, 7.5, 8, 9, 2, std::numeric_limits<double>::infinity()};
    const std::vector<std::string> groups = {"a", "b", "a", "b", "a", "b", "b", "a", "b", "b", "a"};
    CHistogram packed(values, groups);
    CHistogram mixed(values, groups);
    // The text turns the column into one of mixed kinds. Putting 4 back restores the numbers but,
    // as said above, not the packing, so the two engines count the same data by different routes.
    mixed.mData->SetCaseValue(3, mixed.mX, Text("t"));
    mixed.mData->SetCaseValue(3, mixed.mX, Num(4));
    mixed.mEngine.ComputeBins();
    packed.mEngine.ComputeBins();
    for (int32_t cell : {0, 1}) {
        EXPECT_EQ(packed.Counts(cell), mixed.Counts(cell)) << cell;
        int finite = 0;
        for (int count : packed.Counts(cell))
            finite += count;
        // Cell a has five cases, of which the NaN and the infinity are not counted. All six of
        // cell b are finite.
        EXPECT_EQ(finite, cell == 0 ? 3 : 6) << cell;
    }
}

TEST(FreqDistEngine, FollowsTheDataAndItsNumberFields) {
    CHistogram histogram({0, 1, 1, 2, 6});
    EXPECT_EQ(histogram.Bins(), (std::vector<int>{0, 1, 1, 2, 6}));
    histogram.mData->SetCaseValue(4, histogram.mX, Num(3));
    // No ComputeBins call is needed after an edit: the next query counts the new value.
    EXPECT_EQ(histogram.Bins(), (std::vector<int>{0, 1, 1, 2, 3}));

    // A width typed into the control text is stored through the notifying setter.
    CTrace trace(histogram.mEngine, {"Aech"});
    histogram.mEngine.GetBinWidthValue().SetValue(2.0);
    EXPECT_EQ(trace.Joined(), "Aech");
    // The start stays at -0.5, so the first bin now runs to 1.5 and takes 0, 1 and 1, and the
    // second takes 2 and 3.
    EXPECT_EQ(histogram.Bins(), (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_DOUBLE_EQ(histogram.mEngine.GetBinStart(), -0.5);

    // A width too narrow for the data (over 1000 bins) gives the default bins at once, and the fields
    // showing the width and the start hear the values in use.
    for (const double narrow : {0.001, 1e-300}) {
        CHistogram fresh({0.5, 1.25, 2, 3.75});
        // Twins over the same data: the first is left alone and supplies the defaults that the
        // second has to fall back to.
        CHistogram typed({0.5, 1.25, 2, 3.75});
        const double defaultWidth = fresh.mEngine.GetBinWidth();
        const double defaultStart = fresh.mEngine.GetBinStart();
        (void)typed.Bins();
        std::vector<double> widthsHeard;
        std::vector<double> startsHeard;
        CTrace width(typed.mEngine.GetBinWidthValue(), {"NVvc"});
        // The hook reads the field while the code is being sent, as a control showing it would,
        // and so catches a value that is replaced only afterwards.
        width.mHook = [&](uint32_t) { widthsHeard.push_back(typed.mEngine.GetBinWidthValue().GetValue()); };
        CTrace start(typed.mEngine.GetBinStartValue(), {"NVvc"});
        start.mHook = [&](uint32_t) { startsHeard.push_back(typed.mEngine.GetBinStartValue().GetValue()); };
        typed.mEngine.GetBinWidthValue().SetValue(narrow);
        ASSERT_FALSE(widthsHeard.empty()) << narrow;
        ASSERT_FALSE(startsHeard.empty()) << narrow;
        // Only the last value heard counts, since the typed one may be announced before the
        // default replaces it.
        EXPECT_EQ(widthsHeard.back(), defaultWidth) << narrow;
        EXPECT_EQ(startsHeard.back(), defaultStart) << narrow;
        EXPECT_EQ(typed.Bins(), fresh.Bins()) << narrow;
    }
    // A typed width or start that the data realigns: the fields hear the start the bins use.
    {
        CHistogram realigned({52, 60, 75});
        (void)realigned.Bins();
        realigned.mEngine.GetBinWidthValue().SetValue(20.0);
        realigned.mEngine.GetBinStartValue().SetValue(50.0);
        // With a width of 20 the first bin runs from 50 to 70 and holds 52, so the typed start
        // needs no realigning.
        EXPECT_EQ(realigned.mEngine.GetBinStart(), 50.0);
        std::vector<double> startsHeard;
        CTrace start(realigned.mEngine.GetBinStartValue(), {"NVvc"});
        start.mHook = [&](uint32_t) {
            startsHeard.push_back(realigned.mEngine.GetBinStartValue().GetValue());
        };
        CTrace engine(realigned.mEngine, {"Aech"});
        realigned.mEngine.GetBinWidthValue().SetValue(1.0);
        // With a width of 1 the bins at 50 and 51 would be empty, so the start moves to 52. It is
        // heard once and no other start comes before it.
        EXPECT_EQ(startsHeard, (std::vector<double>{52.0}));
        EXPECT_EQ(engine.Joined(), "Aech");
        EXPECT_EQ(realigned.mEngine.GetBinEdge(0, 0, 1), 52.0);
        startsHeard.clear();
        realigned.mEngine.GetBinStartValue().SetValue(100.0);
        ASSERT_FALSE(startsHeard.empty());
        // A start of 100 lies above all the data. The bins go back down to the lowest value, and
        // the field must not go on showing 100.
        EXPECT_EQ(startsHeard.back(), 52.0);
        EXPECT_EQ(realigned.mEngine.GetBinEdge(0, 0, 1), 52.0);
    }

    // A narrow width the data can take is kept.
    CHistogram fine({0.5, 1.25, 2, 3.75});
    // About 325 bins cover the range of 3.25, well within the limit of 1000.
    fine.mEngine.GetBinWidthValue().SetValue(0.01);
    EXPECT_EQ(fine.Bins().size(), 4u);
    EXPECT_EQ(fine.mEngine.GetBinWidthValue().GetValue(), 0.01);

    // No cases: nothing to visit, and role 1 spans nothing.
    CHistogram empty({});
    CBinVisits visits;
    empty.mEngine.DoToEachBin(visits);
    EXPECT_EQ(visits.mCount, 0);
    // Starting from 5 shows that the zeros below are written by the call.
    double low = 5;
    double high = 5;
    bool whole = false;
    empty.mEngine.GetRange(1, low, high, whole);
    EXPECT_EQ(low, 0.0);
    EXPECT_EQ(high, 0.0);
}

TEST(FreqDistEngine, ARecordReadBackIntoItsOwnEngineKeepsItsBins) {
    // As undo reads a graph's engines back: the bins it holds are already those of the record.
    CHistogram histogram({0.25, 1.5, 6.25});
    const std::vector<int> bins = histogram.Bins();
    const int32_t count = histogram.mEngine.GetBinCount();
    const Bytes record = CaptureBytes([&](zan_CWriteStream& s) { histogram.mEngine.Write(s); });
    EXPECT_EQ(ReadBytes(record, [&](zan_CReadStream& s) { histogram.mEngine.Read(s); }), 0);
    EXPECT_EQ(histogram.mEngine.GetBinCount(), count);
    EXPECT_EQ(histogram.Bins(), bins);
    // Comparing whole records also covers what the engine stores besides its bins.
    EXPECT_EQ(CaptureBytes([&](zan_CWriteStream& s) { histogram.mEngine.Write(s); }), record);
}

TEST(FreqDistEngine, LevelRoundTripsAndRefusesBinsItCannotCountWith) {
    CHistogram histogram({0.25, 1.5, 6.25});
    (void)histogram.Bins();
    histogram.mEngine.SetScaleKind(zo_CFreqDistAnalysisEngine::kDensity);
    const Bytes record = CaptureBytes([&](zan_CWriteStream& s) { histogram.mEngine.Write(s); });
    // The last level: start 0.0, width 0.5, 14 bins, density.
    const Bytes level = {0, 0, 0, 0, 0, 0, 0, 0, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 1};
    ASSERT_GE(record.size(), level.size());
    // The level takes 21 bytes: two big-endian doubles of 8 bytes, a bin count of 4 and a scale
    // kind of 1. 0x3FE0 followed by zeros is 0.5.
    EXPECT_EQ(Bytes(record.end() - 21, record.end()), level);
    EXPECT_EQ(static_cast<int32_t>(record.size()), histogram.mEngine.GetStreamedSize());

    // This engine has no data source, so the values checked can come only from the record.
    zo_CFreqDistAnalysisEngine read(0);
    EXPECT_EQ(ReadBytes(record, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    EXPECT_DOUBLE_EQ(read.GetBinStart(), 0.0);
    EXPECT_DOUBLE_EQ(read.GetBinWidth(), 0.5);
    EXPECT_EQ(read.GetBinCount(), 14);
    EXPECT_EQ(read.GetScaleKind(), 1);

    struct SDamage {
        size_t mAt;
        Bytes mBytes;
    };
    const SDamage damages[] = {
        {13, {0, 0, 0, 0}},                  // 0 bins
        {13, {0, 0, 0x03, 0xE9}},            // 1001 bins
        {0, {0x7F, 0xF8, 0, 0, 0, 0, 0, 0}}, // a NaN start
        {8, {0, 0, 0, 0, 0, 0, 0, 0}},       // width 0
        {8, {0xBF, 0xF0, 0, 0, 0, 0, 0, 0}}, // width -1
        {8, {0x7F, 0xF0, 0, 0, 0, 0, 0, 0}}, // an infinite width
    };
    for (const SDamage& damage : damages) {
        SCOPED_TRACE(damage.mAt);
        Bytes damaged = record;
        // mAt counts from the first byte of the level, so 0 is where the start begins and 8 where
        // the width begins. What comes before the level stays intact.
        std::copy(damage.mBytes.begin(), damage.mBytes.end(),
                  damaged.end() - 21 + static_cast<long>(damage.mAt));
        CHistogram other({0.25, 1.5, 6.25});
        // Three bins could not give the index 12 expected below, so the bins checked cannot be
        // left over from before the read.
        other.mEngine.SetBinCount(3);
        EXPECT_EQ(ReadBytes(damaged, [&](zan_CReadStream& s) { other.mEngine.Read(s); }), 0);
        EXPECT_EQ(other.Bins(), (std::vector<int>{0, 3, 12}));
        EXPECT_DOUBLE_EQ(other.mEngine.GetBinWidth(), 0.5);
    }
}
