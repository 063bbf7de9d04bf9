// More gestures through the real window system: numeric attributes on a summary table's axes, the
// inspector as a drop target, cases dragged between collections, drops on targets that have gone and
// drags dropped nowhere.
#include "CLessonFixture.h"

#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/zo_CComplexThing.h"
#include "app/formula/zo_CFormula.h"
#include "app/origins/derived/zo_CMeasuresPanelView.h"
#include "app/origins/derived/zo_CSimulationModel.h"
#include "app/collections/zo_CCaseAppearanceList.h"
#include "app/collections/zo_CCorralView.h"
#include "app/collections/zo_CNewCasesHandler.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_CTemporaryCanvas.h"
#include "framework/graphics/zan_USharedTemporaryCanvas.h"
#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "app/summary_tables/zo_CMTCornerView.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/inference/zo_CStatTestFrame.h"
#include "app/shell/components/zan_CComponentWindow.h"
#include "app/shell/components/zan_mfc_CComponentWindowWnd.h"
#include "app/shell/components/zo_CDeleteComponentCommand.h"
#include "app/shell/menus/zo_CViewInWindowItemHandler.h"
#include "framework/core/zan_CUndoHistory.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTRowHeaderLayout.h"
#include "app/summary_tables/zo_CMTSharedLayout.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "framework/ui/controls/zan_CCheckBoxView.h"
#include "framework/ui/text/zan_CEditFieldView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/text/zan_CTextButtonView.h"

#include <QStatusBar>

#include <X11/keysym.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t kCollectMeasures = 38994;
constexpr std::uint32_t kInspect = 38983;

/// Whether a view in the tree under `iView` shows drop feedback.
bool ShowsFeedback(const zan_CView& iView) {
    if (iView.GetShownFeedback() != nullptr)
        return true;
    if (const auto* super = dynamic_cast<const zan_CSuperView*>(&iView))
        for (const zan_CView* sub : super->GetSubViews())
            if (ShowsFeedback(*sub))
                return true;
    return false;
}

/// The first view of the kind in the tree under `iView`.
template <class View> View* FindView(zan_CView* iView) {
    if (auto* found = dynamic_cast<View*>(iView))
        return found;
    if (auto* super = dynamic_cast<zan_CSuperView*>(iView))
        for (zan_CView* sub : super->GetSubViews())
            if (View* found = FindView<View>(sub))
                return found;
    return nullptr;
}

