// Tests of the graph model: kind choice, axes, engines, notifications, stream and the residual graph.
#include "GraphFixture.h"

#include "app/graphs/model/zo_CAttributePlacement.h"
#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/plots/zo_CDescPlot.h"
#include "app/graphs/model/plots/zo_CHistogram.h"
#include "app/graphs/model/plots/zo_CPlotArchiver.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_CNominalCellNode.h"
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"
#include "app/formula/zo_CFormula.h"
#include "app/data/attributes/zo_CAttributeReference.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "platform/zan_CMenuItemInstaller.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace graph_test;

namespace {

// Counts how often one code was traced, for tests in which the number matters and not the full
// sequence.
std::int32_t Count(const CTrace& iTrace, const std::string& iCode) {
    return static_cast<std::int32_t>(std::count(iTrace.mCodes.begin(), iTrace.mCodes.end(), iCode));
}

Bytes WriteGraph(const zo_CGraph& iGraph) {
    return CaptureBytes([&](zan_CWriteStream& ioStream) { iGraph.Write(ioStream); });
}

/// The bounds of the graph's linear axes, horizontal first.
std::vector<std::pair<double, double>> LinearAxisBounds(zo_CGraph& iGraph) {
    // Axes of other kinds are passed over, so the result has between zero and two entries. Callers
    // that compare two results also check that they are not empty, since two empty lists are
    // equal.
    std::vector<std::pair<double, double>> bounds;
    for (std::int32_t position = 0; position < 2; ++position)
        if (auto* axis = dynamic_cast<zo_CCellLinearAxis*>(iGraph.GetAxis(position)))
            bounds.emplace_back(axis->GetLowerBound(), axis->GetUpperBound());
    return bounds;
}

// Uses the axis without a check, so the graph must have one at this position.
zan_CString Title(const zo_CGraph& iGraph, std::int32_t iPosition) {
    zan_CString label;
    iGraph.GetAxes().GetAxis(iPosition)->GetLabel(label);
    return label;
}

} // namespace

TEST(Graph, KindFollowsThePlacementAndKeepsAKindPickedByName) {
    CGraphFixture f(4);
    const zo_CAttributeReference x = f.mData.AddNumbers("x", {1, 2, 3, 4});
    const zo_CAttributeReference y = f.mData.AddNumbers("y", {2, 4, 5, 9});
    const zo_CAttributeReference g = f.mData.AddTexts("g", {"a", "b", "a", "b"});
    zo_CGraph& graph = *f.mGraph;
    EXPECT_EQ(f.Kinds(), "plnl");
    // An index past the plots shown gives null and no error.
    EXPECT_EQ(graph.GetPlotAt(2), nullptr);

    graph.PlaceAttribute(x, 0, -1);
    EXPECT_EQ(f.Kinds(), "pldt plds");
    // Taking the only attribute off must bring back the empty plot and drop the overlay with the
    // dot plot.
    graph.RemoveAttribute(0);
    EXPECT_EQ(f.Kinds(), "plnl");

    graph.PlaceAttribute(x, 0, -1);
    graph.SetPlotKindByName(zan_CString("Histogram"));
    EXPECT_EQ(f.Kinds(), "plhs plds");
    // Kept to show further down that the overlay is the same object after the main plot has
    // changed its kind.
    const zo_CPlot* overlay = graph.GetPlotAt(1);
    graph.PlaceAttribute(g, 1, -1);
    // The histogram was picked by name. A categorical attribute on the other axis still suits it,
    // so the graph must not fall back to a kind of its own choice.
    EXPECT_EQ(f.Kinds(), "plhs plds");
    graph.SetPlotKindByName(zan_CString("Box Plot"));
    EXPECT_EQ(f.Kinds(), "plbx plds");
    EXPECT_EQ(graph.GetPlotAt(1), overlay);
    graph.SetPlotKindByName(zan_CString("Histogram"));
    graph.PlaceAttribute(y, 1, -1);
    // Numbers on both axes do not suit a histogram, so the picked kind gives way to a scatter
    // plot, which has no overlay.
    EXPECT_EQ(f.Kinds(), "plsc");

    // An unknown name keeps the plots and still ends the update.
    CTrace trace(graph, {"GNpc", "GMch"});
    graph.SetPlotKindByName(zan_CString("No Such Plot"));
    EXPECT_EQ(trace.Joined(), "GNpc");
    EXPECT_EQ(f.Kinds(), "plsc");
}

TEST(Graph, ModesFixTheNumericFlagWhateverTheData) {
    CGraphFixture f(2);
    const zo_CAttributeReference t = f.mData.AddTexts("t", {"a", "b"});
    const zo_CAttributeReference n = f.mData.AddNumbers("n", {1, 2});
    f.mGraph->PlaceAttribute(t, 0, 0);
    // Mode 0 makes the slot numeric although the attribute holds texts. Mode 1 below makes numbers
    // categorical, while the -1 used in other tests leaves the choice to the data.
    EXPECT_TRUE(f.mGraph->GetPlacement().IsNumeric(0));
    EXPECT_EQ(f.Kinds(), "pldt plds");
    f.mGraph->PlaceAttribute(n, 0, 1);
    EXPECT_TRUE(f.mGraph->GetPlacement().IsCategorical(0));
    EXPECT_EQ(f.Kinds(), "plbc");
}

