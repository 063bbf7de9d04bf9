// The plot, test and table engines kept through edits equal engines made afresh from their records.
#include "AnalysisTestSupport.h"

#include "app/analysis/zo_CBivariateAE.h"
#include "app/analysis/zo_CBreakdownAnalysisEngine.h"
#include "app/analysis/zo_CDescAnalysisEngine.h"
#include "app/analysis/zo_CDoToEachDistBinFunc.h"
#include "app/analysis/zo_CFreqDistAnalysisEngine.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CNtigramAnalysisEngine.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/formula/zo_CFormula.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

using namespace analysis_test;
using formula_test::Call;
using formula_test::Id;
using formula_test::N;
using formula_test::Node;

namespace {

// The %a form spells out the exact binary value, so two dumps agree only when their doubles agree
// to the last bit, and -0.0 differs from 0.0. A finite number carries "0x" in its text while a NaN
// does not, which the test's first checks rely on.
std::string Hex(double iValue) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", iValue);
    return text;
}

/** Every bin as "cell/bin lower..upper count(selected)". */
class CBinDump : public zo_CDoToEachDistBinFunc {
public:
    // Bins are added in the order the engine visits them, so a changed visiting order fails the
    // comparison as much as a changed count does.
    void operator()(int32_t iCell, int32_t iBin, double iLower, double iUpper, double iCount,
                    double iSelected) override {
        mText += std::to_string(iCell) + "/" + std::to_string(iBin) + " " + Hex(iLower) + ".." + Hex(iUpper) +
                 " " + Hex(iCount) + "(" + Hex(iSelected) + ") ";
    }
    // Grows over the whole visit and is not cleared, so each engine dumped needs a CBinDump of its
    // own.
    std::string mText;
};

/** The engines of a histogram and an Ntigram of x by g, a scatter plot of x and z, a descriptive plot of z
    by g and a summary table of g by h, all on one source. */
struct SEngines {
    // The category engines are plain members because the other engines are handed their addresses
    // in Attach. Being declared first, they are destroyed last, after the engines that point to
    // them.
    zo_CNominalAnalysisEngine mG{0};
    zo_CNominalAnalysisEngine mH{0};
    // Held by base pointer so that ReadFrom and Attach can treat the engines alike. Dump casts
    // each back with static_cast, so the type made here has to match the cast there.
    std::unique_ptr<zo_CAnalysisEngine> mHistogram = std::make_unique<zo_CFreqDistAnalysisEngine>(0);
    std::unique_ptr<zo_CAnalysisEngine> mNtigram = std::make_unique<zo_CNtigramAnalysisEngine>(0);
    std::unique_ptr<zo_CAnalysisEngine> mScatter = std::make_unique<zo_CBivariateAE>(0);
    std::unique_ptr<zo_CAnalysisEngine> mDesc = std::make_unique<zo_CDescAnalysisEngine>(0);
    std::unique_ptr<zo_CAnalysisEngine> mTable = std::make_unique<zo_CBreakdownAnalysisEngine>(0);

    /** Engines read from the records of others, with their bins, bin counts and formulas. */
    void ReadFrom(SEngines& iOther) {
        // Only the five plot and table engines go through records; mG and mH get their state from
        // the data in Attach. Call this before Attach, as ExpectEqualsFresh does, so that the
        // settings are in place when the source arrives.
        for (auto [mine, theirs] :
             {std::pair{&mHistogram, &iOther.mHistogram}, std::pair{&mNtigram, &iOther.mNtigram},
              std::pair{&mScatter, &iOther.mScatter}, std::pair{&mDesc, &iOther.mDesc},
              std::pair{&mTable, &iOther.mTable}}) {
            const Bytes record = CaptureBytes([&](zan_CWriteStream& s) { (*theirs)->Write(s); });
            (void)ReadBytes(record, [&](zan_CReadStream& s) { (*mine)->Read(s); });
        }
    }

