// The percent engine: percentiles, adjacent values, normal scores, range selection and cells.
#include "AnalysisTestSupport.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CPercentAnalysisEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace analysis_test;

namespace {

/** A percent engine over x, split by g when given. */
class CPercentSetup {
public:
    // x takes position 0 and is numeric, g takes position 1 and is categorical. Without groups
    // only x is passed on and mCells gets a source but no category attribute; the tests then find
    // the values in cell 0.
    explicit CPercentSetup(const std::vector<double>& iValues, const std::vector<std::string>& iGroups = {})
        : mData(static_cast<int32_t>(iValues.size())) {
        mX = mData.AddNumbers("x", iValues);
        std::vector<zo_CAttributeReference> references = {mX};
        std::vector<bool> categorical = {false, true};
        mCells.SetSource(mData.Get());
        if (!iGroups.empty()) {
            mGroup = mData.AddTexts("g", iGroups);
            references.push_back(mGroup);
            mCells.SetCategoryAttribute(mGroup);
        }
        mEngine.SetSource(mData.Get());
        mEngine.SetAttributes(references, categorical);
        mEngine.SetCategoryEngine(1, &mCells);
    }

    std::string Selected() {
        std::string text;
        for (int32_t c = 0; c < mData->GetCaseCount(); ++c)
            text += mData->IsCaseSelected(c) ? '1' : '0';
        return text;
    }

    // Members are destroyed in reverse order, so mEngine goes before mCells, to which it was given
    // a pointer, and mData, the source of both, goes last.
    CTestCollection mData;
    zo_CAttributeReference mX;
    zo_CAttributeReference mGroup;
    zo_CNominalAnalysisEngine mCells{0};
    zo_CPercentAnalysisEngine mEngine{0};
};

/** Collects (value, position) pairs. */
class CPoints : public zo_UAnalysis::CDoToEachPairedValueFunc {
public:
    void operator()(double iValue, double iPosition, int32_t /*iCell*/, int32_t /*iLegend*/,
                    int32_t /*iCase*/, bool /*iSelected*/) override {
        mValues.push_back(iValue);
        mPositions.push_back(iPosition);
    }
    std::vector<double> mValues;
    std::vector<double> mPositions;
};

} // namespace

TEST(PercentEngine, Percentiles) {
    struct SCase {
        std::vector<double> mValues;
        double mProportion;
        double mPercentile;
    };
    // The expected values follow n times p over the sorted values. A whole product averages that
    // value and the next: 4 * 0.25 = 1 gives (1 + 2) / 2 = 1.5. A fraction rounds up to the next
    // position: 7 * 0.25 = 1.75 gives the second value, 2. Proportions 0 and 1 give the smallest
    // and the largest value.
    const SCase cases[] = {
        {{4, 1, 3, 2}, 0.5, 2.5},
        {{4, 1, 3, 2}, 0.25, 1.5},
        {{4, 1, 3, 2}, 0.75, 3.5},
        {{4, 1, 3, 2}, 0.0, 1.0},
        {{4, 1, 3, 2}, 1.0, 4.0},
        {{1, 2, 3, 4, 5, 6, 7}, 0.25, 2.0},
        {{7, 6, 5, 4, 3, 2, 1}, 0.5, 4.0},
        {{1, 2, 3, 4, 5, 6, 7}, 0.75, 6.0},
        {{5}, 0.1, 5.0},
        {{1, 2, 3, 4, 5, 6, 7, 8}, 0.25, 2.5},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.mProportion);
        CPercentSetup setup(test.mValues);
        EXPECT_EQ(setup.mEngine.GetPercentile(0, test.mProportion), test.mPercentile);
    }
    CPercentSetup setup({1, 2});
    EXPECT_TRUE(std::isnan(setup.mEngine.GetPercentile(0, std::nan(""))));
    EXPECT_TRUE(std::isnan(setup.mEngine.GetPercentile(1, 0.5))) << "no second cell";
}

