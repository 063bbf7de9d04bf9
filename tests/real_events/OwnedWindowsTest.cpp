// Windows the program opens over its main window (a component viewed in a window, the inspector, the
// formula editor, a long task's progress window) stay over it when the user clicks the document behind
// them, as the window manager stacks them: read from the X server's own stacking order.
#include "CLessonFixture.h"

#include "app/collections/inspector/zo_CAttributeTableModel.h"
#include "app/collections/inspector/zo_CInspectorFrame.h"
#include "app/collections/inspector/zo_CInspectorWindow.h"
#include "app/formula_editor/zo_CFormulaBarView.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/model/zo_GraphsCodes.h"
#include "app/graphs/page/zo_CGraphLayoutView.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/zo_CGraphView.h"
#include "app/origins/slider/zo_CSliderFrame.h"
#include "app/origins/tests/LocalHttpServer.h"
#include "app/shell/components/zan_CComponentWindow.h"
#include "app/shell/components/zan_mfc_CComponentWindowWnd.h"
#include "app/shell/windows/zo_CTitleBarPopupView.h"
#include "app/shell/windows/zo_mfc_CAboutBoxWindow.h"
#include "app/shell/zo_ShellCodes.h"
#include "app/summary_tables/zo_CMTDragDropHeaderView.h"
#include "app/summary_tables/zo_CMTView.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "app/summary_tables/zo_SummaryTablesCodes.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "platform/zan_win_UMenus.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

constexpr std::uint32_t kNewSlider = 38956;
constexpr std::uint32_t kViewInWindow = 38944;
constexpr std::uint32_t kInspect = 38983;
constexpr std::uint32_t kEditFormula = 39032;
constexpr std::uint32_t kImportUrl = 38914;

/// The shown top-level window of the kind; null when none is shown.
template <class Window> QWidget* ShownWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (dynamic_cast<Window*>(window) != nullptr && window->isVisible())
            return window;
    return nullptr;
}

/// The shown progress window of a long task; null when none is shown.
QWidget* ShownProgressWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == "Progress")
            return window;
    return nullptr;
}

/// The place of a window among the screen's top-level windows, bottom first, as the X server stacks
/// them: that of the window manager's frame around it, when it has one; -1 when it is not found.
int StackingPlace(Display* iDisplay, unsigned long iWindow) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window top = iWindow;
    while (XQueryTree(iDisplay, top, &root, &parent, &children, &count) != 0) {
        if (children != nullptr)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        top = parent;
    }
    if (XQueryTree(iDisplay, DefaultRootWindow(iDisplay), &root, &parent, &children, &count) == 0)
        return -1;
    int place = -1;
    for (unsigned i = 0; i < count; ++i)
        if (children[i] == top)
            place = static_cast<int>(i);
    if (children != nullptr)
        XFree(children);
    return place;
}