    // A flag of true marks an attribute used as categories, and each such place is also given a
    // category engine by the same index. The category engines receive their source and attribute
    // first, so nothing is linked to an unprepared one.
    void Attach(zo_CCaseDataNode* iSource, const zo_CAttributeReference& iX, const zo_CAttributeReference& iZ,
                const zo_CAttributeReference& iG, const zo_CAttributeReference& iH) {
        mG.SetSource(iSource);
        mG.SetCategoryAttribute(iG);
        mH.SetSource(iSource);
        mH.SetCategoryAttribute(iH);
        for (zo_CAnalysisEngine* engine : {mHistogram.get(), mNtigram.get()}) {
            engine->SetSource(iSource);
            engine->SetAttributes({iX, iG}, {false, true});
            // Index 1 is the place of g in the attribute list above. The histogram, the Ntigram,
            // the descriptive plot and the table all share the one mG, so a change of g reaches
            // them through the same categories.
            engine->SetCategoryEngine(1, &mG);
        }
        mDesc->SetSource(iSource);
        mDesc->SetAttributes({iZ, iG}, {false, true});
        mDesc->SetCategoryEngine(1, &mG);
        mScatter->SetSource(iSource);
        mScatter->SetAttributes({iX, iZ}, {false, false});
        mTable->SetSource(iSource);
        mTable->SetAttributes({iG, iH}, {true, true});
        mTable->SetCategoryEngine(0, &mG);
        mTable->SetCategoryEngine(1, &mH);
    }

    // Each engine's results start on a line of their own with its name, so a failed comparison
    // shows which engine went astray. Both sides are asked the same questions in the same order.
    std::string Dump() {
        std::string text;
        auto& histogram = static_cast<zo_CFreqDistAnalysisEngine&>(*mHistogram);
        CBinDump bins;
        histogram.DoToEachBin(bins);
        text += "histogram " + Hex(histogram.GetBinStart()) + " " + Hex(histogram.GetBinWidth()) + " " +
                bins.mText;
        CBinDump bars;
        static_cast<zo_CNtigramAnalysisEngine&>(*mNtigram).DoToEachBin(bars);
        text += "\nntigram " + bars.mText;

        auto& scatter = static_cast<zo_CBivariateAE&>(*mScatter);
        double slope = 0;
        double intercept = 0;
        // The line comes back in slope and intercept, and the sum of squared residuals is then
        // taken about that same line.
        scatter.GetLeastSquaresLine(0, 1, slope, intercept);
        text += "\nscatter " + Hex(slope) + " " + Hex(intercept) + " ssr " +
                Hex(scatter.GetSumOfSquaredResiduals(0, 1, slope, intercept));
        std::vector<zo_CBivariateAE::CPair> points;
        // This call overwrites slope and intercept, so the residual range further down is measured
        // from the median-median line and not from the least squares line.
        scatter.GetMedianMedianLine(0, 1, slope, intercept, &points);
        text += " mm " + Hex(slope) + " " + Hex(intercept);
        for (const auto& [x, y] : points)
            text += " (" + Hex(x) + "," + Hex(y) + ")";
        double low = 0;
        double high = 0;
        scatter.GetMinAndMaxResiduals(slope, intercept, nullptr, low, high);
        text += " residuals " + Hex(low) + ".." + Hex(high);

        auto& desc = static_cast<zo_CDescAnalysisEngine&>(*mDesc);
        text += "\ndesc";
        // Each cell reads count:mean/SD, so "26:" at the start of this part means 26 values in the
        // first cell.
        for (int32_t c = 0; c < desc.GetCellCount(); ++c)
            text += " " + std::to_string(desc.GetCellValueCount(c)) + ":" + Hex(desc.GetCellMean(c)) + "/" +
                    Hex(desc.GetCellSD(c));
        const zo_CDescAnalysisEngine::CAnova anova = desc.ComputeAnova();
        text += " F " + Hex(anova.mF) + " p " + Hex(anova.mP);

        auto& table = static_cast<zo_CBreakdownAnalysisEngine&>(*mTable);
        text += "\ntable";
        for (int32_t r = 0; r < table.GetRowCount(); ++r)
            for (int32_t c = 0; c < table.GetColumnCount(); ++c) {
                text += " " + std::to_string(table.GetCellCaseCount(r, c)) + "/" +
                        std::to_string(table.GetSelectedCount(r, c)) + "[";
                // GetCellCase signals the end of a cell with -1. Listing the cases themselves
                // catches a cell that holds the right number of cases but the wrong ones, or the
                // right ones in another order.
                for (int32_t k = 0; table.GetCellCase(r, c, k) != -1; ++k)
                    text += std::to_string(table.GetCellCase(r, c, k)) + ",";
                text += "]";
                for (int16_t f = 0; f < table.CountFormulas(); ++f) {
                    zo_CAttributeValue value;
                    table.GetCellValue(value, f, r, c, 0);
                    text += " " + Hex(value.GetDouble());
                }
            }
        text += " chi " + Hex(table.GetChiSquare());
        return text;
    }
};

