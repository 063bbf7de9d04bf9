// Tests of the graph's snapshot commands: plot kind, attribute removal and the attribute drop.
#include "GraphCommandDocument.h"

#include "app/graphs/model/plots/zo_CCreatePlotCommand.h"
#include "app/graphs/model/plots/zo_CDescMenuCommand.h"
#include "app/graphs/model/plots/zo_CDescPlot.h"
#include "app/graphs/model/plots/zo_CDragDotCommand.h"
#include "app/graphs/model/lines/zo_CDragMoveableCommand.h"
#include "app/graphs/model/plots/zo_CDragPointCommand.h"
#include "app/graphs/model/zo_CGraphComponent.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/zo_CInternAttForGraphCmd.h"
#include "app/graphs/model/plots/zo_CMakeResidualPlotCommand.h"
#include "app/graphs/model/zo_CRemoveAttributeCommand.h"
#include "app/graphs/model/axes/zo_CCellAxis.h"
#include "app/graphs/model/plots/zo_CScatterMenuCommand.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"

#include "app/shell/tests/ComponentTestKinds.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/data/cases/zo_UCaseValueFunctions.h"
#include "framework/core/zan_MCommandOwner.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"

#include <gtest/gtest.h>

#include <functional>

using namespace graph_test;

// Posts the graph's undoable commands and checks placements, plot kinds, source collection, case
// values and menu texts after the post, after undo and after redo. The tests of placements, kinds
// and plot options work on a CCommandDocument, which brings a graph, its collections and a
// history. The tests that drag case values need no graph: they post to a CHistoryOwner over a bare
// CTestCollection, and dispose of the history before the collection goes. In the drag tests the
// change is made first, as during a live drag, and the command is posted afterwards with the
// values from before it.
TEST(GraphCommands, PopupKindAndRemovalUndoThroughTheirSnapshots) {
    CCommandDocument d;
    d.Graph().PlaceAttribute(d.mH, 0, -1);
    ASSERT_EQ(CGraphFixture::Kinds(d.Graph()), "pldt plds");
    (new zo_CCreatePlotCommand(d.mGraph, *d.mGraph->GetGraphContent(), zan_CString("Histogram")))->Post(true);
    EXPECT_EQ(CGraphFixture::Kinds(d.Graph()), "plhs plds");
    EXPECT_EQ(d.History().CountDone(), 1);
    EXPECT_EQ(d.UndoText(), "Undo Plot Change");
    // Both traces start after the post, so what they hold comes from the undo alone. The layout
    // must announce itself exactly once, while the component is only searched for its code and may
    // send others around it.
    CTrace layout(d.mGraph->GetGraphContent()->GetLayout(), {"grst"});
    CTrace component(*d.mGraph, {"CTCC"});
    d.History().Undo();
    EXPECT_EQ(CGraphFixture::Kinds(d.Graph()), "pldt plds");
    EXPECT_EQ(layout.Joined(), "grst");
    EXPECT_NE(component.Joined().find("CTCC"), std::string::npos);
    d.History().Redo();
    EXPECT_EQ(CGraphFixture::Kinds(d.Graph()), "plhs plds");

    (new zo_CRemoveAttributeCommand(d.mGraph, *d.mGraph->GetGraphContent(), 0))->Post(true);
    // A placement reads x, y, legend, with a dash for an empty place, so removing position 0 here
    // leaves nothing placed.
    EXPECT_EQ(d.Placement(), "- - -");
    EXPECT_EQ(d.UndoText(), "Undo Remove Attribute");
    d.History().Undo();
    EXPECT_EQ(d.Placement(), "H - -");
    // The histogram has to come back, not the dot plot that placing H afresh gave at the start.
    // Restoring the attribute alone would therefore not be enough.
    EXPECT_EQ(CGraphFixture::Kinds(d.Graph()), "plhs plds");
}