class OwnedWindows : public CLessonFixture {
protected:
    void SetUp() override {
        CLessonFixture::SetUp();
        mDisplay = XOpenDisplay(nullptr);
        ASSERT_NE(mDisplay, nullptr);
    }
    void TearDown() override {
        if (mDisplay != nullptr)
            XCloseDisplay(mDisplay);
        CLessonFixture::TearDown();
    }
    /// With a summary table of the names current, opens and closes a window of the program's own that
    /// disables the main window while it is up, then adds a filter with Ctrl+F, which begins its typing in
    /// the bar at once, and types it: the keys went to the toolbar, the first widget that takes them, once
    /// the main window was enabled again, and the bar showed its caret and took none of the formula.
    void ExpectAFilterTypedAfter(const std::function<void()>& iOpenAndClose) {
        ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
        zo_CMeasuresTableFrame* summary = NewSummaryTableOfTheNames();
        ASSERT_NE(summary, nullptr);
        const auto rows = [&] { return OnMain([&] { return summary->GetModel()->GetRowCount(); }); };
        mProgram->Input().Click(OnMain([&] { return Middle(*summary->GetTableView()); }));
        ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsCurrentFrame(summary); }));
        ASSERT_NO_FATAL_FAILURE(iOpenAndClose());
        CProgramUnderTest::Settle(300);
        ASSERT_TRUE(AddFilterWithCtrlF(*summary));
        mProgram->Input().Type("cyl=4");
        CProgramUnderTest::Settle(300);
        mProgram->Input().Click(OnMain([&] { return mProgram->PagePoint(900, 500); }));
        // The eleven cars with four cylinders.
        EXPECT_TRUE(WaitUntil([&] { return rows() == 11; })) << rows();
    }

    /// Chooses the command, which opens a window of the kind, and closes the window with Escape once it is
    /// the active one.
    template <class Window> void OpenAndEscape(std::uint32_t iCommand) {
        ASSERT_TRUE(mProgram->Choose(iCommand));
        ASSERT_TRUE(WaitUntil([] { return ShownWindow<Window>() != nullptr; }))
            << "no window for " << iCommand;
        QWidget* window = OnMain([] { return ShownWindow<Window>(); });
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == window; }));
        CProgramUnderTest::Settle(200);
        mProgram->Input().Key(XK_Escape);
        ASSERT_TRUE(WaitUntil([] { return ShownWindow<Window>() == nullptr; }));
    }

    /// Whether the X server stacks `iWindow` above the main window.
    bool IsOverMain(QWidget* iWindow) {
        const auto [owned, main] = OnMain([&] {
            return std::pair{iWindow->winId(), mProgram->Main().winId()};
        });
        XSync(mDisplay, False);
        const int ownedPlace = StackingPlace(mDisplay, owned);
        const int mainPlace = StackingPlace(mDisplay, main);
        return ownedPlace >= 0 && mainPlace >= 0 && ownedPlace > mainPlace;
    }

    /// Clicks the page where `iWindow` does not cover it, and checks that the window stays over the main
    /// window; a screenshot is saved under the test's name when it does not.
    void ExpectStaysOverMainAfterClickOnPage(QWidget* iWindow, const std::string& iName) {
        ASSERT_TRUE(WaitUntil([&] { return iWindow->isVisible(); }));
        CProgramUnderTest::Settle(400);
        EXPECT_TRUE(IsOverMain(iWindow)) << "the window did not open over the main window";
        const QPoint click = OnMain([&] { return UncoveredPagePoint(*iWindow); });
        ASSERT_NE(click, QPoint(-1, -1)) << "the window covers the page";
        mProgram->Input().Click(click);
        CProgramUnderTest::Settle(600);
        const bool over = IsOverMain(iWindow);
        EXPECT_TRUE(over) << "a click on the page sent the window behind the main window";
        if (!over)
            OnMain([&] {
                QGuiApplication::primaryScreen()->grabWindow(0).save(
                    QString::fromStdString("real_events_OwnedWindows_" + iName + ".png"));
            });
    }

    /// Makes the frame current by a click at the point, then shows it in a window of its own (View In
    /// Window) and waits for the window.
    void ViewInItsOwnWindow(const zan_CComponentFrame* iFrame, QPoint iClick) {
        mProgram->Input().Click(iClick);
        ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsCurrentFrame(iFrame); }));
        ASSERT_TRUE(mProgram->Choose(kViewInWindow));
        ASSERT_TRUE(WaitUntil([] { return ShownWindow<zan_mfc_CComponentWindowWnd>() != nullptr; }));
        CProgramUnderTest::Settle(400);
    }

    /// The middle of the attribute's header in the case table of the table's own window; (-1, -1) when
    /// the window shows no case table.
    QPoint HeaderPointInOwnWindow(const std::string& iName) {
        const std::int32_t column = ColumnOf(iName);
        zan_CComponentWindow* window = zan_CComponentWindow::Find(mTableFrame->GetContainerEntry());
        auto* frame = window != nullptr ? dynamic_cast<zo_CTableFrame*>(window->GetFrame()) : nullptr;
        auto* table = frame != nullptr ? dynamic_cast<zo_CCaseTableView*>(frame->GetTableView()) : nullptr;
        if (table == nullptr || column < 0)
            return QPoint(-1, -1);
        zo_CCaseTableColHeaderView& view = *table->GetColumnHeaderView();
        const zan_SRect cell = view.GetTable()->GetGeometry()->GetCellRect(zan_CTableCell(column, 0));
        return CProgramUnderTest::Global(view, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    }

    /// A point of the page that the window does not cover, (-1, -1) when there is none.
    QPoint UncoveredPagePoint(const QWidget& iWindow) {
        // No document window is active while a progress window is.
        const QWidget* view =
            mProgram->Child() != nullptr ? mProgram->Child()->GetView() : mProgram->Main().centralWidget();
        const int right = view->width() - 40;
        const int bottom = view->height() - 40;
        for (const QPoint page : {QPoint(right, bottom), QPoint(right, 40), QPoint(40, bottom)}) {
            const QPoint at = view->mapToGlobal(page);
            if (!iWindow.frameGeometry().contains(at))
                return at;
        }
        return QPoint(-1, -1);
    }

    /// A dot plot of mpg viewed in a window of its own, moved off the menu bar; then a click on the page
    /// leaves no frame current there, and a click on the window's title bar makes it the active window.
    void ActivateAGraphsOwnWindowWithNothingCurrentOnThePage(zo_CGraphFrame*& oGraph, QWidget*& oWindow) {
        ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
        oGraph = NewGraph();
        ASSERT_NE(oGraph, nullptr);
        zo_CGraphFrame* graph = oGraph;
        DragColumnTo("mpg", OnMain([&] {
                         return Middle(*graph->GetLayoutView()->GetGraphView()->GetAxisWrapper(0));
                     }));
        ASSERT_TRUE(WaitUntil([&] { return Placement(*graph) == "mpg - -"; }))
            << OnMain([&] { return Placement(*graph); });
        ASSERT_NO_FATAL_FAILURE(
            ViewInItsOwnWindow(graph, OnMain([&] { return Middle(*graph->GetTitleBar()); })));
        oWindow = OnMain([] { return ShownWindow<zan_mfc_CComponentWindowWnd>(); });
        QWidget* window = oWindow;
        const auto title = [&] {
            return OnMain([&] {
                const QRect outer = window->frameGeometry();
                return QPoint(outer.center().x(), outer.top() + (window->geometry().top() - outer.top()) / 2);
            });
        };
        mProgram->Input().Drag(title(),
                               OnMain([] { return QGuiApplication::primaryScreen()->geometry().center(); }));
        CProgramUnderTest::Settle(600);
        const QPoint page = OnMain([&] { return UncoveredPagePoint(*window); });
        ASSERT_NE(page, QPoint(-1, -1)) << "the window covers the page";
        mProgram->Input().Click(page);
        ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().GetCurrentFrame() == nullptr; }))
            << "the page's graph is still current";
        mProgram->Input().Click(title());
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == window; }));
        CProgramUnderTest::Settle(300);
        ASSERT_EQ(CountMenusOnTheBar("Graph"), 1);
    }

    /// The title of the menu open now, without its mnemonic mark; empty when none is.
    static std::string OpenMenuTitle() {
        return OnMain([] {
            const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr ? menu->title().remove('&').toStdString() : std::string();
        });
    }

    /// The menu's enabled item of the command, or null.
    static QAction* EnabledItem(const QMenu& iMenu, std::uint32_t iCommand) {
        for (QAction* action : iMenu.actions())
            if (zan_win_UMenus::GetId(action) == iCommand && action->isEnabled())
                return action;
        return nullptr;
    }

    Display* mDisplay = nullptr;
};

} // namespace

