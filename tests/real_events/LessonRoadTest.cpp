// The lesson road through the real window system: data imported, shown, graphed, summarised and tested by
// pointer and keys alone, checked step by step in the program's model.
#include "CLessonFixture.h"

#include "app/graphs/model/page/zo_CGraphFrame.h"
#include "app/graphs/model/page/zo_CGraphLayoutView.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/zo_CPlot.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/zo_CGraphView.h"

namespace {

std::string PlotKind(const zo_CGraphFrame& iFrame) {
    const zo_CPlot* plot = iFrame.GetContent()->GetLayout().GetGraph()->GetPlot();
    if (plot == nullptr)
        return "none";
    std::string code;
    for (int shift = 24; shift >= 0; shift -= 8)
        code += static_cast<char>((plot->GetKind() >> shift) & 0xFF);
    return code;
}

std::string Placement(const zo_CGraphFrame& iFrame) {
    std::string names;
    for (std::int32_t slot = 0; slot < 3; ++slot) {
        zo_CAttributeReference reference;
        iFrame.GetContent()->GetLayout().GetGraph()->GetAttributeRef(slot, reference);
        zan_CString name;
        reference.GetName(name);
        names += (slot ? " " : "") + (name.IsEmpty() ? std::string("-") : name.ToStdString());
    }
    return names;
}

class LessonRoad : public CLessonFixture {};

} // namespace

TEST_F(LessonRoad, AnAttributeDraggedOntoAGraphPlotsIt) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewGraph));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    zo_CGraphFrame* graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    CProgramUnderTest::Settle(300);
    const QPoint axis = OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0)); });
    DragColumnTo("mpg", axis);
    EXPECT_TRUE(WaitUntil([&] { return Placement(*graph) == "mpg - -"; })) << OnMain([&] { return Placement(*graph); });
    EXPECT_EQ(OnMain([&] { return PlotKind(*graph); }), "pldt");
}
