// The Graph menu's plot commands through the real window system: a plot kind chosen in the title bar's
// pop-up, the plot clicked, its commands chosen from the menu bar.
#include "CLessonFixture.h"

#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/plots/zo_CFunctionPlot.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CPlotView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/graphs/views/zo_CPlotWrapperView.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/shell/windows/zo_CTitleBarView.h"
#include "framework/core/zan_CRunSet.h"
#include "app/formula/namespaces/zo_CGlobalValue.h"
#include "app/formula_editor/zo_CCalculatedValueView.h"
#include "app/formula_editor/zo_CFormulaControlView.h"
#include "app/formula_editor/zo_CFormulaEditFrame.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "app/origins/slider/zo_CSliderFrame.h"
#include "app/origins/slider/zo_CSliderModel.h"
#include "app/origins/slider/zo_CSliderView.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CControlTextComponent.h"
#include "framework/ui/text/zan_CControlTextFrame.h"
#include "framework/ui/text/zan_CTextButtonView.h"
#include "app/analysis/zo_CFreqDistAnalysisEngine.h"
#include "app/graphs/model/plots/zo_CHistogram.h"
#include "app/graphs/views/plots/zo_CDistPlotView.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/formula_editor/zo_CFormulaBarView.h"

#include <QApplication>

#include <cstdio>
#include <functional>
#include <unistd.h>

#include <X11/keysym.h>