TEST_F(OwnedWindows, ASliderViewedInAWindowStaysOverTheMainWindow) {
    ASSERT_TRUE(mProgram->Choose(kNewSlider));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CSliderFrame>() != nullptr; }));
    zo_CSliderFrame* slider = OnMain([&] { return FindFrame<zo_CSliderFrame>(); });
    CProgramUnderTest::Settle(300);
    ASSERT_NO_FATAL_FAILURE(ViewInItsOwnWindow(slider, OnMain([&] { return Middle(*slider); })));
    ExpectStaysOverMainAfterClickOnPage(OnMain([] { return ShownWindow<zan_mfc_CComponentWindowWnd>(); }),
                                        "slider_window");
}

TEST_F(OwnedWindows, TheProgramsKeysWorkInACaseTablesOwnWindow) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    ASSERT_NO_FATAL_FAILURE(ViewInItsOwnWindow(mTableFrame, OnMain([&] { return CellPoint(0, 0); })));
    const std::vector<std::string> names = OnMain([&] { return AttributeNames(); });
    const QPoint header = OnMain([&] { return HeaderPointInOwnWindow("hp"); });
    ASSERT_NE(header, QPoint(-1, -1)) << "no hp column in the window's case table";
    mProgram->Input().Click(header);
    CProgramUnderTest::Settle(300);
    // Edit > Cut's and Edit > Undo's keys, pressed while the window is the active one.
    mProgram->Input().Key(XK_x, CXTestInjector::kControl);
    EXPECT_TRUE(WaitUntil([&] { return OnMain([&] { return ColumnOf("hp"); }) < 0; }))
        << "Ctrl+X cut nothing";
    mProgram->Input().Key(XK_z, CXTestInjector::kControl);
    EXPECT_TRUE(WaitUntil([&] { return OnMain([&] { return AttributeNames(); }) == names; }))
        << "Ctrl+Z undid nothing";
}

TEST_F(OwnedWindows, TabEditsTheFirstCellOfACaseTablesOwnWindowBeforeAnyClickInIt) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    ASSERT_NO_FATAL_FAILURE(
        ViewInItsOwnWindow(mTableFrame, OnMain([&] { return Middle(*mTableFrame->GetTitleBar()); })));
    QWidget* window = OnMain([] { return ShownWindow<zan_mfc_CComponentWindowWnd>(); });
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == window; }));
    const std::string name = OnMain([&] { return AttributeNames().at(0); });
    mProgram->Input().Key(XK_Tab);
    mProgram->Input().Type("Zed\n");
    EXPECT_TRUE(WaitUntil([&] { return OnMain([&] { return CaseText(0, name); }) == "Zed"; }))
        << "the first case's " << name << " is " << OnMain([&] { return CaseText(0, name); });
}

