// Tests of the residual graph link and of the movable line command.
#include "GraphCommandDocument.h"
#include "GraphFixture.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/plots/zo_CChangePlotFunctionCmd.h"
#include "app/graphs/model/lines/zo_CMovableLineCommand.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"

#include "app/formula/zo_CFormula.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MCommandOwner.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace graph_test;

namespace {

// Checks how a main graph with a scatter plot is tied to a second graph that shows its residuals,
// and how the commands on the plot's lines undo and redo. MakeResidualPlot makes the tie and
// ReattachResidualGraph restores it after reading; the residual graph then borrows the main
// graph's horizontal axis and keeps a vertical one of its own. The main graph does not own the
// residual graph, so either may be deleted first and the other must let go of it. The movable line
// test posts its command through CDocument, which supplies the undo history.
class CDocument : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return mHistory.get(); }
    std::unique_ptr<zan_CUndoHistory> mHistory = std::make_unique<zan_CUndoHistory>();
};

// The axis at iPosition must exist, since its pointer is used unchecked. Position 0 is the
// horizontal axis and 1 the vertical one.
zan_CString Label(const zo_CGraph& iGraph, std::int32_t iPosition) {
    zan_CString label;
    iGraph.GetAxes().GetAxis(iPosition)->GetLabel(label);
    return label;
}

/** The residual plot's vertical values in case order, "none" without a residual graph. */
std::string Residuals(zo_CGraphLayout& ioLayout) {
    zo_CGraph* graph = ioLayout.GetResidualGraph();
    auto* plot = graph != nullptr ? dynamic_cast<zo_CScatterPlot*>(graph->GetPlot()) : nullptr;
    if (plot == nullptr)
        return "none";
    struct CCollect : zo_UAnalysis::CDoToEachPairedValueFunc {
        void operator()(double /*iX*/, double iY, std::int32_t, std::int32_t, std::int32_t, bool) override {
            // Values are rounded to whole numbers so that they can be compared as text; the
            // residuals used with this helper are whole, so nothing is lost.
            mText += (mText.empty() ? "" : " ") + std::to_string(std::lround(iY));
        }
        std::string mText;
    } collect;
    plot->DoToEachPlottedPoint(collect);
    // An empty plot gets a text of its own, so that a residual graph that shows no points is not
    // mistaken for a missing one.
    return collect.mText.empty() ? "no points" : collect.mText;
}

} // namespace