namespace {

constexpr std::uint32_t kPlotValue = 41219;
constexpr std::uint32_t kMovableLine = 41220;
constexpr std::uint32_t kShowGraphInfo = 41226;
constexpr std::uint32_t kPlotFunction = 41230;

class GraphCommands : public CLessonFixture {
protected:
    /// A new empty graph on the page; null when none came.
    /// A new empty graph on the page, its plot kind chosen by name in the title bar's pop-up.
    zo_CGraphFrame* NewGraphOfKind(const std::string& iKind) {
        zo_CGraphFrame* graph = NewGraph();
        if (graph == nullptr)
            return nullptr;
        mProgram->Input().Click(OnMain([&] { return Middle(*graph->GetTitleBar()->GetPopupView()); }));
        if (!mProgram->ChoosePopupItem(iKind))
            return nullptr;
        CProgramUnderTest::Settle(300);
        return graph;
    }
    /// The cars imported with a table, and a new graph with the column on its horizontal axis; null when the
    /// graph or its plot of the 32 cars did not come.
    zo_CGraphFrame* GraphOfCarsColumn(const char* iColumn) {
        ImportCarsWithTable();
        zo_CGraphFrame* graph = testing::Test::HasFatalFailure() ? nullptr : NewGraph();
        if (graph == nullptr)
            return nullptr;
        CProgramUnderTest::Settle(300);
        DragColumnTo(iColumn, OnMain([&] {
                         return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0));
                     }));
        if (!WaitUntil([&] { return Plot(*graph) != nullptr && Plot(*graph)->GetCaseCount() == 32; }))
            return nullptr;
        CProgramUnderTest::Settle(300);
        return graph;
    }
    /// The graph made current and given the filter cyl=8, typed into its filter bar and put in force with
    /// Return; false when its 14 cars did not come.
    bool FilterToTheEightCylinderCars(zo_CGraphFrame& ioGraph) {
        mProgram->Input().Click(OnMain([&] { return Middle(*ioGraph.GetTitleBar()); }));
        if (!WaitUntil([&] { return mProgram->Frames().IsCurrentFrame(&ioGraph); }) ||
            !AddFilterWithCtrlF(ioGraph))
            return false;
        mProgram->Input().Type("cyl=8");
        mProgram->Input().Key(XK_Return);
        return WaitUntil([&] { return OnMain([&] { return ioGraph.GetFilter()->GetCaseCount(); }) == 14; });
    }
    /// The graph's plot made a histogram through its title bar's pop-up; false when it did not become one.
    bool ShowAsHistogram(zo_CGraphFrame& ioGraph) {
        mProgram->Input().Click(OnMain([&] { return Middle(*ioGraph.GetTitleBar()->GetPopupView()); }));
        return mProgram->ChoosePopupItem("Histogram") &&
               WaitUntil([&] { return dynamic_cast<zo_CHistogram*>(Plot(ioGraph)) != nullptr; });
    }
    /// How many information texts the page holds.
    std::size_t InfoFrameCount() {
        return OnMain([&] {
            std::size_t count = 0;
            for (const auto& frame : mProgram->Frames().GetFrames())
                count += dynamic_cast<zan_CControlTextFrame*>(frame.get()) != nullptr ? 1 : 0;
            return count;
        });
    }
    /// The texts of the page's information texts, one after another.
    std::string InfoTexts() {
        return OnMain([&] {
            std::string joined;
            for (const auto& frame : mProgram->Frames().GetFrames())
                if (dynamic_cast<zan_CControlTextFrame*>(frame.get()) != nullptr)
                    if (auto* text = dynamic_cast<zan_CControlTextComponent*>(frame->GetContainerEntry()))
                        if (zan_CControlText* control = text->GetControlText()) {
                            zan_CString all;
                            control->GetText(all);
                            joined += all.ToStdString();
                        }
            return joined;
        });
    }
    static zo_CPlot* Plot(zo_CGraphFrame& iGraph) {
        return iGraph.GetContent()->GetLayout().GetGraph()->GetPlot();
    }
    static QPoint PlotPoint(zo_CGraphFrame& iGraph) {
        return Middle(*iGraph.GetLayoutView()->GetGraphView());
    }
    /// The shown formula editor's window; null when none is shown.
    static zo_CFormulaEditWindow* Editor() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* editor = dynamic_cast<zo_CFormulaEditWindow*>(window);
                editor != nullptr && window->isVisible())
                return editor;
        return nullptr;
    }
    /// The first view of the kind in the tree under the root that passes the test; null when none does.
    template <class View>
    static View* FindView(zan_CView* iRoot, const std::function<bool(const View&)>& iTest = nullptr) {
        std::vector<zan_CView*> views = {iRoot};
        while (!views.empty()) {
            zan_CView* view = views.back();
            views.pop_back();
            if (auto* found = dynamic_cast<View*>(view); found != nullptr && (!iTest || iTest(*found)))
                return found;
            if (auto* super = dynamic_cast<zan_CSuperView*>(view))
                views.insert(views.end(), super->GetSubViews().begin(), super->GetSubViews().end());
        }
        return nullptr;
    }
    /// The screen point of the editor's OK button.
    static QPoint OkButton(zo_CFormulaEditWindow& iEditor) {
        const zan_CTextButtonView* button = FindView<zan_CTextButtonView>(
            iEditor.GetFrameView()->GetControlView(), [](const zan_CTextButtonView& iButton) {
                return iButton.GetId() == zo_CFormulaControlView::kOKButton;
            });
        return button != nullptr ? Middle(*button) : QPoint();
    }
    /// Types the formula into the shown editor and clicks its OK button.
    void EnterFormula(const std::string& iText) {
        ASSERT_TRUE(WaitUntil([] { return Editor() != nullptr; })) << "no formula editor";
        CProgramUnderTest::Settle(200);
        mProgram->Input().Type(iText);
        mProgram->Input().Click(OnMain([] { return OkButton(*Editor()); }));
        EXPECT_TRUE(WaitUntil([] { return Editor() == nullptr; }));
    }
    /// The kinds of the plot's formulas, in order.
    static std::vector<std::uint32_t> FormulaKinds(zo_CGraphFrame& iGraph) {
        std::vector<std::uint32_t> kinds;
        if (zo_CPlot* plot = Plot(iGraph))
            for (std::int16_t i = 0; i < plot->CountFormulas(); ++i)
                kinds.push_back(plot->GetFormulaKind(i));
        return kinds;
    }
};

} // namespace

