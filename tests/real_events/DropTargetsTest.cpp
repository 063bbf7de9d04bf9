// Drop targets the lesson road does not reach, each given an attribute dragged from the case table's header
// through the real window system: a graph's plot area and legend, a summary table's rows, an estimate's slot.
#include "CLessonFixture.h"

#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/graphs/views/zo_CLegendWrapperView.h"
#include "app/graphs/views/zo_CPlotWrapperView.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/inference/zo_CControlTextView.h"
#include "app/inference/zo_CStatContent.h"
#include "app/inference/zo_CStatFrame.h"
#include "app/inference/zo_CStatModel.h"
#include "app/inference/zo_CStatView.h"
#include "app/shell/components/zo_CDataSourceView.h"
#include "app/shell/windows/zo_CTextTitleBarView.h"
#include "app/shell/windows/zo_CToolbarFrame.h"
#include "app/shell/windows/zo_CToolbarWindow.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMTSharedLayout.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "app/summary_tables/zo_CSpecPanelView.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "framework/ui/table/zan_CTable.h"

#include <QAction>
#include <QScreen>
#include <QApplication>
#include <QMenuBar>

#include <X11/keysym.h>

namespace {

constexpr std::uint32_t kEstimateParameters = 38995;
constexpr std::uint32_t kTestHypothesis = 38996;

class DropTargets : public CLessonFixture {
protected:
    /// The last frame of the kind on the page (on the program's thread); null when there is none.
    template <class Frame> Frame* LastFrame() {
        Frame* found = nullptr;
        for (const auto& frame : mProgram->Frames().GetFrames())
            if (auto* one = dynamic_cast<Frame*>(frame.get()))
                found = one;
        return found;
    }
    /// Analyze > Test Hypothesis, the kind chosen from the new test's pop-up; null when no test came.
    zo_CStatFrame* NewTestOfKind(const std::string& iKind) {
        if (!mProgram->Choose(kTestHypothesis) ||
            !WaitUntil([&] { return FindFrame<zo_CStatFrame>() != nullptr; }))
            return nullptr;
        zo_CStatFrame* test = OnMain([&] { return FindFrame<zo_CStatFrame>(); });
        ChooseStatKind(*test, iKind);
        return test;
    }
    /// The screen point of the toolbar's tool of the code: tools are 36 pixels wide and 4 apart from the
    /// toolbar's left edge.
    QPoint ToolPoint(std::uint32_t iCode) {
        int tool = 0;
        while (zo_CToolbarFrame::GetTools()[tool].mCode != iCode)
            ++tool;
        return OnMain([&] {
            QWidget* toolbar = mProgram->Main().GetToolbarWindow();
            return toolbar->mapToGlobal(QPoint(22 + 40 * tool, toolbar->height() / 2));
        });
    }
};

} // namespace

TEST_F(DropTargets, AGraphsPlotAreaAndLegendTakeAttributes) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewGraph));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    zo_CGraphFrame* graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    CProgramUnderTest::Settle(300);
    const auto plotArea = [&] { return OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetPlotWrapper()); }); };
    // The plot area is the legend's: an empty plot refuses an attribute there, the axis takes it.
    DragColumnTo("wt", plotArea());
    CProgramUnderTest::Settle(300);
    EXPECT_EQ(OnMain([&] { return Placement(*graph); }), "- - -");
    DragColumnTo("wt", OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0)); }));
    EXPECT_TRUE(WaitUntil([&] { return Placement(*graph) == "wt - -"; })) << OnMain([&] { return Placement(*graph); });
    // On a dot plot the plot area takes the legend; the legend area then takes another in its place.
    const std::string names = OnMain([&] { return AttributeNames().at(0); });
    DragColumnTo(names, plotArea());
    EXPECT_TRUE(WaitUntil([&] { return Placement(*graph) == "wt - " + names; }))
        << OnMain([&] { return Placement(*graph); });
    CProgramUnderTest::Settle(300);
    const QPoint legend = OnMain([&] {
        zo_CLegendWrapperView* area = graph->GetLayoutView()->GetLegendWrapper();
        return area != nullptr ? Middle(*area) : QPoint(-1, -1);
    });
    ASSERT_GE(legend.x(), 0) << "the graph shows a legend area";
    DragColumnTo("cyl", legend);
    EXPECT_TRUE(WaitUntil([&] { return Placement(*graph) == "wt - cyl"; })) << OnMain([&] { return Placement(*graph); });
}