TEST(Graph, ChoosingSendsItsCodesInOrderAndNamingTheKindShownOnlyRescales) {
    CGraphFixture f(3);
    const zo_CAttributeReference x = f.mData.AddNumbers("x", {1, 5, 9});
    zo_CGraph& graph = *f.mGraph;
    CTrace trace(graph, {"GRnb", "ASch", "GRne", "GNpc", "GMch"});
    graph.PlaceAttribute(x, 0, -1);
    // Placing brackets the choice of a plot with 'GRnb' and 'GRne'. Picking a kind by name,
    // further down, sends no such pair.
    EXPECT_EQ(trace.Joined(), "GRnb GMch ASch GRne GNpc");
    // Emptied after each step, so that the next expectation covers the codes of one call only.
    trace.mCodes.clear();
    graph.SetPlotKindByName(zan_CString("Histogram"));
    EXPECT_EQ(trace.Joined(), "GMch ASch GNpc");
    trace.mCodes.clear();
    auto* axis = dynamic_cast<zo_CCellLinearAxis*>(graph.GetAxis(0));
    ASSERT_NE(axis, nullptr);
    // Bounds far outside the values 1 to 9, so that a rescale cannot be missed. The upper bound
    // must come down from 100 to at most 20.
    axis->SetBounds(-100, 100);
    graph.SetPlotKindByName(zan_CString("Histogram"));
    // The kind is shown already, so no plot is replaced and none of the traced codes is sent.
    EXPECT_EQ(trace.Joined(), "");
    EXPECT_LE(axis->GetUpperBound(), 20.0);
}

TEST(Graph, CopyingAPlacementChoosesOnceAfterAllSlots) {
    CGraphFixture f(3);
    const zo_CAttributeReference x = f.mData.AddNumbers("x", {1, 2, 3});
    const zo_CAttributeReference y = f.mData.AddNumbers("y", {3, 1, 2});
    zo_CAttributePlacement placement;
    placement.PlaceAttribute(0, x, true);
    placement.PlaceAttribute(1, y, true);
    CTrace trace(*f.mGraph, {"GRnb"});
    f.mGraph->CopyPlacementFrom(placement);
    // Two slots are filled but only one choice is made. Choosing after each slot would trace
    // 'GRnb' twice and build a plot that is thrown away at once.
    EXPECT_EQ(trace.Joined(), "GRnb");
    EXPECT_EQ(f.Kinds(), "plsc");
}

TEST(Graph, AxisModelsSurviveKindChangesThatDescribeTheirKinds) {
    CGraphFixture f(4);
    const zo_CAttributeReference x = f.mData.AddNumbers("x", {1, 2, 3, 4});
    zo_CGraph& graph = *f.mGraph;
    EXPECT_EQ(CGraphFixture::AxisKinds(graph), "00");
    graph.PlaceAttribute(x, 0, -1);
    // One digit per axis, horizontal first. The dot plot has kind 4 across and 3 upwards; the
    // histogram below needs 4 on both, so only the vertical axis is replaced.
    EXPECT_EQ(CGraphFixture::AxisKinds(graph), "43");
    zo_CAxis* numeric = graph.GetAxis(0);
    graph.SetPlotKindByName(zan_CString("Histogram"));
    EXPECT_EQ(CGraphFixture::AxisKinds(graph), "44");
    // Compares pointers, not values: the new plot must take over the very axis object whose kind
    // still fits, and with it the bounds of that axis.
    EXPECT_EQ(graph.GetAxis(0), numeric);
    zo_CAxis* counts = graph.GetAxis(1);
    graph.SetPlotKindByName(zan_CString("Ntigram"));
    EXPECT_EQ(graph.GetAxis(0), numeric);
    // The vertical axis is kept as well, although its title changes to that of a density.
    EXPECT_EQ(graph.GetAxis(1), counts);
    // The overlay shares the main plot's axes.
    EXPECT_EQ(graph.GetPlotAt(1)->GetCoordinateSpace()->GetAxis(0), numeric);

    zo_CAxis* legend = graph.GetAxis(4);
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->GetKind(), 4);
    // Asking twice must give the same object, so the axis is not made anew on every call.
    EXPECT_EQ(graph.GetAxis(4), legend);

    zan_CString title;
    graph.GetAxisTitle(1, title);
    // The vertical axis has no attribute, so its title comes from the plot kind, while the
    // horizontal one shows the attribute's name.
    EXPECT_EQ(title, zan_CString("Density"));
    EXPECT_EQ(Title(graph, 0), zan_CString("x"));
    // The label is set with true, and the next call shows what this means: AssignAxisNames must
    // leave it alone and not put the plot's own title back.
    graph.SetAxisLabel(1, true, zan_CString("Residual"));
    graph.AssignAxisNames();
    EXPECT_EQ(Title(graph, 1), zan_CString("Residual"));
}

TEST(Graph, EnginesGetTheRoleTableAndNominalEnginesOnlyCategories) {
    CGraphFixture f(2);
    const zo_CAttributeReference x = f.mData.AddNumbers("x", {1, 2});
    const zo_CAttributeReference g = f.mData.AddTexts("g", {"a", "b"});
    const zo_CAttributeReference w = f.mData.AddNumbers("w", {5, 6});
    zo_CGraph& graph = *f.mGraph;
    graph.PlaceAttribute(x, 0, -1);
    graph.PlaceAttribute(w, 2, -1);
    // The reference is used across the change of slot 2 below, so it relies on the graph keeping
    // this plot and its engine while only that slot changes.
    zo_CAnalysisEngine& engine = *graph.GetPlot()->GetAnalysisEngine();
    zo_CAttributeReference at;
    // An attribute in slot 2 reaches the engine under one of two roles: index 4 if it is numeric,
    // like w, and index 2 if it is categorical, like g.
    engine.GetAttributeRefAt(4, at);
    EXPECT_EQ(at.Name(), zan_CString("w"));
    engine.GetAttributeRefAt(2, at);
    EXPECT_TRUE(at.Name().IsEmpty());
    // The category engine of slot 0 must stay empty while a numeric attribute is placed there.
    f.mEngines[0]->GetAttributeRefAt(0, at);
    EXPECT_TRUE(at.Name().IsEmpty());

    graph.PlaceAttribute(g, 2, -1);
    engine.GetAttributeRefAt(2, at);
    EXPECT_EQ(at.Name(), zan_CString("g"));
    // When g takes the place of w, the numeric role must be cleared. Otherwise the engine would go
    // on working with an attribute that is no longer placed.
    engine.GetAttributeRefAt(4, at);
    EXPECT_TRUE(at.Name().IsEmpty());
    graph.PlaceAttribute(g, 0, -1);
    zo_CAttributeReference category;
    f.mEngines[0]->GetRoleAttributeRef(0, category);
    // Now slot 0 holds a categorical attribute, and its category engine gets it.
    EXPECT_EQ(category.Name(), zan_CString("g"));
}