TEST(ResidualGraph, ClearingAPlottedFunctionRemovesOnlyItsOwnResidualPlotAndUndoRestoresIt) {
    // H 1 2 3 4 against W 5 6 8 9: residuals 3 3 4 4 from x + 1, 3 2 2 1 from 2x, 2 3 5 6 from 3.
    const std::vector<std::string> residualsOf = {"3 3 4 4", "3 2 2 1", "2 3 5 6"};
    struct SCase {
        std::int16_t mResidualEntry;
        std::int16_t mClearedEntry;
        std::int32_t mIndexAfter; // -1: no residual plot
    };
    // Clearing the line that the residuals belong to removes the residual plot. Clearing an
    // earlier entry moves the index down by one: residual 2 with entry 1 cleared becomes 1, and
    // residual 1 with entry 0 cleared becomes 0. Clearing a later entry, as with residual 0 and
    // entry 1, leaves the index alone.
    for (const SCase c : {SCase{0, 0, -1}, SCase{1, 0, 0}, SCase{2, 2, -1}, SCase{0, 1, 0}, SCase{2, 1, 1}}) {
        SCOPED_TRACE(testing::Message()
                     << "residual of " << c.mResidualEntry << ", cleared " << c.mClearedEntry);
        CCommandDocument d;
        zo_CGraphLayout& layout = d.mGraph->GetGraphContent()->GetLayout();
        d.Graph().PlaceAttribute(d.mH, 0, -1);
        d.Graph().PlaceAttribute(d.mW, 1, -1);
        auto* plot = dynamic_cast<zo_CScatterPlot*>(d.Graph().GetPlot());
        ASSERT_NE(plot, nullptr);
        for (const char* text : {"x+1", "2*x", "3"}) {
            // The kind is set before each command because the formula is new: index -1 names no
            // existing entry, so every pass adds one, and the three passes give entries 0 to 2.
            plot->SetNewFormulaKind(zo_kPlottedFunctionKey);
            zo_CFormula function;
            function.SetFromKeystrokes(zan_CString(text));
            ASSERT_TRUE((new zo_CChangePlotFunctionCmd(d.mGraph, &d.Graph(), 0, -1, function, 39032, &layout))
                            ->Post(true));
        }
        ASSERT_EQ(plot->CountFormulas(), 3);
        // The layout makes and owns the residual graph here, unlike in the tests below, where a
        // unique_ptr holds it and MakeResidualPlot is called on the main graph itself.
        layout.MakeResidualPlot(41231, zo_CScatterPlot::kFormulaLine, c.mResidualEntry);
        const std::string before = residualsOf[static_cast<std::size_t>(c.mResidualEntry)];
        ASSERT_EQ(Residuals(layout), before);

        // A formula that was never given any keystrokes clears the entry it is posted for, as the
        // count falling from 3 to 2 shows.
        zo_CFormula cleared;
        ASSERT_TRUE(
            (new zo_CChangePlotFunctionCmd(d.mGraph, &d.Graph(), 0, c.mClearedEntry, cleared, 39035, &layout))
                ->Post(true));
        ASSERT_EQ(plot->CountFormulas(), 2);
        // Run after the command and again after its redo, since both must leave the same state.
        const auto check = [&](const char* iStep) {
            SCOPED_TRACE(iStep);
            if (c.mIndexAfter < 0) {
                EXPECT_FALSE(layout.HasResidualGraph());
                EXPECT_FALSE(plot->HasResidualPlot());
                EXPECT_EQ(Residuals(layout), "none");
            } else {
                EXPECT_EQ(Residuals(layout), before) << "still the residuals of the same function";
                // The residual values alone would not show a stale index, because the same
                // function now sits at another place in the list.
                EXPECT_TRUE(plot->ResidualLineIs(zo_CScatterPlot::kFormulaLine, c.mIndexAfter));
            }
        };
        check("cleared");
        d.History().Undo();
        EXPECT_EQ(plot->CountFormulas(), 3);
        // Undo has to bring back the formula at its old place and the residual plot with it, also
        // in the cases where clearing had removed the residual graph.
        EXPECT_EQ(Residuals(layout), before);
        EXPECT_TRUE(plot->ResidualLineIs(zo_CScatterPlot::kFormulaLine, c.mResidualEntry));
        d.History().Redo();
        check("redone");
    }
}

TEST(ResidualGraph, ADotPlotHasNoResidualPlot) {
    CGraphFixture f(2);
    const zo_CAttributeReference x = f.mData.AddNumbers("u", {1, 2});
    f.mGraph->PlaceAttribute(x, 0, -1);
    std::unique_ptr<zo_CGraph> residual = f.MakeGraph();
    // Tracing starts after the attribute is placed, so the joined text covers the MakeResidualPlot
    // call alone.
    CTrace trace(*f.mGraph, {"gcrs"});
    f.mGraph->MakeResidualPlot(residual.get(), 0, zo_CScatterPlot::kLeastSquaresLine, -1);
    // The notification goes out even though no link is made. Listeners therefore have to ask
    // HasResidualGraph and cannot take 'gcrs' to mean that a residual graph exists.
    EXPECT_EQ(trace.Joined(), "gcrs");
    EXPECT_FALSE(f.mGraph->HasResidualGraph());
}

