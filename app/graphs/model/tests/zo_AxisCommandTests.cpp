// Tests of the axis and display commands: axis drag, Rescale Graph Axes, histogram scale, dot stacking.
#include "GraphFixture.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/axes/zo_CDragAxisCommand.h"
#include "app/graphs/model/zo_CGraphComponent.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CHistogram.h"
#include "app/graphs/model/axes/zo_CRescaleAxesCommand.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/graphs/model/plots/zo_CSetHistScaleCommand.h"
#include "app/graphs/model/plots/zo_CSimpleDotPlot.h"
#include "app/graphs/model/plots/zo_CStackDotsCommand.h"

#include "app/shell/tests/ComponentTestKinds.h"

#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CUndoHistory.h"

#include <gtest/gtest.h>

using namespace graph_test;

namespace {

// A document with one collection of four cases, numeric u and w and text g, and a graph over it.
// Each test places the attributes it needs, so the graph starts without any.
class CAxisDocument {
public:
    CAxisDocument() {
        EnsureGraphRegistered();
        mPeople = &mDocument.Add<comptest::CCollection>("People");
        zo_CCollection& people = mPeople->Collection();
        // Cases come first, because the loop below writes values by case index.
        people.AppendCases(4);
        const double u[] = {1, 2, 3, 4};
        const double w[] = {2, 3, 7, 8};
        const char* g[] = {"a", "b", "a", "b"};
        people.AddAttribute(mU, zan_CString("u"), 0);
        people.AddAttribute(mW, zan_CString("w"), 0);
        people.AddAttribute(mG, zan_CString("g"), 0);
        for (std::int32_t i = 0; i < 4; ++i) {
            people.SetCaseValue(i, mU, Num(u[i]));
            people.SetCaseValue(i, mW, Num(w[i]));
            people.SetCaseValue(i, mG, Text(g[i]));
        }
        std::unique_ptr<zan_CComponent> made =
            zo_CGraphComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument.mDocument));
        // Taken before the move, after which the document owns the component.
        mGraph = static_cast<zo_CGraphComponent*>(made.get());
        mDocument.mDocument.AddComponent(std::move(made));
        mGraph->SetSourceRef(mPeople->GetReference());
    }
    [[nodiscard]] zo_CGraphLayout& Layout() const { return mGraph->GetGraphContent()->GetLayout(); }
    [[nodiscard]] zo_CGraph& Graph() const { return *Layout().GetGraph(); }
    // The axis at the position must exist. The cast to a reference throws std::bad_cast for an
    // axis of another class, so a wrong setup stops the test at once.
    [[nodiscard]] zo_CCellLinearAxis& Numeric(std::int32_t iPosition) const {
        return dynamic_cast<zo_CCellLinearAxis&>(*Graph().GetAxis(iPosition));
    }
    [[nodiscard]] zan_CUndoHistory& History() { return mDocument.mDocument.mHistory; }
    [[nodiscard]] std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        History().GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }

    comptest::CDocumentFixture mDocument;
    comptest::CCollection* mPeople = nullptr;
    zo_CAttributeReference mU;
    zo_CAttributeReference mW;
    zo_CAttributeReference mG;
    zo_CGraphComponent* mGraph = nullptr;
};

// Returns copies, so saved bounds stay as they were when the axis changes. The tests compare them
// exactly, which asks undo to bring back the very same numbers.
std::pair<double, double> Bounds(const zo_CCellLinearAxis& iAxis) {
    return {iAxis.GetLowerBound(), iAxis.GetUpperBound()};
}

} // namespace

TEST(AxisCommands, DragAxisUndoesToTheOldBoundsAndSkipsAnAxisOfAnotherClass) {
    CAxisDocument d;
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    zo_CCellLinearAxis& axis = d.Numeric(0);
    const auto old = Bounds(axis);
    // Built before the bounds change, because the command must keep the old state, and posted only
    // after it. typeid of the reference gives the axis's dynamic class.
    auto* command = new zo_CDragAxisCommand(d.mGraph, d.Graph(), 0, typeid(axis), 704, 10, 11);
    axis.SetBounds(-40.0, 60.0);
    // Read back from the axis instead of assuming -40 and 60, so the test does not depend on how
    // SetBounds treats its arguments.
    const auto dragged = Bounds(axis);
    // Were the two equal, the checks after undo would pass even if nothing was restored.
    ASSERT_NE(dragged, old);
    ASSERT_TRUE(command->Post(true));
    EXPECT_EQ(d.UndoText(), "Undo Drag Axis");
    {
        // The enclosing block ends both traces before the axis is replaced further down.
        CTrace axisTrace(axis, {"AXch"});
        CTrace owner(*d.mGraph, {"CTCC"});
        d.History().Undo();
        EXPECT_EQ(Bounds(axis), old);
        EXPECT_NE(axisTrace.Joined().find("AXch"), std::string::npos);
        // Checked before the redo, which would add a second code to the trace.
        EXPECT_EQ(owner.Joined(), "CTCC");
        d.History().Redo();
        EXPECT_EQ(Bounds(axis), dragged);
    }
    // The axis now shows a categorical attribute: nothing is restored, 'CTCC' still goes out.
    d.Graph().PlaceAttribute(d.mG, 0, -1);
    // Makes sure the class has really changed; otherwise the undo below would not reach the case
    // of a skipped axis.
    ASSERT_EQ(dynamic_cast<zo_CCellLinearAxis*>(d.Graph().GetAxis(0)), nullptr);
    // The axis kinds by position, compared after the undo to show that the new placement is left
    // alone.
    const std::string kinds = CGraphFixture::AxisKinds(d.Graph());
    CTrace owner(*d.mGraph, {"CTCC"});
    // Undo the placement is not recorded; the drag is the last entry.
    d.History().Undo();
    EXPECT_EQ(owner.Joined(), "CTCC");
    EXPECT_EQ(CGraphFixture::AxisKinds(d.Graph()), kinds);
}