TEST_F(DropTargets, ASummaryTablesRowsAndAnEstimatesSlotTakeAttributes) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CMeasuresTableFrame* summary = NewSummaryTable();
    ASSERT_NE(summary, nullptr);
    // The row names (the text attribute R's row-name column becomes) split the rows, one per car.
    const std::string names = OnMain([&] { return AttributeNames().at(0); });
    DragColumnTo(names, OnMain([&] { return Middle(*summary->GetTableView()->GetRowHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return summary->GetModel()->HasAttributes(1); }));
    EXPECT_TRUE(WaitUntil([&] { return summary->GetModel()->GetRowCount() == 32; }))
        << OnMain([&] { return summary->GetModel()->GetRowCount(); });

    // Analyze > Estimate Parameters, "Estimate Mean" from its pop-up, mpg onto its slot.
    ASSERT_TRUE(mProgram->Choose(kEstimateParameters));
    ASSERT_TRUE(WaitUntil([&] {
        for (const auto& frame : mProgram->Frames().GetFrames())
            if (dynamic_cast<zo_CStatFrame*>(frame.get()) != nullptr)
                return true;
        return false;
    }));
    zo_CStatFrame* estimate = OnMain([&] {
        for (const auto& frame : mProgram->Frames().GetFrames())
            if (auto* found = dynamic_cast<zo_CStatFrame*>(frame.get()))
                return found;
        return static_cast<zo_CStatFrame*>(nullptr);
    });
    ASSERT_NO_FATAL_FAILURE(ChooseStatKind(*estimate, "Estimate Mean"));
    ASSERT_NO_FATAL_FAILURE(DragColumnToSlot("mpg", *estimate));
    const std::string report = OnMain([&] { return Report(*estimate); });
    EXPECT_NE(report.find("20.09"), std::string::npos) << report;
}

TEST_F(DropTargets, ATestForIndependencesSlotsTakeAttributesAndItsTableShowsBothOnesCategories) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CStatFrame* test = nullptr;
    ASSERT_NO_FATAL_FAILURE(test = NewTestOfKind("Test for Independence"));
    ASSERT_NE(test, nullptr);
    // The first attribute a test is given comes before its collection: its categories must still head the
    // table's columns.
    ASSERT_NO_FATAL_FAILURE(DragColumnToSlot("cyl", *test));
    DragColumnTo("cyl", OnMain([&] { return SlotPoint(*test, 1); }));
    // The categories across and down, and the first body row: 11 four-cylinder cars, none of the others.
    const auto table = [&] {
        return OnMain([&] {
            zo_CSpecPanelView* panel = test->GetStatView()->GetSpecPanel();
            if (panel == nullptr)
                return std::string("no table");
            const zo_CMTSharedLayout& layout = panel->GetModel().GetSharedLayout();
            std::string across;
            std::string down;
            std::string first;
            for (int32_t column = 0; column < layout.GetColumnCount(); ++column) {
                zan_CString name;
                zan_CString cell;
                layout.GetHeaderCellText(0, zan_CTableCell(column, layout.GetHeaderRowCount() - 1), name);
                layout.GetBodyLineText(zan_CTableCell(column, 0), 0, cell);
                across += " " + name.ToStdString();
                first += " " + cell.ToStdString();
            }
            for (int32_t row = 0; row < layout.GetBodyRowCount(); ++row) {
                zan_CString name;
                layout.GetHeaderCellText(1, zan_CTableCell(layout.GetHeaderColumnCount() - 1, row), name);
                down += " " + name.ToStdString();
            }
            return "across" + across + ", down" + down + ", first row" + first;
        });
    };
    const std::string shown = "across 4 6 8, down 4 6 8, first row 11 (3.8) 0 (2.4) 0 (4.8)";
    ASSERT_TRUE(WaitUntil([&] { return table() == shown; })) << table();

    // cyl deleted from the case table by its header's menu, and Ctrl+Z: the test is read back from what
    // the deletion kept, and its table has its cells again.
    mProgram->Input().Click(OnMain([&] { return HeaderPoint(ColumnOf("cyl")); }), 3);
    ASSERT_TRUE(mProgram->ChoosePopupItem("Delete Attribute"));
    ASSERT_TRUE(WaitUntil([&] { return ColumnOf("cyl") < 0; }));
    CProgramUnderTest::Settle(300);
    mProgram->Input().Key(XK_z, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return ColumnOf("cyl") >= 0; }));
    EXPECT_TRUE(WaitUntil([&] { return table() == shown; })) << table();

    // Ctrl+Z once more takes the second attribute out of its slot and off the table: one row of counts,
    // where an unnamed attribute stayed with "#Evaluation error#" in its summaries.
    CProgramUnderTest::Settle(300);
    mProgram->Input().Key(XK_z, CXTestInjector::kControl);
    EXPECT_TRUE(WaitUntil([&] {
        return table() == "across 4 6 8, down , first row 11 (11.0) 7 (7.0) 14 (14.0)";
    })) << table();
}

