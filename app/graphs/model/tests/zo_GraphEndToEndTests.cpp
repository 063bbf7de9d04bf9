// A graph over a real collection whose attributes come and go through the undo history.
#include "GraphFixture.h"

#include "app/graphs/model/zo_CAttributePlacement.h"

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"

#include <gtest/gtest.h>

using namespace graph_test;

namespace {

// Gives the command an undo history to work with. The history is made together with the object, so
// GetUndoHistory has one to return from the start.
class CDocument : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return mHistory.get(); }
    std::unique_ptr<zan_CUndoHistory> mHistory = std::make_unique<zan_CUndoHistory>();
};

// Makes two numeric attributes with values; undo deletes them, redo makes them again.
class CMakeAttributesCommand : public zan_CCommand {
public:
    CMakeAttributesCommand(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection)
        : zan_CCommand(iOwner, 1, true, true), mCollection(ioCollection) {
        SetUndoRedoText(zan_CString("Undo New Attributes"), zan_CString("Redo New Attributes"));
    }
    // Serves as the redo as well, so every run fills mMade anew. Case 4, for example, gets 1 * 4 +
    // 4 % 3 = 5 as its length and 2 * 4 + 1 = 9 as its mass.
    void DoIt() override {
        // Not "x", "y", "width" or "height": the display attributes hold members of those names.
        const char* const names[] = {"length", "mass"};
        for (int a = 0; a < 2; ++a) {
            mCollection.AddAttribute(mMade[a], zan_CString(names[a]), 0);
            for (std::int32_t i = 0; i < mCollection.GetCaseCount(); ++i)
                mCollection.SetCaseValue(i, mMade[a], Num((a + 1) * i + (i % 3)));
        }
    }
    void UndoIt() override {
        for (zo_CAttributeReference& made : mMade)
            mCollection.DeleteAttribute(made);
    }
    void RedoIt() override { DoIt(); }

    zo_CAttributeReference mMade[2];

private:
    // Held by reference, so the collection must outlive the command. The test declares its fixture
    // before the document, which makes the history go first.
    zo_CCollection& mCollection;
};

} // namespace

TEST(GraphEndToEnd, AttributesMadeAndUndoneThroughTheHistory) {
    CGraphFixture f(30);
    CDocument document;
    // The test reads mMade through this pointer after Post, when DoIt has filled it.
    auto* command = new CMakeAttributesCommand(&document, *f.mData);
    ASSERT_TRUE(command->Post(true));
    zo_CGraph& graph = *f.mGraph;
    graph.PlaceAttribute(command->mMade[0], 0, -1);
    EXPECT_EQ(f.Kinds(), "pldt plds");
    graph.SetPlotKindByName(zan_CString("Histogram"));
    EXPECT_EQ(f.Kinds(), "plhs plds");
    EXPECT_TRUE(graph.GetPlot()->IsReadyToPlot());
    graph.PlaceAttribute(command->mMade[1], 1, -1);
    EXPECT_EQ(f.Kinds(), "plsc");
    EXPECT_TRUE(graph.GetPlot()->IsReadyToPlot());
    EXPECT_EQ(graph.GetPlot()->GetCaseCount(), 30);

    // One step back runs UndoIt, which deletes both attributes while the graph still has them
    // placed, so the graph has to empty its slots by itself.
    document.GetUndoHistory()->Undo();
    EXPECT_EQ(f.Kinds(), "plnl");
    // Adds the two flags, so a single slot left filled would already give 1.
    EXPECT_EQ(graph.GetPlacement().HasAttribute(0) + graph.GetPlacement().HasAttribute(1), 0);
}
