// The redo of deleting an attribute that a graph, a summary table or a test uses, with later steps.
#include "StatDocumentSupport.h"

#include "app/collections/case_table/zo_CDeleteAttributesCommand.h"
#include "app/graphs/model/zo_CGraphComponent.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMeasuresTableComponent.h"
#include "app/summary_tables/zo_RegisterSummaryTables.h"

#include "framework/core/zan_CUndoHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace inference_test;

namespace {

/** "Sleep" with "hours", used by the component under test, and "naps", used by nobody. */
class AttributeDeleteRedo : public CStatFixture {
public:
    using CStatFixture::AddStat;
    using CStatFixture::DropHours;
    using CStatFixture::DropOnSummaryTable;
    using CStatFixture::mHours;
    using CStatFixture::SleepRef;

protected:
    void SetUp() override {
        CStatFixture::SetUp();
        zo_RegisterSummaryTables();
        (void)coltest::AddNumbers(Sleep(), "naps", {0, 1, 0, 2});
    }
    void TearDown() override {
        mDocument.mHistory.DisposeAll();
        CStatFixture::TearDown();
    }

public:
    zo_CCollection& Sleep() { return mSleep->GetCollectionContent()->GetCollection(); }
    /** Deletes (or cuts) the attribute of "Sleep" named so through the case table's command. */
    void Delete(const char* iName, int32_t iKind) {
        zo_CAttributeReference named{zan_CString(iName)};
        ASSERT_TRUE(Sleep().ResolveAttribute(named)) << iName;
        auto* command = new zo_CDeleteAttributesCommand(&mDocument, Sleep(), iKind);
        command->AddAttribute(named);
        ASSERT_TRUE(command->Post(true));
    }
    [[nodiscard]] bool Has(const char* iName) {
        zo_CAttributeReference named{zan_CString(iName)};
        return Sleep().ResolveAttribute(named);
    }
    [[nodiscard]] std::pair<std::string, std::string> MenuTexts() const {
        zan_CString undo;
        zan_CString redo;
        mDocument.mHistory.GetMenuTexts(undo, redo);
        return {undo.ToStdString(), redo.ToStdString()};
    }
};

/** The name of the graph's horizontal attribute. */
std::string GraphX(zo_CGraphComponent& iGraph) {
    zo_CAttributeReference reference;
    iGraph.GetGraphContent()->GetLayout().GetGraph()->GetAttributeRef(0, reference);
    zan_CString name;
    reference.GetName(name);
    return name.ToStdString();
}

/** Builds a component of the case that uses "hours"; answers what attribute it shows. */
using UserMaker = std::function<std::string()> (*)(AttributeDeleteRedo&);

std::function<std::string()> MakeGraph(AttributeDeleteRedo& ioTest) {
    auto& graph = ioTest.AddStat<zo_CGraphComponent>();
    graph.SetSourceRef(ioTest.SleepRef());
    graph.GetGraphContent()->GetLayout().GetGraph()->PlaceAttribute(ioTest.mHours, 0, -1);
    return [&graph] { return GraphX(graph); };
}

std::function<std::string()> MakeSummaryTable(AttributeDeleteRedo& ioTest) {
    auto& table = ioTest.AddStat<zo_CMeasuresTableComponent>();
    ioTest.DropOnSummaryTable(table, ioTest.mHours);
    return [&table] {
        zo_CAttributeReference reference;
        if (table.GetModel()->HasAttributes(0))
            table.GetModel()->GetAttributeAt(0, 0, reference);
        return reference.Name().ToStdString();
    };
}

std::function<std::string()> MakeTest(AttributeDeleteRedo& ioTest) {
    auto& test = ioTest.AddStat<zo_CStatTestComponent>();
    zo_CStatModel& model = test.GetStatContent()->GetModel();
    EXPECT_TRUE(model.SetKindByName(zan_CString("Test Mean")));
    ioTest.DropHours(test);
    return [&model] {
        zo_CAttributeReference reference;
        model.GetSlotAttribute(0, reference);
        return reference.IsResolved() ? reference.Name().ToStdString() : std::string();
    };
}

struct Case {
    const char* mName;
    UserMaker mMake;
    int32_t mKind; // of the delete command: 0 Delete, or Cut
};

const Case kCases[] = {
    {"graph_delete", &MakeGraph, 0},
    {"graph_cut", &MakeGraph, zo_CDeleteAttributesCommand::kCutCommand},
    {"summary_table_delete", &MakeSummaryTable, 0},
    {"summary_table_cut", &MakeSummaryTable, zo_CDeleteAttributesCommand::kCutCommand},
    {"test_delete", &MakeTest, 0},
    {"test_cut", &MakeTest, zo_CDeleteAttributesCommand::kCutCommand},
};

class AttributeDeleteRedoOf : public AttributeDeleteRedo, public testing::WithParamInterface<Case> {};

} // namespace

// The component that loses "hours" saves its state while the redo runs; the later step stays redoable,
// and the undo after the redo still gives the component its attribute back.
TEST_P(AttributeDeleteRedoOf, KeepsTheLaterStepAndUndoesAgain) {
    const std::function<std::string()> shown = GetParam().mMake(*this);
    ASSERT_EQ(shown(), "hours");

    ASSERT_NO_FATAL_FAILURE(Delete("hours", GetParam().mKind));
    ASSERT_NE(shown(), "hours");
    ASSERT_NO_FATAL_FAILURE(Delete("naps", 0));
    const auto afterSecond = MenuTexts();
    mDocument.mHistory.Undo();
    const auto betweenTheTwo = MenuTexts();
    mDocument.mHistory.Undo();
    ASSERT_EQ(shown(), "hours");

    mDocument.mHistory.Redo();
    EXPECT_NE(shown(), "hours");
    EXPECT_EQ(MenuTexts(), betweenTheTwo);
    EXPECT_TRUE(Has("naps"));
    ASSERT_TRUE(mDocument.mHistory.CanRedo()) << "the later step was dropped";
    mDocument.mHistory.Redo();
    EXPECT_FALSE(Has("naps"));
    EXPECT_EQ(MenuTexts(), afterSecond);

    mDocument.mHistory.Undo();
    mDocument.mHistory.Undo();
    EXPECT_EQ(shown(), "hours") << "the undo after the redo";
    EXPECT_TRUE(Has("naps"));
}

INSTANTIATE_TEST_SUITE_P(Users, AttributeDeleteRedoOf, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& iInfo) {
                             return std::string(iInfo.param.mName);
                         });