class MoreGestures : public CLessonFixture {
protected:
    /// The cars box opened, moved to the page's left and made the current frame by a click on its icons.
    void OpenCarsBox(zo_CCollectionFrame*& oCars) {
        zo_CCollectionFrame* cars = OnMain([&] { return FindFrame<zo_CCollectionFrame>(); });
        OnMain([&] {
            if (cars->IsCollapsed())
                cars->Expand(zan_SPoint(300.0, 250.0));
            mProgram->Frames().MoveFrameTo(*cars, zan_SPoint(40.0, 380.0));
        });
        CProgramUnderTest::Settle(300);
        mProgram->Input().Click(OnMain([&] { return Middle(*cars->GetCorral()); }));
        ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsCurrentFrame(cars); }));
        oCars = cars;
    }
    /// Presses at `iFrom`, moves to `iEdge` in the band along the page's edge and holds there until the
    /// page has scrolled down more than 100 pixels, then lets go: whether it scrolled.
    bool DragIntoTheBandUntilThePageScrolls(CLoomfieldView& iPage, QPoint iFrom, QPoint iEdge) {
        CXTestInjector& input = mProgram->Input();
        input.Press(iFrom);
        for (int i = 1; i <= 12; ++i)
            input.MoveTo(iFrom + (iEdge - iFrom) * i / 12);
        const bool scrolled = WaitUntil([&] {
            input.MoveTo(iEdge + QPoint(1, 0));
            input.MoveTo(iEdge);
            return OnMain([&] { return iPage.GetScrollOrigin().v; }) > 100.0;
        });
        input.Release(iEdge);
        return scrolled;
    }
    /// The row header's text of the cell at the header level and row.
    static std::string RowHeaderText(zo_CMTModel& ioModel, std::int32_t iLevel, std::int32_t iRow) {
        zan_CString text;
        ioModel.GetRowHeaderLayout().GetCellText(zan_CTableCell(iLevel, iRow), text);
        return text.ToStdString();
    }
    /// The lines of every body cell, row by row, a row's cells joined by " | ".
    static std::vector<std::string> BodyLines(zo_CMTModel& ioModel) {
        std::vector<std::string> rows;
        zo_CMTSharedLayout& layout = ioModel.GetSharedLayout();
        const zan_CTable& body = ioModel.GetBodyTable();
        for (std::int32_t row = 0; row < body.GetRowCount(); ++row) {
            std::string shown;
            for (std::int32_t column = 0; column < body.GetColumnCount(); ++column) {
                const zan_CTableCell cell(column, row);
                for (std::int32_t line = 0; line < layout.GetLineCount(cell); ++line) {
                    zan_CString text;
                    layout.GetBodyLineText(cell, line, text);
                    shown += (shown.empty() ? "" : " | ") + text.ToStdString();
                }
            }
            rows.push_back(shown);
        }
        return rows;
    }
    /// The cells that the row header's first name cell covers, as "column,row..column,row".
    static std::string NameSpan(zo_CMTModel& ioModel) {
        zan_CTableRange span;
        ioModel.GetRowHeaderLayout().GetCellSpan(zan_CTableCell(0, 0), span);
        return std::to_string(span.left) + "," + std::to_string(span.top) + ".." +
               std::to_string(span.right) + "," + std::to_string(span.bottom);
    }
    static std::int32_t AxisMode(zo_CMTModel& ioModel, std::int32_t iAxis) {
        std::int32_t mode = -2;
        ioModel.GetAxisMode(iAxis, mode);
        return mode;
    }
    /// The collection frame other than the cars'; null while there is none.
    zo_CCollectionFrame* OtherCollectionFrame() {
        for (const auto& frame : mProgram->Frames().GetFrames())
            if (auto* collection = dynamic_cast<zo_CCollectionFrame*>(frame.get());
                collection != nullptr && collection->GetCollection() != mCars)
                return collection;
        return nullptr;
    }
    std::int64_t OtherCaseCount() {
        zo_CCollectionFrame* frame = OtherCollectionFrame();
        return frame != nullptr && frame->GetCollection() != nullptr ? frame->GetCollection()->GetCaseCount()
                                                                     : -1;
    }
    static zo_CMeasuresPanelView* MeasuresPanel() {
        zo_CInspectorWindow* inspector = zo_CInspectorWindow::FindActiveInspector();
        return inspector != nullptr ? FindView<zo_CMeasuresPanelView>(inspector->GetInspectorFrame())
                                    : nullptr;
    }
    /// The screen point of a case icon in the corral, and the case; {-1} when none is in view.
    static std::pair<QPoint, std::int32_t> CaseIconPoint(zo_CCorralView& iCorral) {
        const zan_SRect visible = iCorral.GetVisibleBounds();
        zan_CGraphicsContext context(zan_GetSharedTemporaryCanvas());
        for (double v = visible.top + 2; v < visible.bottom; v += 3)
            for (double h = visible.left + 2; h < visible.right; h += 3)
                if (const std::int32_t found = iCorral.GetAppearances().FindCaseAt(context, zan_SPoint(h, v));
                    found >= 0)
                    return {CProgramUnderTest::Global(iCorral, h + 2, v + 2), found};
        return {QPoint(), -1};
    }
    /// Deletes a frame's component as Edit > Delete does, without the menu.
    void DeleteFrame(zan_CComponentFrame& ioFrame) {
        CLoomfieldDoc& document = mProgram->Document();
        if (const zan_CComponent* component = ioFrame.GetContainerEntry())
            document.ComponentDeleting(component->GetReference());
        (void)(new zo_CDeleteComponentCommand(&document, document, ioFrame))->Post(true);
    }
};

std::string Joined(const std::vector<std::string>& iLines) {
    std::string joined;
    for (const std::string& line : iLines)
        joined += (joined.empty() ? "" : " / ") + line;
    return joined;
}

} // namespace

