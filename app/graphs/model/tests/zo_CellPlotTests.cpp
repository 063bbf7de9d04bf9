// Tests of the cell and distribution plot bases.
#include "GraphModelTestSupport.h"

#include "app/graphs/model/zo_CAttributePlacement.h"
#include "app/graphs/model/axes/zo_CCoordinateSpaceDescrip.h"
#include "app/graphs/model/plots/zo_CDistributionPlot.h"
#include "app/graphs/model/plots/zo_UPlotCreators.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CUnivariateAE.h"

#include "app/graphs/model/plots/zo_UPlotKinds.h"

#include <gtest/gtest.h>

using namespace graph_test;

namespace {

constexpr std::uint32_t kDocument = 0x3402;

// Concrete kinds over a univariate engine, as the dot plot and histogram will be.
template <class Base> class CTestPlot : public Base {
public:
    // The engine is made here and not in Base, because a virtual call made while Base is being
    // constructed would not reach the CreateAnalysisEngine below. The this-> is needed because
    // Base is a template parameter, so its members are not found by plain name.
    CTestPlot() : Base(kDocument) { this->ResetAnalysisEngine(); }
    std::uint32_t GetKind() const override { return zan_FourCC("pltt"); }
    std::int32_t CountValueAxes() const override { return 1; }
    std::uint32_t GetArchiveID() const override { return GetKind(); }

protected:
    // Returns a new engine and hands its ownership to the caller.
    std::unique_ptr<zo_CAnalysisEngine> CreateAnalysisEngine() const override {
        return std::make_unique<zo_CUnivariateAE>(kDocument);
    }
};
class CDotPlot : public CTestPlot<zo_CCellPlot> {};
class CBinPlot : public CTestPlot<zo_CDistributionPlot> {
public:
    // Goes back to the distribution plot's own count, which the fixed 1 in CTestPlot would
    // otherwise hide.
    std::int32_t CountValueAxes() const override { return zo_CDistributionPlot::CountValueAxes(); }
};

// Joins the axis kinds in order without a separator, which stays readable while the kinds have one
// digit: "34" is a cell axis at position 0 and a numeric one at position 1.
std::string Kinds(const zo_CPlot& iPlot, const zo_CAttributePlacement& iPlacement) {
    zo_CCoordinateSpaceDescrip descrip;
    iPlot.DescribeCoordinateSpace(iPlacement, descrip);
    std::string kinds;
    for (std::int32_t i = 0; i < descrip.GetAxisCount(); ++i)
        kinds += std::to_string(descrip.GetAxisKind(i));
    return kinds;
}

} // namespace

TEST(CellPlot, DescribesTheNumericAxisWhereItsAttributeSits) {
    EnsureGraphRegistered();
    CTestCollection data(2);
    const zo_CAttributeReference a = data.AddNumbers("a", {1, 2});
    const zo_CAttributeReference g = data.AddTexts("g", {"p", "q"});
    CDotPlot plot;
    // The numeric attribute sits in slot 1, so the numeric axis, kind 4, is described second.
    // Exchanging the slots turns "34" into "43", which is also the answer for an empty placement.
    zo_CAttributePlacement numericUp;
    numericUp.PlaceAttribute(0, g, false);
    numericUp.PlaceAttribute(1, a, true);
    EXPECT_EQ(Kinds(plot, numericUp), "34");
    zo_CAttributePlacement categoricalUp;
    categoricalUp.PlaceAttribute(0, a, true);
    categoricalUp.PlaceAttribute(1, g, false);
    EXPECT_EQ(Kinds(plot, categoricalUp), "43");
    EXPECT_EQ(Kinds(plot, zo_CAttributePlacement()), "43");
    // Uses the placement that gave "34" for the cell plot. The distribution plot describes a
    // numeric axis in both positions, whatever the categorical attribute in slot 0.
    EXPECT_EQ(Kinds(CBinPlot(), numericUp), "44");
}

TEST(CellPlot, RangesPerRole) {
    EnsureGraphRegistered();
    CTestCollection data(3);
    const zo_CAttributeReference a = data.AddNumbers("a", {4, 1, 9});
    const zo_CAttributeReference g = data.AddTexts("g", {"p", "q", "p"});
    // Declared before the plot, so it is destroyed after it; the plot is handed just a pointer to
    // this engine.
    zo_CNominalAnalysisEngine cells(0);
    cells.SetSource(data.Get());
    cells.SetCategoryAttribute(g);
    CDotPlot plot;
    plot.GetAnalysisEngine()->SetSource(data.Get());
    // The two lists run in parallel, and the flag marks a categorical attribute: "a" is numeric,
    // "g" is not.
    plot.GetAnalysisEngine()->SetAttributes({a, g}, {false, true});
    plot.SetCategoryEngine(1, &cells);
    // Three cases hold two different texts, "p" and "q", so there are two cells.
    EXPECT_EQ(plot.CountCells(), 2);
    // The -7 lies outside the data, so it shows whether GetValueRange wrote to its outputs. For
    // the categorical role 1 they stay as they were, so a caller has to set them beforehand. For
    // role 0 they become the least and greatest of 4, 1 and 9.
    double low = -7, high = -7;
    plot.GetValueRange(1, low, high);
    EXPECT_EQ(low, -7);
    EXPECT_EQ(high, -7);
    plot.GetValueRange(0, low, high);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 9);
    zan_CString name;
    plot.GetNumericAttributeName(name);
    EXPECT_EQ(name, zan_CString("a"));
}

