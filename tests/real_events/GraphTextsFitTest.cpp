// Texts of every kind of graph, of a case table's case numbers and of a summary table's captions, read from
// the screen at the default size and font: each ends inside the view that draws it, where a text cut by the
// view's side leaves its ink on the side's last pixels.
#include "CLessonFixture.h"

#include "app/collections/case_table/zo_CCaseTableRowHeaderView.h"
#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/views/axes/zo_CAxisView.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/graphs/views/zo_CPlotWrapperView.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/views/zan_CScrollInfo.h"
#include "framework/ui/views/zan_CScroller.h"
#include "framework/ui/views/zan_CScrollerView.h"
#include "framework/graphics/zan_CTextBoxShape.h"
#include "framework/ui/text/zan_CRotatedTextView.h"
#include "framework/ui/text/zan_CStaticTextView.h"

#include <QImage>

#include <X11/keysym.h>

#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kLeastSquaresLine = 41216;
constexpr std::uint32_t kResidualPlot = 41231;
constexpr std::int32_t kVerticalScroll = 2;
/// Less than the height of a case table's row.
constexpr double kRowHeight = 10.0;

bool InkAt(const QImage& iPicture, int iX, int iY) {
    return qGray(iPicture.pixel(iX, iY)) < 110;
}

/// The sides of the picture, of those named in `iSides` ("l", "r", "t", "b"), that its text runs into;
/// "no text" for a picture without any. Lines (borders, grid lines: ink in one run over half the picture's
/// width or height) are no text, and a side is looked at inside the lines along it.
std::string InkAtSides(const QImage& iPicture, const std::string& iSides) {
    const int w = iPicture.width();
    const int h = iPicture.height();
    const auto isLine = [&](bool iColumn, int iAt) {
        const int length = iColumn ? h : w;
        int run = 0;
        for (int i = 0; i < length; ++i) {
            run = (iColumn ? InkAt(iPicture, iAt, i) : InkAt(iPicture, i, iAt)) ? run + 1 : 0;
            if (run >= 20 && 2 * run >= length)
                return true;
        }
        return false;
    };
    std::vector<bool> lineColumns(static_cast<std::size_t>(w));
    std::vector<bool> lineRows(static_cast<std::size_t>(h));
    for (int x = 0; x < w; ++x)
        lineColumns[static_cast<std::size_t>(x)] = isLine(true, x);
    for (int y = 0; y < h; ++y)
        lineRows[static_cast<std::size_t>(y)] = isLine(false, y);
    const auto text = [&](int iX, int iY) {
        return !lineColumns[static_cast<std::size_t>(iX)] && !lineRows[static_cast<std::size_t>(iY)] &&
               InkAt(iPicture, iX, iY);
    };
    const auto textIn = [&](bool iColumn, int iAt) {
        for (int i = 0; i < (iColumn ? h : w); ++i)
            if (iColumn ? text(iAt, i) : text(i, iAt))
                return true;
        return false;
    };
    bool any = false;
    for (int x = 0; x < w && !any; ++x)
        any = textIn(true, x);
    if (!any)
        return "no text";
    // From a side inwards, the first column (or row) that is not a line.
    const auto textAtSide = [&](bool iColumn, bool iFromEnd) {
        const int count = iColumn ? w : h;
        const std::vector<bool>& lines = iColumn ? lineColumns : lineRows;
        for (int n = 0; n < count; ++n) {
            const int at = iFromEnd ? count - 1 - n : n;
            if (!lines[static_cast<std::size_t>(at)])
                return textIn(iColumn, at);
        }
        return false;
    };
    std::string touched;
    for (const char side : iSides) {
        if (textAtSide(side == 'l' || side == 'r', side == 'r' || side == 'b'))
            touched += side;
    }
    return touched;
}