TEST_F(DropTargets, AGoodnessOfFitChosenAfterATestOfTwoAttributesCountsTheOneItsSlotShows) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CStatFrame* test = nullptr;
    ASSERT_NO_FATAL_FAILURE(test = NewTestOfKind("Test for Independence"));
    ASSERT_NE(test, nullptr);
    ASSERT_NO_FATAL_FAILURE(DragColumnToSlot("cyl", *test));
    const std::string names = OnMain([&] { return AttributeNames().at(0); });
    DragColumnTo(names, OnMain([&] { return SlotPoint(*test, 1); }));
    ASSERT_TRUE(WaitUntil([&] {
        return OnMain([&] {
            zo_CAttributeReference second;
            test->GetStatContent()->GetModel().GetSlotAttribute(1, second);
            return second.Name().ToStdString() == names;
        });
    }));

    // Goodness of Fit keeps the first slot, cyl: its rows are cyl's categories and counts, where one row for
    // each car's name was shown under cyl's name.
    ASSERT_NO_FATAL_FAILURE(ChooseStatKind(*test, "Goodness of Fit"));
    const auto rows = [&] {
        return OnMain([&] {
            zo_CSpecPanelView* panel = test->GetStatView()->GetSpecPanel();
            if (panel == nullptr)
                return std::string("no table");
            const zo_CMTSharedLayout& layout = panel->GetModel().GetSharedLayout();
            std::string text;
            for (int32_t row = 0; row < layout.GetBodyRowCount(); ++row) {
                zan_CString name;
                zan_CString count;
                layout.GetHeaderCellText(1, zan_CTableCell(layout.GetHeaderColumnCount() - 1, row), name);
                layout.GetBodyLineText(zan_CTableCell(0, row), 0, count);
                text += (text.empty() ? "" : ", ") + name.ToStdString() + " " + count.ToStdString();
            }
            return text;
        });
    };
    EXPECT_TRUE(WaitUntil([&] { return rows() == "4 11, 6 7, 8 14"; })) << rows();
    const std::string report = OnMain([&] { return Report(*test); });
    EXPECT_NE(report.find("cyl"), std::string::npos) << report;
}

TEST_F(DropTargets, TheUndoOfATestsFirstDropGivesBackItsTypedSummariesAndReport) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CStatFrame* test = nullptr;
    ASSERT_NO_FATAL_FAILURE(test = NewTestOfKind("Test Mean"));
    ASSERT_NE(test, nullptr);
    const std::string typed = OnMain([&] { return Report(*test); });
    ASSERT_NE(typed.find("Sample count: 20"), std::string::npos) << typed;
    ASSERT_NO_FATAL_FAILURE(DragColumnToSlot("mpg", *test));
    ASSERT_TRUE(WaitUntil([&] {
        return OnMain([&] { return Report(*test); }).find("Sample count: 32") != std::string::npos;
    })) << OnMain([&] { return Report(*test); });

    // Ctrl+Z: the typed count, mean and deviation and the report they give, where the missing attribute's
    // message stayed.
    CProgramUnderTest::Settle(300);
    mProgram->Input().Key(XK_z, CXTestInjector::kControl);
    EXPECT_TRUE(WaitUntil([&] { return OnMain([&] { return Report(*test); }) == typed; }))
        << OnMain([&] { return Report(*test); });
}

