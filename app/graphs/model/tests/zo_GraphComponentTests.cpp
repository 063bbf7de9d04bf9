// Tests of the graph component, its content ('GrCn') and the graph state command.
#include "GraphFixture.h"

#include "app/graphs/model/axes/zo_CCellAxis.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/zo_CGraphComponent.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/zo_CPreserveGraphStateCmd.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/formula/zo_CFormula.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/shell/tests/ComponentTestKinds.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_CWriteStream.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace graph_test;

namespace {

// Checks that a graph's content survives writing and reading, and that snapshots of it undo and
// redo. CGraphDocument supplies a document with one collection, makes graphs in it, and turns a
// graph's content into bytes and back. Reading always ends with PostRestore. Some tests read into
// a graph already in the document; others read first and add the component afterwards, so that the
// source resolves late, as when a document is opened. The usual proof is that the graph read back
// writes the same bytes. The state command is posted before a change, since it keeps the state it
// finds.
const zan_CStorageSpec kDocumentSpec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat);

// Puts together four bytes with the highest first, so 0, 0, 1, 2 gives 258. Each byte is widened
// before its shift, so the top one is shifted as an unsigned number. The caller must leave four
// bytes from iAt on.
std::uint32_t BigEndian32(const Bytes& iBytes, std::size_t iAt) {
    return (std::uint32_t{iBytes[iAt]} << 24) | (std::uint32_t{iBytes[iAt + 1]} << 16) |
           (std::uint32_t{iBytes[iAt + 2]} << 8) | std::uint32_t{iBytes[iAt + 3]};
}

// Joining both texts lets one comparison check undo and redo together.
std::string UndoText(zan_CUndoHistory& iHistory) {
    zan_CString undo;
    zan_CString redo;
    iHistory.GetMenuTexts(undo, redo);
    return undo.ToStdString() + " | " + redo.ToStdString();
}

/** A document with a collection "People" (u, w numbers; g texts) and graph components reading it. */
class CGraphDocument {
public:
    CGraphDocument() {
        EnsureGraphRegistered();
        mSource = &mDocument.Add<comptest::CCollection>("People");
        zo_CCollection& people = mSource->Collection();
        // The cases have to exist before Add fills them, since it sets values by case number and
        // appends none itself.
        people.AppendCases(4);
        mU = Add("u", {1, 2, 3, 4});
        mW = Add("w", {2, 3, 7, 8});
    }
    // Adds an attribute and puts value i into case i. A list longer than the collection's four
    // cases would address cases that do not exist.
    zo_CAttributeReference Add(const char* iName, const std::vector<double>& iValues) {
        zo_CCollection& people = mSource->Collection();
        zo_CAttributeReference reference;
        people.AddAttribute(reference, zan_CString(iName), 0);
        for (std::size_t i = 0; i < iValues.size(); ++i)
            people.SetCaseValue(static_cast<std::int32_t>(i), reference, Num(iValues[i]));
        return reference;
    }
    // Makes a graph component and hands it to the document. Pass false for a graph that is about
    // to be read into, so that a source found afterwards can only have come from the record.
    zo_CGraphComponent& NewGraph(bool iWithSource = true) {
        std::unique_ptr<zan_CComponent> made =
            zo_CGraphComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument.mDocument));
        // The reference is taken before the pointer is moved. The component itself stays where it
        // is on the heap, so the reference holds for as long as the document keeps it.
        auto& graph = static_cast<zo_CGraphComponent&>(*made);
        mDocument.mDocument.AddComponent(std::move(made));
        if (iWithSource)
            graph.SetSourceRef(mSource->GetReference());
        return graph;
    }
    // Writes the content alone, without the component's own record around it, so the bytes can be
    // compared with GetStreamedSize and read back by ReadContent.
    [[nodiscard]] static Bytes WriteContent(const zo_CGraphComponent& iGraph) {
        return CaptureBytes([&](zan_CWriteStream& ioStream) { iGraph.GetGraphContent()->Write(ioStream); });
    }
    // Reads a record and then finishes it with PostRestore, in that order. If the reading throws,
    // PostRestore is skipped and the exception reaches the caller.
    static void ReadContent(zo_CGraphComponent& ioGraph, const Bytes& iBytes) {
        ReadBytes(iBytes, [&](zan_CReadStream& ioStream) { ioGraph.GetGraphContent()->Read(ioStream); });
        ioGraph.GetGraphContent()->PostRestore(kDocumentSpec);
    }
    [[nodiscard]] static zo_CGraph& Graph(const zo_CGraphComponent& iGraph) {
        return *iGraph.GetGraphContent()->GetLayout().GetGraph();
    }
    [[nodiscard]] zan_CUndoHistory& History() { return mDocument.mDocument.mHistory; }

    // The collection that mSource points to lives in this document, so the pointer is good only
    // while this member exists.
    comptest::CDocumentFixture mDocument;
    comptest::CCollection* mSource = nullptr;
    zo_CAttributeReference mU;
    zo_CAttributeReference mW;
};

} // namespace