/** x, g and h with z = x - mean(x) or z = 2x + noise-free offset, seen through the filter x > 0. */
class IncrementalEnginesII : public ::testing::TestWithParam<bool> {
protected:
    IncrementalEnginesII() : mData(0) {}

    void SetUp() override {
        // The fixed seed makes runs repeat. Changing it, the number of draws or their order
        // changes the data, and with it the counts 26 and 12 that the test looks for at its start.
        std::mt19937 random(1219);
        mData->AppendCases(150);
        mX = mData.Add("x");
        mG = mData.Add("g");
        mH = mData.Add("h");
        for (int32_t c = 0; c < 150; ++c) {
            // Draws of -20 to 80 become -5.0 to 20.0 in quarter steps, which doubles hold exactly.
            // Roughly a fifth are zero or less and so start out hidden by the filter.
            mData->SetCaseValue(c, mX, Num(std::uniform_int_distribution<int>(-20, 80)(random) / 4.0));
            mData->SetCaseValue(c, mG, Text(kNames[std::uniform_int_distribution<int>(0, 2)(random)]));
            mData->SetCaseValue(c, mH, Text(kNames[std::uniform_int_distribution<int>(0, 1)(random)]));
        }
        // With the parameter true, z is x minus the mean of x, so an edit of one x can change z in
        // every case. With false, z is x * x + 1, for example 10 for x = 3, and an edit reaches
        // only the z of its own case.
        if (GetParam())
            mZ = mData.AddFormula("z", Node("plus", {Id("x"), Node("minus", {Call("mean", {Id("x")})})}));
        else
            mZ = mData.AddFormula("z", Node("plus", {Node("times", {Id("x"), Id("x")}), N(1)}));
        mFilter.SetSource(mData.Get());
        auto formula = std::make_unique<zo_CFormula>(new zo_CCaseDataNamespace(0, mData.Get()));
        // The comparison is strict, so a case with x of exactly 0 stays out.
        formula->SetText(zan_CString(Node("greaterthan", {Id("x"), N(0)})));
        mFilter.SetFilterFormula(std::move(formula));
        // The engines watch the filter and not the collection, so they must cope with cases that
        // enter or leave as x changes sign.
        mKept.Attach(&mFilter, mX, mZ, mG, mH);
        // The summary table's formulas: count() and mean(z) in every cell.
        auto& table = static_cast<zo_CBreakdownAnalysisEngine&>(*mKept.mTable);
        // Formulas are added to the kept table alone. Fresh tables get theirs out of the record in
        // ReadFrom, so the comparison also covers writing and reading them.
        zo_CFormula count;
        count.SetText(zan_CString(Call("count", {})));
        zo_CFormula mean;
        mean.SetText(zan_CString(Call("mean", {Id("z")})));
        table.AppendFormulaCopy(count);
        table.AppendFormulaCopy(mean);
    }

    // Lets go of the collection while every member still exists. Afterwards the members are
    // destroyed in reverse order, mKept before mFilter and mData last.
    void TearDown() override { mFilter.SetSource(nullptr); }

    void ExpectEqualsFresh(const std::string& iStep) {
        // The kept engines are dumped before the fresh ones exist, so the text shows what they
        // reached through the edits alone. The fresh engines take over bins and formulas from the
        // records but have to work out their figures from the data.
        const std::string kept = mKept.Dump();
        SEngines fresh;
        fresh.ReadFrom(mKept);
        fresh.Attach(&mFilter, mX, mZ, mG, mH);
        // ASSERT_EQ leaves only this helper, so after a mismatch the test still goes on to its
        // next step.
        ASSERT_EQ(kept, fresh.Dump()) << iStep;
    }