TEST(AxisCommands, RescaleKeepsTwoStatesOrFourWithAResidualGraph) {
    CAxisDocument d;
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    d.Graph().PlaceAttribute(d.mW, 1, -1);
    {
        // Made only to count its states and never posted, so the test deletes it itself.
        auto* command = new zo_CRescaleAxesCommand(d.mGraph, d.Layout());
        EXPECT_EQ(command->CountStates(), 2);
        delete command;
    }
    d.Layout().MakeResidualPlot(0, zo_CScatterPlot::kLeastSquaresLine, -1);
    ASSERT_TRUE(d.Layout().HasResidualGraph());
    // Bounds far wider than the data (u runs from 1 to 4, w from 2 to 8), so that rescaling has to
    // move them.
    d.Numeric(0).SetBounds(-100.0, 100.0);
    d.Numeric(1).SetBounds(-50.0, 500.0);
    auto& residualY = dynamic_cast<zo_CCellLinearAxis&>(*d.Layout().GetResidualGraph()->GetAxis(1));
    residualY.SetBounds(-70.0, 70.0);
    // Saved before the command is made, as the state that undo must bring back on the main graph
    // and the residual graph alike.
    const auto oldX = Bounds(d.Numeric(0));
    const auto oldY = Bounds(d.Numeric(1));
    const auto oldResidualY = Bounds(residualY);

    // Unlike the drag command, which is posted after the change, this one does the rescaling
    // itself when posted.
    auto* command = new zo_CRescaleAxesCommand(d.mGraph, d.Layout());
    EXPECT_EQ(command->CountStates(), 4);
    ASSERT_TRUE(command->Post(true));
    EXPECT_EQ(d.UndoText(), "Undo Rescale Axes");
    const auto newX = Bounds(d.Numeric(0));
    const auto newY = Bounds(d.Numeric(1));
    const auto newResidualY = Bounds(residualY);
    EXPECT_NE(newX, oldX);
    EXPECT_NE(newResidualY, oldResidualY);

    // Starts after Post, so it hears only what undo and redo send. The search below asks for the
    // two codes side by side in this order.
    CTrace trace(residualY, {"AXch", "AXsc"});
    d.History().Undo();
    EXPECT_EQ(Bounds(d.Numeric(0)), oldX);
    EXPECT_EQ(Bounds(d.Numeric(1)), oldY);
    EXPECT_EQ(Bounds(residualY), oldResidualY);
    EXPECT_NE(trace.Joined().find("AXch AXsc"), std::string::npos);
    d.History().Redo();
    EXPECT_EQ(Bounds(d.Numeric(0)), newX);
    EXPECT_EQ(Bounds(d.Numeric(1)), newY);
    EXPECT_EQ(Bounds(residualY), newResidualY);
}

TEST(AxisCommands, HistogramScale) {
    CAxisDocument d;
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    // A numeric attribute alone gives a dot plot at first, so the histogram has to be chosen by
    // name.
    d.Graph().SetPlotKindByName(zan_CString("Histogram"));
    auto* histogram = dynamic_cast<zo_CHistogram*>(d.Graph().GetPlot());
    ASSERT_NE(histogram, nullptr);
    // The test needs the count scale as its start; from the density scale the command would have
    // nothing to show.
    ASSERT_TRUE(histogram->IsCountScale());
    ASSERT_TRUE((new zo_CSetHistScaleCommand(d.mGraph, d.Layout(), 1))->Post(true));
    EXPECT_TRUE(histogram->IsDensityScale());
    EXPECT_EQ(d.UndoText(), "Undo Show Density Scale");
    d.History().Undo();
    EXPECT_TRUE(histogram->IsCountScale());
    d.History().Redo();
    EXPECT_TRUE(histogram->IsDensityScale());
    // No histogram any more: nothing happens.
    d.Graph().SetPlotKindByName(zan_CString("Box Plot"));
    d.History().Undo();
    // Kinds lists the main plot first and each code has four letters, so the first four characters
    // name the main plot whatever else the graph holds.
    EXPECT_EQ(CGraphFixture::Kinds(d.Graph()).substr(0, 4), "plbx");
}

TEST(AxisCommands, StackDotsOnAStackedPlotUnstacksIt) {
    CAxisDocument d;
    d.Graph().PlaceAttribute(d.mU, 0, -1);
    // No kind is chosen here: the dot plot is what the graph takes by default for one numeric
    // attribute.
    auto* plot = dynamic_cast<zo_CSimpleDotPlot*>(d.Graph().GetPlot());
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(plot->IsStacked());
    ASSERT_TRUE((new zo_CStackDotsCommand(d.mGraph, d.Layout()))->Post(true));
    EXPECT_FALSE(plot->IsStacked());
    // The text still says "Unstack" although the plot is now unstacked, as it was chosen when the
    // command was made.
    EXPECT_EQ(d.UndoText(), "Undo Unstack Dots");
    d.History().Undo();
    EXPECT_TRUE(plot->IsStacked());
    d.History().Redo();
    EXPECT_FALSE(plot->IsStacked());
    // Made after the redo, when the dots are unstacked, so this second command gets the other text
    // and its first run stacks them again.
    ASSERT_TRUE((new zo_CStackDotsCommand(d.mGraph, d.Layout()))->Post(true));
    EXPECT_EQ(d.UndoText(), "Undo Stack Dots");
    EXPECT_TRUE(plot->IsStacked());
}