TEST(GraphContent, NewGraphRecord) {
    CGraphDocument d;
    zo_CGraphComponent& graph = d.NewGraph(false);
    ASSERT_NE(graph.GetGraphContent(), nullptr);
    EXPECT_EQ(graph.GetKindNameIndex(), 2);
    zo_CGraphContent& content = *graph.GetGraphContent();
    // The first filter of the layout and the content's case client must be one object, not equal
    // copies, or a filter set on one would not reach the plots. The cast brings both pointers to
    // the same base before they are compared.
    EXPECT_EQ(&content.GetLayout().GetFilter()[0], static_cast<zo_CCaseDataNode*>(&content.GetCaseClient()));
    EXPECT_EQ(graph.GetCaseData(), &content.GetCaseClient());
    EXPECT_EQ(graph.GetSourceNode(), nullptr);

    const Bytes bytes = CGraphDocument::WriteContent(graph);
    // The size is worked out without writing, so it has to agree with the bytes that are really
    // written.
    ASSERT_EQ(static_cast<std::int32_t>(bytes.size()), content.GetStreamedSize());
    // u16 0, u16 3 levels: 'ZCnt', 'DsCn' and 'GrCn', in that order.
    EXPECT_EQ(bytes[0] * 256 + bytes[1], 0);
    EXPECT_EQ(bytes[2] * 256 + bytes[3], 3);
    const Bytes filter = CaptureBytes([&](zan_CWriteStream& ioStream) { content.GetCaseClient().Write(ioStream); });
    const Bytes main = CaptureBytes([&](zan_CWriteStream& ioStream) { content.GetLayout().GetGraph()->Write(ioStream); });
    const Bytes source = CaptureBytes([&](zan_CWriteStream& ioStream) { content.GetSourceRef().Write(ioStream); });
    const Bytes layout = CaptureBytes([&](zan_CWriteStream& ioStream) { content.GetLayout().Write(ioStream); });
    // The expected body is put together from parts written one by one: the filter, the main graph,
    // one zero byte, the source reference and the layout. A change in their order or number shows
    // up here.
    Bytes body = filter;
    body.insert(body.end(), main.begin(), main.end());
    body.push_back(0);
    body.insert(body.end(), source.begin(), source.end());
    body.insert(body.end(), layout.begin(), layout.end());
    ASSERT_EQ(static_cast<std::int32_t>(body.size()), content.GetLevelSize());
    ASSERT_GE(bytes.size(), body.size());
    // The innermost level comes last in the record, so the body is compared with its tail, counted
    // back from the end.
    EXPECT_TRUE(std::equal(body.begin(), body.end(), bytes.end() - static_cast<std::ptrdiff_t>(body.size())));
    // The level headers, most basic first.
    std::vector<std::uint32_t> tags;
    // Searches every offset ahead of the body for the three tags. Stopping there keeps tags inside
    // the body out of the list, and the bound leaves four bytes for each look.
    for (std::size_t at = 0; at + 4 <= bytes.size() - body.size(); ++at)
        for (const char* tag : {"ZCnt", "DsCn", "GrCn"})
            if (BigEndian32(bytes, at) == Code(tag))
                tags.push_back(BigEndian32(bytes, at));
    EXPECT_EQ(tags, (std::vector<std::uint32_t>{Code("ZCnt"), Code("DsCn"), Code("GrCn")}));
    // The layout's main graph holds the same record as the copy before it.
    EXPECT_TRUE(std::search(layout.begin(), layout.end(), main.begin(), main.end()) != layout.end());
}

TEST(GraphContent, RoundTripKeepsFilterKindPlacementsResidualPlotAndSource) {
    CGraphDocument d;
    zo_CGraphComponent& graph = d.NewGraph();
    zo_CGraphContent& content = *graph.GetGraphContent();
    content.GetCaseClient().SetFilterEnabled(true);
    auto formula = zo_MFormula::New();
    formula->SetFromKeystrokes(zan_CString("u > 1"));
    const zan_CString formulaText = formula->GetText();
    content.GetCaseClient().SetFilterFormula(std::move(formula));
    // The values of u are 1, 2, 3 and 4, so "u > 1" lets three of the four cases through.
    EXPECT_EQ(content.GetCaseClient().GetCaseCount(), 3);
    CGraphDocument::Graph(graph).PlaceAttribute(d.mU, 0, -1);
    CGraphDocument::Graph(graph).PlaceAttribute(d.mW, 1, -1);
    content.GetLayout().MakeResidualPlot(0, zo_CScatterPlot::kLeastSquaresLine, -1);
    ASSERT_TRUE(content.GetLayout().HasResidualGraph());
    EXPECT_EQ(graph.GetSourceNode(), &d.mSource->Collection());
    const Bytes bytes = CGraphDocument::WriteContent(graph);

    zo_CGraphComponent& again = d.NewGraph(false);
    CGraphDocument::ReadContent(again, bytes);
    zo_CGraphContent& read = *again.GetGraphContent();
    // This graph was made without a source, so the collection can only have been found through the
    // reference in the record.
    EXPECT_EQ(again.GetSourceNode(), &d.mSource->Collection());
    EXPECT_EQ(read.GetSourceRef().GetComponentKey(), d.mSource->GetReference().GetComponentKey());
    ASSERT_NE(read.GetCaseClient().GetFilterFormula(), nullptr);
    // The formula's stream form leaves out the source annotation of its identifiers.
    EXPECT_FALSE(read.GetCaseClient().GetFilterFormula()->IsEmpty());
    EXPECT_NE(formulaText.ToStdString().find("\"u\""), std::string::npos);
    EXPECT_TRUE(read.GetCaseClient().IsFilterEnabled());
    EXPECT_EQ(read.GetCaseClient().GetCaseCount(), 3);
    zo_CGraph& main = CGraphDocument::Graph(again);
    EXPECT_EQ(CGraphFixture::Kinds(main), "plsc");
    zan_CString label;
    main.GetAxisLabel(0, label);
    EXPECT_EQ(label, zan_CString("u"));
    main.GetAxisLabel(1, label);
    EXPECT_EQ(label, zan_CString("w"));
    ASSERT_TRUE(read.GetLayout().HasResidualGraph());
    // The main graph points to its residual graph, and after reading that must be the very object
    // the layout holds.
    EXPECT_EQ(main.GetResidualGraph(), read.GetLayout().GetResidualGraph());
    EXPECT_TRUE(dynamic_cast<zo_CScatterPlot&>(*read.GetLayout().GetResidualGraph()->GetPlot()).IsResidualPlot());
    // Compared with the third graph's record rather than with the first bytes: what has been read
    // once must write the same again.
    const Bytes once = CGraphDocument::WriteContent(again);
    zo_CGraphComponent& third = d.NewGraph(false);
    CGraphDocument::ReadContent(third, once);
    EXPECT_EQ(CGraphDocument::WriteContent(third), once);
}

