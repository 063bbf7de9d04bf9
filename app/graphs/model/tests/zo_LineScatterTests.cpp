// Tests of the line scatter plot and the chains that join its points.
#include "GraphModelTestSupport.h"

#include "app/graphs/model/axes/zo_CAxisArchiver.h"
#include "app/graphs/model/lines/zo_CLineChainFunc.h"
#include "app/graphs/model/plots/zo_CLineScatterPlot.h"
#include "app/graphs/model/plots/zo_CPlotArchiver.h"
#include "app/graphs/model/plots/zo_UPlotCreators.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"

#include "app/graphs/model/plots/zo_UPlotKinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace graph_test;

namespace {

// Handed both to the plot creator and to ReadPlot, so the plot read back belongs to the same
// document as the one written.
constexpr std::uint32_t kDocument = 0x3401;
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

/** Records the segments, with pixels equal to the values. */
class CRecordingChain : public zo_CLineChainFunc {
public:
    using zo_CLineChainFunc::zo_CLineChainFunc;
    // Every segment is appended with a trailing space, which is why the expected strings end in
    // one.
    std::string mSegments;

protected:
    // The identity mapping keeps expected segments in data units, so no axis or plot size enters
    // the results.
    void MapToPixels(double iX, double iY, double& oH, double& oV) const override {
        oH = iX;
        oV = iY;
    }
    void DrawSegment(double iFromH, double iFromV, double iToH, double iToV) override {
        // The cast drops any fraction, so test data should be whole numbers for segments to stay
        // distinguishable.
        auto text = [](double iValue) { return std::to_string(static_cast<int>(iValue)); };
        mSegments += text(iFromH) + "," + text(iFromV) + "-" + text(iToH) + "," + text(iToV) + " ";
    }
};

// The plot's engine draws on data, so plot is declared last: members are destroyed in reverse
// order, and the plot goes first.
struct CLineFixture {
    CLineFixture(const std::vector<double>& iX, const std::vector<double>& iY)
        : data(static_cast<int32_t>(iX.size())) {
        // Registration must precede the creator lookup below, whose result is dereferenced at
        // once.
        EnsureGraphRegistered();
        x = data.AddNumbers("x", iX);
        y = data.AddNumbers("y", iY);
        std::unique_ptr<zo_CInquiry> made = zo_FindCreatorOfKind(zo_kLineScatterKind)->CreatePlot(kDocument);
        plot.reset(dynamic_cast<zo_CLineScatterPlot*>(made.release()));
        plot->GetAnalysisEngine()->SetSource(data.Get());
        plot->GetAnalysisEngine()->SetAttributes({x, y}, {false, false});
    }
    // Each call builds a new chain sized by the current group count, so a category engine set
    // after construction is taken into account and no segments carry over.
    std::string Chains() {
        CRecordingChain chain(plot->CountGroups());
        plot->DoToEachPoint(chain);
        return chain.mSegments;
    }
    CTestCollection data;
    zo_CAttributeReference x, y;
    std::unique_ptr<zo_CLineScatterPlot> plot;
};

} // namespace

TEST(LineScatter, ChainsJoinCasesInOrderPerGroup) {
    // The points are (5,1), (1,2), (3,3); joining them by x would give "1,2-3,3 3,3-5,1 " instead.
    CLineFixture three({5, 1, 3}, {1, 2, 3});
    ASSERT_NE(three.plot, nullptr);
    EXPECT_EQ(three.plot->CountGroups(), 1);
    EXPECT_EQ(three.Chains(), "5,1-1,2 1,2-3,3 ") << "case order, whatever the x order";

    CLineFixture gap({1, 2, 3}, {4, kMissing, 6});
    EXPECT_EQ(gap.Chains(), "1,4-3,6 ") << "a missing y joins its neighbours";

    // Cases 1, 3, 5 fall in "a" and 2, 4 in "b". A segment is drawn when its later point arrives,
    // so the groups interleave: case 3 closes 1-3, case 4 closes 2-4, case 5 closes 3-5.
    CLineFixture legend({1, 2, 3, 4, 5}, {1, 2, 3, 4, 5});
    const zo_CAttributeReference group = legend.data.AddTexts("g", {"a", "b", "a", "b", "a"});
    zo_CNominalAnalysisEngine categories(0);
    categories.SetSource(legend.data.Get());
    categories.SetCategoryAttribute(group);
    legend.plot->SetCategoryEngine(2, &categories);
    EXPECT_EQ(legend.plot->CountGroups(), 2);
    EXPECT_EQ(legend.Chains(), "1,1-3,3 2,2-4,4 3,3-5,5 ");
}

TEST(LineScatter, RecordRoundTripsAsItsOwnKind) {
    CLineFixture fixture({1, 2}, {3, 4});
    // Changes the state before writing, so the final check depends on the flag travelling through
    // the record.
    fixture.plot->ToggleMedianMedianLine();
    const Bytes bytes = CaptureBytes(
        [&](zan_CWriteStream& ioStream) { zo_CPlotArchiver::Instance().WritePlot(ioStream, *fixture.plot); });
    // The record's last level header is an empty 'plls'.
    ASSERT_GT(bytes.size(), 4u);
    // The size check above keeps begin() + 4 within the buffer.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{'p', 'l', 'l', 's'}));
    std::unique_ptr<zo_CPlot> back;
    ReadBytes(bytes, [&](zan_CReadStream& ioStream) {
        // No kind is passed in, so the plot's type has to come from the record; the cast below
        // verifies it.
        zo_CPlotArchiver::Instance().ReadPlot(ioStream, kDocument, back);
    });
    auto* line = dynamic_cast<zo_CLineScatterPlot*>(back.get());
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->ShowsMedianMedianLine());
}

TEST(GraphModelRegistry, HoldsThePlotAndAxisKinds) {
    EnsureGraphRegistered();
    for (std::uint32_t kind : {zo_kScatterPlotKind, zo_kLineScatterKind}) {
        // Names the kind in a failure message, since both passes share the same assertions.
        SCOPED_TRACE(CodeText(kind));
        // A kind needs two separate registrations: one with the archiver and one with a creator.
        EXPECT_TRUE(zo_CPlotArchiver::Instance().IsRegistered(kind));
        EXPECT_NE(zo_FindCreatorOfKind(kind), nullptr);
    }
    for (const char* tag : {"axnl", "axcd", "axcl"})
        EXPECT_TRUE(zo_CAxisArchiver::Get().IsRegistered(Code(tag))) << tag;
    EXPECT_TRUE(zo_CAxisArchiver::Get().IsRegistered(zo_CAxisArchiver::kFallbackID));
}
