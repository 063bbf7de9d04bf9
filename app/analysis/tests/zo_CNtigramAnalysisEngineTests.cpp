// The Ntigram engine: percentile edges, bar heights, selected weights, bin counts and its level.
#include "AnalysisTestSupport.h"

#include "app/analysis/zo_CDoToEachDistBinFunc.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CNtigramAnalysisEngine.h"
#include "app/analysis/zo_CTestDistBinFunc.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace analysis_test;

namespace {

/** An Ntigram engine over x, split by g when given. */
class CNtigram {
public:
    // Without groups the category engine gets no attribute and the values form one cell, number 0.
    // With groups, each category of g is a cell with its own bins, numbered in the order of the
    // categories.
    explicit CNtigram(const std::vector<double>& iValues, const std::vector<std::string>& iGroups = {})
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
    }

    /** Every bar as (cell, low, high, height, selected height). */
    struct SBar {
        int32_t mCell;
        double mLow;
        double mHigh;
        double mHeight;
        double mSelected;
    };
    // Besides collecting the bars, the walk makes the engine work out its bins for the present
    // data. That is why tests call it and drop the result before they read counts or drag edges.
    std::vector<SBar> Bars() {
        class CCollect : public zo_CDoToEachDistBinFunc {
        public:
            void operator()(int32_t iCell, int32_t, double iLow, double iHigh, double iHeight,
                            double iSelected) override {
                mBars.push_back({iCell, iLow, iHigh, iHeight, iSelected});
            }
            std::vector<SBar> mBars;
        } collect;
        mEngine.DoToEachBin(collect);
        return collect.mBars;
    }
    std::vector<double> Edges(int32_t iCell = 0) {
        (void)Bars();
        std::vector<double> edges;
        // Side 1 is the low edge of a bin and side 2 its high edge. Neighbours share an edge, so
        // the low edges and the last high edge give one more number than there are bins.
        for (int32_t b = 0; b < mEngine.GetBinCount(iCell); ++b)
            edges.push_back(mEngine.GetBinEdge(iCell, b, 1));
        edges.push_back(mEngine.GetBinEdge(iCell, mEngine.GetBinCount(iCell) - 1, 2));
        return edges;
    }
    void Select(const std::vector<int32_t>& iCases) {
        zan_CRunSet selection;
        for (int32_t c : iCases)
            selection.Add(c);
        mData->SetSelection(selection);
    }

    // The order of the members matters: they are destroyed from the last to the first, so the
    // Ntigram engine goes before the category engine it points to, and both go before the data.
    CTestCollection mData;
    zo_CAttributeReference mX;
    zo_CAttributeReference mGroup;
    zo_CNominalAnalysisEngine mCells{0};
    zo_CNtigramAnalysisEngine mEngine{0};
};

} // namespace