/// The screen's pixels of a rectangle of a view's own coordinates.
QImage Pixels(const zan_CView& iView, double iLeft, double iTop, double iRight, double iBottom) {
    return CProgramUnderTest::ScreenPixels(CProgramUnderTest::Global(iView, iLeft, iTop),
                                           static_cast<int>(iRight - iLeft),
                                           static_cast<int>(iBottom - iTop));
}

class GraphTextsFit : public CLessonFixture {
protected:
    void DropOnAxis(zo_CGraphFrame& iGraph, const std::string& iName, std::int32_t iPlacement) {
        DragColumnTo(iName, OnMain([&] {
                         return Middle(*iGraph.GetLayoutView()->GetGraphView()->GetAxisWrapper(iPlacement));
                     }));
        CProgramUnderTest::Settle(400);
    }
    void DropOnPlot(zo_CGraphFrame& iGraph, const std::string& iName) {
        DragColumnTo(
            iName, OnMain([&] { return Middle(*iGraph.GetLayoutView()->GetGraphView()->GetPlotWrapper()); }));
        CProgramUnderTest::Settle(400);
    }
    void ChooseKind(zo_CGraphFrame& iGraph, const std::string& iKind) {
        mProgram->Input().Click(OnMain([&] { return Middle(*iGraph.GetTitleBar()->GetPopupView()); }));
        ASSERT_TRUE(mProgram->ChoosePopupItem(iKind)) << iKind;
        CProgramUnderTest::Settle(500);
    }
    /// Every axis of the graph whose labels run into one of its outer sides, as "<placement>:<sides>"; the
    /// side along the plot, where the axis line and ticks lie, is left out, and so are the vertical axis's
    /// end pixels, where the plot's border lines cross it. The screen is saved when some run out.
    std::string CutAxes(zo_CGraphFrame& iGraph, const std::string& iName, bool iResidual = false) {
        std::string cut;
        int axes = 0;
        for (std::int32_t placement = 0; placement < 4; ++placement) {
            const std::string sides = OnMain([&] {
                zo_CGraphView* view = iResidual ? iGraph.GetLayoutView()->GetResidualGraphView()
                                                : iGraph.GetLayoutView()->GetGraphView();
                zo_CAxisWrapperView* wrapper = view != nullptr ? view->GetAxisWrapper(placement) : nullptr;
                zo_CAxisView* axis = wrapper != nullptr ? wrapper->GetAxisView() : nullptr;
                if (axis == nullptr || !axis->IsVisible())
                    return std::string("-");
                zan_SPoint size;
                axis->GetSize(size);
                if (size.h < 8 || size.v < 8)
                    return std::string("-");
                return axis->GetOrientation() == zo_kVerticalAxis
                           ? InkAtSides(Pixels(*axis, 0, 1, size.h - 6, size.v - 1), "tb")
                           : InkAtSides(Pixels(*axis, 0, 6, size.h, size.v), "lrb");
            });
            if (sides == "-" || sides == "no text")
                continue;
            ++axes;
            if (!sides.empty())
                cut += std::to_string(placement) + ":" + sides + " ";
        }
        if (axes == 0)
            cut += "no axis shows labels";
        if (!cut.empty())
            OnMain([&] {
                return mProgram->PagePixels(iGraph.GetFrameRect());
            }).save(QString::fromStdString("real_events_GraphTextsFit_" + iName + ".png"));
        return cut;
    }
};

} // namespace