TEST(GraphCommands, DropsPlaceSwapAndUndoInOneStep) {
    struct SCase {
        const char* mBefore; // H and W placed as named: "xy", "x", ...
        // Position 0 is x, 1 is y and 2 is the legend, in the order the placement string shows
        // them.
        std::int32_t mPosition;
        const char* mAfter;
    };
    const SCase cases[] = {
        {"HW", 1, "W H -"}, // H on x, W on y; H dropped on y swaps them
        {"H", 1, "- H -"},  // y empty: H moves, x becomes empty
        {"H", 2, "H - H"},  // on the legend: x stays
        {"", 0, "H - -"},
    };
    for (const SCase& c : cases) {
        CCommandDocument d;
        const std::string before(c.mBefore);
        // Direct placing leaves no step in the history, so the count of one below belongs to the
        // drop alone.
        if (!before.empty())
            d.Graph().PlaceAttribute(d.mH, 0, -1);
        if (before.size() > 1)
            d.Graph().PlaceAttribute(d.mW, 1, -1);
        // The placement is read back rather than spelled out, so undo is compared with whatever
        // the row started from, the empty graph of the last row included.
        const std::string placed = d.Placement();
        d.Drop(d.mPeople, "H", c.mPosition);
        EXPECT_EQ(d.Placement(), c.mAfter) << c.mBefore << " " << c.mPosition;
        // A swap touches two positions but must still be a single step, otherwise one undo would
        // leave it half done.
        EXPECT_EQ(d.History().CountDone(), 1);
        EXPECT_EQ(d.UndoText(), "Undo Attribute Assignment");
        d.History().Undo();
        EXPECT_EQ(d.Placement(), placed);
        d.History().Redo();
        EXPECT_EQ(d.Placement(), c.mAfter);
    }
}

TEST(GraphCommands, DropFromAnotherCollectionUndoesSourceAndPlacementTogether) {
    CCommandDocument d;
    d.Graph().PlaceAttribute(d.mH, 0, -1);
    d.Drop(d.mOther, "K", 0);
    // The drop changes the source and the placement together. H belongs to the other collection,
    // so it cannot stay on x once the source is the one that holds K.
    EXPECT_EQ(d.mGraph->GetSourceNode(), &d.mOther->Collection());
    EXPECT_EQ(d.Placement(), "K - -");
    // One step covers both changes. With two steps, a single undo could leave a placement that
    // names an attribute of the wrong collection.
    EXPECT_EQ(d.History().CountDone(), 1);
    d.History().Undo();
    EXPECT_EQ(d.mGraph->GetSourceNode(), &d.mPeople->Collection());
    EXPECT_EQ(d.Placement(), "H - -");
    EXPECT_EQ(CGraphFixture::Kinds(d.Graph()), "pldt plds");
    d.History().Redo();
    EXPECT_EQ(d.mGraph->GetSourceNode(), &d.mOther->Collection());
    EXPECT_EQ(d.Placement(), "K - -");
}

TEST(GraphCommands, UnknownNamesEmptyDataAndModes) {
    CCommandDocument d;
    d.Graph().PlaceAttribute(d.mH, 0, -1);
    // A name the collection does not have changes no placement, yet the drop is still posted as a
    // step with the usual text. Undoing that step must leave H where it is.
    d.Drop(d.mPeople, "Gone", 1);
    EXPECT_EQ(d.Placement(), "H - -");
    EXPECT_EQ(d.History().CountDone(), 1);
    EXPECT_EQ(d.UndoText(), "Undo Attribute Assignment");
    d.History().Undo();
    EXPECT_EQ(d.Placement(), "H - -");

    // No entry: the position and the source are emptied.
    d.Drop(nullptr, "", 0);
    EXPECT_EQ(d.Placement(), "- - -");
    EXPECT_EQ(d.mGraph->GetSourceNode(), nullptr);
    d.History().Undo();
    EXPECT_EQ(d.Placement(), "H - -");
    EXPECT_EQ(d.mGraph->GetSourceNode(), &d.mPeople->Collection());

    // Four calls cover every pair of flags: neither gives -1, the second alone gives 0, and the
    // first gives 1 whether or not the second is set.
    EXPECT_EQ(zo_CInternAttForGraphCmd::ModeFromKeys(false, false), -1);
    EXPECT_EQ(zo_CInternAttForGraphCmd::ModeFromKeys(false, true), 0);
    EXPECT_EQ(zo_CInternAttForGraphCmd::ModeFromKeys(true, false), 1);
    EXPECT_EQ(zo_CInternAttForGraphCmd::ModeFromKeys(true, true), 1);
    // Categorical by Shift: a numeric attribute alone on x gives a bar chart, not a dot plot.
    d.Drop(d.mPeople, "W", 0, 1);
    EXPECT_EQ(d.Placement(), "W - -");
    // The first four characters are the kind of the first plot. The check only rules out the dot
    // plot, which a numeric attribute alone on x gives without the mode.
    EXPECT_NE(CGraphFixture::Kinds(d.Graph()).substr(0, 4), "pldt");
}