TEST(GraphContent, ReadGraphsKeepTheirZoomedAxes) {
    CGraphDocument d;
    zo_CGraphComponent& graph = d.NewGraph();
    zo_CGraphLayout& layout = graph.GetGraphContent()->GetLayout();
    CGraphDocument::Graph(graph).PlaceAttribute(d.mU, 0, -1);
    CGraphDocument::Graph(graph).PlaceAttribute(d.mW, 1, -1);
    layout.MakeResidualPlot(0, zo_CScatterPlot::kLeastSquaresLine, -1);
    ASSERT_TRUE(layout.HasResidualGraph());
    // Zoomed as a user does with the wheel: no axis is fitted to the data any more.
    auto& horizontal = dynamic_cast<zo_CCellLinearAxis&>(*CGraphDocument::Graph(graph).GetAxis(0));
    horizontal.Dilate(2.5, 0.5);
    dynamic_cast<zo_CCellLinearAxis&>(*CGraphDocument::Graph(graph).GetAxis(1)).Dilate(5.0, 2.0);
    // Only the vertical axis of the residual graph is zoomed on its own, as its horizontal axis is
    // the main graph's.
    dynamic_cast<zo_CCellLinearAxis&>(*layout.GetResidualGraph()->GetAxis(1)).Dilate(0.0, 2.0);
    const Bytes bytes = CGraphDocument::WriteContent(graph);

    // As a document is read: the component's record before it is in the document, where its source resolves.
    std::unique_ptr<zan_CComponent> made = zo_CGraphComponent::Create(
        zan_CStorageSpec(zan_CStorageSpec::kDocument, 0, &d.mDocument.mDocument));
    // Taken before the component moves into the document, and used on both sides of that move.
    auto& again = static_cast<zo_CGraphComponent&>(*made);
    ReadBytes(bytes, [&](zan_CReadStream& ioStream) { again.GetGraphContent()->Read(ioStream); });
    // Outside the document the reference in the record cannot be resolved, so there is no source
    // yet. This is the state in which the axes could lose their bounds.
    EXPECT_EQ(again.GetSourceNode(), nullptr);
    d.mDocument.mDocument.AddComponent(std::move(made));
    // Has to come after AddComponent: only then can the source be found and the plots be tied to
    // it.
    again.GetGraphContent()->PostRestore(kDocumentSpec);
    ASSERT_EQ(again.GetSourceNode(), &d.mSource->Collection());
    const auto& read = dynamic_cast<const zo_CCellLinearAxis&>(*CGraphDocument::Graph(again).GetAxis(0));
    // The bounds must match exactly. An axis fitted to the data again when the source arrived
    // would show other bounds than the zoomed ones.
    EXPECT_EQ(read.GetLowerBound(), horizontal.GetLowerBound());
    EXPECT_EQ(read.GetUpperBound(), horizontal.GetUpperBound());
    EXPECT_EQ(CGraphDocument::WriteContent(again), bytes);
}

TEST(GraphContent, ReadCellPlotsSplitTheirCasesAsBeforeSaving) {
    // Read before their source resolves (as in a document), the plots' engines find their cells once it does.
    const char* const kinds[] = {"Histogram", "Dot Plot", "Box Plot"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        CGraphDocument d;
        zo_CGraphComponent& graph = d.NewGraph();
        CGraphDocument::Graph(graph).PlaceAttribute(d.mU, 0, -1);
        // The kind is set by name after placing, since placing u alone gives a dot plot whatever
        // kind the round is about.
        CGraphDocument::Graph(graph).SetPlotKindByName(zan_CString(kind));
        const Bytes bytes = CGraphDocument::WriteContent(graph);

        std::unique_ptr<zan_CComponent> made =
            zo_CGraphComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kDocument, 0, &d.mDocument.mDocument));
        auto& again = static_cast<zo_CGraphComponent&>(*made);
        ReadBytes(bytes, [&](zan_CReadStream& ioStream) { again.GetGraphContent()->Read(ioStream); });
        d.mDocument.mDocument.AddComponent(std::move(made));
        again.GetGraphContent()->PostRestore(kDocumentSpec);
        ASSERT_EQ(again.GetSourceNode(), &d.mSource->Collection());
        // Equal bytes would not show whether the engines had found their cells, so the plot is
        // also asked directly.
        EXPECT_TRUE(CGraphDocument::Graph(again).GetPlot()->IsReadyToPlot()) << "its cases are drawn";
        EXPECT_EQ(CGraphDocument::WriteContent(again), bytes);
    }
}