TEST_F(GraphTextsFit, EveryKindOfGraphShowsItsAxisLabelsWhole) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    const std::string names = OnMain([&] { return AttributeNames().at(0); });

    // A numeric attribute: a dot plot, a histogram and a box plot of it, then a scatter plot with a
    // numeric legend and its residual plot.
    zo_CGraphFrame* graph = NewGraph();
    ASSERT_NE(graph, nullptr);
    DropOnAxis(*graph, "wt", 0);
    EXPECT_EQ(CutAxes(*graph, "dot_plot"), "");
    ASSERT_NO_FATAL_FAILURE(ChooseKind(*graph, "Histogram"));
    EXPECT_EQ(CutAxes(*graph, "histogram"), "");
    ASSERT_NO_FATAL_FAILURE(ChooseKind(*graph, "Box Plot"));
    EXPECT_EQ(CutAxes(*graph, "box_plot"), "");
    ASSERT_NO_FATAL_FAILURE(ChooseKind(*graph, "Dot Plot"));
    DropOnAxis(*graph, "mpg", 1);
    ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == "wt mpg -"; }));
    EXPECT_EQ(CutAxes(*graph, "scatter_plot"), "");
    DropOnPlot(*graph, "cyl");
    ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == "wt mpg cyl"; }));
    EXPECT_EQ(CutAxes(*graph, "scatter_plot_legend"), "");
    mProgram->Input().Click(OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()); }));
    ASSERT_TRUE(mProgram->Choose(kLeastSquaresLine));
    CProgramUnderTest::Settle(300);
    ASSERT_TRUE(mProgram->Choose(kResidualPlot));
    ASSERT_TRUE(WaitUntil([&] { return graph->GetLayoutView()->GetResidualGraphView() != nullptr; }));
    CProgramUnderTest::Settle(500);
    EXPECT_EQ(CutAxes(*graph, "scatter_plot_with_residuals"), "");
    EXPECT_EQ(CutAxes(*graph, "residual_plot", true), "");

    // The cars' names, one category each: a bar chart and a ribbon chart of them.
    zo_CGraphFrame* named = NewGraph();
    ASSERT_NE(named, nullptr);
    ASSERT_NE(named, graph);
    DropOnAxis(*named, names, 0);
    ASSERT_TRUE(WaitUntil([&] { return Placement(*named) == names + " - -"; }));
    EXPECT_EQ(CutAxes(*named, "bar_chart"), "");
    ASSERT_NO_FATAL_FAILURE(ChooseKind(*named, "Ribbon Chart"));
    EXPECT_EQ(CutAxes(*named, "ribbon_chart"), "");
}

TEST_F(GraphTextsFit, TheCaseNumbersOfAMillionCasesShowWhole) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    OnMain([&] { mCars->InsertCases(32, 1000000 - 32); });
    ASSERT_TRUE(WaitUntil([&] { return mCars->GetCaseCount() == 1000000; }));
    CProgramUnderTest::Settle(500);
    // End, typed into the table after a click on a cell, shows the last cases.
    const auto position = [&] {
        return OnMain([&] {
            const zan_CScrollInfo* info = mTableFrame->GetScroller()->GetScroller()->GetInfo(kVerticalScroll);
            return info != nullptr ? info->GetPosition() : 0.0;
        });
    };
    mProgram->Input().Click(OnMain([&] { return CellPoint(1, 0); }));
    CProgramUnderTest::Settle(200);
    mProgram->Input().Key(XK_End);
    ASSERT_TRUE(WaitUntil([&] { return position() > 999000.0 * kRowHeight; })) << position();
    CProgramUnderTest::Settle(500);
    const std::string sides = OnMain([&] {
        // The numbers' view scrolls its contents: its frame, in the case table's coordinates.
        zan_SRect frame;
        mTable->GetRowHeaderView()->GetFrame(frame);
        return InkAtSides(Pixels(*mTable, frame.left, frame.top, frame.right, frame.bottom), "lr");
    });
    EXPECT_EQ(sides, "") << "at scroll position " << position();
    if (!sides.empty())
        OnMain([&] {
            return mProgram->PagePixels(mTableFrame->GetFrameRect());
        }).save("real_events_GraphTextsFit_case_numbers.png");
}