TEST_F(OwnedWindows, TabMovesBetweenTheInspectorsCellsWithNoCellEdited) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    ASSERT_TRUE(mProgram->Choose(kInspect));
    ASSERT_TRUE(WaitUntil([] { return zo_CInspectorWindow::FindActiveInspector() != nullptr; }));
    CProgramUnderTest::Settle(300);
    const std::int32_t inspected = OnMain([] {
        return zo_CInspectorWindow::FindActiveInspector()
            ->GetInspectorFrame()
            ->GetCasesModel()
            ->GetCaseIndex();
    });
    const auto firstName = [&] { return OnMain([&] { return AttributeNames().at(0); }); };
    // Just opened, the Cases page is the target: Tab edits the first attribute's name, the next Tab its
    // value.
    mProgram->Input().Key(XK_Tab);
    mProgram->Input().Type("car");
    mProgram->Input().Key(XK_Tab);
    mProgram->Input().Type("Zed\n");
    EXPECT_TRUE(WaitUntil([&] { return firstName() == "car"; })) << "the first attribute is " << firstName();
    EXPECT_TRUE(WaitUntil([&] { return OnMain([&] { return CaseText(inspected, "car"); }) == "Zed"; }))
        << OnMain([&] { return CaseText(inspected, "car"); });
    // The edit over, the frame is the target: Tab begins at the first cell again.
    CProgramUnderTest::Settle(200);
    mProgram->Input().Key(XK_Tab);
    mProgram->Input().Type("auto\n");
    EXPECT_TRUE(WaitUntil([&] { return firstName() == "auto"; })) << "the first attribute is " << firstName();
}

TEST_F(OwnedWindows, AGraphViewedInAWindowPutsOneGraphMenuOnTheBarWhenTheWindowIsMoved) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    ASSERT_TRUE(mProgram->Choose(menu_id::kNewGraph));
    ASSERT_TRUE(WaitUntil([&] { return FindFrame<zo_CGraphFrame>() != nullptr; }));
    zo_CGraphFrame* graph = OnMain([&] { return FindFrame<zo_CGraphFrame>(); });
    CProgramUnderTest::Settle(300);
    ASSERT_NO_FATAL_FAILURE(ViewInItsOwnWindow(graph, OnMain([&] { return Middle(*graph); })));
    const auto graphMenus = [&] { return CountMenusOnTheBar("Graph"); };
    EXPECT_EQ(graphMenus(), 1);
    // The window taken by its title bar and moved, as the window manager moves it.
    const QPoint title = OnMain([] {
        const QWidget* window = ShownWindow<zan_mfc_CComponentWindowWnd>();
        const QRect outer = window->frameGeometry();
        return QPoint(outer.center().x(), outer.top() + (window->geometry().top() - outer.top()) / 2);
    });
    mProgram->Input().Drag(title, title + QPoint(400, 300));
    CProgramUnderTest::Settle(600);
    EXPECT_EQ(graphMenus(), 1) << "the page's frame and the window's both put their menu on the bar";
}

TEST_F(OwnedWindows, TheGraphMenuOfAGraphsOwnWindowOpensFromTheMenuBarAndActsOnTheGraph) {
    // With no frame current on the page, the press on the main window's menu bar took the activation from
    // the graph's window, and its frame's Graph menu left the bar as the button went down: every title to
    // its right moved left under the pointer, so the menu beside the one clicked opened.
    zo_CGraphFrame* graph = nullptr;
    QWidget* window = nullptr;
    ASSERT_NO_FATAL_FAILURE(ActivateAGraphsOwnWindowWithNothingCurrentOnThePage(graph, window));
    QMenu* graphMenu = nullptr;
    const QPoint graphTitle = OnMain([&] {
        QMenuBar* bar = mProgram->Main().GetShownMenuBar();
        for (QAction* action : bar->actions())
            if (action->menu() != nullptr && action->text().remove('&') == QStringLiteral("Graph")) {
                graphMenu = action->menu();
                return bar->mapToGlobal(bar->actionGeometry(action).center());
            }
        return QPoint();
    });
    ASSERT_NE(graphMenu, nullptr);
    mProgram->Input().Click(graphTitle);
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activePopupWidget() == graphMenu; }))
        << "the menu opened is " << OpenMenuTitle();
    CProgramUnderTest::Settle(200);
    // Its items are the window's graph's: Remove X Attribute takes mpg off the graph's axis.
    const QPoint remove = OnMain([&] {
        QAction* item = EnabledItem(*graphMenu, zo_kCmdRemoveXAttribute);
        return item != nullptr ? graphMenu->mapToGlobal(graphMenu->actionGeometry(item).center()) : QPoint();
    });
    ASSERT_FALSE(remove.isNull()) << "no enabled Remove X Attribute in the Graph menu";
    mProgram->Input().MoveTo(remove);
    mProgram->Input().Click(remove);
    EXPECT_TRUE(WaitUntil([&] { return Placement(*graph) == "- - -"; }))
        << OnMain([&] { return Placement(*graph); });
    // A click on the page gives the bar back to the page, where nothing is current.
    mProgram->Input().Click(OnMain([&] { return UncoveredPagePoint(*window); }));
    EXPECT_TRUE(WaitUntil([&] { return CountMenusOnTheBar("Graph") == 0; }))
        << "the window's Graph menu stayed on the bar";
}