TEST(ResidualGraph, SharesTheHorizontalAxisKeepsItsLabelAndGoesWithTheScatterPlot) {
    CGraphFixture f(4);
    const zo_CAttributeReference u = f.mData.AddNumbers("u", {1, 2, 3, 4});
    const zo_CAttributeReference w = f.mData.AddNumbers("w", {2, 3, 7, 8});
    const zo_CAttributeReference g = f.mData.AddTexts("g", {"a", "b", "a", "b"});
    zo_CGraph& main = *f.mGraph;
    main.PlaceAttribute(u, 0, -1);
    main.PlaceAttribute(w, 1, -1);
    std::unique_ptr<zo_CGraph> residual = f.MakeGraph();
    residual->ConnectToCaseSource();
    main.MakeResidualPlot(residual.get(), 0, zo_CScatterPlot::kLeastSquaresLine, -1);
    ASSERT_TRUE(main.HasResidualGraph());
    EXPECT_EQ(CGraphFixture::Kinds(*residual), "plsc");
    // The axis is the same object, not a copy, so the two graphs cannot drift apart horizontally.
    // The plot's coordinate space holds a pointer of its own and has to be switched as well, or
    // the points would be placed by another axis.
    EXPECT_EQ(residual->GetAxis(0), main.GetAxis(0));
    EXPECT_EQ(residual->GetPlot()->GetCoordinateSpace()->GetAxis(0), main.GetAxis(0));
    EXPECT_NE(residual->GetAxis(1), main.GetAxis(1));
    EXPECT_EQ(Label(*residual, 1), zan_CString("Residual"));
    EXPECT_EQ(Label(main, 1), zan_CString("w"));
    EXPECT_TRUE(dynamic_cast<zo_CScatterPlot*>(residual->GetPlot())->IsResidualPlot());

    // The main axis takes its label from the attribute and follows the rename, while the residual
    // axis has a fixed text although it was made from the same attribute.
    f.mData->RenameAttribute(w, zan_CString("weight"));
    EXPECT_EQ(Label(main, 1), zan_CString("weight"));
    EXPECT_EQ(Label(*residual, 1), zan_CString("Residual"));

    auto& shared = dynamic_cast<zo_CCellLinearAxis&>(*main.GetAxis(0));
    // The data run from 1 to 4, so bounds of -50 to 50 are far from any fit. A rescale of the main
    // graph must still pull the shared axis in while a second graph uses it.
    shared.SetBounds(-50, 50);
    main.RescaleAxes();
    EXPECT_LT(shared.GetUpperBound(), 50.0);

    // The scatter plot no longer fits: the residual plot goes before the main plot is replaced.
    CTrace trace(main, {"gcrs", "GMch"});
    // The hook plays the layout's part and deletes the residual graph from within the
    // notification. The main graph must therefore have dropped its pointer before it sends 'gcrs'
    // and must not touch the residual graph afterwards.
    trace.mHook = [&](std::uint32_t iCode) {
        if (iCode == Code("gcrs") && !main.HasResidualGraph())
            residual.reset();
    };
    // A text attribute replaces the numeric u, so the horizontal axis can no longer carry a
    // scatter plot.
    main.PlaceAttribute(g, 0, -1);
    // The order matters: if 'GMch' came first, the residual graph would still be linked to a plot
    // that is already gone.
    EXPECT_EQ(trace.Joined(), "gcrs GMch");
    EXPECT_EQ(residual, nullptr);
    EXPECT_FALSE(main.HasResidualGraph());
    EXPECT_EQ(f.Kinds(), "pldt plds");
}