TEST_F(MoreGestures, NumericAttributesOnASummaryTableShowTheirNameAndTheirMean) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CMeasuresTableFrame* summary = NewSummaryTable();
    ASSERT_NE(summary, nullptr);
    zo_CMTModel* model = OnMain([&] { return summary->GetModel(); });

    // cyl holds numbers only: it goes on the rows as one position, labelled with its name.
    DragColumnTo("cyl", OnMain([&] { return Middle(*summary->GetTableView()->GetRowHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return model->HasAttributes(1); }));
    EXPECT_EQ(OnMain([&] { return AxisMode(*model, 1); }), 0);
    EXPECT_EQ(OnMain([&] { return model->GetBodyTable().GetRowCount(); }), 1);
    EXPECT_TRUE(WaitUntil([&] { return RowHeaderText(*model, 0, 0) == "cyl"; }))
        << OnMain([&] { return RowHeaderText(*model, 0, 0); });
    // Its cell: R's mean(mtcars$cyl).
    EXPECT_TRUE(WaitUntil([&] { return Joined(BodyLines(*model)) == "6.1875"; }))
        << OnMain([&] { return Joined(BodyLines(*model)); });

    // mpg onto the columns: only one axis holds numeric attributes, so the rows let cyl go and the one
    // cell shows R's mean(mtcars$mpg).
    DragColumnTo("mpg", OnMain([&] { return Middle(*summary->GetTableView()->GetColumnHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return model->HasAttributes(0); }));
    EXPECT_EQ(OnMain([&] { return AxisMode(*model, 0); }), 0);
    EXPECT_FALSE(OnMain([&] { return model->HasAttributes(1); }));
    EXPECT_TRUE(WaitUntil([&] { return Joined(BodyLines(*model)) == "20.090625"; }))
        << OnMain([&] { return Joined(BodyLines(*model)); });

    // cyl again, with Shift held at the drop: broken down by its three categories, each row the mean of
    // mpg over its cars (R's tapply(mpg, cyl, mean)).
    const QPoint rows = OnMain([&] { return Middle(*summary->GetTableView()->GetRowHeaderView()); });
    const std::int32_t column = OnMain([&] { return ColumnOf("cyl"); });
    mProgram->Input().DragWithModifiersAtDrop(OnMain([&] { return HeaderPoint(column); }), rows,
                                              CXTestInjector::kShift);
    ASSERT_TRUE(WaitUntil([&] { return model->HasAttributes(1); }));
    EXPECT_EQ(OnMain([&] { return AxisMode(*model, 1); }), 1);
    EXPECT_EQ(OnMain([&] { return RowHeaderText(*model, 0, 0); }), "cyl");
    EXPECT_EQ(OnMain([&] {
                  return RowHeaderText(*model, 1, 0) + " " + RowHeaderText(*model, 1, 1) + " " +
                         RowHeaderText(*model, 1, 2);
              }),
              "4 6 8");
    // The name is drawn once, centred over the name column of its three rows.
    EXPECT_EQ(OnMain([&] { return NameSpan(*model); }), "0,0..0,2") << "span as columns,rows";
    // Each row: the mean of mpg over its cars (R's tapply(mpg, cyl, mean)), then the count that a
    // breakdown by category adds.
    EXPECT_TRUE(WaitUntil([&] {
        return Joined(BodyLines(*model)) == "26.663636 | 11 / 19.742857 | 7 / 15.1 | 14";
    })) << OnMain([&] { return Joined(BodyLines(*model)); });
}

TEST_F(MoreGestures, ANumericAttributeDroppedOnTheCornerGoesOnTheHalfUnderThePointer) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CMeasuresTableFrame* summary = NewSummaryTable();
    ASSERT_NE(summary, nullptr);
    zo_CMTModel* model = OnMain([&] { return summary->GetModel(); });
    // The corner's lower-left half stands for the rows.
    const QPoint rows = OnMain([&] {
        zan_SPoint size;
        summary->GetTableView()->GetCornerView()->GetSize(size);
        return CProgramUnderTest::Global(*summary->GetTableView()->GetCornerView(), size.h * 0.2,
                                         size.v * 0.8);
    });
    DragColumnTo("cyl", rows);
    ASSERT_TRUE(WaitUntil([&] { return model->HasAttributes(1); }));
    EXPECT_FALSE(OnMain([&] { return model->HasAttributes(0); }));
    EXPECT_EQ(OnMain([&] { return AxisMode(*model, 1); }), 0);
    EXPECT_EQ(OnMain([&] { return RowHeaderText(*model, 0, 0); }), "cyl");
    EXPECT_TRUE(WaitUntil([&] { return Joined(BodyLines(*model)) == "6.1875"; }))
        << OnMain([&] { return Joined(BodyLines(*model)); });
}

TEST_F(MoreGestures, AnimatedCollectMoreMeasuresCollectsTheTypedCount) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    OnMain([&] {
        zo_CComplexThing& thing = *mCars->GetThing();
        zo_CAttributeReference mean;
        thing.AddAttribute(mean, zan_CString("meanMpg"), 0);
        auto formula = std::make_unique<zo_CFormula>();
        formula->SetFromKeystrokes(zan_CString("mean(mpg)"));
        thing.SetAttributeFormula(mean, std::move(formula));
    });
    CXTestInjector& input = mProgram->Input();
    input.Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    ASSERT_TRUE(mProgram->Choose(kCollectMeasures));
    ASSERT_TRUE(WaitUntil([&] { return OtherCaseCount() == 5; }, std::chrono::milliseconds(30000)))
        << OnMain([&] { return OtherCaseCount(); });
    input.Click(OnMain([&] { return Middle(*OtherCollectionFrame()); }));
    ASSERT_TRUE(mProgram->Choose(kInspect));
    ASSERT_TRUE(WaitUntil([&] { return MeasuresPanel() != nullptr && MeasuresPanel()->IsVisible(); }));
    CProgramUnderTest::Settle(300);
    ASSERT_TRUE(OnMain([&] { return MeasuresPanel()->GetSimulationModel().GetAnimate(); }));
    // The count as a user types it: a double click on the 5 selects it, 100 replaces it.
    input.DoubleClick(
        OnMain([&] { return Middle(*MeasuresPanel()->GetCountField()->GetSubViews().front()); }));
    input.Type("100");
    CProgramUnderTest::Settle(100);
    input.Click(OnMain([&] { return Middle(*MeasuresPanel()->GetRunButton()); }));
    EXPECT_TRUE(WaitUntil([&] { return OtherCaseCount() == 100; }, std::chrono::milliseconds(90000)))
        << OnMain([&] { return OtherCaseCount(); });
    EXPECT_FALSE(CProgramUnderTest::HasModal());
    EXPECT_EQ(OnMain([&] { return MeasuresPanel()->GetSimulationModel().GetCount(); }), 100);
}