TEST_F(GraphCommands, FunctionPlotCommandsOpenTheEditorAndShowTheLine) {
    zo_CGraphFrame* graph = NewGraphOfKind("Function Plot");
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return dynamic_cast<zo_CFunctionPlot*>(Plot(*graph)) != nullptr; }));
    mProgram->Input().Click(OnMain([&] { return PlotPoint(*graph); }));
    CProgramUnderTest::Settle(150);
    EXPECT_TRUE(mProgram->IsEnabled(kShowGraphInfo));

    // Movable Line: the line shows, and the item is checked.
    ASSERT_TRUE(mProgram->Choose(kMovableLine));
    EXPECT_TRUE(WaitUntil([&] {
        auto* plot = dynamic_cast<zo_CFunctionPlot*>(Plot(*graph));
        return plot != nullptr && plot->IsMovableLineShown();
    }));

    // Plot Function: the formula editor opens; the typed formula becomes a plotted function.
    ASSERT_TRUE(mProgram->Choose(kPlotFunction));
    ASSERT_NO_FATAL_FAILURE(EnterFormula("2*x+1"));
    EXPECT_TRUE(WaitUntil([&] { return FormulaKinds(*graph).size() == 1; }));

    // Plot Value: a second formula, a plotted value.
    mProgram->Input().Click(OnMain([&] { return PlotPoint(*graph); }));
    ASSERT_TRUE(mProgram->Choose(kPlotValue));
    ASSERT_NO_FATAL_FAILURE(EnterFormula("3"));
    EXPECT_TRUE(WaitUntil([&] { return FormulaKinds(*graph).size() == 2; }));
    const std::vector<std::uint32_t> kinds = OnMain([&] { return FormulaKinds(*graph); });
    ASSERT_EQ(kinds.size(), 2U);
    EXPECT_EQ(kinds[0], zo_kPlottedFunctionKey);
    EXPECT_EQ(kinds[1], zo_kPlottedValueKey);
}

TEST_F(GraphCommands, ControlShiftClickShrinksThePlotAndControlShiftDragElsewhereMovesTheFrame) {
    zo_CGraphFrame* graph = NewGraphOfKind("Function Plot");
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return dynamic_cast<zo_CFunctionPlot*>(Plot(*graph)) != nullptr; }));
    CProgramUnderTest::Settle(200);
    const auto width = [&] {
        return OnMain([&] {
            const std::vector<zo_CPlotView*> views = graph->GetLayoutView()->GetGraphView()->GetPlotViews();
            const auto* axis =
                views.empty() ? nullptr
                              : dynamic_cast<zo_CCellLinearAxisView*>(views.front()->GetPrimaryAxisView());
            return axis != nullptr ? axis->GetUpperBound() - axis->GetLowerBound() : 0.0;
        });
    };
    const auto where = [&] { return OnMain([&] { return graph->GetFrameRect(); }); };
    const double before = width();
    ASSERT_GT(before, 0.0);
    const zan_SRect at = where();

    // Over the plot the gesture is the plot's: the axes widen, the frame stays.
    mProgram->Input().Click(OnMain([&] { return PlotPoint(*graph); }), 1,
                            CXTestInjector::kControl | CXTestInjector::kShift);
    EXPECT_TRUE(WaitUntil([&] { return width() > before * 1.2; })) << before << " -> " << width();
    EXPECT_EQ(where().left, at.left);
    EXPECT_EQ(where().top, at.top);

    // On the title bar it moves the frame.
    const QPoint title = OnMain([&] {
        zan_SPoint size;
        graph->GetTitleBar()->GetSize(size);
        return CProgramUnderTest::Global(*graph->GetTitleBar(), 12, size.v / 2);
    });
    mProgram->Input().Drag(title, title + QPoint(150, 90), 16,
                           CXTestInjector::kControl | CXTestInjector::kShift);
    EXPECT_TRUE(WaitUntil([&] { return where().left > at.left + 100 && where().top > at.top + 50; }))
        << where().left << "," << where().top;
}

