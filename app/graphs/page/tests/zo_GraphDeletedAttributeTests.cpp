// Tests of a graph whose attribute is deleted from its collection through the undo history.
#include "app/graphs/model/tests/GraphCommandDocument.h"

#include "app/collections/case_table/zo_CDeleteAttributesCommand.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace graph_test;

namespace {

using Bounds = std::vector<std::pair<double, double>>;

/** The bounds of the graph's linear axes, horizontal first. */
Bounds LinearAxisBounds(zo_CGraph& iGraph) {
    Bounds bounds;
    for (std::int32_t position = 0; position < 2; ++position)
        if (auto* axis = dynamic_cast<zo_CCellLinearAxis*>(iGraph.GetAxis(position)))
            bounds.emplace_back(axis->GetLowerBound(), axis->GetUpperBound());
    return bounds;
}

/** The bounds Rescale Graph Axes would give now. */
Bounds FittedBounds(zo_CGraph& iGraph) {
    iGraph.RescaleAxes();
    return LinearAxisBounds(iGraph);
}

} // namespace

TEST(GraphDeletedAttribute, TheAxisLeftFitsTheValuesOfAFormulaThatNamedTheDeletedAttribute) {
    // E = H × W: 5 12 24 36 while H is there, no values once it is deleted.
    CCommandDocument d;
    zo_CCollection& people = d.mPeople->Collection();
    zo_CAttributeReference e;
    people.AddAttribute(e, zan_CString("E"), 0);
    auto formula = zo_MFormula::New();
    formula->SetText(
        zan_CString(formula_test::Node("times", {formula_test::Id("H"), formula_test::Id("W")})));
    people.SetAttributeFormula(e, std::move(formula));
    zo_CGraph& graph = d.Graph();
    graph.PlaceAttribute(d.mH, 0, -1);
    graph.PlaceAttribute(e, 1, -1);
    ASSERT_EQ(CGraphFixture::Kinds(graph), "plsc");
    const Bounds scatter = LinearAxisBounds(graph);
    ASSERT_EQ(scatter.size(), 2U);
    ASSERT_GE(scatter[1].second, 36.0);

    auto* command = new zo_CDeleteAttributesCommand(&d.mDocument.mDocument, people, 0);
    command->AddAttribute(d.mH);
    ASSERT_TRUE(command->Post(true));
    EXPECT_EQ(CGraphFixture::Kinds(graph), "pldt plds");
    const Bounds deleted = LinearAxisBounds(graph);
    ASSERT_EQ(deleted.size(), 1U);
    EXPECT_LT(deleted[0].second, scatter[1].second) << "the axis kept the scatter plot's scale";
    EXPECT_EQ(deleted, FittedBounds(graph));

    d.History().Undo();
    EXPECT_EQ(CGraphFixture::Kinds(graph), "plsc");
    EXPECT_EQ(LinearAxisBounds(graph), scatter);

    d.History().Redo();
    EXPECT_EQ(CGraphFixture::Kinds(graph), "pldt plds");
    EXPECT_EQ(LinearAxisBounds(graph), deleted);
    EXPECT_EQ(deleted, FittedBounds(graph));
}
