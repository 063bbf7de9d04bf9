// Tests of the commands that keep a streamed plot or engine, the movable value drag, plotted formula
// changes and the axis opening animation.
#include "GraphCommandDocument.h"

#include "app/graphs/model/axes/zo_AnimateAxisOpen.h"
#include "app/graphs/model/plots/zo_CBarChart.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/plots/zo_CChangePlotFunctionCmd.h"
#include "app/graphs/model/plots/zo_CDescPlot.h"
#include "app/graphs/model/lines/zo_CDragMoveableLineCommand.h"
#include "app/graphs/model/plots/zo_CStreamedAnalysisCommand.h"
#include "app/graphs/model/plots/zo_CStreamedPlotCommand.h"

#include "app/analysis/zo_CDescAnalysisEngine.h"
#include "app/formula/zo_CFormula.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace graph_test;

namespace {

/** The descriptive overlay of a dot plot of H. */
zo_CDescPlot* DescOverlay(CCommandDocument& ioDocument) {
    // H is numeric and makes a dot plot at index 0, with the overlay at index 1. The result is
    // null if something else stands there, so callers check it first.
    ioDocument.Graph().PlaceAttribute(ioDocument.mH, 0, -1);
    return dynamic_cast<zo_CDescPlot*>(ioDocument.Graph().GetPlotAt(1));
}

} // namespace

TEST(StreamedCommands, PlotStateUndoesAndRedoesWithPlotChangeAndSkipsAnotherClass) {
    CCommandDocument d;
    d.Graph().PlaceAttribute(d.mH, 0, 1);
    auto* bars = dynamic_cast<zo_CBarChart*>(d.Graph().GetPlot());
    ASSERT_NE(bars, nullptr) << CGraphFixture::Kinds(d.Graph());
    const std::int16_t formulas = bars->CountFormulas();
    zo_CGraphLayout& layout = d.mGraph->GetGraphContent()->GetLayout();
    // The command is made before the change and keeps the plot's state with the bar width at 1.0.
    // The class passed with it lets undo and redo leave a plot of another class alone.
    ASSERT_TRUE((new zo_CStreamedPlotCommand(d.mGraph, layout, 0, typeid(*bars), 704, 48, 49))->Post(true));
    // Comes after the post, so the command has not seen 0.4. Undo must save the current state
    // before it restores the old one, or redo would have nothing to bring back.
    bars->SetBarWidthFraction(0.4);
    EXPECT_EQ(d.UndoText(), "Undo Drag Bar Boundary");
    CTrace plot(*bars, {"PLch"});
    CTrace owner(*d.mGraph, {"CTCC"});
    d.History().Undo();
    // Read through the same pointer as before: the state is restored into the existing plot, which
    // is not replaced.
    EXPECT_DOUBLE_EQ(bars->GetBarWidthFraction(), 1.0);
    EXPECT_EQ(bars->CountFormulas(), formulas) << "a restore replaces the entries, never adds to them";
    d.History().Redo();
    EXPECT_DOUBLE_EQ(bars->GetBarWidthFraction(), 0.4);
    EXPECT_EQ(bars->CountFormulas(), formulas);
    EXPECT_EQ(plot.Joined(), "PLch PLch");
    EXPECT_EQ(owner.Joined(), "CTCC CTCC");
    EXPECT_EQ(bars->GetAnalysisEngine()->GetSource(), d.Graph().GetCaseSource()) << "the read engine is connected";

    // A numeric H makes a dot plot at index 0: undo and redo change nothing but still send 'CTCC'.
    d.Graph().PlaceAttribute(d.mH, 0, 0);
    ASSERT_EQ(CGraphFixture::Kinds(d.Graph()).substr(0, 4), "pldt");
    CTrace later(*d.mGraph, {"CTCC"});
    // The saved state belongs to a bar chart and must not be read into the dot plot now at that
    // index.
    d.History().Undo();
    EXPECT_EQ(CGraphFixture::Kinds(d.Graph()).substr(0, 4), "pldt");
    EXPECT_EQ(later.Joined(), "CTCC");
}