TEST(GraphContent, ReadAxesKeepTheOptionsTheirViewsGaveThem) {
    CGraphDocument d;
    zo_CGraphComponent& graph = d.NewGraph();
    CGraphDocument::Graph(graph).PlaceAttribute(d.mU, 0, -1);
    CGraphDocument::Graph(graph).SetPlotKindByName(zan_CString("Histogram"));
    // As a count axis's view sets it up, with bounds a user chose.
    auto& counts = dynamic_cast<zo_CCellLinearAxis&>(*CGraphDocument::Graph(graph).GetAxis(1));
    // These options are set on the axis itself, as its view would do, so a graph read without
    // views must get them from the record.
    counts.SetPinnedAtZero(true);
    counts.SetIntegerOnly(true);
    counts.SetBounds(0.0, 20.0);
    const Bytes bytes = CGraphDocument::WriteContent(graph);

    zo_CGraphComponent& again = d.NewGraph(false);
    CGraphDocument::ReadContent(again, bytes);
    const auto& read = dynamic_cast<const zo_CCellLinearAxis&>(*CGraphDocument::Graph(again).GetAxis(1));
    EXPECT_TRUE(read.IsPinnedAtZero());
    EXPECT_TRUE(read.IsIntegerOnly());
    // Compared with what the axis holds rather than with the literal 20, so any adjustment
    // SetBounds makes applies to both sides.
    EXPECT_EQ(read.GetUpperBound(), counts.GetUpperBound());
    EXPECT_EQ(CGraphDocument::WriteContent(again), bytes);
}

TEST(GraphContent, ALabelTypedIntoTheDescriptionIsSavedAsTheGraphNamesTheAxis) {
    // The description's label field edits the axis's label value; reading names the axes again, so the
    // record holds the name the graph gave, and a locked label the text it was locked with.
    CGraphDocument d;
    zo_CGraphComponent& graph = d.NewGraph();
    zo_CGraph& main = CGraphDocument::Graph(graph);
    main.PlaceAttribute(d.mU, 0, -1);
    main.PlaceAttribute(d.mW, 1, -1);
    zo_CGraphLayout& layout = graph.GetGraphContent()->GetLayout();
    layout.MakeResidualPlot(0, zo_CScatterPlot::kLeastSquaresLine, -1);
    ASSERT_TRUE(layout.HasResidualGraph());
    zo_CAxis& residual = *layout.GetResidualGraph()->GetAxis(1);
    // The two axes take different paths on reading. The main graph's label is given by the graph
    // again, while the locked one keeps the text it was locked with.
    ASSERT_TRUE(residual.IsLabelLocked());
    zan_CString locked;
    residual.GetLabel(locked);
    // The record from before any typing is what every later record is measured against.
    const Bytes named = CGraphDocument::WriteContent(graph);

    // The empty text is tried too, since clearing a label must not be stored any more than typing
    // one.
    for (const char* typed : {"", "Height"}) {
        SCOPED_TRACE(typed);
        main.GetAxis(0)->GetLabelValue().SetValue(zan_CString(typed));
        residual.GetLabelValue().SetValue(zan_CString(typed));
        zan_CString label;
        main.GetAxis(0)->GetLabel(label);
        EXPECT_EQ(label, zan_CString(typed)) << "the typed label stays while the graph is open";
        const Bytes bytes = CGraphDocument::WriteContent(graph);
        // Typing has changed what the open graph shows but not a single stored byte.
        EXPECT_EQ(bytes, named);

        zo_CGraphComponent& again = d.NewGraph(false);
        CGraphDocument::ReadContent(again, bytes);
        CGraphDocument::Graph(again).GetAxis(0)->GetLabel(label);
        EXPECT_EQ(label, zan_CString("u"));
        again.GetGraphContent()->GetLayout().GetResidualGraph()->GetAxis(1)->GetLabel(label);
        EXPECT_EQ(label, locked);
        EXPECT_EQ(CGraphDocument::WriteContent(again), bytes);
    }
    // Named again by the graph, the axis shows and stores the name.
    main.AssignAxisNames();
    zan_CString label;
    main.GetAxis(0)->GetLabel(label);
    EXPECT_EQ(label, zan_CString("u"));
    EXPECT_EQ(CGraphDocument::WriteContent(graph), named);
}