TEST_F(MoreGestures, AnAttributeDroppedOnTheInspectorIsRefused) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    CXTestInjector& input = mProgram->Input();
    input.Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    ASSERT_TRUE(mProgram->Choose(kInspect));
    ASSERT_TRUE(WaitUntil([&] { return zo_CInspectorWindow::FindActiveInspector() != nullptr; }));
    CProgramUnderTest::Settle(400);
    const std::vector<std::string> before = OnMain([&] { return AttributeNames(); });
    const std::string undo = OnMain([&] {
        zan_CString text;
        zan_CString redo;
        mProgram->Document().GetUndoHistory()->GetMenuTexts(text, redo);
        return text.ToStdString();
    });
    // Its attribute table, its tabs and its title: none of them takes an attribute.
    const QPoint inspector =
        OnMain([&] { return Middle(*zo_CInspectorWindow::FindActiveInspector()->GetInspectorFrame()); });
    DragColumnTo("mpg", inspector);
    CProgramUnderTest::Settle(300);
    EXPECT_FALSE(CProgramUnderTest::HasModal());
    EXPECT_EQ(OnMain([&] { return AttributeNames(); }), before);
    EXPECT_EQ(OnMain([&] {
                  zan_CString text;
                  zan_CString redo;
                  mProgram->Document().GetUndoHistory()->GetMenuTexts(text, redo);
                  return text.ToStdString();
              }),
              undo);
    EXPECT_EQ(OnMain([&] { return static_cast<int>(mProgram->Frames().GetFrames().size()); }), 2);
    // The program goes on: the same attribute still reaches a graph.
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewGraph));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    zo_CGraphFrame* graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    CProgramUnderTest::Settle(300);
    DragColumnTo("mpg",
                 OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(1)); }));
    EXPECT_TRUE(WaitUntil([&] { return Placement(*graph) == "- mpg -"; }))
        << OnMain([&] { return Placement(*graph); });
}

TEST_F(MoreGestures, ADropOnAGraphThatWentAwayDuringTheDragIsRefused) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewGraph));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    zo_CGraphFrame* graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    CProgramUnderTest::Settle(300);
    const QPoint axis =
        OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(1)); });
    const QPoint from = OnMain([&] { return HeaderPoint(ColumnOf("mpg")); });
    CXTestInjector& input = mProgram->Input();
    // The drag runs and hovers over the graph's axis, which shows its drop feedback.
    input.Press(from);
    for (int i = 1; i <= 12; ++i)
        input.MoveTo(from + (axis - from) * i / 12);
    input.MoveTo(axis + QPoint(2, 0));
    // The drag is on: the axis shows its drop feedback.
    EXPECT_TRUE(WaitUntil([&] { return ShowsFeedback(*graph); }));
    // Meanwhile the graph goes, as another window's Delete Graph takes it away.
    OnMain([&] { DeleteFrame(*graph); });
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() == nullptr; }));
    input.MoveTo(axis + QPoint(-2, 1));
    input.MoveTo(axis);
    input.Release(axis);
    CProgramUnderTest::Settle(400);
    // Nothing was made of the drop: no graph came back, no frame took the attribute, the page still works.
    EXPECT_EQ(OnMain([&] { return CountFrames<zo_CGraphFrame>(); }), 0);
    EXPECT_EQ(OnMain([&] { return static_cast<int>(mProgram->Frames().GetFrames().size()); }), 2);
    EXPECT_FALSE(CProgramUnderTest::HasModal());
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewGraph));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    CProgramUnderTest::Settle(300);
    DragColumnTo("wt",
                 OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0)); }));
    EXPECT_TRUE(WaitUntil([&] { return Placement(*graph) == "wt - -"; }))
        << OnMain([&] { return Placement(*graph); });
}

TEST_F(MoreGestures, AnAttributeHeldAtThePagesBottomEdgeScrollsToAGraphBelowAndDropsOnIt) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CGraphFrame* graph = NewGraph();
    ASSERT_NE(graph, nullptr);
    CLoomfieldView* page = OnMain([&] { return mProgram->Child()->GetView(); });
    const QRect view = OnMain([&] {
        mProgram->Frames().MoveFrameTo(*graph, zan_SPoint(40.0, page->height() + 300.0));
        return QRect(page->mapToGlobal(QPoint(0, 0)), page->size());
    });
    CProgramUnderTest::Settle(300);
    const auto axis = [&] {
        return OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0)); });
    };
    ASSERT_FALSE(view.contains(axis())) << "the graph is in view already";
    const QPoint from = OnMain([&] { return HeaderPoint(ColumnOf("mpg")); });
    const QPoint edge(view.left() + view.width() / 2, view.bottom() - 4);
    CXTestInjector& input = mProgram->Input();
    input.Press(from);
    for (int i = 1; i <= 12; ++i)
        input.MoveTo(from + (edge - from) * i / 12);
    // Held still in the band along the bottom edge, the drag scrolls the page until the graph shows.
    const bool shown = WaitUntil([&] { return view.adjusted(0, 0, 0, -40).contains(axis()); },
                                 std::chrono::milliseconds(10000));
    // Out of the band first: the page stops before the axis is aimed at.
    const QPoint above = edge - QPoint(0, 40);
    input.MoveTo(above);
    CProgramUnderTest::Settle(200);
    const QPoint to = axis();
    for (int i = 1; i <= 6; ++i)
        input.MoveTo(above + (to - above) * i / 6);
    CProgramUnderTest::Settle(200);
    input.Release(to);
    ASSERT_TRUE(shown) << "the page did not scroll to the graph";
    EXPECT_TRUE(WaitUntil([&] { return Placement(*graph) == "mpg - -"; }))
        << OnMain([&] { return Placement(*graph); });
    // Held in the middle of the page, a drag does not scroll it.
    const QPoint middle = view.center();
    const double before = OnMain([&] { return page->GetScrollOrigin().v; });
    input.Press(OnMain([&] { return HeaderPoint(ColumnOf("wt")); }));
    input.MoveTo(middle);
    input.MoveTo(middle + QPoint(2, 0));
    CProgramUnderTest::Settle(600);
    EXPECT_EQ(OnMain([&] { return page->GetScrollOrigin().v; }), before);
    input.Release(middle + QPoint(2, 0));
    CProgramUnderTest::Settle(300);
}