TEST_F(GraphCommands, APlottedValuesTextFollowsTheSliderItReadsToTheEndOfADrag) {
    constexpr std::uint32_t kNewSlider = 38956;
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    ASSERT_TRUE(mProgram->Choose(kNewSlider));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CSliderFrame>() != nullptr; }));
    zo_CSliderFrame* slider = OnMain([&] { return FindFrame<zo_CSliderFrame>(); });
    const std::string name =
        OnMain([&] { return slider->GetSliderView()->GetModel().GetGlobalValue().GetName().ToStdString(); });
    zo_CGraphFrame* graph = NewGraph();
    ASSERT_NE(graph, nullptr);
    DragColumnTo("mpg",
                 OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0)); }));
    CProgramUnderTest::Settle(300);
    mProgram->Input().Click(OnMain([&] { return PlotPoint(*graph); }));
    ASSERT_TRUE(mProgram->Choose(kPlotValue));
    ASSERT_NO_FATAL_FAILURE(EnterFormula(name));
    const auto valueView = [&] {
        return OnMain([&] { return FindView<zo_CCalculatedValueView>(graph->GetLayoutView()); });
    };
    ASSERT_TRUE(WaitUntil([&] { return valueView() != nullptr; }));
    CProgramUnderTest::Settle(300);

    // The thumb dragged to another value: what the text shows on the screen is what it draws when the
    // whole page is painted again.
    const QPoint thumb = OnMain([&] { return ThumbPoint(*slider); });
    const double before = OnMain([&] { return slider->GetSliderView()->GetModel().GetValue(); });
    mProgram->Input().Drag(thumb, thumb + QPoint(60, 0));
    ASSERT_TRUE(WaitUntil([&] { return slider->GetSliderView()->GetModel().GetValue() > before + 1.0; }));
    CProgramUnderTest::Settle(500);
    const QImage shown = OnMain([&] { return CProgramUnderTest::ViewPixels(*valueView()); });
    OnMain([&] { graph->GetLayoutView()->Invalidate(); });
    CProgramUnderTest::Settle(500);
    const QImage painted = OnMain([&] { return CProgramUnderTest::ViewPixels(*valueView()); });
    EXPECT_TRUE(shown == painted) << "the plotted value's text kept the value it had during the drag";
}

TEST_F(GraphCommands, AnotherAttributeDroppedOnAHistogramsAxisGetsAnAxisFittedToItsValues) {
    // The axis took the extent of the bins as they stood, those of the attribute before, and the bins
    // were fitted to the new attribute afterwards: cyl (4 to 8) stood on mpg's axis (5 to 45).
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CGraphFrame* graph = NewGraph();
    ASSERT_NE(graph, nullptr);
    const auto axisPoint = [&] {
        return OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0)); });
    };
    DragColumnTo("mpg", axisPoint());
    ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == "mpg - -"; }))
        << OnMain([&] { return Placement(*graph); });
    mProgram->Input().Click(OnMain([&] { return Middle(*graph->GetTitleBar()->GetPopupView()); }));
    ASSERT_TRUE(mProgram->ChoosePopupItem("Histogram"));
    CProgramUnderTest::Settle(300);
    const auto bounds = [&] {
        return OnMain([&] {
            auto* axis =
                dynamic_cast<zo_CCellLinearAxis*>(graph->GetContent()->GetLayout().GetGraph()->GetAxis(0));
            return axis != nullptr ? std::pair{axis->GetLowerBound(), axis->GetUpperBound()}
                                   : std::pair{0.0, 0.0};
        });
    };
    ASSERT_GE(bounds().second, 40.0);
    DragColumnTo("cyl", axisPoint());
    ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == "cyl - -"; }))
        << OnMain([&] { return Placement(*graph); });
    CProgramUnderTest::Settle(300);
    const auto [low, high] = bounds();
    EXPECT_LE(low, 4.0);
    EXPECT_GE(high, 8.0);
    EXPECT_LT(high, 15.0) << "the histogram of cyl kept mpg's axis: " << low << " to " << high;
}