TEST(GraphContent, AReadCategoryAxisKeepsTheOrderOfItsCells) {
    CGraphDocument d;
    zo_CAttributeReference g;
    d.mSource->Collection().AddAttribute(g, zan_CString("g"), 0);
    // Four cases hold three different texts, so the axis has three cells, with "a" shared by the
    // first and the last case.
    const char* const texts[] = {"a", "b", "c", "a"};
    for (std::int32_t i = 0; i < 4; ++i)
        d.mSource->Collection().SetCaseValue(i, g, Text(texts[i]));
    zo_CGraphComponent& graph = d.NewGraph();
    CGraphDocument::Graph(graph).PlaceAttribute(d.mU, 0, -1);
    CGraphDocument::Graph(graph).PlaceAttribute(g, 1, -1);
    auto& cells = dynamic_cast<zo_CCellAxis&>(*CGraphDocument::Graph(graph).GetAxis(1));
    ASSERT_EQ(cells.GetCellOrder().size(), 3U);
    // As a drag of a category along the axis does.
    cells.SwapCells(0, 2);
    const Bytes bytes = CGraphDocument::WriteContent(graph);

    // As a document is read: the record before its source resolves.
    std::unique_ptr<zan_CComponent> made =
        zo_CGraphComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kDocument, 0, &d.mDocument.mDocument));
    auto& again = static_cast<zo_CGraphComponent&>(*made);
    ReadBytes(bytes, [&](zan_CReadStream& ioStream) { again.GetGraphContent()->Read(ioStream); });
    d.mDocument.mDocument.AddComponent(std::move(made));
    again.GetGraphContent()->PostRestore(kDocumentSpec);
    const auto& read = dynamic_cast<const zo_CCellAxis&>(*CGraphDocument::Graph(again).GetAxis(1));
    // Swapping cells 0 and 2 turns the order 0 1 2 into 2 1 0. An axis that built its cells afresh
    // when the source arrived would give 0 1 2.
    EXPECT_EQ(read.GetCellOrder(), (std::vector<std::int32_t>{2, 1, 0}));
    EXPECT_EQ(CGraphDocument::WriteContent(again), bytes);
}

TEST(GraphContent, ACategoryAxisStoresTheCellsOfItsCasesAsTheyAreWhenNothingDrewItSince) {
    // Changed cases leave a bar chart's categories stale until something draws the graph; one that no one
    // sees (covered by other windows) stored the cells it showed before the change.
    using Change = std::function<void(zo_CCollection&, const zo_CAttributeReference&)>;
    struct SCase {
        const char* mWhat;
        // Runs before the axis is asked for its cells, as if the graph were drawn afterwards, so
        // the axis knows of this change.
        Change mDrawn;
        // Runs after that and is followed directly by the writing, so nothing but the writing can
        // bring the categories up to date.
        Change mNotDrawn;
        // The order the record must hold. The cells run in their natural order in each row,
        // because the swap made before the change does not outlast a change of the categories.
        std::vector<std::int32_t> mOrder;
    };
    const Change nothing = [](zo_CCollection&, const zo_CAttributeReference&) {};
    const SCase cases[] = {
        {"a case removed, then put back as undo does",
         [](zo_CCollection& ioCases, const zo_CAttributeReference&) { ioCases.RemoveCases(3, 1); },
         [](zo_CCollection& ioCases, const zo_CAttributeReference& iG) {
             ioCases.InsertCases(3, 1);
             ioCases.SetCaseValue(3, iG, Text("d"));
         },
         {0, 1, 2, 3}},
        {"a case added with a new category",
         nothing,
         [](zo_CCollection& ioCases, const zo_CAttributeReference& iG) {
             ioCases.AppendCases(1);
             ioCases.SetCaseValue(4, iG, Text("e"));
         },
         {0, 1, 2, 3, 4}},
        {"a value renamed into a new category",
         nothing,
         [](zo_CCollection& ioCases, const zo_CAttributeReference& iG) {
             ioCases.SetCaseValue(0, iG, Text("e"));
         },
         {0, 1, 2, 3}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mWhat);
        CGraphDocument d;
        zo_CCollection& people = d.mSource->Collection();
        zo_CAttributeReference g;
        people.AddAttribute(g, zan_CString("g"), 0);
        const char* const texts[] = {"a", "b", "c", "d"};
        for (std::int32_t i = 0; i < 4; ++i)
            people.SetCaseValue(i, g, Text(texts[i]));
        zo_CGraphComponent& graph = d.NewGraph();
        CGraphDocument::Graph(graph).PlaceAttribute(g, 0, -1);
        CGraphDocument::Graph(graph).SetPlotKindByName(zan_CString("Bar Chart"));
        auto& cells = dynamic_cast<zo_CCellAxis&>(*CGraphDocument::Graph(graph).GetAxis(0));
        // Gives the axis an order of its own, 1 0 2 3, so that a record made from stale cells
        // would differ from the expected one.
        cells.SwapCells(0, 1);
        c.mDrawn(people, g);
        (void)cells.GetCellCount(); // as the graph's views ask when they draw
        c.mNotDrawn(people, g);
        const Bytes bytes = CGraphDocument::WriteContent(graph);
        // Checked after the writing and without drawing first, so this order is what the writing
        // left in the axis. In the first row, stale cells would number three instead of four.
        EXPECT_EQ(cells.GetCellOrder(), c.mOrder);

        // Drawn now, the graph shows what it stored, and reading gives it again.
        EXPECT_EQ(cells.GetCellCount(), static_cast<std::int32_t>(c.mOrder.size()));
        // Being drawn must not alter the record, or the same graph would be saved differently
        // depending on whether its window was visible.
        EXPECT_EQ(CGraphDocument::WriteContent(graph), bytes);
        zo_CGraphComponent& again = d.NewGraph(false);
        CGraphDocument::ReadContent(again, bytes);
        EXPECT_EQ(dynamic_cast<const zo_CCellAxis&>(*CGraphDocument::Graph(again).GetAxis(0)).GetCellOrder(),
                  c.mOrder);
        EXPECT_EQ(CGraphDocument::WriteContent(again), bytes);
    }
}