TEST_F(MoreGestures, AFrameMovedToThePagesBottomEdgeScrollsThePageAndGoesDownWithIt) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CGraphFrame* graph = NewGraph();
    ASSERT_NE(graph, nullptr);
    CLoomfieldView* page = OnMain([&] { return mProgram->Child()->GetView(); });
    const QRect view = OnMain([&] { return QRect(page->mapToGlobal(QPoint(0, 0)), page->size()); });
    CProgramUnderTest::Settle(300);
    const zan_SRect before = OnMain([&] { return graph->GetFrameRect(); });
    const QPoint from = OnMain([&] {
        zan_SPoint size;
        graph->GetTitleBar()->GetSize(size);
        return CProgramUnderTest::Global(*graph->GetTitleBar(), 12, size.v / 2);
    });
    const QPoint edge(from.x(), view.bottom() - 4);
    CXTestInjector& input = mProgram->Input();
    // Control and Shift held, a drag on the title bar moves the frame; held in the band along the bottom
    // edge, it scrolls the page, the frame following the pointer down the page.
    input.HoldModifiers(CXTestInjector::kControl | CXTestInjector::kShift, true);
    const bool scrolled = DragIntoTheBandUntilThePageScrolls(*page, from, edge);
    input.HoldModifiers(CXTestInjector::kControl | CXTestInjector::kShift, false);
    ASSERT_TRUE(scrolled) << "the page did not scroll";
    CProgramUnderTest::Settle(300);
    const double origin = OnMain([&] { return page->GetScrollOrigin().v; });
    const zan_SRect after = OnMain([&] { return graph->GetFrameRect(); });
    // The frame stands where the pointer let go on the scrolled page: lower on the page by the scroll.
    EXPECT_GT(after.top + origin, before.top + (edge.y() - from.y()) + 50.0)
        << before.top << " -> " << after.top << " at scroll " << origin;
    // Undo puts it back at its place on the page.
    mProgram->Input().Key(XK_z, CXTestInjector::kControl);
    EXPECT_TRUE(WaitUntil([&] {
        return OnMain([&] { return graph->GetFrameRect().top + page->GetScrollOrigin().v; }) == before.top;
    })) << OnMain([&] { return graph->GetFrameRect().top + page->GetScrollOrigin().v; });
}

TEST_F(MoreGestures, AFrameResizedToThePagesBottomEdgeScrollsThePageAndKeepsItsTopLeftOnThePage) {
    zo_CGraphFrame* graph = NewGraph();
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsSelected(graph); }));
    CLoomfieldView* page = OnMain([&] { return mProgram->Child()->GetView(); });
    const QRect view = OnMain([&] { return QRect(page->mapToGlobal(QPoint(0, 0)), page->size()); });
    const zan_SRect before = OnMain([&] { return graph->GetFrameRect(); });
    const zan_SPoint corner(before.right + 2, before.bottom + 2);
    ASSERT_EQ(OnMain([&] { return mProgram->Frames().HitHandle(corner, *graph); }), 8);
    const QPoint from = OnMain([&] { return mProgram->PagePoint(corner.h, corner.v); });
    const QPoint edge(from.x() + 40, view.bottom() - 4);
    // The bottom-right handle held in the band along the bottom edge: the page scrolls under the frame.
    const bool scrolled = DragIntoTheBandUntilThePageScrolls(*page, from, edge);
    ASSERT_TRUE(scrolled) << "the page did not scroll";
    CProgramUnderTest::Settle(300);
    const auto [after, origin] =
        OnMain([&] { return std::pair(graph->GetFrameRect(), page->GetScrollOrigin()); });
    EXPECT_EQ(after.left + origin.h, before.left) << "the left edge stayed on the page";
    EXPECT_EQ(after.top + origin.v, before.top) << "the top edge stayed on the page";
    // The bottom edge followed the pointer down the scrolled page.
    EXPECT_GT(after.bottom + origin.v, before.bottom + (edge.y() - from.y()) + 50.0)
        << before.bottom << " -> " << after.bottom << " at scroll " << origin.v;
}