TEST(NtigramEngine, PercentileEdgesAndHeights) {
    CNtigram ntigram({10, 2, 9, 1, 8, 3, 7, 4, 6, 5});
    // Ten values get five bins of two values each. An edge that falls between two values is their
    // mean, so the first inner edge is (2 + 3) / 2 = 2.5.
    EXPECT_EQ(ntigram.Edges(), (std::vector<double>{1, 2.5, 4.5, 6.5, 8.5, 10}));
    ntigram.mEngine.SetBinCount(0, 4);
    // Four bins hold 10 / 4 = 2.5 values each. The first inner edge falls within the 3rd value and
    // is that value, 3; the second comes after five values and is 5.5.
    EXPECT_EQ(ntigram.Edges(), (std::vector<double>{1, 3, 5.5, 8, 10}));
    EXPECT_DOUBLE_EQ(ntigram.mEngine.GetBinValue(0, 0), 2.5);
    const std::vector<CNtigram::SBar> bars = ntigram.Bars();
    ASSERT_EQ(bars.size(), 4u);
    // Height is the weight of a bin over its width: 2.5 / 2 = 1.25 for the outer bins and 2.5 /
    // 2.5 = 1 for the inner ones.
    const double heights[] = {1.25, 1.0, 1.0, 1.25};
    for (size_t b = 0; b < 4; ++b)
        EXPECT_DOUBLE_EQ(bars[b].mHeight, heights[b]);

    // The 3rd value (3, case 5) lies half in bin 0 and half in bin 1.
    ntigram.Select({5});
    const std::vector<CNtigram::SBar> selected = ntigram.Bars();
    EXPECT_DOUBLE_EQ(selected[0].mSelected, 0.5 / 2.0);
    EXPECT_DOUBLE_EQ(selected[1].mSelected, 0.5 / 2.5);
    EXPECT_DOUBLE_EQ(selected[2].mSelected, 0.0);
    // For selection the straddling value counts in the lower bin.
    ntigram.Select({});
    (void)ntigram.Bars();
    ntigram.mEngine.SelectBin(0, 0);
    std::string text;
    for (int32_t c = 0; c < 10; ++c)
        text += ntigram.mData->IsCaseSelected(c) ? '1' : '0';
    // The values 1, 2 and 3 are the cases 3, 1 and 5, so the straddling 3 is selected with bin 0.
    EXPECT_EQ(text, "0101010000");
    ntigram.mEngine.DeselectBin(0, 0);
    EXPECT_EQ(ntigram.mData->GetSelection()->IsEmpty(), true);

    double low = 0;
    double high = 0;
    bool whole = true;
    ntigram.mEngine.GetRange(0, low, high, whole);
    EXPECT_EQ(low, 1.0);
    EXPECT_EQ(high, 10.0);
    EXPECT_FALSE(whole);
    // Index 0 asks for the range of the values and index 1 for that of the heights, whose top is
    // the tallest bar.
    ntigram.mEngine.GetRange(1, low, high, whole);
    EXPECT_DOUBLE_EQ(high, 1.25);
}

TEST(NtigramEngine, FewValues) {
    CNtigram one({7});
    one.Select({0});
    const std::vector<CNtigram::SBar> bars = one.Bars();
    ASSERT_EQ(bars.size(), 1u);
    // A single value has no spread, so its bin is one unit wide and centred on it: 7 - 0.5 to 7 +
    // 0.5.
    EXPECT_DOUBLE_EQ(bars[0].mLow, 6.5);
    EXPECT_DOUBLE_EQ(bars[0].mHigh, 7.5);
    EXPECT_DOUBLE_EQ(bars[0].mHeight, 1.0);
    EXPECT_DOUBLE_EQ(bars[0].mSelected, 1.0);

    // Three values fix k at 3, also when more values arrive.
    CNtigram three({1, 2, 3, std::nan(""), std::nan("")});
    // The two NaN cases do not count as values, which leaves three, fewer than the usual five
    // bins.
    EXPECT_EQ(three.Bars().size(), 3u);
    three.mData->SetCaseValue(3, three.mX, Num(4));
    three.mData->SetCaseValue(4, three.mX, Num(5));
    EXPECT_EQ(three.Bars().size(), 3u);
    EXPECT_EQ(three.mEngine.GetBinCount(0), 3);

    // Equal values: zero-width bins, and no finite height to be the tallest.
    CNtigram equal({4, 4, 4});
    EXPECT_EQ(equal.Edges(), (std::vector<double>{4, 4, 4, 4}));
    double low = 0;
    // Starting at 9 shows that the engine writes 0 and does not merely leave the argument alone.
    double high = 9;
    bool whole = true;
    equal.mEngine.GetRange(1, low, high, whole);
    EXPECT_EQ(high, 0.0);

    class CNever : public zo_CTestDistBinFunc {
    public:
        bool operator()(int32_t, int32_t, double, double, double, double) override { return false; }
    } never;
    // Both arguments start at 3, so the -1 below proves that a search without a hit resets them.
    int32_t cell = 3;
    int32_t bin = 3;
    EXPECT_FALSE(equal.mEngine.FindBin(cell, bin, never));
    EXPECT_EQ(cell, -1);
    EXPECT_EQ(bin, -1);
}