TEST(GraphContent, TheDsCnSourceWinsUnlessItsKeyIsZero) {
    CGraphDocument d;
    comptest::CCollection& other = d.mDocument.Add<comptest::CCollection>("Other");
    zo_CGraphComponent& graph = d.NewGraph();
    const Bytes bytes = CGraphDocument::WriteContent(graph);
    const Bytes source = CaptureBytes([&](zan_CWriteStream& ioStream) {
        graph.GetGraphContent()->GetSourceRef().Write(ioStream);
    });
    // The source reference is stored twice, in the 'DsCn' level and again in the 'GrCn' body. The
    // search finds the earlier one first and then goes on one byte further for the second.
    const auto first = std::search(bytes.begin(), bytes.end(), source.begin(), source.end());
    ASSERT_NE(first, bytes.end());
    const auto second = std::search(first + 1, bytes.end(), source.begin(), source.end());
    ASSERT_NE(second, bytes.end());
    const Bytes otherSource = CaptureBytes([&](zan_CWriteStream& ioStream) { other.GetReference().Write(ioStream); });
    const Bytes none = CaptureBytes([&](zan_CWriteStream& ioStream) { zan_CComponentReference().Write(ioStream); });
    // References of equal size can be overwritten in place. A longer or shorter one would run over
    // its neighbours or leave old bytes behind.
    ASSERT_EQ(otherSource.size(), source.size());

    struct SCase {
        // The rows point to the byte strings made above, so those have to outlive the table.
        const Bytes* mDsCn;
        const Bytes* mGrCn;
        const zo_CCaseDataNode* mExpected;
    };
    const SCase cases[] = {
        {&otherSource, &source, &other.Collection()},      // 'DsCn' wins
        {&none, &otherSource, &other.Collection()},        // 'DsCn' key 0: the 'GrCn' reference
        {&none, &none, nullptr},                           // neither
    };
    for (const SCase& c : cases) {
        Bytes patched = bytes;
        // The iterators found belong to the unpatched bytes, so they are turned into distances
        // before being used on the copy.
        std::copy(c.mDsCn->begin(), c.mDsCn->end(), patched.begin() + (first - bytes.begin()));
        std::copy(c.mGrCn->begin(), c.mGrCn->end(), patched.begin() + (second - bytes.begin()));
        zo_CGraphComponent& read = d.NewGraph(false);
        CGraphDocument::ReadContent(read, patched);
        EXPECT_EQ(read.GetSourceNode(), c.mExpected);
    }
}

TEST(GraphComponent, RelaysKindUpdatesAndKeepsAMarkedSnapshotBeforeAnAttributeIsDropped) {
    CGraphDocument d;
    zo_CGraphComponent& graph = d.NewGraph();
    CTrace trace(graph, {"CTCC"});
    CGraphDocument::Graph(graph).PlaceAttribute(d.mU, 0, -1);
    EXPECT_EQ(CGraphFixture::Kinds(CGraphDocument::Graph(graph)), "pldt plds");
    EXPECT_NE(trace.Joined().find("CTCC"), std::string::npos);

    // Placing the attribute directly has left nothing pending, so the entry counted below comes
    // from the broadcast.
    ASSERT_TRUE(d.History().GetPending().empty());
    CGraphDocument::Graph(graph).BroadcastCode(Code("Gsat"));
    // The snapshot is only pending: it waits in the history without counting as a step, so nothing
    // can be undone yet.
    EXPECT_EQ(d.History().GetPending().size(), 1U);
    EXPECT_EQ(d.History().CountDone(), 0);
}

TEST(GraphStateCommand, UndoAndRedoOfAKindChange) {
    CGraphDocument d;
    zo_CGraphComponent& graph = d.NewGraph();
    // The pointer stays in use after undo and redo, so a restored snapshot must refill this graph
    // object rather than replace it.
    zo_CGraph* main = &CGraphDocument::Graph(graph);
    main->PlaceAttribute(d.mU, 0, -1);
    ASSERT_EQ(CGraphFixture::Kinds(*main), "pldt plds");

    ASSERT_TRUE((new zo_CPreserveGraphStateCmd(&graph, *graph.GetGraphContent(), 704, 58, 59))->Post(true));
    // The change comes after the post. The snapshot holds the dot plot, and the histogram is what
    // the undo has to keep for the redo.
    main->SetPlotKindByName(zan_CString("Histogram"));
    ASSERT_EQ(CGraphFixture::Kinds(*main), "plhs plds");
    EXPECT_EQ(UndoText(d.History()), "Undo Plot Change | Can't &Redo");

    // Started after the change, so the traces leave out what placing and changing the kind sent.
    CTrace layoutTrace(graph.GetGraphContent()->GetLayout(), {"grst"});
    CTrace componentTrace(graph, {"CTCC"});
    d.History().Undo();
    EXPECT_EQ(CGraphFixture::Kinds(*main), "pldt plds");
    EXPECT_EQ(layoutTrace.Joined(), "grst");
    EXPECT_NE(componentTrace.Joined().find("CTCC"), std::string::npos);
    EXPECT_EQ(UndoText(d.History()), "Can't &Undo | Redo Plot Change");
    zan_CString label;
    main->GetAxisLabel(0, label);
    // The axis name has to come back with the plot, so the snapshot covers more than the kind.
    EXPECT_EQ(label, zan_CString("u"));

    d.History().Redo();
    EXPECT_EQ(CGraphFixture::Kinds(*main), "plhs plds");
    // The trace runs on since before the undo: the first entry is from the undo, the second from
    // the redo.
    EXPECT_EQ(layoutTrace.Joined(), "grst grst");

    // A snapshot without texts shows the history's plain texts.
    ASSERT_TRUE((new zo_CPreserveGraphStateCmd(&graph, *graph.GetGraphContent(), 0, -1, -1))->Post(true));
    EXPECT_EQ(UndoText(d.History()), "&Undo | Can't &Redo");
}