TEST_F(OwnedWindows, AltAndAMenusLetterOpenThatMenuForAGraphsOwnWindow) {
    // The letters of the menu bar's titles did nothing while the window was the active one.
    zo_CGraphFrame* graph = nullptr;
    QWidget* window = nullptr;
    ASSERT_NO_FATAL_FAILURE(ActivateAGraphsOwnWindowWithNothingCurrentOnThePage(graph, window));
    for (const auto& [letter, title] : {std::pair{XK_e, "Edit"}, std::pair{XK_g, "Graph"}}) {
        mProgram->Input().Key(letter, CXTestInjector::kAlt);
        EXPECT_TRUE(WaitUntil([&] { return OpenMenuTitle() == title; }))
            << "the menu opened is " << OpenMenuTitle();
        CProgramUnderTest::Settle(200);
        if (std::string(title) == "Graph") {
            EXPECT_TRUE(OnMain([] {
                const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu != nullptr && EnabledItem(*menu, zo_kCmdRemoveXAttribute) != nullptr;
            })) << "the Graph menu does not serve the window's graph";
        }
        mProgram->Input().Key(XK_Escape);
        ASSERT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }));
        CProgramUnderTest::Settle(200);
    }
}

TEST_F(OwnedWindows, ClosingTheDocumentClosesASummaryTablesOwnWindowFirst) {
    // The document's collection went first, and the table in its window laid itself out against it: the
    // program ended with "pure virtual method called".
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CMeasuresTableFrame* summary = NewSummaryTableOfTheNames();
    ASSERT_NE(summary, nullptr);
    ASSERT_NO_FATAL_FAILURE(
        ViewInItsOwnWindow(summary, OnMain([&] { return Middle(*summary->GetTableView()); })));
    mProgram->Input().Click(OnMain([&] { return mProgram->PagePoint(900, 500); }));
    CProgramUnderTest::Settle(300);
    mProgram->Input().Key(XK_w, CXTestInjector::kControl);
    std::string question;
    ASSERT_TRUE(CProgramUnderTest::WaitForModal(&question));
    EXPECT_NE(question.find("Save changes"), std::string::npos) << question;
    mProgram->Input().Key(XK_n, CXTestInjector::kAlt);
    EXPECT_TRUE(WaitUntil([&] { return mProgram->Child() == nullptr; })) << "the document stayed open";
    EXPECT_TRUE(WaitUntil([] { return ShownWindow<zan_mfc_CComponentWindowWnd>() == nullptr; }))
        << "the table's window stayed open";
}

TEST_F(OwnedWindows, TheInspectorStaysOverTheMainWindow) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    mProgram->Input().Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
    ASSERT_TRUE(mProgram->Choose(kInspect));
    ASSERT_TRUE(WaitUntil([] { return zo_CInspectorWindow::FindActiveInspector() != nullptr; }));
    ExpectStaysOverMainAfterClickOnPage(OnMain([] { return ShownWindow<zo_CInspectorWindow>(); }),
                                        "inspector");
}

