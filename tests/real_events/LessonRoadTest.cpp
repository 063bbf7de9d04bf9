// The lesson road through the real window system: data imported, shown, graphed, summarised and tested by
// pointer and keys alone, checked step by step in the program's model.
#include "CLessonFixture.h"

#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CPlot.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CScatterView.h"
#include "framework/core/zan_CRunSet.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTSharedLayout.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/inference/zo_CControlTextView.h"
#include "app/inference/zo_CStatContent.h"
#include "app/inference/zo_CStatModel.h"
#include "app/inference/zo_CStatTestFrame.h"
#include "app/inference/zo_CStatView.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "app/summary_tables/zo_CAttributePanel.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "app/summary_tables/zo_CSumTableScrollerView.h"
#include "framework/ui/text/zan_COneLineTextView.h"
#include "framework/ui/table/zan_CTableView.h"
#include "framework/ui/table/zan_CTable.h"

#include <X11/keysym.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <unistd.h>
#include <map>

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


constexpr std::uint32_t kLeastSquaresLine = 41216;
constexpr std::uint32_t kTestHypothesis = 38996;

/// Category name → the body cell's lines, one row per category of the row attribute.
std::map<std::string, std::vector<std::string>> SummaryCells(zo_CMTModel& ioModel) {
    std::map<std::string, std::vector<std::string>> cells;
    zo_CMTSharedLayout& layout = ioModel.GetSharedLayout();
    for (std::int32_t row = 0; row < ioModel.GetBodyTable().GetRowCount(); ++row) {
        zan_CString name;
        ioModel.GetRowHeaderLayout().GetCellText(zan_CTableCell(1, row), name);
        std::vector<std::string>& lines = cells[name.ToStdString()];
        for (std::int32_t line = 0; line < layout.GetLineCount(zan_CTableCell(0, row)); ++line) {
            zan_CString text;
            layout.GetBodyLineText(zan_CTableCell(0, row), line, text);
            lines.push_back(text.ToStdString());
        }
    }
    return cells;
}

class LessonRoad : public CLessonFixture {
protected:
    zo_CScatterView* ScatterView(zo_CGraphFrame& iGraph) {
        const std::vector<zo_CPlotView*> views = iGraph.GetLayoutView()->GetGraphView()->GetPlotViews();
        return views.empty() ? nullptr : dynamic_cast<zo_CScatterView*>(views.front());
    }
    std::string LineText(zo_CGraphFrame& iGraph) {
        return OnMain([&] {
            zo_CScatterView* scatter = ScatterView(iGraph);
            const zan_COneLineTextView* view = scatter != nullptr ? scatter->GetLeastSquaresTextView() : nullptr;
            return view != nullptr && view->IsShown() ? view->GetTextShape().GetText().ToStdString()
                                                      : std::string("-");
        });
    }
    /// The screen point of a value pair of the graph's scatter plot.
    QPoint PlotPoint(zo_CGraphFrame& iGraph, double iX, double iY) {
        return OnMain([&] {
            zo_CScatterView* scatter = ScatterView(iGraph);
            return CProgramUnderTest::Global(*scatter, scatter->GetXAxisView()->CellToPixel(iX),
                                             scatter->GetYAxisView()->CellToPixel(iY));
        });
    }
    std::int64_t SelectedCount() {
        return OnMain([&] {
            const zan_CRunSet* selection = mCars->GetSelection();
            return selection != nullptr ? static_cast<std::int64_t>(selection->Count()) : 0;
        });
    }
    /// The bounds of the graph's numeric axis at the position, as text.
    static std::string Bounds(const zo_CGraphFrame& iGraph, std::int32_t iPosition) {
        auto* axis = dynamic_cast<zo_CCellLinearAxis*>(iGraph.GetContent()->GetLayout().GetGraph()->GetAxis(iPosition));
        return axis != nullptr ? std::to_string(axis->GetLowerBound()) + ".." + std::to_string(axis->GetUpperBound())
                               : "none";
    }
    /// The first number after `iLabel` in the text.
    static double NumberAfter(const std::string& iText, const std::string& iLabel) {
        const std::size_t at = iText.find(iLabel);
        return at == std::string::npos ? std::nan("") : std::strtod(iText.c_str() + at + iLabel.size(), nullptr);
    }
};

} // namespace

