// Binned and category plots in the running program: a histogram's bin edge and a bar of its selected
// cases dragged with the mouse and its Scale > Density chosen from the Graph menu, an Ntigram's edge
// dragged, a bar chart's bar side dragged and a ribbon chart drawn, through real Qt events, each undone
// with the Edit menu.
#include "GraphWindowFixture.h"

#include "app/collections/tests/CollectionsTestSupport.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/page/zo_RegisterGraphPage.h"
#include "app/graphs/model/plots/zo_CBarChart.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CHistogram.h"
#include "app/graphs/model/plots/zo_CNtigram.h"
#include "app/graphs/model/plots/zo_CRibbonGeometry.h"
#include "app/graphs/views/axes/zo_CCellAxisView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CBarChartView.h"
#include "app/graphs/views/plots/zo_CHistogramView.h"
#include "app/graphs/views/plots/zo_CNtigramView.h"
#include "app/graphs/views/plots/zo_CRibbonChartView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "app/analysis/zo_CFreqDistAnalysisEngine.h"
#include "app/analysis/zo_CNtigramAnalysisEngine.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_win_CInputState.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/** Binned and category plots of the collection "People". */
class BinnedWindow : public CGraphWindowFixture {
protected:
    // The source comes first, since the attribute belongs to that collection, then the attribute,
    // then the kind of plot. Setting the animation factor to 1.0 puts the axes at their final
    // state, so pixel positions read afterwards are not taken part way through a change. iMode is
    // 0 for the numeric plots here and 1 for the bar chart.
    void ShowKind(const zo_CAttributeReference& iReference, std::int32_t iMode, const char* iKind) {
        mGraph->GetContent()->SetSourceRef(mPeople->GetComponentReference());
        Graph().PlaceAttribute(iReference, 0, iMode);
        Graph().SetPlotKindByName(zan_CString(iKind));
        for (std::int32_t axis = 0; axis < 2; ++axis)
            if (zo_CAxis* model = Graph().GetAxis(axis))
                model->SetAnimationFactor(1.0, false);
        QCoreApplication::processEvents();
        mView->repaint();
        QCoreApplication::processEvents();
    }
};

} // namespace