TEST(MovableLineCommand, ShowsTheLineOnTheDiagonalAndUndoes) {
    CGraphFixture f(2);
    const zo_CAttributeReference u = f.mData.AddNumbers("u", {1, 9});
    const zo_CAttributeReference w = f.mData.AddNumbers("w", {3, 17});
    f.mGraph->PlaceAttribute(u, 0, -1);
    f.mGraph->PlaceAttribute(w, 1, -1);
    auto& horizontal = dynamic_cast<zo_CCellLinearAxis&>(*f.mGraph->GetAxis(0));
    auto& vertical = dynamic_cast<zo_CCellLinearAxis&>(*f.mGraph->GetAxis(1));
    // With bounds of 0 to 10 and 0 to 20 the diagonal has slope 20 / 10 = 2 and intercept 0. The
    // two data points would give slope 14 / 8 = 1.75 instead, so the expected values show that the
    // line comes from the bounds and not from the data.
    horizontal.SetLowerBound(0.0);
    horizontal.SetUpperBound(10.0);
    vertical.SetLowerBound(0.0);
    vertical.SetUpperBound(20.0);
    auto& plot = dynamic_cast<zo_CScatterPlot&>(*f.mGraph->GetPlot());
    CDocument document;
    // Made with new and not deleted here, because posting hands the command to the document's undo
    // history, which needs it for Undo and Redo.
    auto* command = new zo_CMovableLineCommand(&document, *f.mGraph);
    ASSERT_TRUE(command->Post(true));
    // The starting values differ from the expected ones, so parameters that were never filled in
    // would fail the checks.
    double slope = 0.0;
    double intercept = 1.0;
    plot.GetMovableLineParameters(slope, intercept);
    EXPECT_EQ(slope, 2.0);
    EXPECT_EQ(intercept, 0.0);
    EXPECT_TRUE(plot.IsMovableLineShown());
    zan_CString undo;
    zan_CString redo;
    document.GetUndoHistory()->GetMenuTexts(undo, redo);
    EXPECT_NE(undo.ToStdString().find("Undo Show Movable"), std::string::npos) << undo.ToStdString();
    document.GetUndoHistory()->Undo();
    EXPECT_FALSE(plot.IsMovableLineShown());
    // Moved out of sight while hidden, it comes back on the diagonal.
    plot.SetMovableLineParameters(0.0, 100.0);
    // The flat line at 100 lies above the vertical axis, which ends at 20. Redo must place the
    // line afresh from the bounds instead of showing it where it was left.
    document.GetUndoHistory()->Redo();
    EXPECT_TRUE(plot.IsMovableLineShown());
    plot.GetMovableLineParameters(slope, intercept);
    EXPECT_EQ(slope, 2.0);
    EXPECT_EQ(intercept, 0.0);

    // A main plot without a line: no texts, nothing done.
    f.mGraph->RemoveAttribute(1);
    // This command lives on the stack and is never posted, so the history does not take it over;
    // DoIt is called directly to show that it copes with a plot that has no movable line.
    zo_CMovableLineCommand none(&document, *f.mGraph);
    none.DoIt();
    EXPECT_EQ(none.FindMovableLine(), nullptr);
}