TEST(StreamedCommands, EngineStateSendsParametersChangedAfterUndoAndRedo) {
    CCommandDocument d;
    zo_CDescPlot* desc = DescOverlay(d);
    ASSERT_NE(desc, nullptr);
    auto* engine = dynamic_cast<zo_CDescAnalysisEngine*>(desc->GetAnalysisEngine());
    ASSERT_NE(engine, nullptr);
    // Set before the command is made, so 1.5 is the value that undo brings back; 3.25 below is set
    // after it and has to survive for redo.
    engine->SetParameters(1.5);
    ASSERT_TRUE((new zo_CStreamedAnalysisCommand(d.mGraph, d.Graph(), 1, typeid(*engine), 704, 48, 49))->Post(true));
    engine->SetParameters(3.25);
    CTrace heard(*engine, {"Aech"});
    CTrace owner(*d.mGraph, {"CTCC"});
    d.History().Undo();
    EXPECT_DOUBLE_EQ(engine->GetMovableValue(), 1.5);
    d.History().Redo();
    EXPECT_DOUBLE_EQ(engine->GetMovableValue(), 3.25);
    // Undo and redo each send one 'Aech' from the engine and one 'CTCC' from the owner.
    EXPECT_EQ(heard.Joined(), "Aech Aech");
    EXPECT_EQ(owner.Joined(), "CTCC CTCC");

    // No plot at the index any more: nothing is read, 'CTCC' still goes.
    d.Graph().RemoveAttribute(0);
    ASSERT_EQ(d.Graph().CountPlots(), 1u);
    CTrace later(*d.mGraph, {"CTCC"});
    d.History().Undo();
    EXPECT_EQ(later.Joined(), "CTCC");
}

TEST(StreamedCommands, MovableValueDragExchangesTheValueBeforeTheDrag) {
    CCommandDocument d;
    zo_CDescPlot* desc = DescOverlay(d);
    ASSERT_NE(desc, nullptr);
    auto* engine = dynamic_cast<zo_CDescAnalysisEngine*>(desc->GetAnalysisEngine());
    engine->SetParameters(2.0);
    zo_CGraphLayout& layout = d.mGraph->GetGraphContent()->GetLayout();
    const double before = engine->GetMovableValue();
    engine->SetParameters(0.1 + 0.7); // the drag
    // Unlike the streamed commands, this one is made after the change and is handed the earlier
    // value. Undo and redo then swap that value with the engine's.
    ASSERT_TRUE((new zo_CDragMoveableLineCommand(d.mGraph, layout, 1, before))->Post(true));
    EXPECT_EQ(d.UndoText(), "Undo Drag Line");
    CTrace heard(*engine, {"Aech"});
    d.History().Undo();
    EXPECT_EQ(engine->GetMovableValue(), 2.0);
    d.History().Redo();
    // The sum 0.1 + 0.7 is not the same double as 0.8. The exact comparison shows that the value
    // comes back without rounding.
    EXPECT_EQ(engine->GetMovableValue(), 0.1 + 0.7);
    EXPECT_EQ(heard.Joined(), "Aech Aech");
    // Plot 0 is no descriptive plot: nothing happens.
    ASSERT_TRUE((new zo_CDragMoveableLineCommand(d.mGraph, layout, 0, 9.0))->Post(true));
    d.History().Undo();
    // The 9.0 given for plot 0 must not reach the overlay's engine either.
    EXPECT_EQ(engine->GetMovableValue(), 0.1 + 0.7);
}