TEST_F(DropTargets, TheUndoOfTheFirstDropOnANewGraphOrSummaryTableEmptiesItsNameBoxAgain) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    const auto label = [&](const zo_CTitleBarView& iTitle) {
        return OnMain([&] {
            zan_CString text;
            iTitle.GetDataSourceView()->GetLabel(text);
            return text.ToStdString();
        });
    };
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewGraph));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    zo_CGraphFrame* graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    CProgramUnderTest::Settle(300);
    const std::string empty = label(*graph->GetTitleBar());
    DragColumnTo("wt",
                 OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0)); }));
    ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == "wt - -"; }))
        << OnMain([&] { return Placement(*graph); });
    ASSERT_NE(label(*graph->GetTitleBar()), empty);
    CProgramUnderTest::Settle(300);
    mProgram->Input().Key(XK_z, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == "- - -"; }))
        << OnMain([&] { return Placement(*graph); });
    EXPECT_TRUE(WaitUntil([&] { return label(*graph->GetTitleBar()) == empty; }))
        << label(*graph->GetTitleBar());

    zo_CMeasuresTableFrame* summary = NewSummaryTable();
    ASSERT_NE(summary, nullptr);
    ASSERT_EQ(label(*summary->GetTitleView()), "no data");
    DragColumnTo("mpg", OnMain([&] { return Middle(*summary->GetTableView()->GetColumnHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return summary->GetModel()->HasAttributes(0); }));
    CProgramUnderTest::Settle(300);
    mProgram->Input().Key(XK_z, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return !summary->GetModel()->HasAttributes(0); }));
    EXPECT_TRUE(WaitUntil([&] { return label(*summary->GetTitleView()) == "no data"; }))
        << label(*summary->GetTitleView());
}

TEST_F(DropTargets, ATestsMenuLeavesTheMenuBarWhileAnotherDocumentIsActive) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CStatFrame* test = nullptr;
    ASSERT_NO_FATAL_FAILURE(test = NewTestOfKind("Test Mean"));
    ASSERT_NE(test, nullptr);
    // The menu titles of the bar on the screen.
    const auto titles = [&] {
        return OnMain([&] {
            std::string shown;
            for (QMenuBar* bar : mProgram->Main().findChildren<QMenuBar*>())
                if (bar->isVisible())
                    for (QAction* action : bar->actions())
                        shown += action->text().toStdString() + " ";
            return shown;
        });
    };
    ASSERT_TRUE(WaitUntil([&] { return titles().find("&Test") != std::string::npos; })) << titles();

    // File > New: the new document's bar has no "Test"; Ctrl+Tab back, and the test's menu is there again.
    mProgram->Input().Key(XK_n, CXTestInjector::kControl);
    ASSERT_TRUE(
        WaitUntil([&] { return FindFrame<zo_CStatFrame>() == nullptr && mProgram->Child() != nullptr; }));
    EXPECT_TRUE(WaitUntil([&] { return titles().find("&Test") == std::string::npos; })) << titles();
    mProgram->Input().Key(XK_Tab, CXTestInjector::kControl);
    EXPECT_TRUE(WaitUntil([&] { return titles().find("&Test") != std::string::npos; })) << titles();
}

TEST_F(DropTargets, OnlyTheActiveDocumentsGraphMenuIsOnTheBarOnceADialogHasClosed) {
    // Qt tells every widget of the main window when it is active again: the page of a document behind the
    // active one activated its current graph too, whose menu then stood on the bar of the other document,
    // or beside that document's own Graph menu.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    const auto graphMenus = [&] { return CountMenusOnTheBar("Graph"); };
    const auto openAndCancelADialog = [&] {
        mProgram->Input().Key(XK_o, CXTestInjector::kControl);
        ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() != nullptr; }))
            << "no Open dialog";
        CProgramUnderTest::Settle(300);
        mProgram->Input().Key(XK_Escape);
        ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
        CProgramUnderTest::Settle(500);
    };
    ASSERT_NE(NewGraph(), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return graphMenus() == 1; })) << graphMenus();

    mProgram->Input().Key(XK_n, CXTestInjector::kControl);
    ASSERT_TRUE(
        WaitUntil([&] { return FindFrame<zo_CGraphFrame>() == nullptr && mProgram->Child() != nullptr; }));
    ASSERT_TRUE(WaitUntil([&] { return graphMenus() == 0; })) << graphMenus();
    ASSERT_NO_FATAL_FAILURE(openAndCancelADialog());
    EXPECT_EQ(graphMenus(), 0) << "the other document's graph put its menu on the bar";

    ASSERT_NE(NewGraph(), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return graphMenus() == 1; })) << graphMenus();
    ASSERT_NO_FATAL_FAILURE(openAndCancelADialog());
    EXPECT_EQ(graphMenus(), 1) << "both documents' graphs put their menus on the bar";
}