TEST(GraphCommands, ScatterOptionsMovableLineAndInterceptLock) {
    CCommandDocument d;
    d.Graph().PlaceAttribute(d.mH, 0, -1);
    d.Graph().PlaceAttribute(d.mW, 1, -1);
    zo_CGraphLayout& layout = d.mGraph->GetGraphContent()->GetLayout();
    // This pointer is kept through the undos and redos of the line options, so those must act on
    // the same plot object. An undo that put a new plot in its place would leave the pointer
    // dangling.
    auto* plot = dynamic_cast<zo_CScatterPlot*>(d.Graph().GetPlot());
    ASSERT_NE(plot, nullptr);
    // Slope and intercept come back as a pair, so one comparison covers the whole line.
    auto line = [&] {
        double slope = 0.0;
        double intercept = 0.0;
        plot->GetMovableLineParameters(slope, intercept);
        return std::pair<double, double>(slope, intercept);
    };

    // The line has had no position yet, so the first command that shows it also has to place it.
    ASSERT_TRUE(plot->MovableLineNeedsPlacing());
    (new zo_CScatterMenuCommand(d.mGraph, 41220, layout, 1, 2, 3, 8))->Post(true);
    EXPECT_TRUE(plot->IsMovableLineShown());
    // The command was given 1, 2, 3, 8, and the line runs through (1, 2) and (3, 8): the slope is
    // (8 - 2) / (3 - 1) = 3 and the intercept 2 - 3 * 1 = -1.
    EXPECT_EQ(line(), std::make_pair(3.0, -1.0));
    EXPECT_EQ(d.UndoText(), "Undo Show Movable");
    d.History().Undo();
    EXPECT_FALSE(plot->IsMovableLineShown());
    d.History().Redo();
    EXPECT_TRUE(plot->IsMovableLineShown());
    EXPECT_EQ(line(), std::make_pair(3.0, -1.0));

    (new zo_CScatterMenuCommand(d.mGraph, 41229, layout, 0, 0, 4, 10))->Post(true);
    EXPECT_TRUE(plot->IsInterceptLocked());
    // Locking turns the line from slope 3 to 2.5. Clearing the lock alone would not turn it back,
    // so the undo below has to restore the former slope and intercept as well.
    EXPECT_EQ(line().first, 2.5);
    EXPECT_EQ(d.UndoText(), "Undo Lock Intercept");
    d.History().Undo();
    EXPECT_FALSE(plot->IsInterceptLocked());
    EXPECT_EQ(line(), std::make_pair(3.0, -1.0));
    d.History().Redo();
    EXPECT_TRUE(plot->IsInterceptLocked());
    EXPECT_EQ(line().first, 2.5);
    // Unlocking has the same texts.
    (new zo_CScatterMenuCommand(d.mGraph, 41229, layout, 0, 0, 4, 10))->Post(true);
    EXPECT_FALSE(plot->IsInterceptLocked());
    EXPECT_EQ(d.UndoText(), "Undo Lock Intercept");

    (new zo_CScatterMenuCommand(d.mGraph, 41216, layout, 0, 0, 4, 10))->Post(true);
    // The same number switches the line on and off. Unlike the lock, its text follows the
    // direction: "Show" when the line was hidden before the command, "Hide" when it was shown.
    EXPECT_TRUE(plot->ShowsLeastSquaresLine());
    EXPECT_EQ(d.UndoText(), "Undo Show Regression Line");
    (new zo_CScatterMenuCommand(d.mGraph, 41216, layout, 0, 0, 4, 10))->Post(true);
    EXPECT_FALSE(plot->ShowsLeastSquaresLine());
    EXPECT_EQ(d.UndoText(), "Undo Hide Regression Line");
    d.History().Undo();
    EXPECT_TRUE(plot->ShowsLeastSquaresLine());

    (new zo_CMakeResidualPlotCommand(d.mGraph, layout, 41231, zo_CScatterPlot::kLeastSquaresLine, -1, false))
        ->Post(true);
    EXPECT_TRUE(layout.HasResidualGraph());
    EXPECT_EQ(d.UndoText(), "Undo Make Residual Plot");
    d.History().Undo();
    EXPECT_FALSE(layout.HasResidualGraph());
    d.History().Redo();
    EXPECT_TRUE(layout.HasResidualGraph());
}

