// The drop targets of a filled graph, of a summary table's cells and of every slot of every kind of test and
// estimate, each given attributes dragged from the case table's header through the real window system.
#include "CLessonFixture.h"

#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CHistogram.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/graphs/views/zo_CLegendWrapperView.h"
#include "app/graphs/views/zo_CPlotWrapperView.h"
#include "app/inference/zo_CStatContent.h"
#include "app/inference/zo_CStatFrame.h"
#include "app/inference/zo_CStatModel.h"
#include "app/inference/zo_CStatView.h"
#include "app/shell/components/zo_CDeleteComponentCommand.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "app/summary_tables/zo_CAttributePanel.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTRowHeaderLayout.h"
#include "app/summary_tables/zo_CMTSharedLayout.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/ui/table/zan_CDraggableCellView.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/table/zan_CTable.h"

#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kEstimateParameters = 38995;
constexpr std::uint32_t kTestHypothesis = 38996;
/// In a kind's list of attributes: the text attribute that the row-name column becomes.
const std::string kNames;

/// A kind of the title pop-up and the attributes that fill its slots in order.
struct SKindCase {
    const char* kind;
    std::vector<std::string> attributes;
};

class EveryDropTarget : public CLessonFixture {
protected:
    static zo_CPlot* PlotOf(zo_CGraphFrame& iGraph) {
        return iGraph.GetContent()->GetLayout().GetGraph()->GetPlot();
    }
    zo_CStatFrame* StatFrame() { return FindFrame<zo_CStatFrame>(); }
    std::string UndoText() {
        zan_CString undo;
        zan_CString redo;
        mProgram->Document().GetUndoHistory()->GetMenuTexts(undo, redo);
        return undo.ToStdString();
    }
    /// Every body cell's lines, joined by " | ".
    static std::string BodyText(zo_CMTModel& ioModel) {
        std::string shown;
        zo_CMTSharedLayout& layout = ioModel.GetSharedLayout();
        const zan_CTable& body = ioModel.GetBodyTable();
        for (std::int32_t row = 0; row < body.GetRowCount(); ++row)
            for (std::int32_t column = 0; column < body.GetColumnCount(); ++column) {
                const zan_CTableCell cell(column, row);
                for (std::int32_t line = 0; line < layout.GetLineCount(cell); ++line) {
                    zan_CString text;
                    layout.GetBodyLineText(cell, line, text);
                    shown += (shown.empty() ? "" : " | ") + text.ToStdString();
                }
            }
        return shown;
    }
    static std::string SlotName(zo_CStatFrame& ioFrame, std::int32_t iSlot) {
        zan_CString name;
        ioFrame.GetStatContent()->GetModel().GetSlotAttributeName(iSlot, name);
        return name.ToStdString();
    }
    static std::string SlotLine(zo_CStatFrame& ioFrame, std::int32_t iSlot) {
        zan_CString text;
        ioFrame.GetStatView()->GetAttributePanel()->GetLineText(iSlot, text);
        return text.ToStdString();
    }