    static constexpr const char* kNames[] = {"a", "b", "c"};

    CTestCollection mData;
    zo_CAttributeReference mX;
    zo_CAttributeReference mZ;
    zo_CAttributeReference mG;
    zo_CAttributeReference mH;
    zo_CCaseDataFilter mFilter;
    SEngines mKept;
};

} // namespace

TEST_P(IncrementalEnginesII, EveryEditKeepsTheEnginesEqualToFreshOnes) {
    std::mt19937 random(33);
    ExpectEqualsFresh("start");
    // Every engine has results to compare: bins, bars, a line, cells and a table.
    const std::string start = mKept.Dump();
    // Two engines that both gave nothing would compare equal, so this makes sure there are real
    // results. "0x" directly after the name asks for a finite value without a minus sign.
    for (const char* part : {"histogram 0x", "ntigram 0/0", "mm 0x", "desc 26:", "table 12/"})
        EXPECT_NE(start.find(part), std::string::npos) << part << "\n" << start;
    auto& histogram = static_cast<zo_CFreqDistAnalysisEngine&>(*mKept.mHistogram);
    auto& ntigram = static_cast<zo_CNtigramAnalysisEngine&>(*mKept.mNtigram);
    for (int step = 0; step < 80; ++step) {
        // The range follows the current number of cases. At most 80 removals from 150 cases leave
        // 70, so it is never empty.
        const int32_t c = std::uniform_int_distribution<int32_t>(0, mData->GetCaseCount() - 1)(random);
        const int kind = std::uniform_int_distribution<int>(0, 9)(random);
        std::string what;
        if (kind <= 2) {
            // Kind 0 draws from -2.0 to 22.5, so a case may drop out of the filter or return to
            // it. Kinds 1 and 2 start at 0.25 and always pass the filter. Values above 20 go
            // beyond the range of the first data.
            mData->SetCaseValue(
                c, mX, Num(std::uniform_int_distribution<int>(kind == 0 ? -8 : 1, 90)(random) / 4.0));
            what = "x of " + std::to_string(c);
        } else if (kind == 3) {
            mData->SetCaseValue(c, mG, Text(kNames[std::uniform_int_distribution<int>(0, 2)(random)]));
            what = "g of " + std::to_string(c);
        } else if (kind == 4) {
            // The new state is the opposite of that of case c and is applied to a run from there,
            // so other cases of the run may already have it.
            mData->SetCasesSelected(c, !mData->IsCaseSelected(c), 3);
            what = "selection from " + std::to_string(c);
        } else if (kind == 5) {
            // The case is added first and filled by three separate edits, and the engines are
            // compared only after the last one.
            mData->AppendCases(1);
            const int32_t last = mData->GetCaseCount() - 1;
            mData->SetCaseValue(last, mX, Num(4.5));
            mData->SetCaseValue(last, mG, Text("b"));
            mData->SetCaseValue(last, mH, Text("a"));
            what = "a new case";
        } else if (kind == 6) {
            mData->RemoveCases(c, 1);
            what = "removing " + std::to_string(c);
        } else if (kind == 7) {
            int32_t bin = 1;
            // The target is 0.75 beyond where the edge is now, so repeated drags build on each
            // other.
            histogram.DragBinEdge(bin, 2, histogram.GetBinEdge(0, 1, 2) + 0.75);
            what = "a bin edge dragged";
        } else if (kind == 8) {
            // Gives widths from 0.5 to 4.0. Like the drag and the Ntigram change, this alters the
            // kept engine only and reaches the fresh one through its record.
            histogram.GetBinWidthValue().SetValue(std::uniform_int_distribution<int>(1, 8)(random) * 0.5);
            what = "a width typed";
        } else {
            ntigram.ChangeBinCount(std::uniform_int_distribution<int32_t>(0, 2)(random), 1);
            what = "an Ntigram bin more";
        }
        ExpectEqualsFresh("step " + std::to_string(step) + ": " + what);
    }
}

// Bool() runs the whole sequence twice, once for each form of z.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutAnAggregate, IncrementalEnginesII, ::testing::Bool());