TEST(Graph, MenuItemsAndFormulaLists) {
    CGraphFixture f(2);
    const zo_CAttributeReference x = f.mData.AddNumbers("x", {1, 2});
    zo_CGraph& graph = *f.mGraph;
    graph.PlaceAttribute(x, 0, -1);
    zan_CMenuItemInstaller inactive;
    graph.PrivInstallGraphItems(inactive);
    // The graph's own items alone, with consecutive command ids from 41222 to 41226.
    ASSERT_EQ(inactive.GetEntries().size(), 5u);
    EXPECT_EQ(inactive.GetEntries()[0].mCommandId, 41222u);
    EXPECT_EQ(inactive.GetEntries()[4].mCommandId, 41226u);
    EXPECT_EQ(inactive.GetEntries()[4].mItem, 20);
    zan_CMenuItemInstaller active;
    graph.InstallMenuItems(active);
    // Graph items, a separator, "Stack Dots" and a separator, the overlay's five entries.
    EXPECT_EQ(active.GetEntries().size(), 5u + 1u + 2u + 5u);
    // Entries 0 to 4 are the graph's items and entry 5 is the separator, so 6 is the first entry
    // that comes from the main plot.
    EXPECT_EQ(active.GetEntries()[6].mCommandId, 41234u);

    EXPECT_EQ(graph.GetFormulaList(1), static_cast<zo_MFormulaList*>(graph.GetPlotAt(1)));
    // This graph has two plots, so index 2 has no formula list and gives null.
    EXPECT_EQ(graph.GetFormulaList(2), nullptr);
    EXPECT_EQ(graph.GetPlotWithNewFormulaIndex(), -1);
    // With a last set index of -1 the overlay counts as having a new formula, so the search, which
    // found nothing one line earlier, must now return it.
    graph.GetPlotAt(1)->SetLastSetIndex(-1);
    EXPECT_EQ(graph.FindPlotWithNewFormula(), graph.GetPlotAt(1));
}

TEST(GraphStream, RoundTripsMainAndOverlayLeavingTheLayoutsEnginesAlone) {
    CGraphFixture f(4);
    const zo_CAttributeReference x = f.mData.AddNumbers("x", {1, 2, 3, 4});
    f.mGraph->PlaceAttribute(x, 0, -1);
    f.mGraph->SetPlotKindByName(zan_CString("Histogram"));
    // Picks a scale other than the one a new histogram has, so that the check after reading would
    // fail if the scale were not in the record.
    dynamic_cast<zo_CHistogram*>(f.mGraph->GetPlot())->SetScale(2);
    f.mGraph->AssignAxisNames();
    const Bytes bytes = WriteGraph(*f.mGraph);
    EXPECT_EQ(static_cast<std::int32_t>(bytes.size()), f.mGraph->GetStreamedSize());

    // The new graph works with the same category engines as the first one, which is why the test
    // checks that reading leaves them in place.
    std::unique_ptr<zo_CGraph> read = f.MakeGraph();
    zo_CNominalAnalysisEngine* before = f.mEngines[0];
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& ioStream) { read->Read(ioStream); }), 0);
    EXPECT_EQ(f.mEngines[0], before);
    EXPECT_EQ(CGraphFixture::Kinds(*read), "plhs plds");
    // Both plots must end up on the axes of the graph that was read. With axes of their own, the
    // overlay and the main plot could be drawn to different scales.
    EXPECT_EQ(read->GetPlotAt(1)->GetCoordinateSpace()->GetAxis(0), read->GetAxis(0));
    EXPECT_EQ(read->GetPlot()->GetCoordinateSpace()->GetAxis(0), read->GetAxis(0));
    EXPECT_FALSE(read->HasResidualGraph());
    // Connects the source first and the formulas second. The test of a plotted value further down
    // takes the opposite order, and both must work.
    read->ConnectToCaseSource();
    read->ReconnectFormulas();
    EXPECT_TRUE(dynamic_cast<zo_CHistogram*>(read->GetPlot())->IsRelativeFrequencyScale());
    // Byte for byte the same record, so no field is lost or changed between reading and writing.
    EXPECT_EQ(WriteGraph(*read), bytes);

    // The empty graph reads back as the empty plot alone.
    std::unique_ptr<zo_CGraph> empty = f.MakeGraph();
    std::unique_ptr<zo_CGraph> again = f.MakeGraph();
    ReadBytes(WriteGraph(*empty), [&](zan_CReadStream& ioStream) { again->Read(ioStream); });
    EXPECT_EQ(CGraphFixture::Kinds(*again), "plnl");
}