TEST(ResidualGraph, ReadGraphsAreLinkedAgainAfterReading) {
    CGraphFixture f(4);
    const zo_CAttributeReference u = f.mData.AddNumbers("u", {1, 2, 3, 4});
    const zo_CAttributeReference w = f.mData.AddNumbers("w", {2, 3, 7, 8});
    f.mGraph->PlaceAttribute(u, 0, -1);
    f.mGraph->PlaceAttribute(w, 1, -1);
    std::unique_ptr<zo_CGraph> residual = f.MakeGraph();
    residual->ConnectToCaseSource();
    f.mGraph->MakeResidualPlot(residual.get(), 0, zo_CScatterPlot::kLeastSquaresLine, -1);
    // The graphs are written to separate streams, so neither can carry a pointer to the other and
    // the link has to be made again after reading.
    const Bytes mainBytes = CaptureBytes([&](zan_CWriteStream& ioStream) { f.mGraph->Write(ioStream); });
    const Bytes residualBytes = CaptureBytes([&](zan_CWriteStream& ioStream) { residual->Write(ioStream); });

    std::unique_ptr<zo_CGraph> mainRead = f.MakeGraph();
    std::unique_ptr<zo_CGraph> residualRead = f.MakeGraph();
    ReadBytes(mainBytes, [&](zan_CReadStream& ioStream) { mainRead->Read(ioStream); });
    ReadBytes(residualBytes, [&](zan_CReadStream& ioStream) { residualRead->Read(ioStream); });
    EXPECT_FALSE(mainRead->HasResidualGraph());
    // Both graphs get their formulas and their case source back before they are linked, because
    // the residual plot then works on the main plot's engine.
    for (zo_CGraph* graph : {mainRead.get(), residualRead.get()}) {
        graph->ReconnectFormulas();
        graph->ConnectToCaseSource();
    }
    mainRead->ReattachResidualGraph(residualRead.get());
    EXPECT_TRUE(mainRead->HasResidualGraph());
    auto* plot = dynamic_cast<zo_CScatterPlot*>(residualRead->GetPlot());
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(plot->IsResidualPlot());
    // Sharing the engine keeps the two plots on the same cases, so the residuals always belong to
    // the points shown in the main plot.
    EXPECT_EQ(plot->GetAnalysisEngine(), mainRead->GetPlot()->GetAnalysisEngine());
    EXPECT_EQ(residualRead->GetAxis(0), mainRead->GetAxis(0));
    EXPECT_EQ(Label(*residualRead, 1), zan_CString("Residual"));
    // Removing the residual plot ends the link; the layout then deletes the residual graph.
    mainRead->RemoveResidualPlot(0, zo_CScatterPlot::kLeastSquaresLine, -1);
    EXPECT_FALSE(mainRead->HasResidualGraph());
    EXPECT_TRUE(dynamic_cast<zo_CScatterPlot*>(mainRead->GetPlot())->HasNoResidualPlot());
    // The residual graph is deleted after the link has ended, and the rescale that follows would
    // reach it through any pointer the main graph had kept.
    residualRead.reset();
    mainRead->RescaleAxes();

    // A residual graph deleted while linked is forgotten, not left dangling.
    std::unique_ptr<zo_CGraph> again = f.MakeGraph();
    again->ConnectToCaseSource();
    mainRead->MakeResidualPlot(again.get(), 0, zo_CScatterPlot::kLeastSquaresLine, -1);
    ASSERT_TRUE(mainRead->HasResidualGraph());
    // Here the order is reversed: the graph goes while still linked, so its own destruction has to
    // clear the main graph's pointer.
    again.reset();
    EXPECT_FALSE(mainRead->HasResidualGraph());
    mainRead->RescaleAxes();
}

TEST(ResidualGraph, AMainGraphDeletedFirstTakesItsLentAxisBack) {
    CGraphFixture f(4);
    const zo_CAttributeReference u = f.mData.AddNumbers("u", {1, 2, 3, 4});
    const zo_CAttributeReference w = f.mData.AddNumbers("w", {2, 3, 7, 8});
    std::unique_ptr<zo_CGraph> main = f.MakeGraph();
    main->ConnectToCaseSource();
    main->PlaceAttribute(u, 0, -1);
    main->PlaceAttribute(w, 1, -1);
    std::unique_ptr<zo_CGraph> residual = f.MakeGraph();
    residual->ConnectToCaseSource();
    main->MakeResidualPlot(residual.get(), 0, zo_CScatterPlot::kLeastSquaresLine, -1);
    ASSERT_EQ(residual->GetAxis(0), main->GetAxis(0));
    // Kept for comparison, to show that the cleanup takes away the borrowed axis and leaves this
    // one alone.
    zo_CAxis* own = residual->GetAxis(1);
    // The horizontal axis belongs to the main graph and dies with it. Both places where the
    // residual graph refers to it, the graph's own axis and the plot's coordinate space, must
    // become null, and later calls have to cope with the missing axis.
    main.reset();
    EXPECT_EQ(residual->GetAxis(0), nullptr);
    EXPECT_EQ(residual->GetPlot()->GetCoordinateSpace()->GetAxis(0), nullptr);
    EXPECT_EQ(residual->GetAxis(1), own) << "its own axis stays";
    // Nothing of the residual graph reaches the deleted axis any more.
    residual->RescaleAxes();
    residual->Refresh(true);
    // Measuring the stream form also visits the axes, so it must work with the horizontal one
    // missing.
    EXPECT_GT(residual->GetStreamedSize(), 0);
}