TEST_F(OwnedWindows, AnInspectorOpenedFromACaseTablesOwnWindowStaysOpenWhenTheWindowCloses) {
    // The inspector is the collection's, owned by the document's view: it used to be made a child of the
    // window it was asked from and went away with it, whether the user closed that window or deleted the
    // table from the page.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    CXTestInjector& input = mProgram->Input();
    const auto inspectFromTheTablesWindow = [&] {
        ASSERT_NO_FATAL_FAILURE(ViewInItsOwnWindow(mTableFrame, OnMain([&] { return CellPoint(0, 0); })));
        const QPoint header = OnMain([&] { return HeaderPointInOwnWindow("mpg"); });
        ASSERT_NE(header, QPoint(-1, -1)) << "no mpg column in the window's case table";
        input.Click(header, 3);
        ASSERT_TRUE(mProgram->ChoosePopupItem("Inspect Collection"));
        ASSERT_TRUE(WaitUntil([] { return ShownWindow<zo_CInspectorWindow>() != nullptr; }));
        CProgramUnderTest::Settle(300);
        EXPECT_TRUE(OnMain([&] {
            const auto* inspector = dynamic_cast<zo_CInspectorWindow*>(ShownWindow<zo_CInspectorWindow>());
            return inspector != nullptr &&
                   inspector->GetOwnerWindow() == mProgram->Child()->GetView()->GetHandle();
        })) << "the inspector is not owned by the document's view";
    };
    const auto expectTheInspectorStaysOnceTheWindowHasGone = [&](const char* iWay) {
        ASSERT_TRUE(WaitUntil([] { return ShownWindow<zan_mfc_CComponentWindowWnd>() == nullptr; })) << iWay;
        CProgramUnderTest::Settle(400);
        EXPECT_EQ(OnMain([] { return zo_CInspectorWindow::CountOpen(); }), 1) << iWay;
        ASSERT_NE(OnMain([] { return ShownWindow<zo_CInspectorWindow>(); }), nullptr)
            << iWay << " closed the collection's inspector";
    };

    ASSERT_NO_FATAL_FAILURE(inspectFromTheTablesWindow());
    input.AskToClose(OnMain(
        [] { return static_cast<unsigned long>(ShownWindow<zan_mfc_CComponentWindowWnd>()->winId()); }));
    ASSERT_NO_FATAL_FAILURE(expectTheInspectorStaysOnceTheWindowHasGone("closing the table's window"));
    input.AskToClose(
        OnMain([] { return static_cast<unsigned long>(ShownWindow<zo_CInspectorWindow>()->winId()); }));
    ASSERT_TRUE(WaitUntil([] { return ShownWindow<zo_CInspectorWindow>() == nullptr; }));

    ASSERT_NO_FATAL_FAILURE(inspectFromTheTablesWindow());
    // The table's window taken by its title bar off the page's table, which is then deleted from its
    // context menu where neither window covers it.
    const QPoint title = OnMain([] {
        const QWidget* window = ShownWindow<zan_mfc_CComponentWindowWnd>();
        const QRect outer = window->frameGeometry();
        return QPoint(outer.center().x(), outer.top() + (window->geometry().top() - outer.top()) / 2);
    });
    input.Drag(title, title + QPoint(700, 300));
    CProgramUnderTest::Settle(600);
    const QPoint onPageTable = OnMain([&] {
        zan_SPoint size;
        mTableFrame->GetSize(size);
        const QRect table(CProgramUnderTest::Global(*mTableFrame, 0, 0),
                          CProgramUnderTest::Global(*mTableFrame, size.h, size.v));
        for (int v = table.top() + 30; v < table.bottom() - 10; v += 20)
            for (int h = table.left() + 30; h < table.right() - 10; h += 20) {
                const QPoint at(h, v);
                if (!ShownWindow<zan_mfc_CComponentWindowWnd>()->frameGeometry().contains(at) &&
                    !ShownWindow<zo_CInspectorWindow>()->frameGeometry().contains(at))
                    return at;
            }
        return QPoint(-1, -1);
    });
    ASSERT_NE(onPageTable, QPoint(-1, -1)) << "the windows cover the page's table";
    input.Click(onPageTable, 3);
    ASSERT_TRUE(mProgram->ChoosePopupItem("Delete Case Table"));
    ASSERT_NO_FATAL_FAILURE(expectTheInspectorStaysOnceTheWindowHasGone("deleting the table"));
}

TEST_F(OwnedWindows, TheInspectorOpensAgainAtTheSizeItClosedWith) {
    // The inspector kept its window's outer bounds when it closed, and sized its client area to all of
    // them when it opened again: it grew by its caption and border at each opening.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    CXTestInjector& input = mProgram->Input();
    const auto open = [&] {
        input.Click(OnMain([&] { return Middle(*FindFrame<zo_CCollectionFrame>()); }));
        EXPECT_TRUE(mProgram->Choose(kInspect));
        EXPECT_TRUE(WaitUntil([] { return ShownWindow<zo_CInspectorWindow>() != nullptr; }));
        CProgramUnderTest::Settle(300);
        return OnMain([] { return ShownWindow<zo_CInspectorWindow>()->frameGeometry(); });
    };
    const auto close = [&] {
        input.AskToClose(
            OnMain([] { return static_cast<unsigned long>(ShownWindow<zo_CInspectorWindow>()->winId()); }));
        ASSERT_TRUE(WaitUntil([] { return ShownWindow<zo_CInspectorWindow>() == nullptr; }));
    };
    // A maximized main window has no border of its own: the inspector's frame is not its owner's then.
    for (const bool maximized : {false, true}) {
        SCOPED_TRACE(maximized ? "main window maximized" : "main window normal");
        if (maximized) {
            OnMain([&] { mProgram->Main().showMaximized(); });
            CProgramUnderTest::Settle(500);
        }
        const QRect first = open();
        for (int i = 0; i < 2; ++i) {
            ASSERT_NO_FATAL_FAILURE(close());
            const QRect again = open();
            EXPECT_EQ(again.size(), first.size()) << "opening " << i + 2;
            EXPECT_EQ(again.topLeft(), first.topLeft()) << "opening " << i + 2;
        }
        ASSERT_NO_FATAL_FAILURE(close());
    }
}