TEST(PercentEngine, CellSumsAndOneValue) {
    // The sum is 40 over 8 values, so the mean is 5. The squared deviations 9, 1, 1, 1, 0, 0, 4
    // and 16 add up to 32 and are divided by n - 1 = 7.
    CPercentSetup setup({2, 4, 4, 4, 5, 5, 7, 9});
    const zo_CPercentAnalysisEngine::CCell* cell = setup.mEngine.GetCell(0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->mMean, 5.0);
    EXPECT_DOUBLE_EQ(cell->mStdDev, std::sqrt(32.0 / 7.0));

    // With one value n - 1 is 0 and the deviation is NaN, yet the value still has a percentile
    // position: 100 * (0 + 0.5) / 1 = 50.
    CPercentSetup one({5});
    EXPECT_TRUE(std::isnan(one.mEngine.GetCell(0)->mStdDev));
    CPoints points;
    one.mEngine.DoToEachPercentilePoint(points);
    EXPECT_EQ(points.mPositions, (std::vector<double>{50.0}));
}

TEST(PercentEngine, AdjacentValuesAndAnEmptyCell) {
    // Sorted, the cell holds 1, 3, 5 and 7. The upper adjacent value is the largest one not above
    // the limit, so 6 gives 5 and 5 gives itself; the lower one mirrors this. A limit with no
    // value on its side gives NaN.
    CPercentSetup setup({3, 1, 7, 5});
    EXPECT_EQ(setup.mEngine.GetUpperAdjacentValue(0, 6), 5.0);
    EXPECT_EQ(setup.mEngine.GetUpperAdjacentValue(0, 5), 5.0);
    EXPECT_TRUE(std::isnan(setup.mEngine.GetUpperAdjacentValue(0, 0.5)));
    EXPECT_EQ(setup.mEngine.GetLowerAdjacentValue(0, 2), 3.0);
    EXPECT_EQ(setup.mEngine.GetLowerAdjacentValue(0, 3), 3.0);
    EXPECT_TRUE(std::isnan(setup.mEngine.GetLowerAdjacentValue(0, 8)));

    // NaN values do not enter the cell, which stays empty. low and high start at 0, so a NaN in
    // them proves that the call wrote to both.
    CPercentSetup empty({std::nan(""), std::nan("")});
    double low = 0;
    double high = 0;
    empty.mEngine.GetNormalScoreRange(0, low, high);
    EXPECT_TRUE(std::isnan(low) && std::isnan(high));
    EXPECT_TRUE(std::isnan(empty.mEngine.GetPercentile(0, 0.5)));
    EXPECT_TRUE(std::isnan(empty.mEngine.GetUpperAdjacentValue(0, 1)));
    CPoints points;
    empty.mEngine.DoToEachNormalScorePoint(points);
    EXPECT_TRUE(points.mValues.empty());
}

TEST(PercentEngine, NormalScoresAgreeWithReferenceValues) {
    // The standard normal quantiles at 1/8, 3/8, 5/8 and 7/8 (mpmath, 30 digits).
    const double expected[] = {-1.1503493803760081783, -0.31863936396437516302, 0.31863936396437516302,
                               1.1503493803760081783};
    // The points come in ascending order of value, not in case order. Point i of n sits at the
    // normal quantile of (i + 0.5) / n, which for n = 4 gives the eighths above.
    CPercentSetup setup({8, -1, 3, 2});
    CPoints points;
    setup.mEngine.DoToEachNormalScorePoint(points);
    ASSERT_EQ(points.mPositions.size(), 4u);
    EXPECT_EQ(points.mValues, (std::vector<double>{-1, 2, 3, 8}));
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(points.mPositions[i], expected[i], 1e-12);
    double low = 0;
    double high = 0;
    setup.mEngine.GetNormalScoreRange(0, low, high);
    EXPECT_NEAR(low, expected[0], 1e-12);
    EXPECT_NEAR(high, expected[3], 1e-12);

    CPoints percentiles;
    setup.mEngine.DoToEachPercentilePoint(percentiles);
    EXPECT_EQ(percentiles.mPositions, (std::vector<double>{12.5, 37.5, 62.5, 87.5}));
}