TEST(StreamedCommands, PlottedFormulaKeepsItsKindWhenItsEntryIsMadeAgain) {
    CCommandDocument d;
    zo_CDescPlot* desc = DescOverlay(d);
    ASSERT_NE(desc, nullptr);
    // Sets the kind that the command takes when it is made, since there is no entry yet to take it
    // from.
    desc->SetNewFormulaKind(zo_kPlottedValueKey);
    zo_CFormula mean;
    mean.SetFromKeystrokes(zan_CString("mean(H)"));
    // Entry index -1 asks for a new entry, which posting then makes as entry 0.
    auto* command = new zo_CChangePlotFunctionCmd(d.mGraph, &d.Graph(), 1, -1, mean, 39032);
    EXPECT_EQ(command->GetFormulaKind(), zo_kPlottedValueKey);
    ASSERT_TRUE(command->Post(true));
    ASSERT_EQ(desc->CountFormulas(), 1);
    EXPECT_EQ(desc->GetFormulaKind(0), zo_kPlottedValueKey);
    EXPECT_EQ(d.UndoText(), "&Undo Formula Change");
    d.History().Undo();
    // The entry went away meanwhile, and the plot now waits for a function: redo makes a plotted value.
    while (desc->RemoveLastEmptyFormula()) {
    }
    // The plot's pending kind now disagrees with the command's, so redo gives a plotted value only
    // if it uses the kind it recorded.
    desc->SetNewFormulaKind(zo_kPlottedFunctionKey);
    d.History().Redo();
    ASSERT_EQ(desc->CountFormulas(), 1);
    EXPECT_EQ(desc->GetFormulaKind(0), zo_kPlottedValueKey);

    // An edit of the existing entry records its kind; Cut names its own texts.
    zo_CFormula none;
    auto* cut = new zo_CChangePlotFunctionCmd(d.mGraph, &d.Graph(), 1, 0, none, 39033);
    // The plot still has the function kind pending, so this value kind can only come from entry 0
    // itself.
    EXPECT_EQ(cut->GetFormulaKind(), zo_kPlottedValueKey);
    ASSERT_TRUE(cut->Post(true));
    EXPECT_EQ(d.UndoText(), "&Undo Cut Formula");
    // Without the plot undo changes nothing.
    d.Graph().RemoveAttribute(0);
    d.History().Undo();
    EXPECT_EQ(d.Graph().CountPlots(), 1u);
}

namespace {

std::uint32_t gNow = 0;
std::uint32_t gStep = 0;
// Returns the current time and then moves it on by gStep, so two readings in a row always differ
// by one step. With a step of 250 the readings are 0xFFFFFF00, 0xFFFFFFFA and 0xF4, and their
// unsigned difference stays 250 across the wrap.
std::uint32_t FakeClock() {
    const std::uint32_t now = gNow;
    gNow += gStep;
    return now;
}
void NoRepaint() {}

/** Runs the animation with each clock reading gStep later than the one before. */
std::string Animate(zo_CAxis& ioAxis, std::uint32_t iStep) {
    gNow = 0xFFFFFF00u; // the clock wraps during the run
    gStep = iStep;
    std::string trace;
    CTrace codes(ioAxis, {"AXch", "GRne"});
    codes.mHook = [&](std::uint32_t iCode) {
        // 'AXch' is logged as the opening factor in tenths, and the 0.5 rounds it, so a factor
        // near 0.3 gives "3". 'GRne' adds a "g" to the number before it.
        if (iCode == zan_FourCC("AXch"))
            trace += (trace.empty() ? "" : " ") + std::to_string(static_cast<int>(ioAxis.GetAnimationFactor() * 10 + 0.5));
        else
            trace += "g";
    };
    // Each setter returns the function it replaces. Both are put back after the run, so later
    // tests do not get the fake clock.
    const zo_AxisAnimationClock clock = zo_SetAxisAnimationClock(&FakeClock);
    const zo_AxisAnimationRepaint repaint = zo_SetAxisAnimationRepaint(&NoRepaint);
    zo_AnimateAxisOpen(ioAxis);
    zo_SetAxisAnimationClock(clock);
    zo_SetAxisAnimationRepaint(repaint);
    return trace;
}

} // namespace

TEST(StreamedCommands, AxisAnimationTakesElevenStepsOrJumpsOpenAfterASlowOne) {
    zo_CCellLinearAxis axis;
    // A new axis starts closed, so the run shows all eleven factors from 0 to 1.
    EXPECT_EQ(Animate(axis, 10), "0g 1g 2g 3g 4g 5g 6g 7g 8g 9g 10g");
    EXPECT_EQ(axis.GetAnimationFactor(), 1.0);
    EXPECT_EQ(Animate(axis, 10), "") << "an open axis sends nothing";
    axis.SetAnimationFactor(0.0, false);
    // One step of 251 is too slow: the animation goes from 0 straight to fully open, and no 'GRne'
    // follows that last change.
    EXPECT_EQ(Animate(axis, 251), "0g 10");
    EXPECT_EQ(axis.GetAnimationFactor(), 1.0);
    axis.SetAnimationFactor(0.0, false);
    EXPECT_EQ(Animate(axis, 250), "0g 1g 2g 3g 4g 5g 6g 7g 8g 9g 10g") << "250 ms is not too slow";
}