    /// For each kind: a new test or estimate through the menu, its kind from its pop-up, then each slot
    /// given its attribute by a drag; each slot shows its attribute, and the filled kind reports on them.
    void FillEverySlot(std::uint32_t iCommand, const std::vector<SKindCase>& iCases) {
        ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
        for (const SKindCase& each : iCases) {
            SCOPED_TRACE(each.kind);
            ASSERT_TRUE(mProgram->Choose(iCommand));
            ASSERT_TRUE(WaitUntil([&] { return StatFrame() != nullptr; }));
            zo_CStatFrame* frame = OnMain([&] { return StatFrame(); });
            // Beside the case table, clear of its header.
            OnMain([&] {
                zan_SRect table;
                mTableFrame->GetFrame(table);
                mProgram->Frames().MoveFrameTo(*frame, zan_SPoint(table.right + 20.0, table.top));
            });
            ASSERT_NO_FATAL_FAILURE(ChooseStatKind(*frame, each.kind));
            ASSERT_EQ(OnMain([&] { return frame->GetStatContent()->GetModel().GetSlotCount(); }),
                      static_cast<std::int32_t>(each.attributes.size()));
            const std::string before = OnMain([&] { return Report(*frame); });
            std::vector<std::string> names;
            for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(each.attributes.size()); ++slot) {
                const std::string name = each.attributes[slot].empty()
                                             ? OnMain([&] { return AttributeNames().at(0); })
                                             : each.attributes[slot];
                names.push_back(name);
                SCOPED_TRACE("slot " + std::to_string(slot) + " " + name);
                const QPoint at = OnMain([&] { return SlotPoint(*frame, slot); });
                ASSERT_NO_FATAL_FAILURE(DragColumnTo(name, at));
                EXPECT_TRUE(WaitUntil([&] { return SlotName(*frame, slot) == name; }))
                    << OnMain([&] { return SlotName(*frame, slot); });
                EXPECT_TRUE(WaitUntil([&] {
                    return SlotLine(*frame, slot).find(": " + name) != std::string::npos;
                })) << OnMain([&] { return SlotLine(*frame, slot); });
                EXPECT_FALSE(CProgramUnderTest::HasModal());
            }
            // Each drop kept the slots filled before it.
            for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(each.attributes.size()); ++slot)
                EXPECT_EQ(OnMain([&] { return SlotName(*frame, slot); }), names[slot]) << slot;
            // Filled, the kind reports on the attributes instead of asking for them.
            EXPECT_TRUE(WaitUntil([&] {
                const std::string report = Report(*frame);
                return report != before && report.find("you must drop") == std::string::npos;
            })) << OnMain([&] { return Report(*frame); });
            // Off the page again, so that the next kind's frame is the only one.
            OnMain([&] {
                CLoomfieldDoc& document = mProgram->Document();
                if (const zan_CComponent* component = frame->GetContainerEntry())
                    document.ComponentDeleting(component->GetReference());
                (void)(new zo_CDeleteComponentCommand(&document, document, *frame))->Post(true);
            });
            ASSERT_TRUE(WaitUntil([&] { return StatFrame() == nullptr; }));
        }
    }
};

} // namespace

TEST_F(EveryDropTarget, AFilledPlotsAreaAndItsLegendPutTheAttributeOnTheLegendUnlessAHistogramIsShown) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewGraph));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    zo_CGraphFrame* graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    CProgramUnderTest::Settle(300);
    zo_CGraphView* view = OnMain([&] { return graph->GetLayoutView()->GetGraphView(); });
    DragColumnTo("wt", OnMain([&] { return Middle(*view->GetAxisWrapper(0)); }));
    ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == "wt - -"; }));
    CProgramUnderTest::Settle(300);
    // As a histogram, whose view takes no legend attribute, the plot area refuses it.
    mProgram->Input().Click(OnMain([&] { return Middle(*graph->GetTitleBar()->GetPopupView()); }));
    ASSERT_TRUE(mProgram->ChoosePopupItem("Histogram"));
    ASSERT_TRUE(WaitUntil([&] { return dynamic_cast<zo_CHistogram*>(PlotOf(*graph)) != nullptr; }));
    CProgramUnderTest::Settle(300);
    const std::string undo = OnMain([&] { return UndoText(); });
    DragColumnTo("cyl", OnMain([&] { return Middle(*view->GetPlotWrapper()); }));
    CProgramUnderTest::Settle(400);
    EXPECT_EQ(OnMain([&] { return Placement(*graph); }), "wt - -");
    EXPECT_EQ(OnMain([&] { return UndoText(); }), undo);
    DragColumnTo("mpg", OnMain([&] { return Middle(*view->GetAxisWrapper(1)); }));
    ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == "wt mpg -"; }))
        << OnMain([&] { return Placement(*graph); });
    ASSERT_TRUE(WaitUntil([&] { return dynamic_cast<zo_CScatterPlot*>(PlotOf(*graph)) != nullptr; }));
    CProgramUnderTest::Settle(300);

    // The scatter plot's area sends the attribute to the legend; both axes keep theirs.
    DragColumnTo("cyl", OnMain([&] { return Middle(*view->GetPlotWrapper()); }));
    EXPECT_TRUE(WaitUntil([&] { return Placement(*graph) == "wt mpg cyl"; }))
        << OnMain([&] { return Placement(*graph); });
    EXPECT_EQ(OnMain([&] { return UndoText(); }), "Undo Attribute Assignment");
    CProgramUnderTest::Settle(300);

    // The legend area that came with it takes another in its place.
    const QPoint legend = OnMain([&] {
        zo_CLegendWrapperView* area = graph->GetLayoutView()->GetLegendWrapper();
        return area != nullptr && area->IsVisible() ? Middle(*area) : QPoint(-1, -1);
    });
    ASSERT_GE(legend.x(), 0) << "the scatter plot shows a legend area";
    const std::string names = OnMain([&] { return AttributeNames().at(0); });
    DragColumnTo(names, legend);
    EXPECT_TRUE(WaitUntil([&] { return Placement(*graph) == "wt mpg " + names; }))
        << OnMain([&] { return Placement(*graph); });
    EXPECT_FALSE(CProgramUnderTest::HasModal());
}