TEST(ResidualGraph, AnUnlinkedResidualGraphLetsGoOfTheAxisWhenTheMainGraphGoes) {
    CGraphFixture f(4);
    const zo_CAttributeReference u = f.mData.AddNumbers("u", {1, 2, 3, 4});
    const zo_CAttributeReference w = f.mData.AddNumbers("w", {2, 3, 7, 8});
    std::unique_ptr<zo_CGraph> main = f.MakeGraph();
    main->ConnectToCaseSource();
    main->PlaceAttribute(u, 0, -1);
    main->PlaceAttribute(w, 1, -1);
    std::unique_ptr<zo_CGraph> residual = f.MakeGraph();
    residual->ConnectToCaseSource();
    main->MakeResidualPlot(residual.get(), 0, zo_CScatterPlot::kLeastSquaresLine, -1);
    ASSERT_EQ(residual->GetAxis(0), main->GetAxis(0));
    // The residual plot removed: the main graph forgets the residual graph, which an undo may link again.
    main->RemoveResidualPlot(0, zo_CScatterPlot::kLeastSquaresLine, -1);
    ASSERT_FALSE(main->HasResidualGraph());
    zo_CAxis* own = residual->GetAxis(1);
    // The main graph no longer knows the residual graph at this point, so clearing the axis
    // pointers cannot depend on HasResidualGraph. Cleanup that went through the link alone would
    // leave the residual graph with a deleted axis.
    main.reset();
    EXPECT_EQ(residual->GetAxis(0), nullptr);
    EXPECT_EQ(residual->GetPlot()->GetCoordinateSpace()->GetAxis(0), nullptr);
    EXPECT_EQ(residual->GetAxis(1), own);
    residual->RescaleAxes();
    residual->Refresh(true);
    EXPECT_GT(residual->GetStreamedSize(), 0);
}

TEST(ResidualGraph, ItsVerticalAxisIsFittedToTheResidualsAsARescaleFitsIt) {
    CGraphFixture f(4);
    // The least-squares line is w = 2.2 u - 0.5, leaving residuals 0.3, -0.9, 0.9, -0.3.
    const zo_CAttributeReference u = f.mData.AddNumbers("u", {1, 2, 3, 4});
    const zo_CAttributeReference w = f.mData.AddNumbers("w", {2, 3, 7, 8});
    zo_CGraph& main = *f.mGraph;
    main.PlaceAttribute(u, 0, -1);
    main.PlaceAttribute(w, 1, -1);
    std::unique_ptr<zo_CGraph> residual = f.MakeGraph();
    residual->ConnectToCaseSource();
    main.MakeResidualPlot(residual.get(), 0, zo_CScatterPlot::kLeastSquaresLine, -1);
    ASSERT_TRUE(main.HasResidualGraph());
    auto& vertical = dynamic_cast<zo_CCellLinearAxis&>(*residual->GetAxis(1));
    const double low = vertical.GetLowerBound();
    const double high = vertical.GetUpperBound();
    EXPECT_LE(low, -0.9);
    EXPECT_GE(high, 0.9);
    // The values of w run from 2 to 8, a span of 6, so a range narrower than that cannot have been
    // fitted to w.
    EXPECT_LT(high - low, 6.0) << "fitted to the residuals, not to w";
    const auto& horizontal = dynamic_cast<const zo_CCellLinearAxis&>(*residual->GetAxis(0));
    const double left = horizontal.GetLowerBound();
    const double right = horizontal.GetUpperBound();
    // Making the residual plot must already have fitted the axis just as a rescale does, so this
    // call may not move any bound, including those of the shared horizontal axis. The comparisons
    // are exact for that reason.
    residual->RescaleAxes();
    EXPECT_EQ(vertical.GetLowerBound(), low);
    EXPECT_EQ(vertical.GetUpperBound(), high);
    EXPECT_EQ(horizontal.GetLowerBound(), left);
    EXPECT_EQ(horizontal.GetUpperBound(), right);
    // A residual graph that cannot be made keeps the placed attributes' fit.
    std::unique_ptr<zo_CGraph> dots = f.MakeGraph();
    dots->ConnectToCaseSource();
    dots->PlaceAttribute(u, 0, -1);
    // The graph named dots has no vertical attribute and so no scatter plot to take residuals
    // from; the request must leave it without a link.
    std::unique_ptr<zo_CGraph> none = f.MakeGraph();
    none->ConnectToCaseSource();
    dots->MakeResidualPlot(none.get(), 0, zo_CScatterPlot::kLeastSquaresLine, -1);
    EXPECT_FALSE(dots->HasResidualGraph());
}

