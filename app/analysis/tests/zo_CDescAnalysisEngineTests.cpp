// The descriptive statistics engine: cell statistics, the two-cell t, the analysis of variance and its level.
#include "AnalysisTestSupport.h"

#include "app/analysis/zo_CDescAnalysisEngine.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace analysis_test;

namespace {

// The tolerance is relative: an expected 13.5 allows an error of 1.35e-11. An expected 0 allows
// none and a NaN fails, so results of that kind are checked with other macros.
void ExpectNear(double iActual, double iExpected) {
    EXPECT_NEAR(iActual, iExpected, std::abs(iExpected) * 1e-12) << iExpected;
}

/** A descriptive engine over x split into cells by g. */
class CDescSetup {
public:
    // Cases are numbered cell by cell: {{1, 2, 3}, {4, 5, 6}} puts cases 0 to 2 in group "a" and
    // cases 3 to 5 in group "b". The collection takes its case count when it is built, so Count
    // runs in the initializer list, before the columns are filled.
    explicit CDescSetup(const std::vector<std::vector<double>>& iCells) : mData(Count(iCells)) {
        std::vector<double> values;
        std::vector<std::string> groups;
        for (size_t c = 0; c < iCells.size(); ++c)
            for (double v : iCells[c]) {
                values.push_back(v);
                groups.push_back(std::string(1, static_cast<char>('a' + c)));
            }
        mX = mData.AddNumbers("x", values);
        mGroup = mData.AddTexts("g", groups);
        mCells.SetSource(mData.Get());
        mCells.SetCategoryAttribute(mGroup);
        mEngine.SetSource(mData.Get());
        mEngine.SetAttributes({mX, mGroup}, {false, true});
        // The 1 is the position of mGroup in the attribute list above, the entry flagged true.
        mEngine.SetCategoryEngine(1, &mCells);
    }
    static int32_t Count(const std::vector<std::vector<double>>& iCells) {
        size_t n = 0;
        for (const auto& cell : iCells)
            n += cell.size();
        return static_cast<int32_t>(n);
    }

    CTestCollection mData;
    zo_CAttributeReference mX;
    zo_CAttributeReference mGroup;
    // Declared before mEngine and so destroyed after it, because the engine is given a pointer to
    // this object.
    zo_CNominalAnalysisEngine mCells{0};
    zo_CDescAnalysisEngine mEngine{0};
};

} // namespace