TEST_F(MoreGestures, TheDragSourceGoingAwayDuringTheDragLeavesTheProgramRunning) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewGraph));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    zo_CGraphFrame* graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    CProgramUnderTest::Settle(300);
    const QPoint axis =
        OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(1)); });
    const QPoint from = OnMain([&] { return HeaderPoint(ColumnOf("mpg")); });
    CXTestInjector& input = mProgram->Input();
    input.Press(from);
    for (int i = 1; i <= 12; ++i)
        input.MoveTo(from + (axis - from) * i / 12);
    CProgramUnderTest::Settle(200);
    // The case table the drag came from goes while its drag runs.
    const std::weak_ptr<void> tableAlive = OnMain([&] { return mTable->GetLifeToken(); });
    OnMain([&] { DeleteFrame(*mTableFrame); });
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CTableFrame>() == nullptr; }));
    // Off the page, but its views live on while their drag runs.
    EXPECT_FALSE(OnMain([&] { return tableAlive.expired(); }));
    input.MoveTo(axis + QPoint(2, 1));
    input.MoveTo(axis);
    input.Release(axis);
    CProgramUnderTest::Settle(400);
    // Once the drag is over the table's views are gone; the data left with the drag, so the graph takes
    // the attribute, and the program goes on.
    EXPECT_TRUE(WaitUntil([&] { return tableAlive.expired(); }));
    EXPECT_TRUE(WaitUntil([&] { return Placement(*graph) == "- mpg -"; }))
        << OnMain([&] { return Placement(*graph); });
    EXPECT_FALSE(CProgramUnderTest::HasModal());
    mProgram->Input().Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewCaseTable));
    EXPECT_TRUE(WaitUntil([&] { return FindFrame<zo_CTableFrame>() != nullptr; }));
}

TEST_F(MoreGestures, CasesDraggedBetweenCollectionsAreRefusedAndMoveWithinTheirOwn) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    CXTestInjector& input = mProgram->Input();
    input.Click(OnMain([&] { return mProgram->PagePoint(1100, 700); }));
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewCollection));
    ASSERT_TRUE(WaitUntil([&] { return OtherCollectionFrame() != nullptr; }));
    zo_CCollectionFrame* cars = OnMain([&] { return FindFrame<zo_CCollectionFrame>(); });
    zo_CCollectionFrame* other = OnMain([&] { return OtherCollectionFrame(); });
    // Both boxes opened out to show their corrals, side by side below the case table.
    OnMain([&] {
        for (zo_CCollectionFrame* frame : {cars, other})
            if (frame->IsCollapsed())
                frame->Expand(zan_SPoint(300.0, 250.0));
        mProgram->Frames().MoveFrameTo(*cars, zan_SPoint(40.0, 380.0));
        mProgram->Frames().MoveFrameTo(*other, zan_SPoint(500.0, 380.0));
    });
    CProgramUnderTest::Settle(500);
    ASSERT_TRUE(WaitUntil(
        [&] { return cars->GetCorral() != nullptr && CaseIconPoint(*cars->GetCorral()).second >= 0; }));
    const auto [icon, dragged] = OnMain([&] { return CaseIconPoint(*cars->GetCorral()); });
    const std::int64_t otherBefore = OnMain([&] { return OtherCaseCount(); });

    // Onto the other collection's corral: its cases are not the cars', so nothing moves or is copied.
    input.Drag(icon, OnMain([&] { return Middle(*other->GetCorral()); }));
    CProgramUnderTest::Settle(300);
    EXPECT_EQ(OnMain([&] { return mCars->GetCaseCount(); }), 32);
    EXPECT_EQ(OnMain([&] { return OtherCaseCount(); }), otherBefore);
    EXPECT_FALSE(CProgramUnderTest::HasModal());

    // Within its own corral the icon moves by the distance dragged; no case is added or taken away.
    const zan_SPoint before = OnMain([&] { return mCars->GetAppearances().GetCaseGeometry(dragged); });
    input.Drag(icon, icon + QPoint(60, 40));
    EXPECT_TRUE(WaitUntil([&] {
        const zan_SPoint after = mCars->GetAppearances().GetCaseGeometry(dragged);
        return std::abs(after.h - before.h - 60) <= 2 && std::abs(after.v - before.v - 40) <= 2;
    })) << OnMain([&] {
        const zan_SPoint after = mCars->GetAppearances().GetCaseGeometry(dragged);
        return std::to_string(after.h - before.h) + "," + std::to_string(after.v - before.v);
    });
    EXPECT_EQ(OnMain([&] { return mCars->GetCaseCount(); }), 32);

    // With Ctrl held, which makes a move of another box a copy and this one's a move, the icon moves
    // within its box again and no case is deleted as moved out.
    const zan_SPoint moved = OnMain([&] { return mCars->GetAppearances().GetCaseGeometry(dragged); });
    const QPoint at = OnMain([&] { return CProgramUnderTest::Global(*cars->GetCorral(), moved.h, moved.v); });
    input.Drag(at, at + QPoint(-30, 20), 16, CXTestInjector::kControl);
    EXPECT_TRUE(WaitUntil([&] {
        const zan_SPoint after = mCars->GetAppearances().GetCaseGeometry(dragged);
        return std::abs(after.h - moved.h + 30) <= 2 && std::abs(after.v - moved.v - 20) <= 2;
    }));
    CProgramUnderTest::Settle(300);
    EXPECT_EQ(OnMain([&] { return mCars->GetCaseCount(); }), 32);
}