// The steps share one document: each drag or command is undone before the next begins, so later
// steps rely on the bins being 10 wide again and on the heights being unchanged.
TEST_F(BinnedWindow, AHistogramsBinEdgeAndBarDragAndItsDensityScaleEachUndo) {
    const zo_CAttributeReference height =
        coltest::AddNumbers(*mPeople->GetCollection(), "height", {12, 15, 18, 35, 36, 37});
    ShowKind(height, 0, "Histogram");
    zo_CHistogramView* view = PlotView<zo_CHistogramView>();
    ASSERT_NE(view, nullptr);
    auto* histogram = dynamic_cast<zo_CHistogram*>(Graph().GetPlot());
    ASSERT_NE(histogram, nullptr);
    zo_CFreqDistAnalysisEngine& engine = *histogram->GetFreqDistEngine();
    // Bins 10 wide from 10 put 12, 15 and 18 into [10, 20) and 35, 36 and 37 into [30, 40). The
    // bin between them is empty, so the edge at 20 borders one bar only.
    engine.SetBinWidth(10.0);
    engine.SetBinStart(10.0);
    // Fixed bounds keep both bars and the drag target 25 on the axis, whatever range the plot
    // chose for the data.
    view->GetValueAxisView()->GetLinearAxis()->SetBounds(0.0, 50.0);
    mView->repaint();
    QCoreApplication::processEvents();

    // The upper edge of [10, 20) pressed on and dragged to 25: bins 15 wide, undone as one step.
    zo_CCellLinearAxisView& values = *view->GetValueAxisView();
    // Count 1 lies well inside the height of a bar of three cases, so the point meets the bar's
    // side and not its top or its base.
    const double v = view->GetCountAxisView()->ValueToPixel(0, 1.0);
    const zan_SPoint edge(values.ValueToPixel(0, 20.0), v);
    std::int32_t cell = -1;
    std::int32_t side = 0;
    std::int32_t bin = -1;
    // Checks that the point hits the upper edge, reported as side 2, before the drag depends on
    // it. A miss would otherwise show up only as a wrong bin width.
    ASSERT_TRUE(view->IsInBarFrame(edge, cell, side, bin));
    ASSERT_EQ(side, 2);
    const std::string before = MenuText(57643);
    Drag({At(*view, edge), At(*view, zan_SPoint(values.ValueToPixel(0, 22.0), v)),
          At(*view, zan_SPoint(values.ValueToPixel(0, 25.0), v))});
    // The bin start stays at 10, so an upper edge at 25 gives 25 - 10 = 15. The tolerance covers
    // the conversion to whole pixels.
    EXPECT_NEAR(engine.GetBinWidth(), 15.0, 0.3);
    EXPECT_EQ(MenuText(57643), "Undo Histogram Drag");
    ASSERT_TRUE(mChild->DoCommand(57643));
    // The engine is asked for again through the histogram, so the check reads the one the plot
    // uses after the undo.
    EXPECT_DOUBLE_EQ(histogram->GetFreqDistEngine()->GetBinWidth(), 10.0);
    EXPECT_EQ(MenuText(57643), before);

    // A press and release on the edge without moving leaves no step.
    view = PlotView<zo_CHistogramView>();
    ASSERT_NE(view, nullptr);
    Drag({At(*view, edge), At(*view, edge)});
    EXPECT_EQ(MenuText(57643), before);

    // Graph > Scale > Density: the count axis reads "Density"; Count is checked before, Density after.
    bool checked = false;
    // The items 41235, 41236 and 41237 are alternatives of which one is checked at a time, and
    // 41238 is the Scale item that must stay enabled above them.
    EXPECT_EQ(MenuText(41235, &checked), "Count");
    EXPECT_TRUE(checked);
    ASSERT_TRUE(mChild->DoCommand(41237));
    EXPECT_TRUE(histogram->IsDensityScale());
    EXPECT_EQ(MenuText(57643), "Undo Show Density Scale");
    EXPECT_EQ(MenuText(41237, &checked), "Density");
    EXPECT_TRUE(checked);
    bool enabled = false;
    (void)MenuText(41238, &checked, &enabled);
    EXPECT_TRUE(enabled) << "Scale";
    // With Density chosen, the other two scales must lose their check mark but can still be
    // chosen.
    for (const std::uint32_t other : {41235u, 41236u}) {
        (void)MenuText(other, &checked, &enabled);
        EXPECT_FALSE(checked) << other;
        EXPECT_TRUE(enabled) << other;
    }
    // The label is read from the plot's present view, fetched again after the command and once
    // more after the undo.
    view = PlotView<zo_CHistogramView>();
    ASSERT_NE(view, nullptr);
    zan_CString label;
    view->GetCountAxisView()->GetAxis()->GetLabel(label);
    EXPECT_EQ(label.ToStdString(), "Density");
    ASSERT_TRUE(mChild->DoCommand(57643));
    EXPECT_TRUE(histogram->IsCountScale());
    view = PlotView<zo_CHistogramView>();
    view->GetCountAxisView()->GetAxis()->GetLabel(label);
    EXPECT_EQ(label.ToStdString(), "Count");

    // The bar of [10, 20) pressed (selecting its three cases) and dragged one bin width to the right:
    // their heights move by 10, as one "Undo Drag".
    const zan_SPoint body(values.ValueToPixel(0, 15.0), view->GetCountAxisView()->ValueToPixel(0, 0.5));
    Drag({At(*view, body), At(*view, zan_SPoint(values.ValueToPixel(0, 20.0), body.v)),
          At(*view, zan_SPoint(values.ValueToPixel(0, 25.0), body.v))});
    zo_CCollection& people = *mPeople->GetCollection();
    EXPECT_EQ(people.GetSelectedCount(), 3);
    // Reads the value from the collection by zero-based case index, so the checks see the data and
    // not the drawing.
    const auto heightOf = [&](std::int32_t iCase) {
        zo_CAttributeValue value;
        people.GetCaseValue(iCase, height, value);
        return value.GetDouble();
    };
    // The drag runs from 15 to 25, a shift of 10: case 0 goes from 12 to 22 and case 2 from 18 to
    // 28. Case 3 was not selected by the press and keeps 35 exactly.
    EXPECT_NEAR(heightOf(0), 22.0, 0.3);
    EXPECT_NEAR(heightOf(2), 28.0, 0.3);
    EXPECT_NEAR(heightOf(3), 35.0, 1e-9) << "an unselected case stays";
    EXPECT_EQ(MenuText(57643), "Undo Drag");
    ASSERT_TRUE(mChild->DoCommand(57643));
    // Compared without the pixel tolerance, since the undo must bring back the stored values and
    // not merely drag them back.
    EXPECT_DOUBLE_EQ(heightOf(0), 12.0);
    EXPECT_DOUBLE_EQ(heightOf(2), 18.0);
}