TEST(ResidualGraph, ReadGraphsKeepTheirStoredBoundsWhenLinkedAgain) {
    CGraphFixture f(4);
    const zo_CAttributeReference u = f.mData.AddNumbers("u", {1, 2, 3, 4});
    const zo_CAttributeReference w = f.mData.AddNumbers("w", {2, 3, 7, 8});
    f.mGraph->PlaceAttribute(u, 0, -1);
    f.mGraph->PlaceAttribute(w, 1, -1);
    std::unique_ptr<zo_CGraph> residual = f.MakeGraph();
    residual->ConnectToCaseSource();
    f.mGraph->MakeResidualPlot(residual.get(), 0, zo_CScatterPlot::kLeastSquaresLine, -1);
    // Zoomed in, as a user does with the wheel: neither axis is fitted to the data any more.
    dynamic_cast<zo_CCellLinearAxis&>(*f.mGraph->GetAxis(0)).Dilate(2.5, 0.5);
    // The bounds now differ from what a fit would give. If linking fitted the axes again, the
    // bytes compared at the end would change.
    dynamic_cast<zo_CCellLinearAxis&>(*residual->GetAxis(1)).Dilate(0.0, 2.0);
    const Bytes mainBytes = CaptureBytes([&](zan_CWriteStream& ioStream) { f.mGraph->Write(ioStream); });
    const Bytes residualBytes = CaptureBytes([&](zan_CWriteStream& ioStream) { residual->Write(ioStream); });

    std::unique_ptr<zo_CGraph> mainRead = f.MakeGraph();
    std::unique_ptr<zo_CGraph> residualRead = f.MakeGraph();
    ReadBytes(mainBytes, [&](zan_CReadStream& ioStream) { mainRead->Read(ioStream); });
    ReadBytes(residualBytes, [&](zan_CReadStream& ioStream) { residualRead->Read(ioStream); });
    for (zo_CGraph* graph : {mainRead.get(), residualRead.get()}) {
        graph->ReconnectFormulas();
        graph->ConnectToCaseSource();
    }
    mainRead->ReattachResidualGraph(residualRead.get());
    ASSERT_TRUE(mainRead->HasResidualGraph());
    // Comparing whole streams catches a moved bound as well as any other state that reading and
    // linking failed to restore, in both graphs.
    EXPECT_EQ(CaptureBytes([&](zan_CWriteStream& ioStream) { mainRead->Write(ioStream); }), mainBytes);
    EXPECT_EQ(CaptureBytes([&](zan_CWriteStream& ioStream) { residualRead->Write(ioStream); }), residualBytes);
}