TEST_F(DropTargets, AToolDraggedFromTheToolbarLandsInTheDocumentTheWindowMenuBroughtForward) {
    // Every document's page heard the toolbar's tool change and took the keyboard focus, the last one
    // making its document the active one again: the estimate went to the document behind.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_mfc_CChildFrame* const first = mProgram->Child();
    mProgram->Input().Key(XK_n, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() != nullptr && mProgram->Child() != first; }));
    zo_mfc_CChildFrame* const second = mProgram->Child();
    constexpr std::uint32_t kFirstListedWindow = zo_mfc_CMainFrame::kFirstChildWindow;
    ASSERT_TRUE(mProgram->Choose(kFirstListedWindow));
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() == first; }));
    CProgramUnderTest::Settle(200);

    const QPoint tool = ToolPoint(zan_FourCC("tfes"));
    const QPoint page = OnMain([&] {
        const QWidget* view = first->GetView();
        return mProgram->PagePoint(view->width() / 2.0, view->height() / 2.0);
    });
    mProgram->Input().Drag(tool, page);
    const auto estimates = [&](zo_mfc_CChildFrame* iDocument) {
        return OnMain([&] { return CountFrames<zo_CStatFrame>(iDocument); });
    };
    EXPECT_TRUE(WaitUntil([&] { return estimates(first) == 1; }))
        << "the estimate is not on the page it was dropped on";
    EXPECT_EQ(estimates(second), 0);
    EXPECT_EQ(mProgram->Child(), first);
}

TEST_F(DropTargets, AToolsOutlineGoesOnceThePointerLeavesTheProgramsWindow) {
    // The graph tool's outline follows the pointer over the page. Past the main window the program hears of
    // no move, and its outline timer read the last one it had heard of: the outline stayed.
    CLoomfieldView* page = OnMain([&] { return mProgram->Child()->GetView(); });
    CXTestInjector& input = mProgram->Input();
    input.Click(ToolPoint(zan_FourCC("tfgb")));
    ASSERT_TRUE(WaitUntil([&] { return OnMain([&] { return page->IsPlacing(); }); }));
    const QPoint over =
        OnMain([&] { return mProgram->PagePoint(page->width() / 2.0, page->height() / 2.0); });
    input.MoveTo(over);
    input.MoveTo(over + QPoint(12, 8));
    const auto outlined = [&] { return OnMain([&] { return page->GetInsertFeedbackRect().IsFinite(); }); };
    ASSERT_TRUE(WaitUntil(outlined));
    const QRect window = OnMain([&] { return mProgram->Main().frameGeometry(); });
    const QRect screen = OnMain([&] { return mProgram->Main().screen()->geometry(); });
    const QPoint outside = window.right() + 40 < screen.right() ? QPoint(window.right() + 40, over.y())
                                                                : QPoint(over.x(), window.bottom() + 40);
    ASSERT_TRUE(screen.contains(outside)) << "no room beside the main window";
    input.MoveTo(outside);
    EXPECT_TRUE(WaitUntil([&] { return !outlined(); })) << "the outline stayed on the page";
    EXPECT_TRUE(OnMain([&] { return page->IsPlacing(); }));
    input.MoveTo(over);
    input.Key(XK_Escape);
    EXPECT_TRUE(WaitUntil([&] { return OnMain([&] { return !page->IsPlacing(); }); }));
}

TEST_F(DropTargets, AHeldToolButtonDrawsItsOutlineOverThePageAndPlacesOnTheRelease) {
    // While the button was held the toolbar kept the pointer: the page heard no move and drew no outline,
    // though the release still placed the test.
    CLoomfieldView* page = OnMain([&] { return mProgram->Child()->GetView(); });
    CXTestInjector& input = mProgram->Input();
    const QPoint tool = ToolPoint(zan_FourCC("tfht"));
    const QPoint over =
        OnMain([&] { return mProgram->PagePoint(page->width() / 2.0, page->height() / 2.0); });
    input.Press(tool);
    CProgramUnderTest::Settle(200);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        input.MoveTo(tool + (over - tool) * i / kSteps);
        CProgramUnderTest::Settle(30);
    }
    const auto outline = [&] { return OnMain([&] { return page->GetInsertFeedbackRect(); }); };
    EXPECT_TRUE(WaitUntil([&] { return outline().IsFinite(); })) << "no outline while the button is held";
    CProgramUnderTest::Settle(200);
    const zan_SRect rect = outline();
    if (rect.IsFinite()) {
        // The dotted edge along the outline's top darkens about every other pixel of the white page.
        const QImage edge = OnMain(
            [&] { return mProgram->PagePixels(zan_SRect(rect.left, rect.top, rect.right, rect.top + 1)); });
        int dark = 0;
        for (int x = 0; x < edge.width(); ++x)
            dark += qGray(edge.pixel(x, 0)) < 128;
        EXPECT_GT(dark, edge.width() / 4) << "the outline is not on the screen";
    }
    input.Release(over);
    EXPECT_TRUE(WaitUntil([&] { return CountFrames<zo_CStatFrame>() == 1; })) << "no test on the page";
    EXPECT_TRUE(WaitUntil([&] { return !outline().IsFinite(); })) << "the outline stayed after the release";
}