TEST(DescEngine, TwoCellsAndTheirComparison) {
    // Reference values computed with mpmath at 40 digits.
    struct SCase {
        std::vector<std::vector<double>> mCells;
        // The second mean less the first, over the root of the summed variance / count of both
        // cells. In the second case that is (5 - 2.5) / sqrt(1.6667 / 4 + 13 / 3) = 1.147. The
        // degrees of freedom are 4 + 3 - 2 = 5.
        double mT;
        int32_t mDF;
        // The area of the t distribution below mT, not a two-tailed level. In the first case F is
        // t squared, 13.5, with p 0.0213, and 1 - 0.0213 / 2 gives the 0.9893 expected here.
        double mP;
        double mSSWithin;
        double mSSBetween;
        double mF;
        double mFP;
    };
    const SCase cases[] = {
        {{{1, 2, 3}, {4, 5, 6}},
         3.6742346141747671473,
         4,
         0.98934417943562163708,
         4.0,
         13.5,
         13.5,
         0.021311641128756725847},
        {{{1, 2, 3, 4}, {2, 4, 9}, {5, 7}},
         1.1470786693528088295,
         5,
         0.84837124028940699461,
         33.0,
         19.888888888888888889,
         1.8080808080808080808,
         0.24291173154877373589},
        {{{3.5, 1.25, 8, 2}, {10, 4.5, 7, 6, 12}},
         2.069042735568141346,
         7,
         0.96133702418253837197,
         64.621875,
         39.433680555555555556,
         4.2715529979420883236,
         0.077585418167241262298},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.mT);
        CDescSetup setup(test.mCells);
        double mean0 = 0;
        double mean1 = 0;
        int32_t df = 0;
        double t = 0;
        double p = 0;
        setup.mEngine.CompareFirstTwoCells(mean0, mean1, df, t, p);
        EXPECT_EQ(df, test.mDF);
        ExpectNear(t, test.mT);
        ExpectNear(p, test.mP);
        const zo_CDescAnalysisEngine::CAnova anova = setup.mEngine.ComputeAnova();
        // A third cell counts here though the t above leaves it out: the second case has 3 cells
        // and 9 values, so 2 and 6 degrees of freedom.
        EXPECT_EQ(anova.mDFBetween, static_cast<int32_t>(test.mCells.size()) - 1);
        EXPECT_EQ(anova.mDFWithin, CDescSetup::Count(test.mCells) - static_cast<int32_t>(test.mCells.size()));
        ExpectNear(anova.mSSWithin, test.mSSWithin);
        ExpectNear(anova.mSSBetween, test.mSSBetween);
        ExpectNear(anova.mF, test.mF);
        ExpectNear(anova.mP, test.mFP);
    }
    CDescSetup setup({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(setup.mEngine.GetCellValueCount(1), 3);
    EXPECT_DOUBLE_EQ(setup.mEngine.GetCellMean(0), 2.0);
    EXPECT_DOUBLE_EQ(setup.mEngine.GetCellMean(1), 5.0);
    // The deviation divides by n - 1: the squares of 1, 2, 3 about their mean sum to 2, and 2 / 2
    // = 1.
    EXPECT_DOUBLE_EQ(setup.mEngine.GetCellSD(0), 1.0);
    EXPECT_DOUBLE_EQ(setup.mEngine.GetCellSE(1), 1.0 / std::sqrt(3.0));
}

TEST(DescEngine, StatisticsThatCannotBeFormed) {
    // One value per cell: no degrees of freedom within cells.
    CDescSetup single({{1}, {5}, {7}});
    zo_CDescAnalysisEngine::CAnova anova = single.mEngine.ComputeAnova();
    EXPECT_EQ(anova.mDFWithin, 0);
    EXPECT_TRUE(std::isnan(anova.mF));
    EXPECT_EQ(anova.mP, 0.0);
    double mean0 = 0;
    double mean1 = 0;
    // A start value other than 0 shows that the call really writes its 0, from 1 + 1 - 2.
    int32_t df = 7;
    double t = 0;
    double p = 0;
    single.mEngine.CompareFirstTwoCells(mean0, mean1, df, t, p);
    EXPECT_EQ(df, 0);
    EXPECT_TRUE(std::isnan(p));

    // Equal values within each cell, different means: F is infinite and p is 0.
    CDescSetup equal({{2, 2, 2}, {5, 5}});
    anova = equal.mEngine.ComputeAnova();
    EXPECT_EQ(anova.mSSWithin, 0.0);
    EXPECT_EQ(anova.mF, std::numeric_limits<double>::infinity());
    EXPECT_EQ(anova.mP, 0.0);

    // Equal values everywhere: F is 0 / 0, and p is 0 as for no F at all.
    CDescSetup flat({{3, 3}, {3, 3}});
    anova = flat.mEngine.ComputeAnova();
    EXPECT_TRUE(std::isnan(anova.mF));
    EXPECT_EQ(anova.mP, 0.0);

    // Without a cell engine the engine cannot analyse.
    CTestCollection data(2);
    const zo_CAttributeReference x = data.AddNumbers("x", {1, 2});
    zo_CDescAnalysisEngine lone(0);
    lone.SetSource(data.Get());
    lone.SetAttribute(x);
    // With no cells to count in, -1 tells "cannot analyse" apart from an empty cell.
    EXPECT_EQ(lone.GetCellValueCount(0), -1);
    EXPECT_TRUE(std::isnan(lone.GetCellMean(0)));
    // The outputs start at 9 to show that a call that cannot analyse leaves them untouched.
    double sum = 9;
    double squares = 9;
    lone.SumDeviationsFrom(0.0, sum, squares);
    EXPECT_EQ(sum, 9.0);
    EXPECT_EQ(squares, 9.0);
}

TEST(DescEngine, DeviationsFromTheMovableValue) {
    CDescSetup setup({{1, 2, 3}, {4, 5, 6}});
    // Case 6 gets a text and case 7 stays without a value. Neither may enter the sums, which run
    // over both cells together.
    setup.mData->AppendCases(2);
    setup.mData->SetCaseValue(6, setup.mX, Text("seven"));
    double sum = 0;
    double squares = 0;
    setup.mEngine.SumDeviationsFrom(3.5, sum, squares);
    // 3.5 is the mean of 1 to 6, so the deviations cancel. The tolerance is absolute because one
    // relative to 0 would allow no rounding.
    EXPECT_NEAR(sum, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(squares, 17.5);
    setup.mEngine.SumDeviationsFrom(0.0, sum, squares);
    EXPECT_DOUBLE_EQ(sum, 21.0);
    EXPECT_DOUBLE_EQ(squares, 91.0);
}

TEST(DescEngine, MovableValueNotifiesAndIsStored) {
    CDescSetup setup({{1, 2}, {3, 4}});
    CTrace trace(setup.mEngine, {"Aech"});
    setup.mEngine.SetParameters(2.5);
    setup.mEngine.SetParameters(2.5);
    // Setting the value it already has notifies again, unlike the bin count and scale kind setters
    // of the frequency distribution engine.
    EXPECT_EQ(trace.Joined(), "Aech Aech");
    const Bytes record = CaptureBytes([&](zan_CWriteStream& s) { setup.mEngine.Write(s); });
    // The movable value ends the record as a big-endian double: 0x4004000000000000 is 2.5.
    EXPECT_EQ(Bytes(record.end() - 8, record.end()), (Bytes{0x40, 0x04, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(static_cast<int32_t>(record.size()), setup.mEngine.GetStreamedSize());
    zo_CDescAnalysisEngine read(0);
    CTrace silent(read, {"Aech"});
    EXPECT_EQ(ReadBytes(record, [&](zan_CReadStream& s) { read.Read(s); }), 0);
    EXPECT_EQ(read.GetMovableValue(), 2.5);
    // Reading stores the value without sending the code that SetParameters sends.
    EXPECT_TRUE(silent.mCodes.empty());
}