TEST(GraphCommands, ScatterOptionsWithoutAScatterPlotDoNothing) {
    CCommandDocument d;
    d.Graph().PlaceAttribute(d.mH, 0, -1);
    zo_CGraphLayout& layout = d.mGraph->GetGraphContent()->GetLayout();
    (new zo_CScatterMenuCommand(d.mGraph, 41216, layout, 0, 0, 4, 10))->Post(true);
    // With only x filled there is a dot plot and no scatter plot for the option to act on, so the
    // kinds stay as they were.
    EXPECT_EQ(CGraphFixture::Kinds(d.Graph()), "pldt plds");
    // The menu shows the plain text, so an option that found no plot to change does not announce
    // itself by name.
    EXPECT_EQ(d.UndoText(), "&Undo");
}

namespace {

// Gives the commands on case values a history to post to without a document or a graph. The member
// is public so that a test can undo, redo and dispose directly.
class CHistoryOwner : public zan_MCommandOwner {
public:
    // The pointer leads into this object, so the owner has to outlive whatever uses its history.
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    zan_CUndoHistory mHistory;
};

} // namespace

TEST(GraphCommands, DotDragsUndoAndRedoToTheExactValues) {
    // Both distances lose digits in floating point: 0.1 + 0.7 - 0.7 gives 0.09999999999999998, not
    // 0.1. An undo that subtracted the distance would fail the exact comparison, so the values
    // themselves must be put back.
    for (const double delta : {0.7, 2.5}) {
        CTestCollection data(3);
        const zo_CAttributeReference u = data.AddNumbers("u", {0.1, 0.2, 5});
        zo_CCollectionOrder cases;
        // Only the cases at 0 and 1 take part. The third, with value 5, stays outside the drag to
        // show that other cases are left alone.
        cases.AppendRows(data.Get(), 0, 2);
        const std::vector<double> before = zo_CDragDotCommand::ReadValues(cases, u);
        double shift = delta;
        // The values move before the command exists, as they do during a drag. Posting must not
        // move them a second time, or the redo below would miss the values read next.
        zo_ShiftCaseValues(*data, u, shift, cases);
        const std::vector<double> after = zo_CDragDotCommand::ReadValues(cases, u);
        CHistoryOwner owner;
        ASSERT_TRUE((new zo_CDragDotCommand(&owner, *data, cases, u, delta, before))->Post(true));
        zan_CString undo;
        zan_CString redo;
        owner.mHistory.GetMenuTexts(undo, redo);
        EXPECT_EQ(undo, zan_CString("Undo Drag"));
        // The second round starts from values that a redo wrote, so an error too small to notice
        // once would have a chance to add up.
        for (int round = 0; round < 2; ++round) {
            owner.mHistory.Undo();
            EXPECT_EQ(zo_CDragDotCommand::ReadValues(cases, u), before) << delta;
            owner.mHistory.Redo();
            EXPECT_EQ(zo_CDragDotCommand::ReadValues(cases, u), after) << delta;
        }
        EXPECT_EQ(data->GetCaseDouble(2, u), 5.0);
        // The commands were given the collection by reference, so they are disposed of while it
        // still exists.
        owner.mHistory.DisposeAll();
    }
}