TEST_F(GraphCommands, DraggingTheEdgeOfAHistogramsBarOfEqualValuesKeepsItsOtherEdge) {
    // With every value the same, each step of the drag after the first kept the lower edge of another
    // bin: the bar of the eight-cylinder cars grew to the left as its right edge was dragged.
    zo_CGraphFrame* graph = GraphOfCarsColumn("cyl");
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(ShowAsHistogram(*graph));
    ASSERT_TRUE(FilterToTheEightCylinderCars(*graph));
    CProgramUnderTest::Settle(300);
    // The edges of the bar of the 14 cars.
    const auto bar = [&] {
        return OnMain([&] {
            auto* engine = dynamic_cast<zo_CFreqDistAnalysisEngine*>(Plot(*graph)->GetAnalysisEngine());
            for (std::int32_t b = 0; engine != nullptr && b < engine->GetBinCount(); ++b)
                if (engine->GetCountInBin(0, b) == 14.0)
                    return std::pair{engine->GetBinEdge(0, b, 1), engine->GetBinEdge(0, b, 2)};
            return std::pair{0.0, 0.0};
        });
    };
    ASSERT_EQ(bar(), (std::pair{7.5, 8.5}));
    const auto view = [&] {
        return dynamic_cast<zo_CDistPlotView*>(
            graph->GetLayoutView()->GetGraphView()->GetPlotViews().front());
    };
    const QPoint edge = OnMain([&] {
        zo_CDistPlotView& plot = *view();
        return CProgramUnderTest::Global(plot, plot.GetValueAxisView()->ValueToPixel(0, 8.5) + 1.0,
                                         plot.GetCountAxisView()->ValueToPixel(0, 7.0));
    });
    mProgram->Input().Drag(edge, edge + QPoint(40, 0), 8);
    CProgramUnderTest::Settle(300);
    const auto [lower, upper] = bar();
    EXPECT_DOUBLE_EQ(lower, 7.5) << "to " << upper;
    EXPECT_GT(upper, 9.0);
}

TEST_F(GraphCommands, AClickOnAFilteredPlotsBackgroundDeselectsTheCasesItsFilterHidesToo) {
    // The graph deselected only the cases its filter let through: cars selected in the table that the
    // filter hid stayed selected after a click on the plot's background. The filter's Return did nothing
    // until the pointer went elsewhere.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CGraphFrame* graph = NewGraph();
    ASSERT_NE(graph, nullptr);
    DragColumnTo("mpg",
                 OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0)); }));
    ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == "mpg - -"; }))
        << OnMain([&] { return Placement(*graph); });
    ASSERT_TRUE(FilterToTheEightCylinderCars(*graph));
    CProgramUnderTest::Settle(300);
    // Four cars the filter hides (6 and 4 cylinders) and one it shows.
    OnMain([&] {
        zan_CRunSet selection;
        selection.AddRange(0, 4);
        mCars->SetSelection(selection);
    });
    ASSERT_EQ(OnMain([&] { return mCars->GetSelectedCount(); }), 5);
    // A point near the plot's top, above the stacks of dots.
    mProgram->Input().Click(OnMain([&] {
        const zan_CView& plot = *graph->GetLayoutView()->GetGraphView()->GetPlotWrapper();
        zan_SPoint size;
        plot.GetSize(size);
        return CProgramUnderTest::Global(plot, size.h / 2.0, 6.0);
    }));
    EXPECT_TRUE(WaitUntil([&] { return OnMain([&] { return mCars->GetSelectedCount(); }) == 0; }))
        << OnMain([&] { return mCars->GetSelectedCount(); }) << " cars still selected";
}