TEST(PercentEngine, SelectingAndTogglingARange) {
    CPercentSetup setup({1, 2, 3, 4, 5, 6});
    setup.mData->SetCasesSelected(1, true, 2);
    setup.mData->SetCasesSelected(5, true, 1);
    EXPECT_TRUE(setup.mEngine.HasSelectedValueInRange(0, 2, 3));
    EXPECT_FALSE(setup.mEngine.HasSelectedValueInRange(0, 4, 5));
    // 1..5 holds three unselected and two selected cases.
    setup.mEngine.SelectValueRange(0, 1, 5);
    // Cases 0, 3 and 4 were unselected inside the range and end up selected, while 1 and 2 lose
    // their selection. Case 5 loses it too, since its value 6 lies outside the range.
    EXPECT_EQ(setup.Selected(), "100110");

    CPercentSetup toggle({1, 2, 3});
    toggle.mData->SetCasesSelected(0, true, 2);
    toggle.mEngine.ToggleValueRange(0, 1, 3);
    EXPECT_EQ(toggle.Selected(), "101");
}

TEST(PercentEngine, CellsFollowTheCategories) {
    CPercentSetup setup({5, 1, 4, 2, 3}, {"b", "a", "b", "a", "b"});
    // Cells follow the order of the names, not of first appearance: case 0 has "b", yet cell 0 is
    // "a" with 1 and 2, and cell 1 is "b" with 3, 4 and 5.
    EXPECT_EQ(setup.mEngine.GetCellCount(), 2);
    EXPECT_EQ(setup.mEngine.GetPercentile(0, 0.5), 1.5);
    EXPECT_EQ(setup.mEngine.GetPercentile(1, 0.5), 4.0);
    struct CIsNamed : zo_UNominal::CTestCategoryFunc {
        bool operator()(int32_t, const zan_CString& iName, int32_t, int32_t) override {
            return iName == zan_CString("b");
        }
    } named;
    EXPECT_EQ(setup.mEngine.FindCell(named), 1);
    struct CAbove : zo_UAnalysis::CTestEachValueFunc {
        bool operator()(double iValue, int32_t, int32_t, bool) override { return iValue > 3.5; }
    } above;
    // The result is a case index, or -1 when no value passes. In cell 1 the ascending walk meets 4
    // first, which is case 2. Outside 3.5 to 4.5 lie 3 and 5, of which 5, case 0, passes.
    EXPECT_EQ(setup.mEngine.TestEachValueInCell(1, above), 2);
    EXPECT_EQ(setup.mEngine.FindValueOutside(1, 3.5, 4.5, above), 0);
    EXPECT_EQ(setup.mEngine.TestEachValueInCell(0, above), -1);
}

TEST(PercentEngine, LargeCellsSortByValueThenCase) {
    std::mt19937 random(31);
    std::vector<double> values;
    for (int i = 0; i < 6000; ++i) {
        // About a third of the draws are zeros of either sign and a sixth are small integers, so
        // many values tie. 0.0 and -0.0 compare equal and must be ordered by case index alone.
        const int pick = std::uniform_int_distribution<int>(0, 5)(random);
        values.push_back(pick == 0   ? 0.0
                         : pick == 1 ? -0.0
                         : pick == 2 ? std::uniform_int_distribution<int>(-5, 5)(random)
                                     : std::uniform_real_distribution<double>(-1e6, 1e6)(random));
    }
    CPercentSetup setup(values);
    const zo_CPercentAnalysisEngine::CCell* cell = setup.mEngine.GetCell(0);
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->mValues.size(), values.size());
    for (size_t i = 1; i < cell->mValues.size(); ++i) {
        const zo_CPercentAnalysisEngine::CValue& a = cell->mValues[i - 1];
        const zo_CPercentAnalysisEngine::CValue& b = cell->mValues[i];
        ASSERT_TRUE(a.mValue < b.mValue || (a.mValue == b.mValue && a.mCaseIndex < b.mCaseIndex)) << i;
    }
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    // 6000 * 0.5 = 3000 is whole, so the median averages the 3000th and 3001st sorted values, at
    // indices 2999 and 3000.
    EXPECT_EQ(setup.mEngine.GetPercentile(0, 0.5), (sorted[2999] + sorted[3000]) * 0.5);
}