// The number of mouse moves decides the result here, not the distance: two moves on three bins
// give 3 + 2 = 5, and one undo takes both added bins away.
TEST_F(BinnedWindow, AnNtigramEdgeDraggedAddsOneBinPerMoveAndUndoes) {
    const zo_CAttributeReference height =
        coltest::AddNumbers(*mPeople->GetCollection(), "height", {1, 2, 3, 4, 5, 6, 7, 8});
    ShowKind(height, 0, "Ntigram");
    zo_CNtigramView* view = PlotView<zo_CNtigramView>();
    ASSERT_NE(view, nullptr);
    auto* ntigram = dynamic_cast<zo_CNtigram*>(Graph().GetPlot());
    ASSERT_NE(ntigram, nullptr);
    zo_CNtigramAnalysisEngine& engine = *ntigram->GetNtigramEngine();
    engine.SetBinCount(0, 3);
    mView->repaint();
    QCoreApplication::processEvents();
    // The upper edge of the first bin dragged left in two moves: two bins more.
    zo_CCellLinearAxisView& values = *view->GetValueAxisView();
    // The last argument 2 asks for the upper edge of bin 0 in cell 0, the same side number that
    // IsInBarFrame reports below.
    const double x = values.ValueToPixel(0, ntigram->GetBinEdge(0, 0, 2));
    // Three pixels up from the base line, as window coordinates grow downwards, so the point lies
    // on the bar's side.
    const double v = view->GetCountAxisView()->ValueToPixel(0, 0.0) - 3.0;
    std::int32_t cell = -1;
    std::int32_t side = 0;
    std::int32_t bin = -1;
    ASSERT_TRUE(view->IsInBarFrame(zan_SPoint(x, v), cell, side, bin));
    ASSERT_EQ(side, 2);
    Drag({At(*view, zan_SPoint(x, v)), At(*view, zan_SPoint(x - 3.0, v)), At(*view, zan_SPoint(x - 6.0, v))});
    EXPECT_EQ(engine.GetBinCount(0), 5);
    EXPECT_EQ(MenuText(57643), "Undo Ntigram Drag");
    ASSERT_TRUE(mChild->DoCommand(57643));
    EXPECT_EQ(ntigram->GetNtigramEngine()->GetBinCount(0), 3);
}