TEST_F(MoreGestures, DragsDroppedNowhereKeepWhatCanBeRedone) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    CXTestInjector& input = mProgram->Input();
    input.Click(OnMain([&] { return mProgram->PagePoint(800, 120); }));
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewCollection));
    ASSERT_TRUE(WaitUntil([&] { return OtherCollectionFrame() != nullptr; }));
    zo_CCollectionFrame* other = OnMain([&] { return OtherCollectionFrame(); });
    zo_CCollectionFrame* cars = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenCarsBox(cars));

    // Data > New Cases... taken as offered, then undone: Redo names it.
    ASSERT_TRUE(mProgram->Choose(zo_CNewCasesHandler::kCommandId));
    ASSERT_TRUE(CProgramUnderTest::WaitForModal());
    ASSERT_TRUE(mProgram->AcceptModal());
    ASSERT_TRUE(WaitUntil([&] { return mCars->GetCaseCount() > 32; }));
    const std::int64_t added = OnMain([&] { return mCars->GetCaseCount(); });
    ASSERT_TRUE(mProgram->Choose(menu_id::kUndo));
    ASSERT_TRUE(WaitUntil([&] { return mCars->GetCaseCount() == 32; }));
    ASSERT_EQ(mProgram->ItemText(menu_id::kRedo), "&Redo New Cases");

    // A case icon let go over blank page or over the other collection's iconised box, and an
    // attribute's header let go over the status bar: none is dropped, and the undone cases can still be
    // redone.
    ASSERT_TRUE(WaitUntil([&] { return CaseIconPoint(*cars->GetCorral()).second >= 0; }));
    const std::int64_t otherBefore = OnMain([&] { return OtherCaseCount(); });
    ASSERT_TRUE(OnMain([&] { return other->IsCollapsed(); }));
    for (const QPoint to :
         {OnMain([&] { return mProgram->PagePoint(1100, 700); }), OnMain([&] { return Middle(*other); })}) {
        input.Drag(OnMain([&] { return CaseIconPoint(*cars->GetCorral()).first; }), to);
        CProgramUnderTest::Settle(300);
        EXPECT_EQ(OnMain([&] { return mCars->GetCaseCount(); }), 32);
        EXPECT_EQ(OnMain([&] { return OtherCaseCount(); }), otherBefore);
        EXPECT_EQ(mProgram->ItemText(menu_id::kRedo), "&Redo New Cases");
    }
    const std::size_t frames = OnMain([&] { return mProgram->Frames().GetFrames().size(); });
    DragColumnTo("wt", OnMain([&] {
                     const QStatusBar* bar = mProgram->Main().statusBar();
                     return bar->mapToGlobal(bar->rect().center());
                 }));
    CProgramUnderTest::Settle(300);
    EXPECT_EQ(OnMain([&] { return mProgram->Frames().GetFrames().size(); }), frames);
    EXPECT_EQ(mProgram->ItemText(menu_id::kRedo), "&Redo New Cases");

    ASSERT_TRUE(mProgram->Choose(menu_id::kRedo));
    EXPECT_TRUE(WaitUntil([&] { return mCars->GetCaseCount() == added; }));
}

TEST_F(MoreGestures, CasesDraggedFromTheirCollectionsWindowIntoItsBoxOnThePageMoveThere) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    CXTestInjector& input = mProgram->Input();
    zo_CCollectionFrame* cars = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenCarsBox(cars));
    ASSERT_TRUE(mProgram->Choose(zo_CViewInWindowItemHandler::kCommandId));
    const auto windowCorral = [&]() -> zo_CCorralView* {
        zan_CComponentWindow* window = zan_CComponentWindow::Find(cars->GetContainerEntry());
        auto* frame = window != nullptr ? dynamic_cast<zo_CCollectionFrame*>(window->GetFrame()) : nullptr;
        return frame != nullptr && window->GetPlatformWindow().isVisible() ? frame->GetCorral() : nullptr;
    };
    ASSERT_TRUE(
        WaitUntil([&] { return windowCorral() != nullptr && CaseIconPoint(*windowCorral()).second >= 0; }));
    // Set to the right of the box, off the menu bar.
    OnMain([&] {
        zan_CComponentWindow::Find(cars->GetContainerEntry())
            ->GetPlatformWindow()
            .move(mProgram->PagePoint(700, 300));
    });
    CProgramUnderTest::Settle(400);
    const auto [icon, dragged] = OnMain([&] { return CaseIconPoint(*windowCorral()); });
    zo_CAttributeReference wt;
    ASSERT_TRUE(OnMain([&] { return mCars->FindAttribute(zan_CString("wt"), wt, false); }));
    const auto weights = [&] {
        return OnMain([&] {
            std::vector<double> values;
            for (std::int32_t i = 0; i < mCars->GetCaseCount(); ++i)
                values.push_back(mCars->GetCaseDouble(i, wt));
            return values;
        });
    };
    const std::vector<double> before = weights();
    std::vector<double> moved = before;
    moved.erase(moved.begin() + dragged);
    moved.push_back(before[static_cast<std::size_t>(dragged)]);

    // Out of the window's box into the page's: the case moves (its copy goes in at the end, the case
    // goes), the collection keeps its 32 cases, and one undo gives back the cases as they were.
    input.Drag(icon, OnMain([&] { return Middle(*cars->GetCorral()); }));
    EXPECT_TRUE(WaitUntil([&] { return weights() == moved; })) << weights().size() << " cases";
    ASSERT_TRUE(mProgram->Choose(menu_id::kUndo));
    EXPECT_TRUE(WaitUntil([&] { return weights() == before; })) << weights().size() << " cases";
}