TEST(GraphStateCommand, UndoWithAResidualGraphRestoresBoth) {
    CGraphDocument d;
    zo_CGraphComponent& graph = d.NewGraph();
    zo_CGraphLayout& layout = graph.GetGraphContent()->GetLayout();
    layout.GetGraph()->PlaceAttribute(d.mU, 0, -1);
    layout.GetGraph()->PlaceAttribute(d.mW, 1, -1);
    layout.MakeResidualPlot(0, zo_CScatterPlot::kLeastSquaresLine, -1);
    ASSERT_TRUE(layout.HasResidualGraph());
    ASSERT_TRUE((new zo_CPreserveGraphStateCmd(&graph, *graph.GetGraphContent(), 704, 58, 59))->Post(true));
    // Taken away after the snapshot was posted, so the undo has to build the residual graph again
    // and not just show it.
    layout.RemoveResidualPlot(0, zo_CScatterPlot::kLeastSquaresLine, -1);
    ASSERT_FALSE(layout.HasResidualGraph());
    d.History().Undo();
    ASSERT_TRUE(layout.HasResidualGraph());
    // Both links are checked, because a residual graph rebuilt on its own could leave the main
    // graph pointing to nothing or to the old one.
    EXPECT_EQ(layout.GetGraph()->GetResidualGraph(), layout.GetResidualGraph());
    // The two graphs share one x axis object. With two equal axes, zooming one graph would no
    // longer move the other.
    EXPECT_EQ(layout.GetResidualGraph()->GetAxis(0), layout.GetGraph()->GetAxis(0));
    EXPECT_EQ(CGraphFixture::Kinds(*layout.GetResidualGraph()), "plsc");
    d.History().Redo();
    EXPECT_FALSE(layout.HasResidualGraph());
}

TEST(GraphStateCommand, APlottedValueReadsTheCollectionAgainAfterAnUndoAndAnOpen) {
    CGraphDocument d;
    zo_CGraphComponent& graph = d.NewGraph();
    zo_CGraph& main = CGraphDocument::Graph(graph);
    main.PlaceAttribute(d.mU, 0, -1);
    main.PlaceAttribute(d.mW, 1, -1);
    zo_CPlot* plot = main.GetPlot();
    ASSERT_EQ(plot->GetKind(), zo_kScatterPlotKind);
    // Setting the kind first decides which formula the editing call below prepares. That call also
    // fills in the index under which the typed formula is then stored.
    plot->SetNewFormulaKind(zo_kPlottedValueKey);
    std::int16_t index = 0;
    ASSERT_NE(plot->GetFormulaForEditing(index), nullptr);
    zo_CFormula typed;
    typed.SetFromKeystrokes(zan_CString("mean(w)"));
    plot->SetFormula(index, typed, false);
    // Fetches the formula anew each time, since restoring replaces the plots and a kept pointer
    // would be lost. A missing formula gives -1, which cannot be mistaken for the expected 5.
    const auto value = [](zo_CGraph& iGraph) {
        zo_CFormula* formula = iGraph.GetPlot()->GetFormula(0);
        if (formula == nullptr)
            return -1.0;
        // Without this, a result kept from earlier could hide a formula that no longer reaches the
        // collection.
        formula->InvalidateCachedResults();
        return formula->EvaluateAsDouble(-1);
    };
    // The values of w are 2, 3, 7 and 8, and their mean is 20 / 4 = 5.
    ASSERT_EQ(value(main), 5.0);

    // A snapshot restored puts new plots in place, whose formulas are read before their engines have a
    // source.
    ASSERT_TRUE((new zo_CPreserveGraphStateCmd(&graph, *graph.GetGraphContent(), 704, 58, 59))->Post(true));
    // Puts u in the place of w, so the undo has a real change to take back and must restore the
    // plot together with its formula.
    main.PlaceAttribute(d.mU, 1, -1);
    d.History().Undo();
    ASSERT_EQ(CGraphFixture::Kinds(main), "plsc");
    EXPECT_EQ(value(main), 5.0) << "restored";
    // The second undo restores from the state kept at the redo, which the formula has to survive
    // as well.
    d.History().Redo();
    d.History().Undo();
    EXPECT_EQ(value(main), 5.0) << "restored again";

    zo_CGraphComponent& opened = d.NewGraph(false);
    // Goes through a record instead of a snapshot, the way a saved graph is opened, and must lead
    // to the same value.
    CGraphDocument::ReadContent(opened, CGraphDocument::WriteContent(graph));
    EXPECT_EQ(value(CGraphDocument::Graph(opened)), 5.0) << "opened";
}