TEST_F(BinnedWindow, ABarSideDragsEveryBarsWidthAndARibbonChartDraws) {
    // The categories hold 2, 3 and 5 of the ten cases. The second bar is therefore 3 high, and the
    // third category makes up half of the ribbon.
    const zo_CAttributeReference group =
        coltest::AddNumbers(*mPeople->GetCollection(), "group", {1, 1, 2, 2, 2, 3, 3, 3, 3, 3});
    ShowKind(group, 1, "Bar Chart");
    zo_CBarChartView* view = PlotView<zo_CBarChartView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->IsPlottable());
    auto* chart = dynamic_cast<zo_CBarChart*>(Graph().GetPlot());
    ASSERT_NE(chart, nullptr);
    zo_CCellAxisView& categories = *view->GetCategoryAxisView();
    const bool upright = view->IsUpright();
    // Turns a position across the bars and one along them into h and v, so the same gesture works
    // for upright and for lying bars.
    const auto point = [&](double iAcross, double iAlong) {
        return upright ? zan_SPoint(iAcross, iAlong) : zan_SPoint(iAlong, iAcross);
    };
    // The high side of the second bar, a quarter along it, dragged to a quarter of the bar width from
    // its centre.
    const double centre = categories.CellToPixel(1);
    // At the starting width fraction of 1.0 the bar's side lies about half a cell from the centre;
    // the point below is taken one pixel inside it.
    const double half = 0.5 * categories.GetCellLength();
    zo_CCellLinearAxisView& counts = *view->GetCountAxisView();
    // A quarter along a bar of three cases is count 0.75.
    const double along = counts.ValueToPixel(0, 0.75);
    const zan_SPoint side = point(centre + half - 1.0, along);
    std::int32_t category = -1;
    std::int32_t which = 0;
    ASSERT_TRUE(view->HitBarSide(side, category, which));
    ASSERT_EQ(category, 1);
    // The dragged side ends 0.25 bar widths from the centre. The bar is symmetric about it, so the
    // whole bar becomes 2 * 0.25 = 0.5 of its full width.
    const double target = centre + 0.25 * categories.GetBarWidth();
    Drag({At(*view, side), At(*view, point(target + 4.0, along)), At(*view, point(target, along))});
    EXPECT_NEAR(chart->GetBarWidthFraction(), 0.5, 0.02);
    EXPECT_EQ(MenuText(57643), "Undo Drag Bar Boundary");
    ASSERT_TRUE(mChild->DoCommand(57643));
    // The chart is looked up again in case the undo put another plot object into the graph.
    chart = dynamic_cast<zo_CBarChart*>(Graph().GetPlot());
    ASSERT_NE(chart, nullptr);
    EXPECT_DOUBLE_EQ(chart->GetBarWidthFraction(), 1.0);

    // The same attribute as a ribbon chart: its biggest band (half the cases) is drawn in the window.
    Graph().SetPlotKindByName(zan_CString("Ribbon Chart"));
    QCoreApplication::processEvents();
    mView->repaint();
    QCoreApplication::processEvents();
    zo_CRibbonChartView* ribbon = PlotView<zo_CRibbonChartView>();
    ASSERT_NE(ribbon, nullptr);
    ASSERT_TRUE(ribbon->IsPlottable());
    zo_CRibbonGeometry geometry = ribbon->MakeRibbonGeometry();
    // The first two categories hold 2 + 3 = 5 cases, so the geometry advances by 5 before the band
    // of row 2, from 0 to its 5 cases, is asked for.
    geometry.Advance(5);
    const zan_SRect band = geometry.RowRect(2, 0.0, 5.0);
    const QImage image = mView->grab().toImage();
    std::int32_t filled = 0;
    // Samples seven points on the band's diagonal, at 1/8 to 7/8. The corners are left out, so a
    // pixel on the border cannot decide the count.
    for (int i = 1; i < 8; ++i) {
        const QPoint p =
            At(*ribbon, zan_SPoint(band.left + band.Width() * i / 8.0, band.top + band.Height() * i / 8.0));
        filled += image.pixelColor(p) != QColor(Qt::white) ? 1 : 0;
    }
    EXPECT_EQ(filled, 7);
}