TEST_F(MoreGestures, CollectMoreMeasuresOfATestCollectsTheTypedCount) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    constexpr std::uint32_t kTestHypothesis = 38996;
    ASSERT_TRUE(mProgram->Choose(kTestHypothesis));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CStatTestFrame>() != nullptr; }));
    zo_CStatTestFrame* test = OnMain([&] { return FindFrame<zo_CStatTestFrame>(); });
    ASSERT_NO_FATAL_FAILURE(ChooseStatKind(*test, "Test Mean"));
    ASSERT_NO_FATAL_FAILURE(DragColumnToSlot("mpg", *test));
    CXTestInjector& input = mProgram->Input();
    input.Click(OnMain([&] { return Middle(*test); }));
    ASSERT_TRUE(mProgram->Choose(kCollectMeasures));
    ASSERT_TRUE(WaitUntil([&] { return OtherCaseCount() == 5; }, std::chrono::milliseconds(30000)))
        << OnMain([&] { return OtherCaseCount(); });
    input.Click(OnMain([&] { return Middle(*OtherCollectionFrame()); }));
    ASSERT_TRUE(mProgram->Choose(kInspect));
    ASSERT_TRUE(WaitUntil([&] { return MeasuresPanel() != nullptr && MeasuresPanel()->IsVisible(); }));
    CProgramUnderTest::Settle(300);
    input.Click(OnMain([&] { return Middle(*MeasuresPanel()->GetAnimationBox()); }));
    ASSERT_TRUE(WaitUntil([&] { return !MeasuresPanel()->GetSimulationModel().GetAnimate(); }));
    input.DoubleClick(
        OnMain([&] { return Middle(*MeasuresPanel()->GetCountField()->GetSubViews().front()); }));
    input.Type("100\n");
    CProgramUnderTest::Settle(300);
    zan_CString shown;
    OnMain([&] { MeasuresPanel()->GetCountField()->GetText(shown); });
    EXPECT_EQ(shown.ToStdString(), "100");
    input.Click(OnMain([&] { return Middle(*MeasuresPanel()->GetRunButton()); }));
    EXPECT_TRUE(WaitUntil([&] { return OtherCaseCount() == 100; }, std::chrono::milliseconds(60000)))
        << OnMain([&] { return OtherCaseCount(); });
    EXPECT_FALSE(CProgramUnderTest::HasModal());
    EXPECT_EQ(OnMain([&] { return MeasuresPanel()->GetSimulationModel().GetCount(); }), 100);
}

TEST_F(MoreGestures, AFrameDraggedOutOfTheWindowToTheLeftStaysOnThePage) {
    // Its grip dragged past the window's left and top edges, the case table went where the page does not
    // scroll: off the page, out of reach but for an undo.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    OnMain([&] { mProgram->Frames().MoveFrameTo(*mTableFrame, zan_SPoint(400, 300)); });
    CProgramUnderTest::Settle(200);
    mProgram->Input().Click(OnMain([&] { return Middle(*mTableFrame); }));
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsSelected(mTableFrame); }));
    const zan_SRect before = OnMain([&] { return mTableFrame->GetFrameRect(); });
    const zan_SPoint grip(before.left + 40, before.top - 7);
    ASSERT_EQ(OnMain([&] { return mProgram->Frames().HitHandle(grip, *mTableFrame); }), 1);
    const QPoint from = OnMain([&] { return mProgram->PagePoint(grip.h, grip.v); });
    mProgram->Input().Drag(from, QPoint(0, 0));
    CProgramUnderTest::Settle(300);
    const auto [now, page] =
        OnMain([&] { return std::pair(mTableFrame->GetFrameRect(), mProgram->Frames().GetPageCorner()); });
    EXPECT_LT(now.left, before.left) << "the table moved";
    EXPECT_EQ(now.left, page.h) << "at the page's left edge";
    EXPECT_EQ(now.top, page.v + cdc_COverlapFrameContainer::kHandleReachTop)
        << "at the page's top edge with its grip strip";
    EXPECT_EQ(now.right - now.left, before.right - before.left);

    // The grip strip is still on the page: the table is taken up by it again.
    const zan_SPoint again(now.left + 40, now.top - 7);
    ASSERT_EQ(OnMain([&] { return mProgram->Frames().HitHandle(again, *mTableFrame); }), 1);
    const QPoint at = OnMain([&] { return mProgram->PagePoint(again.h, again.v); });
    mProgram->Input().Drag(at, at + QPoint(60, 80));
    EXPECT_TRUE(WaitUntil([&] { return mTableFrame->GetFrameRect().top > now.top + 40; }))
        << OnMain([&] { return mTableFrame->GetFrameRect().top; });
}