TEST(GraphComponent, AVanishedSourcePostsASnapshotThenTheEmptySource) {
    CGraphDocument d;
    zo_CGraphComponent& graph = d.NewGraph();
    CGraphDocument::Graph(graph).PlaceAttribute(d.mU, 0, -1);
    // Called directly, while the collection stays in the document. That is why the undo below can
    // find it again.
    graph.SourceDeleting();
    // The snapshot and the emptying of the source count as one step, so a single undo brings back
    // the collection and the plot.
    EXPECT_EQ(d.History().CountDone(), 1);
    EXPECT_EQ(graph.GetSourceNode(), nullptr);
    EXPECT_EQ(graph.GetGraphContent()->GetSourceRef().GetComponentKey(), 0U);
    d.History().Undo();
    EXPECT_EQ(graph.GetSourceNode(), &d.mSource->Collection());
    EXPECT_EQ(CGraphFixture::Kinds(CGraphDocument::Graph(graph)), "pldt plds");
}

TEST(GraphContent, SnapshotSizeDoesNotGrowWithTheCases) {
    EnsureGraphRegistered();
    auto snapshotSize = [](std::int32_t iCases) {
        CTestCollection data(iCases);
        const zo_CAttributeReference u = data.Add("u");
        // Setting every 997th value keeps the large run quick: a million cases get 1004 values,
        // and ten cases get one.
        for (std::int32_t i = 0; i < iCases; i += 997)
            data->SetCaseValue(i, u, Num(i));
        // The content stands alone here, without a component or a document, so it is given the
        // collection directly instead of a reference to resolve.
        zo_CGraphContent content(0);
        content.SetSourceCollection(data.Get());
        content.GetLayout().GetGraph()->PlaceAttribute(u, 0, -1);
        EXPECT_EQ(CGraphFixture::Kinds(*content.GetLayout().GetGraph()), "pldt plds");
        return content.GetStreamedSize();
    };
    // A hundred thousand times the cases may not add a byte. A snapshot that stored anything for
    // each case would fail at once.
    EXPECT_LE(snapshotSize(1000000), snapshotSize(10));
}

TEST(GraphContent, DamagedRecordsGiveAnErrorOrAUsableGraph) {
    CGraphDocument d;
    zo_CGraphComponent& graph = d.NewGraph();
    CGraphDocument::Graph(graph).PlaceAttribute(d.mU, 0, -1);
    CGraphDocument::Graph(graph).PlaceAttribute(d.mW, 1, -1);
    graph.GetGraphContent()->GetLayout().MakeResidualPlot(0, zo_CScatterPlot::kLeastSquaresLine, -1);
    const Bytes bytes = CGraphDocument::WriteContent(graph);
    // A fixed seed repeats the same damage on every run, so a failing round can be found again.
    std::mt19937 random(36);
    // One graph takes all the rounds, so each reading starts from whatever the one before, failed
    // or not, has left behind.
    zo_CGraphComponent& read = d.NewGraph(false);
    std::int32_t failures = 0;
    for (int round = 0; round < 300; ++round) {
        Bytes damaged = bytes;
        if (round % 3 == 0) {
            // Every third round cuts the record short. The new length is at most one less than the
            // full size and may be zero.
            damaged.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random));
        } else {
            // The other rounds flip one to four bits. Round 5 makes 1 + 5 % 4 = 2 flips, of bits 5
            // and 6. The flips of a round use different bits, so two that hit the same byte cannot
            // cancel each other.
            for (int flip = 0; flip < 1 + round % 4; ++flip)
                damaged[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)] ^=
                    static_cast<std::uint8_t>(1U << (flip + round) % 8);
        }
        try {
            CGraphDocument::ReadContent(read, damaged);
        } catch (const std::exception&) {
            // Failing is allowed, since damage may go unnoticed as well. Only the state of the
            // graph afterwards is checked in every round.
            ++failures;
        }
        // Whatever the record did, the graph stays usable.
        zo_CGraphLayout& layout = read.GetGraphContent()->GetLayout();
        ASSERT_NE(layout.GetGraph()->GetPlot(), nullptr);
        // One engine each for x, y and the legend must remain, even after a reading that stopped
        // halfway.
        ASSERT_EQ(layout.GetCategoryEngines().size(), 3U);
        layout.ReattachPlots();
        layout.GetGraph()->Refresh(true);
        (void)CGraphDocument::WriteContent(read);
    }
    // Makes sure the damage really reached the error path. If every record were accepted, the
    // rounds would have tested less than they seem to.
    EXPECT_GT(failures, 0);
    // After all the damage, the same graph must still take the intact record and show the scatter
    // plot.
    CGraphDocument::ReadContent(read, bytes);
    EXPECT_EQ(CGraphFixture::Kinds(CGraphDocument::Graph(read)), "plsc");
}