TEST(GraphCommands, DotDragsOfAComputedAttributeChangeNothing) {
    CTestCollection data(2);
    const zo_CAttributeReference u = data.AddFormula("u", "num[3,\"3\"]");
    zo_CCollectionOrder cases;
    cases.AppendRows(data.Get(), 0, 2);
    CHistoryOwner owner;
    // These are not the values of u, whose formula gives 3. If the command wrote them on undo, the
    // check at the end would find 1 instead.
    const std::vector<double> before{1.0, 2.0};
    ASSERT_TRUE((new zo_CDragDotCommand(&owner, *data, cases, u, 1.0, before))->Post(true));
    owner.mHistory.Undo();
    owner.mHistory.Redo();
    // The sequence ends on an undo, the direction that would put back the values handed in above.
    owner.mHistory.Undo();
    EXPECT_EQ(data->GetCaseDouble(0, u), 3.0);
    owner.mHistory.DisposeAll();
}

TEST(GraphCommands, MovableLineDragUndoesToTheLineBefore) {
    CCommandDocument d;
    d.Graph().PlaceAttribute(d.mH, 0, -1);
    d.Graph().PlaceAttribute(d.mW, 1, -1);
    auto* plot = dynamic_cast<zo_CScatterPlot*>(d.Graph().GetPlot());
    ASSERT_NE(plot, nullptr);
    // This is the line before the drag. The command gets the same two numbers, while the dragged
    // line has to be taken from the plot, since it is not passed.
    plot->SetMovableLineParameters(0.1, 0.7);
    plot->SetMovableLineParameters(2.0, -3.0); // the drag, live
    ASSERT_TRUE((new zo_CDragMoveableCommand(d.mGraph, d.mGraph->GetGraphContent()->GetLayout(), 0.1, 0.7))
                    ->Post(true));
    EXPECT_EQ(d.UndoText(), "Undo Drag Line");
    double slope = 0.0;
    double intercept = 0.0;
    d.History().Undo();
    plot->GetMovableLineParameters(slope, intercept);
    // Comparing doubles with equality is right here: the numbers are kept and put back, never
    // computed.
    EXPECT_EQ(std::make_pair(slope, intercept), std::make_pair(0.1, 0.7));
    d.History().Redo();
    plot->GetMovableLineParameters(slope, intercept);
    EXPECT_EQ(std::make_pair(slope, intercept), std::make_pair(2.0, -3.0));
}