TEST_F(LessonRoad, ImportTableGraphLineSummaryAndEditThroughRealEvents) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    for (const char* name : {"mpg", "cyl", "wt", "hp"})
        EXPECT_GE(OnMain([&] { return ColumnOf(name); }), 0) << name;

    // mpg onto the vertical axis of a new graph: a dot plot of its 32 cases.
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewGraph));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    zo_CGraphFrame* graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    CProgramUnderTest::Settle(300);
    const QPoint left = OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(1)); });
    DragColumnTo("mpg", left);
    EXPECT_TRUE(WaitUntil([&] { return Placement(*graph) == "- mpg -"; })) << OnMain([&] { return Placement(*graph); });
    EXPECT_EQ(OnMain([&] { return PlotKind(*graph); }), "pldt");

    // wt onto the horizontal axis: a scatter plot of mpg against wt.
    const QPoint bottom = OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0)); });
    DragColumnTo("wt", bottom);
    ASSERT_TRUE(WaitUntil([&] { return PlotKind(*graph) == "plsc"; })) << OnMain([&] { return PlotKind(*graph); });
    EXPECT_EQ(OnMain([&] { return Placement(*graph); }), "wt mpg -");

    // Graph > Least-Squares Line, on the graph made current by a click: R's lm(mpg ~ wt).
    mProgram->Input().Click(OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()); }));
    ASSERT_TRUE(mProgram->Choose(kLeastSquaresLine));
    ASSERT_TRUE(WaitUntil([&] { return LineText(*graph) != "-"; }));
    const std::string line = LineText(*graph);
    EXPECT_EQ(line, "mpg = -5.34wt + 37.3; r^2 = 0.75");

    // mpg onto the columns of a new summary table: the mean of every case.
    zo_CMeasuresTableFrame* summary = NewSummaryTable();
    ASSERT_NE(summary, nullptr);
    DragColumnTo("mpg", OnMain([&] { return Middle(*summary->GetTableView()->GetColumnHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return summary->GetModel()->HasAttributes(0); }));
    const auto meanShown = [&] {
        const auto cells = SummaryCells(*summary->GetModel());
        return cells.size() == 1 && !cells.begin()->second.empty() ? std::stod(cells.begin()->second.back())
                                                                    : std::nan("");
    };
    EXPECT_NEAR(OnMain(meanShown), 20.090625, 1e-4);

    // Analyze > Test Hypothesis, "Test Mean" chosen from its title bar's pop-up, mpg dropped on its slot:
    // R's t.test(mpg) gives t = 18.857 with 31 degrees of freedom.
    ASSERT_TRUE(mProgram->Choose(kTestHypothesis));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CStatTestFrame>() != nullptr; }));
    zo_CStatTestFrame* test = OnMain([&] { return FindFrame<zo_CStatTestFrame>(); });
    ASSERT_NO_FATAL_FAILURE(ChooseStatKind(*test, "Test Mean"));
    ASSERT_NO_FATAL_FAILURE(DragColumnToSlot("mpg", *test));
    const std::string report = OnMain([&] { return Report(*test); });
    EXPECT_NEAR(NumberAfter(report, "Student's t, is "), 18.857, 0.005) << report;
    EXPECT_NE(report.find("There are 31 "), std::string::npos) << report;

    // One mpg typed into the case table: the line and the table follow at once; Ctrl+Z puts both back.
    const std::string before = LineText(*graph);
    ASSERT_NO_FATAL_FAILURE(RetypeCell("mpg", 0, "31"));
    ASSERT_TRUE(WaitUntil([&] { return LineText(*graph) != before; })) << before;
    // t.test of mpg with the first case 31: mean 20.403125.
    EXPECT_TRUE(WaitUntil([&] { return Report(*test) != report; }));
    EXPECT_NE(OnMain([&] { return Report(*test); }).find("20.40"), std::string::npos) << OnMain([&] { return Report(*test); });
    EXPECT_TRUE(WaitUntil([&] { return std::abs(meanShown() - 20.403125) < 1e-4; })) << OnMain(meanShown);
    mProgram->Input().Key(XK_Escape);
    mProgram->Input().Click(OnMain([&] { return mProgram->PagePoint(1300, 800); }));
    mProgram->Input().Key(XK_z, CXTestInjector::kControl);
    EXPECT_TRUE(WaitUntil([&] { return LineText(*graph) == before; })) << LineText(*graph);
    EXPECT_TRUE(WaitUntil([&] { return Report(*test) == report; }));
    EXPECT_NEAR(OnMain(meanShown), 20.090625, 1e-4);

    // A rectangle dragged over the heavy cars (wt above 5) in the graph selects those three cases.
    mProgram->Input().Drag(PlotPoint(*graph, 5.05, 16.5), PlotPoint(*graph, 5.6, 9.0));
    EXPECT_TRUE(WaitUntil([&] { return SelectedCount() == 3; })) << SelectedCount();

    // Saved, the program quit and started again, the document opened: everything is back.
    const std::string savedBounds = OnMain([&] { return Bounds(*graph, 0) + " " + Bounds(*graph, 1); });
    const auto geometry = [&] {
        zan_SRect frame = graph->GetFrameRect();
        zan_SPoint axis;
        ScatterView(*graph)->GetYAxisView()->GetSize(axis);
        return std::to_string(frame.left) + "," + std::to_string(frame.top) + "," + std::to_string(frame.right) +
               "," + std::to_string(frame.bottom) + " y axis " + std::to_string(axis.h) + "x" + std::to_string(axis.v);
    };
    const std::string savedGeometry = OnMain(geometry);
    const std::string path = testing::TempDir() + "/lesson_" + std::to_string(::getpid()) + ".vlt";
    ASSERT_NO_FATAL_FAILURE(SaveQuitAndStartAgain(path));
    ASSERT_TRUE(mProgram->Choose(menu_id::kOpen));
    ASSERT_TRUE(mProgram->AnswerFileDialog(path));
    ASSERT_TRUE(WaitUntil([&] {
        return FindFrame<zo_CGraphFrame>() != nullptr && FindFrame<zo_CMeasuresTableFrame>() != nullptr &&
               FindFrame<zo_CStatTestFrame>() != nullptr && FindFrame<zo_CCollectionFrame>() != nullptr;
    }));
    graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    summary = OnMain([&] { return FindFrame<zo_CMeasuresTableFrame>(); });
    test = OnMain([&] { return FindFrame<zo_CStatTestFrame>(); });
    mCars = OnMain([&] { return FindFrame<zo_CCollectionFrame>()->GetCollection(); });
    EXPECT_EQ(OnMain([&] { return mCars->GetCaseCount(); }), 32);
    EXPECT_EQ(OnMain([&] { return Placement(*graph); }), "wt mpg -");
    EXPECT_EQ(OnMain([&] { return Bounds(*graph, 0) + " " + Bounds(*graph, 1); }), savedBounds);
    EXPECT_EQ(OnMain(geometry), savedGeometry);
    // The line is back with the same text: the same bounds on axes of the same size give the same digits.
    ASSERT_TRUE(WaitUntil([&] { return LineText(*graph) != "-"; }));
    EXPECT_TRUE(WaitUntil([&] { return LineText(*graph) == line; })) << LineText(*graph);
    EXPECT_NEAR(OnMain(meanShown), 20.090625, 1e-4);
    EXPECT_TRUE(WaitUntil([&] { return Report(*test) == report; })) << OnMain([&] { return Report(*test); });
    std::remove(path.c_str());
}