TEST(GraphStream, BadCountsAreFormatErrorsAndUnknownPlotsAreSkipped) {
    CGraphFixture f(2);
    const zo_CAttributeReference x = f.mData.AddNumbers("x", {1, 2});
    f.mGraph->PlaceAttribute(x, 0, -1);
    const Bytes bytes = WriteGraph(*f.mGraph);
    // The level body ends with the plot count and the two plot records; find the plot count by
    // rewriting it: the last int32 equal to 2 before the first plot's kind code.
    const std::uint8_t kind[] = {'p', 'l', 'd', 't'};
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(kind), std::end(kind));
    ASSERT_NE(at, bytes.end());
    const std::size_t countAt = static_cast<std::size_t>(at - bytes.begin()) - 4;
    // The low byte of the big-endian count: two plots, the dot plot and its overlay. It confirms
    // that the search has hit the right place.
    ASSERT_EQ(bytes[countAt + 3], 2);

    // The first value is -1 when read as a signed number, the second is the largest positive one,
    // so both a check of the sign and a check against the remaining bytes are needed.
    for (std::uint32_t count : {0xFFFFFFFFu, 0x7FFFFFFFu}) {
        Bytes bad = bytes;
        // Writes the highest byte first: i = 0 shifts by 24 bits and i = 3 by none.
        for (int i = 0; i < 4; ++i)
            bad[countAt + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count >> (24 - 8 * i));
        std::unique_ptr<zo_CGraph> read = f.MakeGraph();
        EXPECT_THROW(ReadBytes(bad, [&](zan_CReadStream& ioStream) { read->Read(ioStream); }), zan_XFormatError);
        // After the error the graph must show the empty plot and not half of what it has read.
        EXPECT_EQ(CGraphFixture::Kinds(*read).substr(0, 4), "plnl");
    }

    // Unknown engine tags are passed over.
    const std::uint8_t engineTag[] = {'a', 'n', 'n', 'm'};
    auto engine = std::search(bytes.begin(), bytes.end(), std::begin(engineTag), std::end(engineTag));
    ASSERT_NE(engine, bytes.end());
    Bytes strange = bytes;
    // Changes only the last letter of the tag, giving 'annQ'. The size in the record stays right,
    // so a reader can step over the unknown engine and find the plots behind it.
    strange[static_cast<std::size_t>(engine - bytes.begin()) + 3] = 'Q';
    std::unique_ptr<zo_CGraph> passed = f.MakeGraph();
    EXPECT_EQ(ReadBytes(strange, [&](zan_CReadStream& ioStream) { passed->Read(ioStream); }), 0);
    EXPECT_EQ(CGraphFixture::Kinds(*passed), "pldt plds");

    // An unknown main plot kind is skipped: the overlay cannot stand alone, the empty plot comes.
    Bytes unknown = bytes;
    unknown[static_cast<std::size_t>(at - bytes.begin()) + 3] = 'X';
    std::unique_ptr<zo_CGraph> read = f.MakeGraph();
    ReadBytes(unknown, [&](zan_CReadStream& ioStream) { read->Read(ioStream); });
    EXPECT_EQ(CGraphFixture::Kinds(*read), "plds");
}

TEST(GraphStream, DamagedRecordsOfEveryKindGiveAFormatErrorOrAUsableGraph) {
    CGraphFixture f(5);
    const zo_CAttributeReference x = f.mData.AddNumbers("x", {1, 2, 3, 4, 8});
    const zo_CAttributeReference y = f.mData.AddNumbers("y", {1, 3, 2, 5, 4});
    const zo_CAttributeReference g = f.mData.AddTexts("g", {"a", "b", "a", "b", "c"});
    const char* const kinds[] = {"Empty Plot",        "Dot Plot",        "Line Plot",    "Histogram",
                                 "Ntigram",           "Box Plot",        "Percentile Plot",
                                 "Normal Quantile Plot", "Bar Chart",    "Ribbon Chart", "Breakdown Plot",
                                 "Scatter Plot",      "Line Scatter Plot", "Function Plot"};
    // A fixed seed gives the same damage on every run, so a failure can be repeated. The trace
    // names the plot kind it belongs to.
    std::mt19937 random(35);
    for (const char* name : kinds) {
        SCOPED_TRACE(name);
        // Both slots are emptied first, so that an attribute left over from the previous kind does
        // not decide which plot can be shown.
        f.mGraph->RemoveAttribute(0);
        f.mGraph->RemoveAttribute(1);
        const std::string kind = name;
        if (kind == "Bar Chart" || kind == "Ribbon Chart")
            f.mGraph->PlaceAttribute(g, 0, -1);
        else if (kind == "Breakdown Plot") {
            f.mGraph->PlaceAttribute(g, 0, -1);
            f.mGraph->PlaceAttribute(g, 1, -1);
        } else if (kind.find("Scatter") != std::string::npos) {
            f.mGraph->PlaceAttribute(x, 0, -1);
            f.mGraph->PlaceAttribute(y, 1, -1);
        } else if (kind != "Empty Plot" && kind != "Function Plot")
            f.mGraph->PlaceAttribute(x, 0, -1);
        // Named only after the attributes are placed, because the placement decides whether a kind
        // can stay.
        f.mGraph->SetPlotKindByName(zan_CString(name));
        const Bytes bytes = WriteGraph(*f.mGraph);
        // Even trials cut the record to a random shorter length, possibly 0, and odd trials flip
        // one bit somewhere. A shift of 5, for example, flips the bit 0x20.
        for (int trial = 0; trial < 40; ++trial) {
            Bytes damaged = bytes;
            if (trial % 2 == 0)
                damaged.resize(random() % bytes.size());
            else
                damaged[random() % bytes.size()] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            std::unique_ptr<zo_CGraph> read = f.MakeGraph();
            // Only these two exceptions are accepted outcomes. Any other type leaves the try block
            // and fails the test.
            try {
                ReadBytes(damaged, [&](zan_CReadStream& ioStream) { read->Read(ioStream); });
            } catch (const zan_XFormatError&) {
            } catch (const std::underflow_error&) {
            }
            // The checks run after a failed read as well as after one that got through. Either way
            // there must be a main plot, at most one overlay, and a graph that can be connected
            // and refreshed.
            ASSERT_NE(read->GetPlot(), nullptr);
            EXPECT_LE(read->CountPlots(), 2u);
            read->ConnectToCaseSource();
            read->Refresh(true);
        }
    }
}