TEST(GraphCommands, PointDragsUndoExactlyAndKeepAComputedAttribute) {
    CTestCollection data(2);
    const zo_CAttributeReference x = data.AddNumbers("x", {0.1, 0.2});
    const zo_CAttributeReference y = data.AddNumbers("y", {0.3, 0.6});
    const zo_CAttributeReference f = data.AddFormula("f", "num[3,\"3\"]");
    zo_CCollectionOrder cases;
    cases.AppendRows(data.Get(), 0, 2);
    const std::vector<double> xBefore = zo_CDragDotCommand::ReadValues(cases, x);
    const std::vector<double> yBefore = zo_CDragDotCommand::ReadValues(cases, y);
    double dx = 0.7;
    double dy = -0.7;
    // Both attributes move at once, x by 0.7 and y by -0.7, so one undo has to bring back two
    // columns.
    zo_ShiftCaseValuePairs(*data, x, y, dx, dy, cases);
    const std::vector<double> xAfter = zo_CDragDotCommand::ReadValues(cases, x);
    CHistoryOwner owner;
    // No distances are passed, unlike for the dot command, so the values for a redo have to come
    // from the collection, which already holds the moved ones.
    ASSERT_TRUE((new zo_CDragPointCommand(&owner, *data, cases, x, y, xBefore, yBefore))->Post(true));
    owner.mHistory.Undo();
    EXPECT_EQ(zo_CDragDotCommand::ReadValues(cases, x), xBefore);
    EXPECT_EQ(zo_CDragDotCommand::ReadValues(cases, y), yBefore);
    owner.mHistory.Redo();
    EXPECT_EQ(zo_CDragDotCommand::ReadValues(cases, x), xAfter);

    // A history of its own keeps the two commands apart, so undoing this one cannot touch the
    // first. At this point x holds the moved values that the redo above wrote.
    CHistoryOwner other;
    ASSERT_TRUE((new zo_CDragPointCommand(&other, *data, cases, x, f, xBefore, {9.0, 9.0}))->Post(true));
    other.mHistory.Undo();
    EXPECT_EQ(zo_CDragDotCommand::ReadValues(cases, x), xBefore);
    // The 9s given as the former values of f must not be written over a computed attribute, while
    // x in the same command is still undone.
    EXPECT_EQ(data->GetCaseDouble(0, f), 3.0);
    owner.mHistory.DisposeAll();
    other.mHistory.DisposeAll();
}

TEST(GraphCommands, DescriptivePlotOptions) {
    struct SCase {
        std::int32_t mID;
        const char* mShow;
        const char* mHide;
        // A pointer to the query lets each row name the state its option switches, so one loop
        // serves both options.
        bool (zo_CDescPlot::*mShown)() const;
    };
    const SCase cases[] = {{41217, "Undo Show Squares", "Undo Hide Squares", &zo_CDescPlot::ShowsSquares},
                           {41220, "Undo Show Movable", "Undo Hide Movable", &zo_CDescPlot::ShowsMovableValue}};
    for (const SCase& c : cases) {
        CCommandDocument d;
        d.Graph().PlaceAttribute(d.mH, 0, -1);
        zo_CGraphLayout& layout = d.mGraph->GetGraphContent()->GetLayout();
        // The descriptive plot is the second of the two plots, behind the dot plot at index 0.
        auto* desc = dynamic_cast<zo_CDescPlot*>(d.Graph().GetPlotAt(1));
        ASSERT_NE(desc, nullptr);
        ASSERT_FALSE((desc->*c.mShown)()) << c.mID;
        (new zo_CDescMenuCommand(d.mGraph, c.mID, layout))->Post(true);
        EXPECT_TRUE((desc->*c.mShown)());
        EXPECT_EQ(d.UndoText(), c.mShow);
        (new zo_CDescMenuCommand(d.mGraph, c.mID, layout))->Post(true);
        EXPECT_FALSE((desc->*c.mShown)());
        EXPECT_EQ(d.UndoText(), c.mHide);
        // The two posts are separate steps: the first undo takes back the hiding, the second the
        // showing.
        d.History().Undo();
        EXPECT_TRUE((desc->*c.mShown)());
        d.History().Undo();
        EXPECT_FALSE((desc->*c.mShown)());
    }
}

TEST(GraphCommands, TheUndoOfTheFirstDropOnAGraphWithoutACollectionLetsTheCollectionGo) {
    CCommandDocument d;
    // An empty reference takes the source away directly, without a step, so the graph starts as
    // one that never had a collection.
    d.mGraph->SetSourceRef(zan_CComponentReference());
    ASSERT_EQ(d.mGraph->GetSourceNode(), nullptr);
    d.Drop(d.mOther, "K", 0);
    EXPECT_EQ(d.mGraph->GetSourceNode(), &d.mOther->Collection());
    d.History().Undo();
    EXPECT_EQ(d.mGraph->GetSourceNode(), nullptr) << "the graph's name box showed the collection still";
    // The node and the stored reference are kept apart, so both are checked. Key 0 stands for no
    // source; a key left behind could bring the collection back when the reference is next
    // resolved.
    EXPECT_EQ(d.mGraph->GetGraphContent()->GetSourceRef().GetComponentKey(), 0u);
    EXPECT_EQ(d.Placement(), "- - -");
    d.History().Redo();
    EXPECT_EQ(d.mGraph->GetSourceNode(), &d.mOther->Collection());
    EXPECT_EQ(d.Placement(), "K - -");
}