TEST_F(DropTargets, ARedoneDeleteOfTheCollectionLeavesTheTestWithoutItAsTheDeleteDid) {
    // The redo gave the test back its state of no source, whose restore sets only a source it can find:
    // the test's cases still came from the deleted collection.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CStatFrame* test = nullptr;
    ASSERT_NO_FATAL_FAILURE(test = NewTestOfKind("Test Mean"));
    ASSERT_NE(test, nullptr);
    ASSERT_NO_FATAL_FAILURE(DragColumnToSlot("mpg", *test));
    const auto followsTheCars = [&] {
        return OnMain([&] { return test->GetStatContent()->GetSourceNode() != nullptr; });
    };
    ASSERT_TRUE(followsTheCars());
    const auto collections = [&] { return OnMain([&] { return CountFrames<zo_CCollectionFrame>(); }); };

    mProgram->Input().Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    CProgramUnderTest::Settle(200);
    ASSERT_TRUE(mProgram->Choose(menu_id::kDeleteObject));
    ASSERT_TRUE(WaitUntil([&] { return collections() == 0; }));
    EXPECT_TRUE(WaitUntil([&] { return !followsTheCars(); })) << "the delete";
    CProgramUnderTest::Settle(200);
    const std::string deleted = OnMain([&] { return Report(*test); });
    ASSERT_TRUE(mProgram->Choose(menu_id::kUndo));
    ASSERT_TRUE(WaitUntil([&] { return collections() == 1; }));
    EXPECT_TRUE(WaitUntil([&] { return followsTheCars(); })) << "the undo";
    ASSERT_TRUE(mProgram->Choose(menu_id::kRedo));
    ASSERT_TRUE(WaitUntil([&] { return collections() == 0; }));
    EXPECT_TRUE(WaitUntil([&] { return !followsTheCars(); })) << "the redo";
    CProgramUnderTest::Settle(200);
    EXPECT_EQ(OnMain([&] { return Report(*test); }), deleted);
}

TEST_F(DropTargets, AToolDroppedOnTheDocumentBehindMakesItTheActiveOneWithItsMenusAndItsUndo) {
    // The frame went to the page it was dropped on while the other document stayed active: the bar showed
    // both documents' frame menus, and Undo took back the other document's last step.
    zo_mfc_CChildFrame* const first = mProgram->Child();
    ASSERT_NE(first, nullptr);
    mProgram->Input().Key(XK_n, CXTestInjector::kControl);
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Child() != nullptr && mProgram->Child() != first; }));
    zo_mfc_CChildFrame* const second = mProgram->Child();
    constexpr std::uint32_t kTile = 57651;
    ASSERT_TRUE(mProgram->Choose(kTile));
    CProgramUnderTest::Settle(400);
    ASSERT_NE(NewGraph(), nullptr);
    const auto graphs = [&](zo_mfc_CChildFrame* iDocument) {
        return OnMain([&] { return CountFrames<zo_CGraphFrame>(iDocument); });
    };
    ASSERT_TRUE(WaitUntil([&] { return graphs(second) == 1; }));
    ASSERT_EQ(mProgram->Child(), second);

    const QPoint tool = ToolPoint(zan_FourCC("tfgb"));
    const QPoint page = OnMain([&] {
        const QWidget* view = first->GetView();
        return view->mapToGlobal(QPoint(view->width() / 2, view->height() / 2));
    });
    mProgram->Input().Drag(tool, page);
    ASSERT_TRUE(WaitUntil([&] { return graphs(first) == 1; })) << "no graph where the tool was dropped";
    EXPECT_TRUE(WaitUntil([&] { return mProgram->Child() == first; }))
        << "the document dropped on stays behind";
    EXPECT_TRUE(WaitUntil([&] { return CountMenusOnTheBar("Graph") == 1; })) << CountMenusOnTheBar("Graph");
    // Undo takes back the graph just placed, not the other document's.
    ASSERT_TRUE(mProgram->Choose(menu_id::kUndo));
    EXPECT_TRUE(WaitUntil([&] { return graphs(first) == 0; }));
    EXPECT_EQ(graphs(second), 1);
}