TEST(GraphNotifications, ABatchOfCasesIsHandledOnceAtItsEnd) {
    CGraphFixture f(3);
    const zo_CAttributeReference x = f.mData.AddNumbers("x", {1, 2, 3});
    zo_CGraph& graph = *f.mGraph;
    graph.PlaceAttribute(x, 0, -1);
    CTrace trace(graph, {"NSbg", "NSen", "GRnb", "GRne", "GNpc"});
    f.mData->BeginBracket();
    f.mData->AppendCases(1);
    // The first case added inside the bracket starts the deferral, and the plot is not ready until
    // the deferral is over.
    EXPECT_TRUE(graph.IsDeferring());
    EXPECT_FALSE(graph.GetPlot()->IsReadyToPlot());
    for (int i = 1; i < 100; ++i)
        f.mData->AppendCases(1);
    // After 100 added cases nothing but the opening of the batch has been passed on, so the work
    // does not grow with the number of cases.
    EXPECT_EQ(trace.Joined(), "NSbg");
    f.mData->EndBracket();
    EXPECT_FALSE(graph.IsDeferring());
    EXPECT_TRUE(graph.GetPlot()->IsReadyToPlot());
    // The end of the batch leads to one choice of plot, from 'GRnb' to 'GNpc'. The last 'GRne'
    // belongs to the end of the deferral itself.
    EXPECT_EQ(trace.Joined(), "NSbg NSen GRnb GRne GNpc GRne");
    // 3 cases at the start, 1 that began the deferral and 99 from the loop make 103.
    EXPECT_EQ(graph.GetPlot()->GetCaseCount(), 103);
}

TEST(GraphNotifications, AVanishedAttributeIsReportedAtOnceAndChosenForAtTheBatchEnd) {
    CGraphFixture f(2);
    // Not "x", "y", "width" or "height": the collection's display attributes hold members of those names.
    const zo_CAttributeReference length = f.mData.AddNumbers("length", {1, 2});
    zo_CGraph& graph = *f.mGraph;
    graph.PlaceAttribute(length, 0, -1);
    CTrace trace(graph, {"Gsat", "GRnb"});
    f.mData->BeginBracket();
    f.mData->AppendCases(1);
    // The deletion must fall into a running deferral, otherwise the test would only see the
    // ordinary handling.
    ASSERT_TRUE(graph.IsDeferring());
    f.mData->DeleteAttribute(length);
    EXPECT_EQ(trace.Joined(), "Gsat");
    // The old plots stay in place for now, although their attribute is gone. They are replaced
    // only when the bracket closes.
    EXPECT_EQ(f.Kinds(), "pldt plds");
    f.mData->EndBracket();
    EXPECT_EQ(Count(trace, "GRnb"), 1);
    EXPECT_EQ(f.Kinds(), "plnl");
}

TEST(GraphNotifications, CodeTraces) {
    CGraphFixture f(2);
    const zo_CAttributeReference x = f.mData.AddNumbers("x", {1, 2});
    const zo_CAttributeReference y = f.mData.AddNumbers("y", {3, 4});
    zo_CGraph& graph = *f.mGraph;
    CTrace trace(graph, {"GRnb", "GRne"});
    // Hands a code straight to the graph, without any change in the collection, so that the effect
    // of each code and of its sender can be seen alone.
    auto send = [&](const char* iCode, zan_MNotifier* iSender) {
        zan_CNotification notification(Code(iCode));
        notification.SetSender(iSender);
        graph.ReceiveNotification(notification);
    };

    // Without a sender a case code does nothing; ending no deferral sends nothing.
    send("Ccin", nullptr);
    EXPECT_FALSE(graph.IsDeferring());
    // An end without a beginning must be harmless: it must not choose a plot or send anything.
    graph.EndDeferral();
    EXPECT_EQ(trace.Joined(), "");

    // 'Cacr' defers; 'Csch' chooses at once even then; the same remembered code counts once.
    graph.PlaceAttribute(x, 0, -1);
    trace.mCodes.clear();
    send("Cacr", f.mData.Get());
    EXPECT_TRUE(graph.IsDeferring());
    EXPECT_FALSE(graph.GetPlot()->IsReadyToPlot());
    send("Csch", f.mData.Get());
    // 'Csch' is not put off, so one choice has been made although the deferral is still running.
    EXPECT_EQ(Count(trace, "GRnb"), 1);
    graph.PlaceAttribute(x, 0, -1);
    graph.PlaceAttribute(x, 0, -1);
    graph.PlaceAttribute(y, 1, -1);
    // The three placements add no choice of their own while the graph is deferring, so the count
    // is still the 1 that came from 'Csch'.
    EXPECT_EQ(Count(trace, "GRnb"), 1);
    trace.mCodes.clear();
    send("Ccin", f.mData.Get()); // outside a bracket: the deferral ends
    EXPECT_FALSE(graph.IsDeferring());
    EXPECT_EQ(trace.Joined(), "GRnb GRne GRne");
    // The plot chosen at the end follows the last state of both slots, x against y.
    EXPECT_EQ(f.Kinds(), "plsc");
    trace.mCodes.clear();
    graph.BeginDeferral();
    graph.EndDeferral();
    // A deferral in which nothing happened still ends with one full choice.
    EXPECT_EQ(trace.Joined(), "GRnb GRne GRne");
}