TEST(GraphCommands, UndoOfAnAttributeChangeBringsBackTheDraggedCategoryOrder) {
    // E on x as a bar chart, its last category dragged to the front; then a change that undoes to it.
    struct SCase {
        const char* mWhat;
        // Each row carries its change as a function, so the loop runs the same setup and the same
        // undo checks around all three.
        std::function<void(CCommandDocument&)> mChange;
    };
    const SCase cases[] = {
        {"G dropped on the legend", [](CCommandDocument& ioD) { ioD.Drop(ioD.mPeople, "G", 2); }},
        {"G dropped on x in its place", [](CCommandDocument& ioD) { ioD.Drop(ioD.mPeople, "G", 0); }},
        {"E removed",
         [](CCommandDocument& ioD) {
             (new zo_CRemoveAttributeCommand(ioD.mGraph, *ioD.mGraph->GetGraphContent(), 0))->Post(true);
         }},
    };
    // The order as a drawing shows it: with the engine's categories brought up to date first.
    const auto order = [](const CCommandDocument& iD) {
        // The axis is looked up on every call, because a restored snapshot may have put another
        // axis in place of the one that was dragged.
        auto* axis = dynamic_cast<zo_CCellAxis*>(iD.Graph().GetAxes().GetAxis(0));
        // Without a category axis on x the result is an empty order, which fails the comparison
        // instead of crashing the test.
        if (!axis || !axis->GetNominalEngine())
            return std::vector<std::int32_t>();
        axis->GetNominalEngine()->Update();
        return axis->GetCellOrder();
    };
    const std::vector<std::int32_t> dragged{3, 0, 1, 2};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        CCommandDocument d;
        zo_CCollection& people = d.mPeople->Collection();
        zo_CAttributeReference e;
        zo_CAttributeReference g;
        people.AddAttribute(e, zan_CString("E"), 0);
        people.AddAttribute(g, zan_CString("G"), 0);
        const char* const eyes[] = {"blue", "brown", "green", "hazel"};
        const char* const genders[] = {"f", "m", "f", "m"};
        for (std::int32_t i = 0; i < 4; ++i) {
            // Four different texts give four cells, already in order, so the natural order is 0,
            // 1, 2, 3 and the drag below is the only thing that can change it.
            people.SetCaseValue(i, e, Text(eyes[i]));
            people.SetCaseValue(i, g, Text(genders[i]));
        }
        d.Drop(d.mPeople, "E", 0);
        auto* axis = dynamic_cast<zo_CCellAxis*>(d.Graph().GetAxes().GetAxis(0));
        ASSERT_NE(axis, nullptr);
        ASSERT_EQ(axis->GetCellOrder(), (std::vector<std::int32_t>{0, 1, 2, 3}));
        // Neighbouring swaps carry the last cell to the front: 0 1 2 3 becomes 0 1 3 2, then 0 3 1
        // 2, then 3 0 1 2.
        for (std::int32_t cell = 3; cell > 0; --cell)
            axis->SwapCells(cell, cell - 1);
        ASSERT_EQ(axis->GetCellOrder(), dragged);

        c.mChange(d);
        d.History().Undo();
        EXPECT_EQ(order(d), dragged);
        // The second undo starts from a state that the redo restored, so the dragged order has to
        // survive a whole round and not just the first step back.
        d.History().Redo();
        d.History().Undo();
        EXPECT_EQ(order(d), dragged) << "after a redo";
    }
}