TEST(NtigramEngine, BinCountsAndDrags) {
    CNtigram ntigram({1, 2, 3, 4});
    EXPECT_EQ(ntigram.Bars().size(), 4u);
    CTrace trace(ntigram.mEngine, {"Aech"});
    // A cell has at most as many bins as values. 9 is cut to 4, the count already in use, so
    // nothing is announced.
    ntigram.mEngine.SetBinCount(0, 9);
    EXPECT_TRUE(trace.mCodes.empty());
    // The lower bound is one bin, so 0 becomes 1, and this real change is announced.
    ntigram.mEngine.SetBinCount(0, 0);
    EXPECT_EQ(trace.Joined(), "Aech");
    EXPECT_EQ(ntigram.Bars().size(), 1u);
    EXPECT_EQ(ntigram.mEngine.GetBinCount(0), 1);
    ntigram.mEngine.SetBinCount(0, 9);
    EXPECT_EQ(ntigram.Bars().size(), 4u);

    // Dragging an edge inward adds a bin, outward removes one; at k = n nothing more is added.
    ntigram.mEngine.SetBinCount(0, 2);
    (void)ntigram.Bars();
    int32_t bin = 1;
    // With two bins the edge between them is at 2.5. Moving it up to 3.0 narrows bin 1, which
    // makes three bins.
    ntigram.mEngine.DragBinEdge(0, bin, 1, 3.0);
    EXPECT_EQ(bin, 1);
    EXPECT_EQ(ntigram.Bars().size(), 3u);
    ntigram.mEngine.DragBinEdge(0, bin, 2, 100.0);
    EXPECT_EQ(ntigram.Bars().size(), 2u);
    ntigram.mEngine.SetBinCount(0, 4);
    (void)ntigram.Bars();
    // The changes above have been announced too, so the record is emptied before the steps that
    // must stay silent.
    trace.mCodes.clear();
    ntigram.mEngine.DragBinEdge(0, bin, 1, 2.5);
    EXPECT_TRUE(trace.mCodes.empty());
    ntigram.mEngine.ShiftBins(0.0);
    EXPECT_TRUE(trace.mCodes.empty());
    ntigram.mEngine.ShiftBins(1.0);
    EXPECT_EQ(trace.Joined(), "Aech");
}

TEST(NtigramEngine, LevelKeepsEachCellsBinCount) {
    CNtigram ntigram({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                     {"a", "b", "a", "b", "a", "b", "a", "b", "a", "b", "a", "b", "a", "b", "a", "b"});
    (void)ntigram.Bars();
    ntigram.mEngine.SetBinCount(0, 3);
    // Each cell has eight values, so both 3 and 7 are within the limit and differ from the default
    // of 5.
    ntigram.mEngine.SetBinCount(1, 7);
    (void)ntigram.Bars();
    const Bytes record = CaptureBytes([&](zan_CWriteStream& s) { ntigram.mEngine.Write(s); });
    // The 'annt' body: two cells, 3 and 7 bins.
    EXPECT_EQ(Bytes(record.end() - 12, record.end()), (Bytes{0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 7}));

    CNtigram other({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                   {"a", "b", "a", "b", "a", "b", "a", "b", "a", "b", "a", "b", "a", "b", "a", "b"});
    EXPECT_EQ(ReadBytes(record, [&](zan_CReadStream& s) { other.mEngine.Read(s); }), 0);
    (void)other.Bars();
    EXPECT_EQ(other.mEngine.GetBinCount(0), 3);
    EXPECT_EQ(other.mEngine.GetBinCount(1), 7);
    // A third category forgets them.
    other.mData->SetCaseValue(15, other.mGroup, Text("c"));
    (void)other.Bars();
    // Case 15 was in the second group, which still has seven values. Its seven bins would fit, so
    // finding 5 shows that the stored counts were dropped and not just cut down.
    ASSERT_EQ(other.mEngine.GetCellCount(), 3);
    for (int32_t c = 0; c < 2; ++c)
        EXPECT_EQ(other.mEngine.GetBinCount(c), 5);

    // A cell count beyond the level's bytes is refused before anything is made.
    Bytes damaged = record;
    // This is the highest byte of the cell count, which turns 2 into 268435458 cells while only
    // two counts follow.
    damaged[damaged.size() - 12] = 0x10;
    zo_CNtigramAnalysisEngine read(0);
    EXPECT_THROW(ReadBytes(damaged, [&](zan_CReadStream& s) { read.Read(s); }), zan_XFormatError);
}