TEST_F(OwnedWindows, TheFormulaEditorStaysOverTheMainWindow) {
    zo_CGraphFrame* graph = nullptr;
    ASSERT_NO_FATAL_FAILURE(EditTheFunctionOfANewFunctionPlot(graph));
    QWidget* editor = OnMain([] { return ShownWindow<zo_CFormulaEditWindow>(); });
    ExpectStaysOverMainAfterClickOnPage(editor, "formula_editor");
    OnMain([&] { editor->activateWindow(); });
    CProgramUnderTest::Settle(200);
    mProgram->Input().Key(XK_Escape);
    EXPECT_TRUE(WaitUntil([] { return ShownWindow<zo_CFormulaEditWindow>() == nullptr; }));
}

TEST_F(OwnedWindows, ThePageUnderTheFormulaEditorTakesNoClicks) {
    // The main window is disabled while the editor's loop runs, but the page's windows took the pointer
    // all the same: a frame's pop-up opened, and the kind chosen there went to another frame when the
    // editor closed.
    zo_CGraphFrame* graph = nullptr;
    ASSERT_NO_FATAL_FAILURE(EditTheFunctionOfANewFunctionPlot(graph));
    const QPoint popup = OnMain([&] { return Middle(*graph->GetTitleBar()->GetPopupView()); });
    CProgramUnderTest::Settle(300);
    mProgram->Input().Click(popup);
    CProgramUnderTest::Settle(800);
    EXPECT_EQ(OnMain([] { return QApplication::activePopupWidget(); }), nullptr) << "the pop-up opened";
    OnMain([] {
        if (QWidget* open = QApplication::activePopupWidget())
            open->close();
    });
    OnMain([] { ShownWindow<zo_CFormulaEditWindow>()->activateWindow(); });
    CProgramUnderTest::Settle(200);
    mProgram->Input().Key(XK_Escape);
    EXPECT_TRUE(WaitUntil([] { return ShownWindow<zo_CFormulaEditWindow>() == nullptr; }));
    // Enabled again, the page takes the click.
    CProgramUnderTest::Settle(300);
    mProgram->Input().Click(popup);
    EXPECT_TRUE(WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    mProgram->Input().Key(XK_Escape);
}

TEST_F(OwnedWindows, TheFormulaEditorOpensAgainWhereItClosed) {
    // The editor kept its frame's corner when it closed and put its client area there when it opened
    // again: each opening stood a caption higher than the last.
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    CXTestInjector& input = mProgram->Input();
    const QPoint header = HeaderPoint(ColumnOf("mpg"));
    input.Click(header);
    CProgramUnderTest::Settle(500);
    const auto open = [&] {
        EXPECT_TRUE(mProgram->Choose(kEditFormula));
        EXPECT_TRUE(WaitUntil([] { return ShownWindow<zo_CFormulaEditWindow>() != nullptr; }))
            << "no formula editor";
        CProgramUnderTest::Settle(300);
        return OnMain([] {
            QWidget* editor = ShownWindow<zo_CFormulaEditWindow>();
            return editor != nullptr ? editor->frameGeometry() : QRect();
        });
    };
    const QRect first = open();
    ASSERT_FALSE(first.isNull());
    for (int i = 0; i < 2; ++i) {
        input.Key(XK_Escape);
        ASSERT_TRUE(WaitUntil([] { return ShownWindow<zo_CFormulaEditWindow>() == nullptr; }));
        CProgramUnderTest::Settle(300);
        const QRect again = open();
        EXPECT_EQ(again.topLeft(), first.topLeft()) << "opening " << i + 2;
        EXPECT_EQ(again.size(), first.size()) << "opening " << i + 2;
    }
    input.Key(XK_Escape);
    EXPECT_TRUE(WaitUntil([] { return ShownWindow<zo_CFormulaEditWindow>() == nullptr; }));
}

TEST_F(OwnedWindows, AFormulaEditorsRefusalBoxGivesTheKeysBackToTheEditor) {
    ASSERT_NO_FATAL_FAILURE(ImportCarsWithTable());
    zo_CMeasuresTableFrame* summary = NewSummaryTable();
    ASSERT_NE(summary, nullptr);
    const std::string names = OnMain([&] { return AttributeNames().at(0); });
    DragColumnTo(names, OnMain([&] { return Middle(*summary->GetTableView()->GetRowHeaderView()); }));
    ASSERT_TRUE(WaitUntil([&] { return summary->GetModel()->HasAttributes(1); }));
    mProgram->Input().Click(OnMain([&] { return Middle(*summary->GetTableView()); }));
    ASSERT_TRUE(WaitUntil([&] { return mProgram->Frames().IsCurrentFrame(summary); }));

    // Add Formula, a case attribute outside any aggregate, then Return: the table refuses it in a box.
    ASSERT_TRUE(mProgram->Choose(zo_kCmdAddFormula));
    ASSERT_TRUE(WaitUntil([] { return ShownWindow<zo_CFormulaEditWindow>() != nullptr; }))
        << "no formula editor";
    QWidget* editor = OnMain([] { return ShownWindow<zo_CFormulaEditWindow>(); });
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == editor; }));
    CProgramUnderTest::Settle(200);
    mProgram->Input().Type("mpg");
    CProgramUnderTest::Settle(200);
    mProgram->Input().Key(XK_Return);
    ASSERT_TRUE(WaitUntil([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }))
        << "no refusal box";
    CProgramUnderTest::Settle(300);
    mProgram->Input().Key(XK_Return);
    ASSERT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }))
        << "Return did not close the box";
    EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == editor; }))
        << "the editor is not the active window after its refusal box";
    CProgramUnderTest::Settle(300);

    // Escape now reaches the editor and cancels the edit, which leaves no formula behind.
    mProgram->Input().Key(XK_Escape);
    EXPECT_TRUE(WaitUntil([] { return ShownWindow<zo_CFormulaEditWindow>() == nullptr; }))
        << "Escape after the refusal box did not reach the formula editor";
}