TEST_F(GraphTextsFit, ASummaryTablesCaptionsShowWhole) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    const std::string names = OnMain([&] { return AttributeNames().at(0); });
    zo_CMeasuresTableFrame* summary = NewSummaryTable();
    ASSERT_NE(summary, nullptr);
    // The caption's sides that its text runs into, of those named.
    const auto cut = [&](const std::string& iCaption, const std::string& iSides) {
        const std::string sides = OnMain([&] {
            for (zan_CView* view : summary->GetTableView()->GetSubViews()) {
                auto* caption = dynamic_cast<zan_CStaticTextView*>(view);
                if (caption == nullptr || !caption->IsVisible() ||
                    caption->GetTextShape().GetText().ToStdString() != iCaption)
                    continue;
                zan_SPoint size;
                caption->GetSize(size);
                return InkAtSides(Pixels(*caption, 0, 0, size.h, size.v), iSides);
            }
            return std::string("not shown");
        });
        if (!sides.empty())
            OnMain([&] {
                return mProgram->PagePixels(summary->GetFrameRect());
            }).save(QString::fromStdString("real_events_GraphTextsFit_" + iCaption + ".png"));
        return sides;
    };
    // The names down the rows bring the column summary, its caption right-aligned beside it; across the
    // columns, the row summary, its caption centred above it.
    DragColumnTo(names, OnMain([&] { return Middle(*summary->GetTableView()->GetRowHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return summary->GetModel()->HasColumnSummary(); }));
    CProgramUnderTest::Settle(400);
    EXPECT_EQ(cut("Column Summary", "lb"), "");
    ASSERT_TRUE(mProgram->Choose(menu_id::kUndo));
    ASSERT_TRUE(WaitUntil([&] { return !summary->GetModel()->HasColumnSummary(); }));
    DragColumnTo(names, OnMain([&] { return Middle(*summary->GetTableView()->GetColumnHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return summary->GetModel()->HasRowSummary(); }));
    CProgramUnderTest::Settle(400);
    EXPECT_EQ(cut("Row Summary", "lrb"), "");
}

TEST_F(GraphTextsFit, AnAxisNameStaysCentredUnderItsAxisWhenADeleteOfItsAttributeIsUndone) {
    // Undoing the delete of "wt" under a dot plot split by the names gave the horizontal axis a new view
    // while its strip kept its size: the name was centred under the whole strip, left of the axis.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    const std::string names = OnMain([&] { return AttributeNames().at(0); });
    zo_CGraphFrame* graph = NewGraph();
    ASSERT_NE(graph, nullptr);
    DropOnAxis(*graph, "wt", 0);
    DropOnAxis(*graph, names, 1);
    ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == "wt " + names + " -"; }));
    CProgramUnderTest::Settle(300);
    // The name's view begins where the axis does, so that its text is centred under the axis.
    const auto offset = [&] {
        return OnMain([&] {
            zo_CAxisWrapperView& wrapper = *graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0);
            double low = 0.0;
            double high = 0.0;
            wrapper.GetAxisView()->GetPixelRange(low, high);
            zan_SRect label;
            wrapper.GetLabelView()->GetFrame(label);
            return label.left - low;
        });
    };
    EXPECT_EQ(offset(), 0.0);
    const std::int32_t wt = OnMain([&] { return ColumnOf("wt"); });
    ASSERT_GE(wt, 0);
    mProgram->Input().Click(OnMain([&] { return HeaderPoint(wt); }), 3);
    ASSERT_TRUE(mProgram->ChoosePopupItem("Delete Attribute"));
    ASSERT_TRUE(WaitUntil([&] { return OnMain([&] { return ColumnOf("wt"); }) < 0; }));
    CProgramUnderTest::Settle(300);
    ASSERT_TRUE(mProgram->Choose(menu_id::kUndo));
    ASSERT_TRUE(WaitUntil([&] { return OnMain([&] { return ColumnOf("wt"); }) >= 0; }));
    ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == "wt " + names + " -"; }));
    CProgramUnderTest::Settle(300);
    EXPECT_EQ(offset(), 0.0);
}
