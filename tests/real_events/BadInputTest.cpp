// Drags that end without a drop, through the real window system: nothing changes and nothing stays drawn.
#include "CLessonFixture.h"

#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/zo_CGraphView.h"

#include <QImage>

namespace {

// Drags a case table column over a graph with real pointer events, cancels each drag with Escape,
// and checks that neither the graph's model nor its pixels on the screen have changed. One helper
// grabs the frame's rectangle from the screen and the other asks the graph for the attribute in
// each slot. One picture is taken before the drags and one after, so the pointer and the current
// frame must be in the same state for both.
class BadInput : public CLessonFixture {
protected:
    /// The pixels of the graph frame as the screen shows them.
    QImage GraphPixels(zo_CGraphFrame& iGraph) {
        return OnMain([&] { return mProgram->PagePixels(iGraph.GetFrameRect()); });
    }
    // Reads slots 0 to 2, the same ones Placement reads, and takes an empty name as an empty slot.
    // It touches the model directly, so call it inside OnMain.
    static bool HasAttribute(zo_CGraphFrame& iGraph) {
        zo_CGraph* graph = iGraph.GetContent()->GetLayout().GetGraph();
        for (std::int32_t slot = 0; slot < 3; ++slot) {
            zo_CAttributeReference reference;
            graph->GetAttributeRef(slot, reference);
            zan_CString name;
            reference.GetName(name);
            if (!name.IsEmpty())
                return true;
        }
        return false;
    }
};

} // namespace

TEST_F(BadInput, EscapeDuringADragOverAGraphLeavesItAsItWas) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewGraph));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    zo_CGraphFrame* graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    // The case table current (as the press that starts each drag makes it) and the pointer away from the
    // graph, for both pictures.
    mProgram->Input().Click(OnMain([&] { return HeaderPoint(ColumnOf("mpg")); }));
    mProgram->Input().MoveTo(OnMain([&] { return mProgram->PagePoint(1300, 800); }));
    CProgramUnderTest::Settle(500);
    const QImage before = GraphPixels(*graph);
    ASSERT_FALSE(before.isNull());

    // The picture is compared only once, after both drags, so a trace left by either of them shows
    // up in it.
    for (const int wrapper : {1, 0}) {
        const QPoint axis =
            OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(wrapper)); });
        const QPoint from = OnMain([&] { return HeaderPoint(ColumnOf("mpg")); });
        mProgram->Input().DragAndEscape(from, axis);
        mProgram->Input().MoveTo(OnMain([&] { return mProgram->PagePoint(1300, 800); }));
        CProgramUnderTest::Settle(500);
        EXPECT_FALSE(OnMain([&] { return HasAttribute(*graph); })) << wrapper;
        EXPECT_FALSE(CProgramUnderTest::HasModal());
    }
    const QImage after = GraphPixels(*graph);
    // The loop below reads both images with coordinates taken from the second one, so the sizes
    // must agree first.
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            changed += after.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(changed, 0) << "pixels of the graph drawn differently after the drags";
    // EXPECT_EQ lets the test go on to here, so both pictures can be saved for comparing by eye.
    if (changed != 0) {
        before.save("real_events_bad_input_before.png");
        after.save("real_events_bad_input_after.png");
    }
}