TEST_F(OwnedWindows, TheKeysGoToThePageAgainOnceTheFormulaEditorHasClosed) {
    ExpectAFilterTypedAfter([&] { OpenAndEscape<zo_CFormulaEditWindow>(zo_kCmdAddFormula); });
}

TEST_F(OwnedWindows, TheKeysGoToThePageAgainOnceTheAboutBoxHasClosed) {
    ExpectAFilterTypedAfter([&] { OpenAndEscape<zo_mfc_CAboutBoxWindow>(zo_kCmdAbout); });
}

TEST_F(OwnedWindows, ADownloadsProgressWindowStaysOverTheMainWindowAndItsCancelStillWorks) {
    // Owned by no window, the progress window went behind the main window at a click on the page: the
    // program looked frozen, with no Cancel to be seen.
    origintest::CLocalHttpServer server;
    server.Stream("/slow", [](const std::function<bool(const std::string&)>& iSend) {
        if (!iSend("x\r\n"))
            return false;
        while (iSend("1\r\n"))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return false;
    });
    server.Start();
    ASSERT_TRUE(mProgram->Choose(kImportUrl));
    ASSERT_TRUE(CProgramUnderTest::WaitForModal()) << "no prompt for the address";
    mProgram->Input().Key(XK_a, CXTestInjector::kControl);
    mProgram->Input().Type(server.Url("/slow") + "\n");
    ASSERT_TRUE(WaitUntil([] { return ShownProgressWindow() != nullptr; })) << "no progress window";
    QWidget* progress = OnMain([] { return ShownProgressWindow(); });
    ExpectStaysOverMainAfterClickOnPage(progress, "download_progress");
    const QPoint cancel = OnMain([&] {
        const auto* button = progress->findChild<QPushButton*>(QStringLiteral("2"));
        return button != nullptr ? button->mapToGlobal(button->rect().center()) : QPoint(-1, -1);
    });
    ASSERT_NE(cancel, QPoint(-1, -1)) << "the progress window has no Cancel";
    mProgram->Input().Click(cancel);
    EXPECT_TRUE(WaitUntil([] { return ShownProgressWindow() == nullptr; }))
        << "Cancel did not end the download";
    server.Stop();
}

TEST_F(OwnedWindows, TheAboutBoxStaysOverTheMainWindowAndAKeyStillClosesIt) {
    // Owned by no window, the about box went behind the disabled main window at a click on the page, which
    // took the keys with it: nothing could close the box, and the program looked stuck.
    ASSERT_TRUE(mProgram->Choose(zo_kCmdAbout));
    ASSERT_TRUE(WaitUntil([] { return ShownWindow<zo_mfc_CAboutBoxWindow>() != nullptr; })) << "no about box";
    QWidget* box = OnMain([] { return ShownWindow<zo_mfc_CAboutBoxWindow>(); });
    ExpectStaysOverMainAfterClickOnPage(box, "about_box");
    EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == box; }))
        << "the about box is not the active window after the click";
    mProgram->Input().Key(XK_space);
    const bool closed = WaitUntil([] { return ShownWindow<zo_mfc_CAboutBoxWindow>() == nullptr; });
    EXPECT_TRUE(closed) << "a key did not close the about box";
    if (!closed)
        OnMain([&] { box->close(); });
    EXPECT_TRUE(WaitUntil([&] {
        return mProgram->Main().isEnabled() && QApplication::activeWindow() == &mProgram->Main();
    })) << "the main window is not enabled and active again";
}