TEST_F(GraphCommands, AScatterPlotsLineCommandsStayEnabledAfterItsFilterIsTypedInPlace) {
    // After Return in the filter bar the keys stayed with the bar, outside the plot's handlers: the Graph
    // menu and the plot's right-click menu greyed the scatter plot's items, and still did once the filter
    // was taken away.
    constexpr std::uint32_t kLeastSquaresLine = 41216;
    zo_CGraphFrame* graph = GraphOfCarsColumn("wt");
    ASSERT_NE(graph, nullptr);
    DragColumnTo("mpg",
                 OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(1)); }));
    ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == "wt mpg -"; }))
        << OnMain([&] { return Placement(*graph); });
    mProgram->Input().Click(OnMain([&] { return Middle(*graph->GetTitleBar()); }));
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsCurrentFrame(graph); }));
    ASSERT_TRUE(mProgram->IsEnabled(kLeastSquaresLine));
    mProgram->Input().Click(OnMain([&] { return Middle(*graph->GetTitleBar()); }));
    CProgramUnderTest::Settle(150);

    ASSERT_TRUE(AddFilterWithCtrlF(*graph));
    mProgram->Input().Type("cyl=8");
    mProgram->Input().Key(XK_Return);
    ASSERT_TRUE(WaitUntil([&] { return OnMain([&] { return graph->GetFilter()->GetCaseCount(); }) == 14; }));
    CProgramUnderTest::Settle(300);
    EXPECT_TRUE(mProgram->IsEnabled(kLeastSquaresLine)) << "after Return in the filter bar";
    EXPECT_TRUE(mProgram->IsEnabled(kPlotFunction)) << "after Return in the filter bar";

    // The plot's own right-click menu offers the line too, and it draws.
    mProgram->Input().Click(OnMain([&] { return PlotPoint(*graph); }), 3);
    ASSERT_TRUE(mProgram->ChoosePopupItem("Least-Squares Line")) << "in the plot's right-click menu";
    EXPECT_TRUE(WaitUntil([&] {
        return OnMain([&] { return dynamic_cast<zo_CScatterPlot*>(Plot(*graph))->ShowsLeastSquaresLine(); });
    }));

    // Ctrl+F takes the filter away, and its bar with it: the plot's items stay.
    mProgram->Input().Key(XK_f, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return OnMain([&] { return !graph->GetFilterBar()->IsShown(); }); }));
    CProgramUnderTest::Settle(300);
    EXPECT_TRUE(mProgram->IsEnabled(kPlotFunction)) << "after the filter was taken away";
}

TEST_F(GraphCommands, AGraphsInfoReadBackWithItsDocumentIsTheOneHideGraphInfoTakesAway) {
    zo_CGraphFrame* graph = GraphOfCarsColumn("mpg");
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(ShowAsHistogram(*graph));
    mProgram->Input().Click(OnMain([&] { return PlotPoint(*graph); }));
    CProgramUnderTest::Settle(150);
    // On a scale of relative frequencies, whose text an opened document once showed empty.
    constexpr std::uint32_t kRelativeFrequency = 41236;
    ASSERT_TRUE(mProgram->Choose(kRelativeFrequency));
    CProgramUnderTest::Settle(200);
    ASSERT_TRUE(mProgram->Choose(kShowGraphInfo));
    ASSERT_TRUE(WaitUntil([&] { return InfoFrameCount() == 1; }));
    EXPECT_NE(InfoTexts().find("Bin width: "), std::string::npos) << InfoTexts();

    const std::string path = testing::TempDir() + "/graph_info_" + std::to_string(::getpid()) + ".vlt";
    ASSERT_NO_FATAL_FAILURE(SaveQuitAndStartAgain(path));
    ASSERT_TRUE(mProgram->Choose(menu_id::kOpen));
    ASSERT_TRUE(mProgram->AnswerFileDialog(path));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr && InfoFrameCount() == 1; }));
    graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    CProgramUnderTest::Settle(300);
    EXPECT_NE(InfoTexts().find("Bin width: "), std::string::npos) << "read back: " << InfoTexts();
    mProgram->Input().Click(OnMain([&] { return PlotPoint(*graph); }));
    CProgramUnderTest::Settle(150);
    // The info read back is the graph's: it follows the graph, and Hide Graph Info takes it away rather
    // than Show Graph Info adding a second.
    ASSERT_TRUE(mProgram->Choose(kShowGraphInfo));
    EXPECT_TRUE(WaitUntil([&] { return InfoFrameCount() == 0; })) << InfoFrameCount() << " info texts";
    ASSERT_TRUE(mProgram->Choose(kShowGraphInfo));
    EXPECT_TRUE(WaitUntil([&] { return InfoFrameCount() == 1; })) << InfoFrameCount() << " info texts";
    EXPECT_NE(InfoTexts().find("Bin width: "), std::string::npos) << InfoTexts();
    std::remove(path.c_str());
}