TEST(Graph, AnotherAttributeOnAHistogramsAxisRescalesTheAxisToItsValues) {
    CGraphFixture f(6);
    const zo_CAttributeReference wide = f.mData.AddNumbers("wide", {9, 15, 22, 30, 38, 45});
    const zo_CAttributeReference narrow = f.mData.AddNumbers("narrow", {4, 4, 6, 6, 8, 8});
    zo_CGraph& graph = *f.mGraph;
    graph.PlaceAttribute(wide, 0, -1);
    graph.SetPlotKindByName(zan_CString("Histogram"));
    auto* axis = dynamic_cast<zo_CCellLinearAxis*>(graph.GetAxis(0));
    ASSERT_NE(axis, nullptr);
    ASSERT_GE(axis->GetUpperBound(), 45.0);
    graph.PlaceAttribute(narrow, 0, -1);
    EXPECT_EQ(f.Kinds(), "plhs plds");
    // Fetched again, because placing an attribute may replace the axis and leave the old pointer
    // dangling.
    axis = dynamic_cast<zo_CCellLinearAxis*>(graph.GetAxis(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_LE(axis->GetLowerBound(), 4.0);
    EXPECT_GE(axis->GetUpperBound(), 8.0);
    // The first attribute reaches 45 and the second only 8, so a limit of 20 tells the two scales
    // apart with room for rounding.
    EXPECT_LT(axis->GetUpperBound(), 20.0) << "the axis kept the first attribute's scale";
    // The same as Rescale Graph Axes gives.
    const double lower = axis->GetLowerBound();
    const double upper = axis->GetUpperBound();
    graph.RescaleAxes();
    // The axis must already have had the bounds a rescale gives, so a further rescale moves
    // nothing.
    EXPECT_EQ(axis->GetLowerBound(), lower);
    EXPECT_EQ(axis->GetUpperBound(), upper);
}

TEST(Graph, EveryKindOfOneNumericAttributeFitsItsAxesToAnotherAttributePlaced) {
    for (const char* kind : {"Dot Plot", "Line Plot", "Histogram", "Ntigram", "Box Plot", "Percentile Plot",
                             "Normal Quantile Plot"}) {
        SCOPED_TRACE(kind);
        CGraphFixture f(6);
        const zo_CAttributeReference wide = f.mData.AddNumbers("wide", {9, 15, 22, 30, 38, 45});
        const zo_CAttributeReference narrow = f.mData.AddNumbers("narrow", {4, 4, 6, 6, 8, 8});
        zo_CGraph& graph = *f.mGraph;
        graph.PlaceAttribute(wide, 0, -1);
        graph.SetPlotKindByName(zan_CString(kind));
        zan_CString shown;
        // Naming a kind that cannot be had leaves the plots as they are, so this check keeps the
        // test from running on the wrong kind unnoticed.
        zo_GetPlotKindName(graph.GetPlot()->GetKind(), shown);
        ASSERT_EQ(shown.ToStdString(), kind);
        graph.PlaceAttribute(narrow, 0, -1);
        // Holds copies of the bounds, so the rescale below cannot change the values it is compared
        // with.
        const auto placed = LinearAxisBounds(graph);
        graph.RescaleAxes();
        EXPECT_EQ(placed, LinearAxisBounds(graph));
        // Without this check, a plot with no linear axis would pass with two empty lists.
        EXPECT_FALSE(placed.empty());
    }
}

TEST(Graph, KindsOfTwoAttributesFitTheirAxesToAnotherAttributePlacedOnEither) {
    struct SCase {
        const char* mKind;
        std::int32_t mSlot;
    };
    for (const SCase& c : {SCase{"Scatter Plot", 0}, SCase{"Scatter Plot", 1}, SCase{"Line Scatter Plot", 0},
                           SCase{"Dot Plot", 0}, SCase{"Box Plot", 0}, SCase{"Histogram", 0}}) {
        SCOPED_TRACE(std::string(c.mKind) + " slot " + std::to_string(c.mSlot));
        CGraphFixture f(6);
        const zo_CAttributeReference wide = f.mData.AddNumbers("wide", {9, 15, 22, 30, 38, 45});
        const zo_CAttributeReference narrow = f.mData.AddNumbers("narrow", {4, 4, 6, 6, 8, 8});
        // Scatter kinds need numbers on the other axis as well, while the remaining kinds are
        // split by a text attribute into the groups a and b.
        const bool scatter = std::string(c.mKind).find("Scatter") != std::string::npos;
        const zo_CAttributeReference other = scatter
                                                 ? f.mData.AddNumbers("other", {100, 200, 150, 300, 250, 120})
                                                 : f.mData.AddTexts("group", {"a", "b", "a", "b", "a", "b"});
        zo_CGraph& graph = *f.mGraph;
        // The wide attribute goes into the slot under test and the other one into the slot
        // opposite. Slot 1, for example, gives other across and wide upwards.
        graph.PlaceAttribute(c.mSlot == 0 ? wide : other, 0, -1);
        graph.PlaceAttribute(c.mSlot == 1 ? wide : other, 1, -1);
        graph.SetPlotKindByName(zan_CString(c.mKind));
        zan_CString shown;
        zo_GetPlotKindName(graph.GetPlot()->GetKind(), shown);
        ASSERT_EQ(shown.ToStdString(), c.mKind);
        // Replaces only the wide attribute, so the opposite axis must keep fitting the same
        // values.
        graph.PlaceAttribute(narrow, c.mSlot, -1);
        const auto placed = LinearAxisBounds(graph);
        graph.RescaleAxes();
        EXPECT_EQ(placed, LinearAxisBounds(graph));
        EXPECT_FALSE(placed.empty());
    }
}

TEST(GraphStream, APlottedValueReadBackIsEvaluatedInEachCell) {
    // As a document opens: the formulas are bound before the category engines are connected.
    CGraphFixture f(8);
    const zo_CAttributeReference x = f.mData.AddNumbers("x", {2, 4, 4, 4, 5, 5, 7, 9});
    const zo_CAttributeReference g = f.mData.AddTexts("g", {"a", "a", "b", "b", "a", "b", "a", "b"});
    f.mGraph->PlaceAttribute(x, 0, -1);
    f.mGraph->PlaceAttribute(g, 1, -1);
    // The value in cells a and b and over all cases.
    const auto cellValues = [](zo_CGraph& ioGraph) {
        // The plotted values belong to the overlay, which is the plot at index 1.
        auto* desc = dynamic_cast<zo_CDescPlot*>(ioGraph.GetPlotAt(1));
        std::vector<double> values;
        // Without an overlay, a cell node or a formula the result is empty. It then differs from
        // the three expected numbers, and the test fails instead of using a null pointer.
        if (desc == nullptr || desc->GetCellNode() == nullptr || desc->GetFormula(0) == nullptr)
            return values;
        // Cell 0 is a with 2, 4, 5 and 7, whose mean is 18 / 4 = 4.5. Cell 1 is b with 4, 4, 5 and
        // 9, giving 5.5, and -1 takes all eight cases, giving 5.
        for (std::int32_t cell : {0, 1, -1}) {
            desc->GetCellNode()->SetCategory(cell);
            // The formula keeps its last result. Without this call, the value of the previous cell
            // could come back after the category has changed.
            desc->GetFormula(0)->InvalidateCachedResults();
            values.push_back(desc->GetFormula(0)->EvaluateAsDouble(-1));
        }
        return values;
    };
    auto* desc = dynamic_cast<zo_CDescPlot*>(f.mGraph->GetPlotAt(1));
    ASSERT_NE(desc, nullptr);
    // The kind has to be set before the formula is asked for and is put back to 0 once the text is
    // in, which ends the adding of a formula.
    desc->SetNewFormulaKind(zo_kPlottedValueKey);
    std::int16_t index = -1;
    desc->GetFormulaForEditing(index)->SetFromKeystrokes(zan_CString("mean(x)"));
    desc->SetNewFormulaKind(0);
    EXPECT_EQ(cellValues(*f.mGraph), (std::vector<double>{4.5, 5.5, 5.0}));
    const Bytes bytes = WriteGraph(*f.mGraph);
    std::unique_ptr<zo_CGraph> read = f.MakeGraph();
    ASSERT_EQ(ReadBytes(bytes, [&](zan_CReadStream& ioStream) { read->Read(ioStream); }), 0);
    // The formulas are bound while the category engines are still unconnected. The cells must
    // nevertheless be known when the values are worked out.
    read->ReconnectFormulas();
    read->ConnectToCaseSource();
    EXPECT_EQ(cellValues(*read), (std::vector<double>{4.5, 5.5, 5.0}));
}

TEST(GraphStream, APlottedValueFollowsItsAttributeThroughRenamesBeforeAndAfterAReopening) {
    // The dot plot's formulas stand on a cell node, which passes no rename on: the plot writes the new name
    // into their texts, and they must then read the attribute by it.
    CGraphFixture f(7);
    // One value is missing and does not count. Sorted, the others are -4, 1.5, 2.25, 3.125, 5.0625
    // and 7, so the median is (2.25 + 3.125) / 2 = 2.6875.
    const zo_CAttributeReference x = f.mData.AddValues(
        "x", {Num(1.5), Num(2.25), Num(3.125), Num(-4), Num(5.0625), zo_CAttributeValue(), Num(7)});
    f.mGraph->PlaceAttribute(x, 0, -1);
    auto* desc = dynamic_cast<zo_CDescPlot*>(f.mGraph->GetPlotAt(1));
    ASSERT_NE(desc, nullptr);
    desc->SetNewFormulaKind(zo_kPlottedValueKey);
    std::int16_t index = -1;
    desc->GetFormulaForEditing(index)->SetFromKeystrokes(zan_CString("median(x"));
    desc->SetNewFormulaKind(0);
    const auto shown = [](zo_CGraph& ioGraph) {
        auto* plot = dynamic_cast<zo_CDescPlot*>(ioGraph.GetPlotAt(1));
        // As the plot's view draws: over the cell node, made on first need.
        zo_CFormula* formula =
            plot != nullptr && plot->GetCellNode() != nullptr ? plot->GetFormula(0) : nullptr;
        if (formula == nullptr)
            return std::make_pair(std::string(), 0.0);
        // Forces a new evaluation, so that a result kept from before a rename cannot hide a name
        // that is no longer found.
        formula->InvalidateCachedResults();
        return std::make_pair(formula->GetText().ToStdString(), formula->EvaluateAsDouble(-1));
    };
    // Types the same keys into a formula of its own, so that the text is compared in the form the
    // formula class gives it. The number stays the same, since a rename leaves the values alone.
    const auto expected = [](const char* iName) {
        zo_CFormula formula;
        formula.SetFromKeystrokes(zan_CString("median(" + std::string(iName)));
        return std::make_pair(formula.GetText().ToStdString(), 2.6875);
    };
    ASSERT_EQ(shown(*f.mGraph), expected("x"));
    // A rename, its undo and its redo, then the same on the graph read back over the renamed attribute.
    for (const char* name : {"v", "x", "v"}) {
        f.mData->RenameAttribute(x, zan_CString(name));
        EXPECT_EQ(shown(*f.mGraph), expected(name)) << name;
    }
    std::unique_ptr<zo_CGraph> read = f.MakeGraph();
    ASSERT_EQ(ReadBytes(WriteGraph(*f.mGraph), [&](zan_CReadStream& ioStream) { read->Read(ioStream); }), 0);
    // The first graph listens to the same collection. With it gone, the renames below are handled
    // by the graph that was read back alone.
    f.mGraph.reset();
    read->ReconnectFormulas();
    read->ConnectToCaseSource();
    ASSERT_EQ(shown(*read), expected("v"));
    for (const char* name : {"val2", "v", "val2"}) {
        f.mData->RenameAttribute(x, zan_CString(name));
        EXPECT_EQ(shown(*read), expected(name)) << "read back: " << name;
    }
}

TEST(GraphStream, APlottedValueKeepsItsSliderThroughARenameOfItsAttributeToTheSlidersName) {
    // "mean(x)+V1" while x is renamed V1, back (an undo) and again (a redo): each name keeps reading what it
    // read, and the text comes back as it was.
    zo_CGlobalValueScope& scope = zo_CGlobalValueScope::CreateForDocument(kGraphDocument);
    // The slider has the name that the attribute is about to take, so after the rename one name
    // stands for two things.
    zo_CGlobalValue slider(zan_CString("V1"), Num(5));
    scope.AddGlobal(slider);
    {
        // The inner block destroys the fixture and its formulas before the slider and its scope
        // are taken away below.
        CGraphFixture f(4);
        const zo_CAttributeReference x = f.mData.AddNumbers("x", {1, 2, 3, 6});
        f.mGraph->PlaceAttribute(x, 0, -1);
        auto* desc = dynamic_cast<zo_CDescPlot*>(f.mGraph->GetPlotAt(1));
        ASSERT_NE(desc, nullptr);
        desc->SetNewFormulaKind(zo_kPlottedValueKey);
        std::int16_t index = -1;
        desc->GetFormulaForEditing(index)->SetFromKeystrokes(zan_CString("mean(x)+V1"));
        desc->SetNewFormulaKind(0);
        const auto shown = [&] {
            zo_CFormula* formula = desc->GetCellNode() != nullptr ? desc->GetFormula(0) : nullptr;
            if (formula == nullptr)
                return std::make_pair(std::string(), 0.0);
            formula->InvalidateCachedResults();
            return std::make_pair(formula->GetText().ToStdString(), formula->EvaluateAsDouble(-1));
        };
        // The expected value is the same for every text: the mean of 1, 2, 3 and 6 is 3, and the
        // slider adds 5, which makes 8.
        const auto typed = [](const char* iKeys) {
            zo_CFormula formula;
            formula.SetFromKeystrokes(zan_CString(iKeys));
            return std::make_pair(formula.GetText().ToStdString(), 8.0);
        };
        ASSERT_EQ(shown(), typed("mean(x)+V1"));
        const struct {
            const char* mName;
            const char* mShown;
        } renames[] = {
            {"V1", "mean(V1)+V1"}, {"x", "mean(x)+V1"}, {"V1", "mean(V1)+V1"}, {"x", "mean(x)+V1"}};
        // After the rename to V1, the V1 inside the mean is the attribute and the one outside is
        // the slider. Renaming back must turn only the first into x.
        for (const auto& rename : renames) {
            f.mData->RenameAttribute(x, zan_CString(rename.mName));
            EXPECT_EQ(shown(), typed(rename.mShown)) << rename.mName;
        }
    }
    scope.RemoveGlobal(slider);
    zo_CGlobalValueScope::DestroyForDocument(kGraphDocument);
}

TEST(Graph, AxisLabelsShowARenameThatChangesOnlyTheLettersCase) {
    CGraphFixture f(4);
    const zo_CAttributeReference x = f.mData.AddNumbers("ab", {1, 2, 3, 4});
    const zo_CAttributeReference g = f.mData.AddTexts("grp", {"a", "b", "a", "b"});
    zo_CGraph& graph = *f.mGraph;
    graph.PlaceAttribute(x, 0, -1);
    graph.PlaceAttribute(g, 1, -1);
    // Checks the labels before any rename, so that a wrong label at the start is not blamed on the
    // renaming.
    ASSERT_EQ(Title(graph, 0), zan_CString("ab"));
    ASSERT_EQ(Title(graph, 1), zan_CString("grp"));
    const struct {
        const zo_CAttributeReference& mAttribute;
        const char* mName;
        std::int32_t mPosition;
    } renames[] = {{x, "AB", 0}, {g, "Grp", 1}, {x, "aB", 0}, {x, "ab2", 0}};
    for (const auto& rename : renames) {
        SCOPED_TRACE(rename.mName);
        // The label must change through the collection's notification alone, as the test does not
        // call AssignAxisNames. A comparison that ignores case would take ab and AB for the same
        // name and skip the update. The last entry, ab2, is an ordinary rename for comparison.
        f.mData->RenameAttribute(rename.mAttribute, zan_CString(rename.mName));
        EXPECT_EQ(Title(graph, rename.mPosition), zan_CString(rename.mName));
    }
}