TEST(DistributionPlot, KeepsItsPickThroughItsRecord) {
    EnsureGraphRegistered();
    CBinPlot fresh;
    EXPECT_EQ(fresh.GetOverlayKind(), zo_kDescPlotKind);
    const Bytes zeros = CaptureBytes([&](zan_CWriteStream& ioStream) { fresh.Write(ioStream); });
    // With nothing picked, the record of the distribution plot ends in twelve zero bytes, so a new
    // plot adds no stray values to the stream.
    EXPECT_EQ(Bytes(zeros.end() - 12, zeros.end()), Bytes(12, 0));

    CBinPlot picked;
    // Two different values that are not 0 are used, so that swapped or skipped fields would show
    // after reading.
    picked.SetSelectedElement(2, 5);
    const Bytes bytes = CaptureBytes([&](zan_CWriteStream& ioStream) { picked.Write(ioStream); });
    CBinPlot back;
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& ioStream) { back.Read(ioStream); }), 0);
    EXPECT_EQ(back.GetSelectedKind(), 2);
    EXPECT_EQ(back.GetSelectedIndex(), 5);
    // The plot read back must still have an engine of the kind its own class creates.
    EXPECT_NE(dynamic_cast<zo_CUnivariateAE*>(back.GetAnalysisEngine()), nullptr);
}

TEST(CellPlot, SwappedRolesExchangeTitlesZeroAndOneOnly) {
    EnsureGraphRegistered();
    CTestCollection data(2);
    const zo_CAttributeReference g = data.AddTexts("g", {"p", "q"});
    const zo_CAttributeReference a = data.AddNumbers("a", {1, 2});
    CDotPlot plot;
    plot.GetAnalysisEngine()->SetSource(data.Get());
    plot.GetAnalysisEngine()->SetAttributes({g, a}, {true, false});
    // The checks below hold for swapped roles only, so the test stops here if the plot does not
    // see them as swapped.
    ASSERT_TRUE(plot.IsRoleSwapped()) << "the categorical attribute is on the horizontal axis";
    zan_CString label0, label1, title0, title1, title2, label2;
    plot.GetAxisLabel(0, label0);
    plot.GetAxisLabel(1, label1);
    plot.GetAxisLabel(2, label2);
    plot.GetAxisTitle(0, title0);
    plot.GetAxisTitle(1, title1);
    plot.GetAxisTitle(2, title2);
    // The two labels have to differ, or the exchange checked next would hold even if the titles
    // had stayed in place. Position 2 takes no part in the exchange, so its title equals its own
    // label.
    EXPECT_NE(label0, label1);
    EXPECT_EQ(title0, label1);
    EXPECT_EQ(title1, label0);
    EXPECT_EQ(title2, label2);
}

TEST(PlotCreators, StillAcceptsAndKindOfAPlot) {
    EnsureGraphRegistered();
    CTestCollection data(1);
    const zo_CAttributeReference a = data.AddNumbers("a", {1});
    const zo_CAttributeReference b = data.AddNumbers("b", {2});
    // The creator returns the general inquiry type and the unique_ptr keeps the ownership; the
    // plot pointer below is a view into it. A failed cast would give null, and the first check
    // would then fail.
    std::unique_ptr<zo_CInquiry> made = zo_FindCreatorOfKind(zo_kScatterPlotKind)->CreatePlot(kDocument);
    const auto* plot = dynamic_cast<const zo_CPlot*>(made.get());
    zo_CAttributePlacement two;
    two.PlaceAttribute(0, a, true);
    two.PlaceAttribute(1, b, true);
    EXPECT_TRUE(zo_CreatorStillAccepts(plot, two));
    EXPECT_TRUE(zo_IsPlotOfKind(plot, zo_kScatterPlotKind));
    // Places the same attribute in slot 1 again, now as categorical. The scatter plot no longer
    // accepts the placement, so a change of use matters even when the attributes stay the same.
    two.PlaceAttribute(1, b, false);
    EXPECT_FALSE(zo_CreatorStillAccepts(plot, two));
    // A null plot gives false in both functions, so a caller with no plot yet needs no check of
    // its own.
    EXPECT_FALSE(zo_CreatorStillAccepts(nullptr, two));
    EXPECT_FALSE(zo_IsPlotOfKind(nullptr, zo_kScatterPlotKind));
}