TEST_F(EveryDropTarget, ASummaryTablesCellsTakeNoAttribute) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CMeasuresTableFrame* summary = NewSummaryTable();
    ASSERT_NE(summary, nullptr);
    zo_CMTModel* model = OnMain([&] { return summary->GetModel(); });
    DragColumnTo("mpg", OnMain([&] { return Middle(*summary->GetTableView()->GetColumnHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return BodyText(*model) == "20.090625"; }))
        << OnMain([&] { return BodyText(*model); });
    CProgramUnderTest::Settle(300);
    const std::string undo = OnMain([&] { return UndoText(); });

    // The body only offers its cells for dragging: an attribute dropped on them changes nothing.
    for (const char* name : {"cyl", "wt"}) {
        SCOPED_TRACE(name);
        DragColumnTo(name, OnMain([&] { return Middle(*summary->GetTableView()->GetBodyView()); }));
        CProgramUnderTest::Settle(400);
        EXPECT_FALSE(CProgramUnderTest::HasModal());
        EXPECT_FALSE(OnMain([&] { return model->HasAttributes(1); }));
        EXPECT_EQ(OnMain([&] { return BodyText(*model); }), "20.090625");
        EXPECT_EQ(OnMain([&] { return UndoText(); }), undo);
    }
    // The headers beside them still take it.
    DragColumnTo("cyl", OnMain([&] { return Middle(*summary->GetTableView()->GetRowHeaderView()); }));
    EXPECT_TRUE(WaitUntil([&] { return model->HasAttributes(1); }));
}

TEST_F(EveryDropTarget, EverySlotOfEveryTestTakesItsAttribute) {
    // cyl, with its three values, stands for a categorical attribute, the cars' names for a second one.
    FillEverySlot(kTestHypothesis, {{"Analysis of Variance", {"mpg", "cyl"}},
                                    {"Compare Means", {"mpg", "cyl"}},
                                    {"Compare Proportions", {"cyl", kNames}},
                                    {"Goodness of Fit", {"cyl"}},
                                    {"Test Correlation", {"wt", "mpg"}},
                                    {"Test Mean", {"mpg"}},
                                    {"Test Proportion", {"cyl"}},
                                    {"Test Slope", {"wt", "mpg"}},
                                    {"Test for Independence", {"cyl", kNames}}});
}

TEST_F(EveryDropTarget, EverySlotOfEveryEstimateTakesItsAttribute) {
    FillEverySlot(kEstimateParameters, {{"Difference of Means", {"mpg", "cyl"}},
                                        {"Difference of Proportions", {"cyl", kNames}},
                                        {"Estimate Mean", {"mpg"}},
                                        {"Estimate Proportion", {"cyl"}},
                                        {"Linear Regression", {"wt", "mpg"}}});
}