TEST(ResidualGraph, ANumberLegendColoursTheResidualsAndItsRemovalLeavesPlainPointsInBothPlots) {
    CGraphFixture f(4);
    // The least-squares line is w = 2.2 u - 0.5, leaving residuals 0.3, -0.9, 0.9, -0.3.
    const zo_CAttributeReference u = f.mData.AddNumbers("u", {1, 2, 3, 4});
    const zo_CAttributeReference w = f.mData.AddNumbers("w", {2, 3, 7, 8});
    const zo_CAttributeReference z = f.mData.AddNumbers("z", {10, 20, 30, 40});
    zo_CGraph& main = *f.mGraph;
    main.PlaceAttribute(u, 0, -1);
    main.PlaceAttribute(w, 1, -1);
    std::unique_ptr<zo_CGraph> residual = f.MakeGraph();
    residual->ConnectToCaseSource();
    main.MakeResidualPlot(residual.get(), 0, zo_CScatterPlot::kLeastSquaresLine, -1);
    ASSERT_TRUE(main.HasResidualGraph());
    // Gives null when the graph has some other plot, which drawn reports as "none".
    const auto scatter = [](zo_CGraph& iGraph) { return dynamic_cast<zo_CScatterPlot*>(iGraph.GetPlot()); };
    // Each plot as its view draws it: (x, 10 y, legend value) squares with a number legend, else (x, 10 y).
    const auto drawn = [](zo_CScatterPlot* iPlot) {
        struct CPoints : zo_UAnalysis::CDoToEachPairedValueFunc {
            void operator()(double iX, double iY, std::int32_t, std::int32_t, std::int32_t, bool) override {
                mText += (mText.empty() ? "" : " ") + std::to_string(std::lround(iX)) + "," +
                         std::to_string(std::lround(10 * iY));
            }
            std::string mText;
        } points;
        struct CSquares : zo_UAnalysis::CDoToEachTripletValueFunc {
            void operator()(double iX, double iY, double iZ, std::int32_t, bool) override {
                mText += (mText.empty() ? "" : " ") + std::to_string(std::lround(iX)) + "," +
                         std::to_string(std::lround(10 * iY)) + "," + std::to_string(std::lround(iZ));
            }
            std::string mText;
        } squares;
        if (iPlot == nullptr)
            return std::string("none");
        // The legend decides which of the two visits is made, and the word "squares" in the result
        // shows which one it was.
        if (!iPlot->HasNumericLegend()) {
            iPlot->DoToEachPlottedPoint(points);
            return points.mText;
        }
        iPlot->DoToEachPlottedTriplet(squares);
        return "squares " + squares.mText;
    };
    // The first pass adds the legend to a linked pair, the second links a new residual graph to a
    // main graph that already has the legend. The second pass starts from what the first one
    // leaves behind: no legend, but a residual plot still in place.
    for (const bool legendFirst : {false, true}) {
        SCOPED_TRACE(legendFirst ? "legend before the residual plot" : "legend after the residual plot");
        if (legendFirst) {
            // Unlinked before the next line replaces the pointer, which deletes the old residual
            // graph.
            main.RemoveResidualPlot(0, 0, -1);
            residual = f.MakeGraph();
            residual->ConnectToCaseSource();
            main.PlaceAttribute(z, 2, -1);
            main.MakeResidualPlot(residual.get(), 0, zo_CScatterPlot::kLeastSquaresLine, -1);
            ASSERT_TRUE(main.HasResidualGraph());
        } else {
            main.PlaceAttribute(z, 2, -1);
        }
        EXPECT_EQ(drawn(scatter(main)), "squares 1,20,10 2,30,20 3,70,30 4,80,40");
        // The attribute z was placed on the main graph alone, so the third numbers, 10 to 40,
        // reach the residual plot through the link. The second numbers are the residuals times
        // ten.
        EXPECT_EQ(drawn(scatter(*residual)), "squares 1,3,10 2,-9,20 3,9,30 4,-3,40");
        // Removing the legend from the main graph must reach the residual plot too; if it stayed
        // behind there, the last check would still find squares.
        main.RemoveAttribute(2);
        EXPECT_EQ(drawn(scatter(main)), "1,20 2,30 3,70 4,80");
        EXPECT_EQ(drawn(scatter(*residual)), "1,3 2,-9 3,9 4,-3");
    }
}