TEST_F(GraphCommands, TheFirstTabInAFormulaEditorGoesToTheFormulasNextPlace) {
    // The toolkit took the first Tab of every editor window to move its focus among the window's children:
    // "x+1", Tab, "7" gave x + 17.
    zo_CGraphFrame* graph = nullptr;
    ASSERT_NO_FATAL_FAILURE(EditTheFunctionOfANewFunctionPlot(graph));
    CProgramUnderTest::Settle(300);
    mProgram->Input().Type("x+1");
    mProgram->Input().Key(XK_Tab);
    mProgram->Input().Type("7");
    CProgramUnderTest::Settle(200);
    mProgram->Input().Click(OnMain([] { return OkButton(*Editor()); }));
    ASSERT_TRUE(WaitUntil([] { return Editor() == nullptr; }));
    ASSERT_TRUE(WaitUntil([&] { return FormulaKinds(*graph).size() == 1; }));
    // Tab selected the first place, x, and the 7 took it.
    EXPECT_EQ(OnMain([&] { return Plot(*graph)->GetFormula(0)->GetText().ToStdString(); }),
              "plus[num[7,\"7\"],num[1,\"1\"]]");
}

TEST_F(GraphCommands, AGraphsInfoShowsItsTextWhenTheDocumentOpensAgain) {
    // A dot plot's info shown, then a movable line: the text read back stayed empty until the graph
    // changed, as nothing took it on before a menu asked.
    zo_CGraphFrame* graph = GraphOfCarsColumn("cyl");
    ASSERT_NE(graph, nullptr);
    mProgram->Input().Click(OnMain([&] { return PlotPoint(*graph); }));
    CProgramUnderTest::Settle(150);
    ASSERT_TRUE(mProgram->Choose(kShowGraphInfo));
    CProgramUnderTest::Settle(300);
    mProgram->Input().Click(OnMain([&] { return PlotPoint(*graph); }));
    CProgramUnderTest::Settle(150);
    ASSERT_TRUE(mProgram->Choose(kMovableLine));
    CProgramUnderTest::Settle(300);
    ASSERT_NE(InfoTexts().find("Stacked Dot Plot"), std::string::npos) << InfoTexts();
    const std::string path = testing::TempDir() + "/graph_info_line_" + std::to_string(::getpid()) + ".vlt";
    ASSERT_NO_FATAL_FAILURE(SaveQuitAndStartAgain(path));
    ASSERT_TRUE(mProgram->Choose(menu_id::kOpen));
    ASSERT_TRUE(mProgram->AnswerFileDialog(path));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    CProgramUnderTest::Settle(300);
    EXPECT_NE(InfoTexts().find("Stacked Dot Plot"), std::string::npos) << "read back: " << InfoTexts();
    std::remove(path.c_str());
}