TEST_F(DropTargets, AnotherCollectionsAttributeDroppedOnTheResidualPlotMovesTheGraphThereInOneUndoStep) {
    // The drop's command took the graph to the other collection, which took away the residual plot, and the
    // drop went on in the residual plot's deleted views: the program died.
    constexpr std::uint32_t kLeastSquaresLine = 41216;
    constexpr std::uint32_t kResidualPlot = 41231;
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CCaseTableView* const carsTable = mTable;
    zo_CGraphFrame* graph = NewGraph();
    ASSERT_NE(graph, nullptr);
    const auto axis = [&](std::int32_t iPlacement) {
        return OnMain(
            [&] { return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(iPlacement)); });
    };
    DragColumnTo("wt", axis(0));
    DragColumnTo("mpg", axis(1));
    ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == "wt mpg -"; }))
        << OnMain([&] { return Placement(*graph); });
    mProgram->Input().Click(OnMain([&] { return Middle(*graph->GetLayoutView()->GetGraphView()); }));
    ASSERT_TRUE(mProgram->Choose(kLeastSquaresLine));
    CProgramUnderTest::Settle(300);
    ASSERT_TRUE(mProgram->Choose(kResidualPlot));
    const auto residual = [&] {
        return OnMain([&] { return graph->GetLayoutView()->GetResidualGraphView(); });
    };
    ASSERT_TRUE(WaitUntil([&] { return residual() != nullptr; }));

    // The towns and a case table of them, which the fixture's table helpers now point into.
    mProgram->Input().Click(OnMain([&] { return mProgram->PagePoint(1200, 750); }));
    ASSERT_TRUE(mProgram->Choose(menu_id::kImportFile));
    ASSERT_TRUE(mProgram->AnswerFileDialog(FixturePath("tendigits.csv")));
    ASSERT_TRUE(WaitUntil([&] { return CountFrames<zo_CCollectionFrame>() == 2; }));
    zo_CCollectionFrame* towns = OnMain([&] { return LastFrame<zo_CCollectionFrame>(); });
    ASSERT_TRUE(WaitUntil([&] { return towns->GetCollection()->GetCaseCount() == 3; }));
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewCaseTable));
    ASSERT_TRUE(WaitUntil([&] { return CountFrames<zo_CTableFrame>() == 2; }));
    mTable =
        OnMain([&] { return dynamic_cast<zo_CCaseTableView*>(LastFrame<zo_CTableFrame>()->GetTableView()); });
    ASSERT_NE(mTable, nullptr);
    ASSERT_NE(mTable, carsTable);
    CProgramUnderTest::Settle(300);

    const QPoint population = OnMain([&] { return HeaderPoint(1); });
    mProgram->Input().Drag(population, OnMain([&] { return Middle(*residual()->GetPlotWrapper()); }));
    const auto source = [&] { return OnMain([&] { return graph->GetContent()->GetSourceNode(); }); };
    EXPECT_TRUE(WaitUntil([&] { return source() == towns->GetFilter(); })) << "the graph shows the towns";
    // The plot area is the legend's; the cars' attributes are not the towns'.
    EXPECT_EQ(OnMain([&] { return Placement(*graph); }), "- - population");
    EXPECT_EQ(residual(), nullptr);

    ASSERT_TRUE(mProgram->Choose(menu_id::kUndo));
    const zo_CCaseDataNode* const cars =
        OnMain([&] { return FindFrame<zo_CCollectionFrame>()->GetFilter(); });
    EXPECT_TRUE(WaitUntil([&] { return source() == cars && Placement(*graph) == "wt mpg -"; }))
        << OnMain([&] { return Placement(*graph); });
    EXPECT_TRUE(WaitUntil([&] { return residual() != nullptr; })) << "the residual plot is back";
}
