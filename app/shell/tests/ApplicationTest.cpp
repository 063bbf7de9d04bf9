// Tests of the application object, the main window, the document template and the file dialogs' names.
#include "ShellTestSupport.h"

#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CMyDocManager.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/documents/CMyMultiDocTemplate.h"
#include "app/shell/components/zan_CComponentWindow.h"
#include "app/shell/components/zan_mfc_CComponentWindowWnd.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CIdleDriver.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CAboutBoxWindow.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "app/shell/components/zo_CComponentMaker.h"
#include "app/shell/windows/zo_CToolbarFrame.h"
#include "app/shell/container/zan_CMoveFrameCommand.h"
#include "framework/core/zan_CIdleTaskList.h"
#include "framework/core/zan_CTask.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/ui/zan_CMenuItemHandler.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"
#include "platform/zan_CMenu.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QEventLoop>
#include <QTimer>
#include <QToolBar>

#include "platform/zan_win_UMenus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <unistd.h>

namespace {

/// A test component with a frame at the rectangle in the document window; answers the frame.
zan_CComponentFrame& AddFramedComponent(zo_mfc_CChildFrame& ioChild, const zan_SRect& iRect) {
    CLoomfieldDoc& document = ioChild.GetDocument();
    // The reference is taken before the move because the unique_ptr is empty afterwards. The
    // component goes into the document first and the frame is made from it second, so the frame
    // shows a component that the document already holds.
    auto component = std::make_unique<shelltest::CTestComponent>(&document);
    shelltest::CTestComponent& ref = *component;
    document.AddComponent(std::move(component));
    // The raw pointer that CreateFrame returns goes straight into a unique_ptr, which is then
    // moved into the view's container. The returned reference is therefore good only as long as
    // the container keeps the frame: a test that deletes the component must fetch the frame again
    // from GetFrames().
    std::unique_ptr<zan_CComponentFrame> frame(ref.CreateFrame(ioChild.GetView()->GetHandle(), iRect));
    zan_CComponentFrame& added = *frame;
    ioChild.GetView()->GetFrames().AddFrame(std::move(frame));
    return added;
}

// Gives the titles in bar order with their "&" mnemonics left in, so a comparison with the result
// checks the order of the menus and their access keys as well as their words.
std::vector<std::string> Titles(const QMenuBar* iBar) {
    std::vector<std::string> titles;
    for (const QAction* action : iBar->actions()) {
        titles.push_back(action->text().toStdString());
    }
    return titles;
}

TEST(ApplicationTest, StartShowsTheMenusTheStatusTextAndDocument1) {
    zo_mfc_CLoomfieldApp app;
    // With no file named, the start makes an untitled document. That is why the bar with eight
    // menus shows below, while the main frame's own bar, which has just File and Help, exists
    // beside it without being shown.
    ASSERT_TRUE(app.InitInstance({}, false));
    zo_mfc_CMainFrame* frame = app.GetMainFrame();
    const std::vector<std::string> expected = {"&File", "&Edit",    "Displa&y", "&Insert",
                                               "&Data", "&Analyze", "&Window",  "&Help"};
    EXPECT_EQ(Titles(frame->GetShownMenuBar()), expected);
    EXPECT_EQ(Titles(frame->GetMainMenuBar()), (std::vector<std::string>{"&File", "&Help"}));
    EXPECT_EQ(app.GetMenuBar(), zan_CStdMenuBar::Get());
    EXPECT_EQ(frame->statusBar()->currentMessage().toStdString(), "Ready");
    EXPECT_EQ(frame->GetToolbarBand()->height(), zo_mfc_CMainFrame::kToolbarHeight);

    // The File menu's items carry their ids and their shortcuts.
    QMenu* file = frame->GetDocumentMenuBar()->actions().at(0)->menu();
    ASSERT_NE(file, nullptr);
    // The shortcut is part of the item's text, after a tab. The accelerator list checked next is a
    // separate table of key and command id, so the two must agree on Ctrl+N for the key to do what
    // the menu promises.
    EXPECT_EQ(file->actions().at(0)->text().toStdString(), "&New\tCtrl+N");
    const auto& accelerators = frame->GetAccelerators();
    ASSERT_FALSE(accelerators.empty());
    EXPECT_EQ(accelerators.front().first.toString().toStdString(), "Ctrl+N");
    EXPECT_EQ(accelerators.front().second, 57600u);

    QMdiArea* area = frame->GetMdiArea();
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->subWindowList().at(0)->windowTitle().toStdString(), "Document1");
    // New from the menu: the next untitled document, above the others.
    file->actions().at(0)->trigger();
    ASSERT_EQ(area->subWindowList().size(), 2);
    EXPECT_EQ(area->activeSubWindow()->windowTitle().toStdString(), "Document2");

    // With every document window closed, the main frame's own menu shows.
    for (QMdiSubWindow* window : area->subWindowList()) {
        // subWindowList() returns its list by value, so the loop keeps running over the same
        // windows while they close.
        window->close();
    }
    // Closed windows are deleted through posted DeferredDelete events, which processEvents() alone
    // does not deliver outside a running event loop. They are sent explicitly here; otherwise the
    // windows could still be in the area's list when it is checked for being empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    EXPECT_EQ(frame->GetShownMenuBar(), frame->GetMainMenuBar());
}

TEST(ApplicationTest, TheMainFrameStaysWhileTheAboutBoxDisablesIt) {
    zo_mfc_CLoomfieldApp app;
    ASSERT_TRUE(app.InitInstance({}, false));
    zo_mfc_CMainFrame* frame = app.GetMainFrame();
    frame->show();
    {
        // The box lives for just this block. Open() disables the main frame, and the destructor at
        // the closing brace must enable it again, which the two checks after the block confirm.
        zo_mfc_CAboutBoxWindow about(frame);
        ASSERT_TRUE(about.Open());
        ASSERT_FALSE(frame->isEnabled());
        // close() answers false when the window's close event is refused. The frame has to stay
        // both open and visible, since the box on top of it was given the frame as its parent.
        EXPECT_FALSE(frame->close()) << "closed under the about box";
        EXPECT_TRUE(frame->isVisible());
    }
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_TRUE(frame->isVisible());
}

TEST(ApplicationTest, OpenMoveSaveReopen) {
    shelltest::RegisterTestKinds();
    // The process id in the folder name keeps test runs that happen at the same time from writing
    // over each other's files.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("veltra_app_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "start.vlt").string();
    {
        // Each block below has an application of its own that is gone before the next one starts.
        // The file is thus the sole link between them, and whatever a later block finds in a
        // window must have been written and read back.
        zo_mfc_CLoomfieldApp app;
        // Stands in for the file dialog: iOpen tells Open from Save, and the returned path is
        // taken as the user's choice. The proposed name is the plain "Document1", although the
        // window's title reads "Document1*" by the time Save asks.
        app.mPromptFileName = [&](bool iOpen, const std::string& iProposed) {
            EXPECT_FALSE(iOpen);
            EXPECT_EQ(iProposed, "Document1");
            return path;
        };
        ASSERT_TRUE(app.InitInstance({}, false));
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        CLoomfieldDoc& document = child->GetDocument();
        EXPECT_EQ(child->windowTitle().toStdString(), "Document1");
        AddFramedComponent(*child, zan_SRect(10, 20, 210, 120));
        EXPECT_TRUE(document.IsModified());
        // The title marks the change at once, not at the next save.
        EXPECT_EQ(child->windowTitle().toStdString(), "Document1*");
        // Save on a new document asks for a name.
        EXPECT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
        EXPECT_FALSE(document.IsModified());
        // Once saved, the title is the file's name without its folder, and the star is gone
        // together with the modified state.
        EXPECT_EQ(child->windowTitle().toStdString(), "start.vlt");
    }
    {
        // The document named on the command line opens; a frame is dragged by its grip strip through the
        // view; the move is undone and redone through the view's commands; Save writes it back.
        zo_mfc_CLoomfieldApp app;
        ASSERT_TRUE(app.InitInstance({path}, false));
        app.GetMainFrame()->show();
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->windowTitle().toStdString(), "start.vlt");
        // One window, not two: a document named at the start takes the place of the untitled one
        // that an empty list would have given.
        EXPECT_EQ(app.GetMainFrame()->GetMdiArea()->subWindowList().size(), 1);
        CLoomfieldView* view = child->GetView();
        cdc_COverlapFrameContainer& frames = view->GetFrames();
        ASSERT_EQ(frames.GetFrameCount(), 1);
        zan_CComponentFrame& frame = *frames.GetFrames()[0];
        EXPECT_EQ(frame.GetFrameRect(), zan_SRect(10, 20, 210, 120));
        QCoreApplication::processEvents();
        // Sends the event straight to the view and returns when it has been handled. iButton is
        // the button that caused the event and iHeld the buttons down after it, so a move has
        // NoButton with the left one held, and a release has the left button with nothing held.
        const auto mouse = [view](QEvent::Type iType, QPoint iAt, Qt::MouseButton iButton,
                                  Qt::MouseButtons iHeld) {
            QMouseEvent event(iType, QPointF(iAt), QPointF(view->mapToGlobal(iAt)), iButton, iHeld,
                              Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        };
        // The moves and the release arrive while the drag runs its own loop.
        for (const QPoint at : {QPoint(130, 35), QPoint(130, 35), QPoint(140, 45)})
            QTimer::singleShot(0, view, [=] { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); });
        QTimer::singleShot(0, view,
                           [=] { mouse(QEvent::MouseButtonRelease, QPoint(140, 45), Qt::LeftButton, {}); });
        // The frame's top is at 20, so a press at y 15 lies above its rectangle, on the grip
        // strip, and x 110 is between its sides at 10 and 210. A press inside the rectangle would
        // not test the grip.
        mouse(QEvent::MouseButtonPress, QPoint(110, 15), Qt::LeftButton, Qt::LeftButton);
        // The pointer went from (110, 15) to (140, 45), which is 30 across and 30 down. Adding
        // that to (10, 20, 210, 120) gives (40, 50, 240, 150); the size is unchanged.
        EXPECT_EQ(frame.GetFrameRect(), zan_SRect(40, 50, 240, 150));
        EXPECT_TRUE(child->GetDocument().IsModified());
        zan_CUndoHistory& history = *child->GetDocument().GetUndoHistory();
        ASSERT_TRUE(history.CanUndo());
        // The commands go through the view's message path, as a menu or key would send them, and
        // not directly to the history. By their effect here, 57643 undoes and 57644 redoes.
        view->SendMessage(zan_win_UMessages::kCommand, 57643, 0);
        EXPECT_EQ(frame.GetFrameRect(), zan_SRect(10, 20, 210, 120));
        EXPECT_FALSE(history.CanUndo()); // the drag made exactly one command
        view->SendMessage(zan_win_UMessages::kCommand, 57644, 0);
        EXPECT_EQ(frame.GetFrameRect(), zan_SRect(40, 50, 240, 150));
        // Scrolled down by 30, undo puts the frame back at its old place on the page, 30 higher in the
        // window; redo and scrolling back bring it where the drag left it.
        ASSERT_TRUE(view->ScrollByAmount(0, 30));
        // Frame rectangles are in window coordinates, so scrolling down by 30 takes 30 off the top
        // and the bottom: 50 becomes 20 and 150 becomes 120, while left and right stay.
        EXPECT_EQ(frame.GetFrameRect(), zan_SRect(40, 20, 240, 120));
        view->SendMessage(zan_win_UMessages::kCommand, 57643, 0);
        // The old top on the page was 20, and with the page scrolled by 30 it shows at 20 - 30 =
        // -10; the bottom goes from 120 to 90. An undo that put back the old window coordinates
        // would leave the top at 20, which is the wrong place on the page.
        EXPECT_EQ(frame.GetFrameRect(), zan_SRect(10, -10, 210, 90));
        view->SendMessage(zan_win_UMessages::kCommand, 57644, 0);
        ASSERT_TRUE(view->ScrollByAmount(0, -30));
        EXPECT_EQ(frame.GetFrameRect(), zan_SRect(40, 50, 240, 150));
        // No file name callback is set on this application: the document was opened from path, so
        // Save has its target already.
        EXPECT_TRUE(app.OnFileSave());
    }
    {
        zo_mfc_CLoomfieldApp app;
        ASSERT_TRUE(app.InitInstance({path}, false));
        zo_mfc_CChildFrame* child = app.GetMainFrame()->GetActiveChildFrame();
        cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
        ASSERT_EQ(frames.GetFrameCount(), 1);
        EXPECT_EQ(frames.GetFrames()[0]->GetFrameRect(), zan_SRect(40, 50, 240, 150));
        // File > Open of the same file, named another way, while another window is active and this one
        // holds a change: its window becomes the active one again, with the change, and no second copy
        // of the file opens beside it.
        AddFramedComponent(*child, zan_SRect(300, 20, 500, 120));
        zo_mfc_CChildFrame* other = app.OnFileNew();
        ASSERT_NE(other, nullptr);
        app.GetMainFrame()->GetMdiArea()->setActiveSubWindow(other);
        app.mPromptFileName = [&](bool iOpen, const std::string&) {
            EXPECT_TRUE(iOpen);
            // The "." in the middle makes a different string for the same file. An application
            // that compared path strings would miss the match and open a second window.
            return (folder / "." / "start.vlt").string();
        };
        EXPECT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileOpen));
        EXPECT_EQ(app.GetMainFrame()->GetMdiArea()->subWindowList().size(), 2);
        EXPECT_EQ(app.GetMainFrame()->GetActiveChildFrame(), child);
        // Two frames show that the unsaved one survived; reading the file again would have left
        // one. The reference frames, taken before Open, is still good because the window was
        // activated and not replaced.
        EXPECT_EQ(frames.GetFrameCount(), 2);
        EXPECT_TRUE(child->GetDocument().IsModified());
    }
    {
        // A named file that is no document ends the start-up.
        const std::string bad = (folder / "bad.vlt").string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the application reads the file.
        std::ofstream(bad) << "no document";
        zo_mfc_CLoomfieldApp app;
        std::vector<std::string> reports;
        // The callback has to be set before InitInstance, since the failure it catches is reported
        // from inside that call.
        app.mReportError = [&](const std::string& iText) { reports.push_back(iText); };
        EXPECT_FALSE(app.InitInstance({bad}, false));
        ASSERT_EQ(reports.size(), 1u);
        // rfind with position 0 matches at the start alone, so this is a "starts with" test. The
        // alert goes on with a second line, which is not compared here.
        EXPECT_EQ(reports[0].rfind("This file is not a valid or recent Veltra document.", 0), 0u);
    }
    std::filesystem::remove_all(folder);
}

TEST(ApplicationTest, CraftedFilesOpenedByFileOpenOrNamedAtStartAreRefusedAndOtherDocumentsStay) {
    shelltest::RegisterTestKinds();
    const std::filesystem::path crafted =
        std::filesystem::path(VELTRA_FUZZ_FOLDER) / "crashes/DocumentFileFuzz";
    const std::string damagedText =
        "This file is not a valid or recent Veltra document.\nTry opening a different file.";
    const char* const damaged[] = {"picture-beyond-any-page.vlt", "metafile-least-corner.vlt",
                                   "frame-huge-rectangle.vlt", "frame-naming-no-component.vlt"};
    std::vector<std::string> reports;
    // Shared with the prompt callback by reference: each round sets chosen first and then triggers
    // Open, which reads it at that moment.
    std::string chosen;
    {
        zo_mfc_CLoomfieldApp app;
        app.mReportError = [&](const std::string& iText) { reports.push_back(iText); };
        app.mPromptFileName = [&](bool iOpen, const std::string&) {
            EXPECT_TRUE(iOpen);
            return chosen;
        };
        ASSERT_TRUE(app.InitInstance({}, false));
        // The main window must be visible for the repaint near the end of this block, because
        // repaint() does nothing on a hidden widget.
        app.GetMainFrame()->show();
        zo_mfc_CChildFrame* first = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(first, nullptr);
        AddFramedComponent(*first, zan_SRect(10, 20, 210, 120));
        QMdiArea* area = app.GetMainFrame()->GetMdiArea();
        QAction* open = nullptr;
        for (QAction* action : app.GetMainFrame()->GetDocumentMenuBar()->actions().at(0)->menu()->actions()) {
            // The item is found by the start of its text, since a shortcut may follow the words
            // after a tab, as in "&New\tCtrl+N". If no item matched, open would stay null and the
            // assertion below would end the test.
            if (action->text().startsWith("&Open"))
                open = action;
        }
        ASSERT_NE(open, nullptr);
        for (const char* name : damaged) {
            SCOPED_TRACE(name);
            reports.clear();
            chosen = (crafted / name).string();
            open->trigger();
            // Delivers pending deletions before the windows are counted, so that a window made and
            // closed again during the refused opening does not count as one left behind.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            // Comparing the whole list checks two things at once: that the text is exact,
            // including its second line, and that one alert was shown for the file, not several.
            EXPECT_EQ(reports, std::vector<std::string>{damagedText});
            // No window for the damaged file; the open document is as it was.
            ASSERT_EQ(area->subWindowList().size(), 1);
            EXPECT_EQ(app.GetMainFrame()->GetActiveChildFrame(), first);
            EXPECT_EQ(first->GetDocument().GetComponentCount(), 1);
            // The first document carries an unsaved component on purpose. If a refused file
            // replaced, reloaded or reset it, the component count, the modified state or the
            // frame's rectangle would give that away.
            EXPECT_TRUE(first->GetDocument().IsModified());
            ASSERT_EQ(first->GetView()->GetFrames().GetFrameCount(), 1);
            EXPECT_EQ(first->GetView()->GetFrames().GetFrames()[0]->GetFrameRect(),
                      zan_SRect(10, 20, 210, 120));
        }
        // A picture of 32,767 a side opens beside it and is drawn.
        reports.clear();
        chosen = (crafted / "picture-huge-bounds.vlt").string();
        open->trigger();
        EXPECT_TRUE(reports.empty());
        ASSERT_EQ(area->subWindowList().size(), 2);
        // repaint() paints before it returns, while update() would merely post a request. The
        // drawing of the huge picture therefore takes place inside this test, and a crash in it
        // would show here.
        app.GetMainFrame()->GetActiveChildFrame()->GetView()->repaint();
        EXPECT_EQ(first->GetDocument().GetComponentCount(), 1);
    }
    // Named at start-up, a damaged file ends the start with the same alert.
    for (const char* name : damaged) {
        SCOPED_TRACE(name);
        reports.clear();
        zo_mfc_CLoomfieldApp app;
        app.mReportError = [&](const std::string& iText) { reports.push_back(iText); };
        EXPECT_FALSE(app.InitInstance({(crafted / name).string()}, false));
        EXPECT_EQ(reports, std::vector<std::string>{damagedText});
    }
}

TEST(ApplicationTest, SaveAsOntoTheFileOfAnotherWindowIsRefusedAndTheFileStays) {
    // Two windows on one file would each save over the other's changes, a hard link to it as well.
    shelltest::RegisterTestKinds();
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("veltra_app_twice_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string first = (folder / "first.vlt").string();
    const std::string linked = (folder / "linked.vlt").string();
    std::vector<std::string> reports;
    std::string chosen;
    // Declared after reports and chosen, so it is destroyed before them. Its callbacks refer to
    // both, and they stay usable even if something is asked or reported while the application
    // shuts down.
    zo_mfc_CLoomfieldApp app;
    app.mReportError = [&](const std::string& iText) { reports.push_back(iText); };
    app.mPromptFileName = [&](bool, const std::string&) { return chosen; };
    ASSERT_TRUE(app.InitInstance({}, false));
    zo_mfc_CChildFrame* one = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(one, nullptr);
    AddFramedComponent(*one, zan_SRect(10, 20, 210, 120));
    chosen = first;
    ASSERT_TRUE(app.OnFileSaveAs());
    // A hard link is a second name in the file system for the same file. Neither the string nor
    // the normalized path of linked equals that of first, so the check against open windows has to
    // compare the files themselves.
    std::filesystem::create_hard_link(first, linked);
    // Reads the file anew at each call, in binary mode so that nothing is translated, for an exact
    // comparison with the contents after the first save.
    const auto bytes = [&] {
        std::ifstream file(first, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string saved = bytes();

    ASSERT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileNew));
    zo_mfc_CChildFrame* two = app.GetMainFrame()->GetActiveChildFrame();
    ASSERT_NE(two, one);
    AddFramedComponent(*two, zan_SRect(30, 40, 330, 240));
    // The second document gets two frames where the first has one, with other rectangles. If its
    // save went through after all, the bytes in the file would differ from the ones kept above.
    AddFramedComponent(*two, zan_SRect(300, 40, 600, 240));
    for (const std::string& path : {first, linked}) {
        SCOPED_TRACE(path);
        reports.clear();
        chosen = path;
        EXPECT_FALSE(app.OnFileSaveAs());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("is open in another window"), std::string::npos) << reports[0];
        EXPECT_EQ(bytes(), saved);
        // A refused Save As must not half succeed: the document gets no path, so a later Save
        // would still ask for one, and it stays modified, so its changes still count as unsaved.
        EXPECT_FALSE(two->GetDocument().HasPathName());
        EXPECT_TRUE(two->GetDocument().IsModified());
    }
    // Its own file the window saves as before.
    chosen = first;
    // Save As works on the active document window, and the second one is active until now. Without
    // this line the call would ask to save the second document over the first one's file and be
    // refused again.
    app.GetMainFrame()->GetMdiArea()->setActiveSubWindow(one);
    reports.clear();
    EXPECT_TRUE(app.OnFileSaveAs());
    EXPECT_TRUE(reports.empty());
    std::filesystem::remove_all(folder);
}

class CCountingTask : public zan_CTask {
public:
    // iSteps must be at least 1. Step() counts down before it compares with 0, so a task made with
    // 0 would go to -1 and not finish. With 3, the third call to Step() finishes it.
    explicit CCountingTask(int iSteps) : mLeft(iSteps) {}
    int mSteps = 0;

    void Step() override {
        // mSteps goes up with each call and is what the test reads, while mLeft decides when the
        // task reports its end through Finish().
        ++mSteps;
        if (--mLeft == 0) {
            Finish(0);
        }
    }

private:
    int mLeft;
};

TEST(ApplicationTest, IdleTimeRunsTasksAndArmsNoTimerWhenTheListIsEmpty) {
    zan_CIdleTaskList tasks;
    zo_mfc_CIdleDriver driver(tasks);
    driver.OnIdle();
    EXPECT_FALSE(driver.IsTimerArmed());

    CCountingTask task(3);
    // The list is given the address of a local object, so the task has to be finished and out of
    // the list before this test returns; the check that the list is empty confirms it.
    tasks.AddTask(&task);
    driver.OnIdle(); // a new burst: two calls for the platform, then one pass
    EXPECT_EQ(task.mSteps, 1);
    EXPECT_TRUE(driver.IsTimerArmed());
    // The event loop runs the rest whenever it would wait.
    QEventLoop loop;
    QTimer poll;
    // The loop has no natural end, so a timer looks every 5 milliseconds whether the list has run
    // empty and then quits it.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (tasks.IsEmpty()) {
            loop.quit();
        }
    });
    poll.start(5);
    // A limit for the failing case: if the task never finished, the loop would end after two
    // seconds and the checks below would fail, where otherwise the test would hang. The loop is
    // the timer's context, so a late shot after its destruction is dropped.
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    // One step came from the direct OnIdle() call and the other two from the driver's timer while
    // the event loop ran, which makes 3.
    EXPECT_EQ(task.mSteps, 3);
    EXPECT_TRUE(tasks.IsEmpty());
    driver.OnIdle();
    // With the list empty again the driver must let its timer go; an armed one would keep waking
    // the event loop with nothing to do.
    EXPECT_FALSE(driver.IsTimerArmed());
}

TEST(ApplicationTest, UntitledNamesAndTheDocumentString) {
    CMyMultiDocTemplate docTemplate(129);
    std::string text;
    ASSERT_TRUE(docTemplate.GetDocString(text, CMyMultiDocTemplate::kFilterName));
    EXPECT_EQ(text, "Veltra Files (*.vlt)");
    ASSERT_TRUE(docTemplate.GetDocString(text, CMyMultiDocTemplate::kFilterExt));
    EXPECT_EQ(text, ".vlt");
    // GetDocString answers false for a part the template does not have, so callers must look at
    // the result before they use the text.
    EXPECT_FALSE(docTemplate.GetDocString(text, CMyMultiDocTemplate::kWindowTitle));
    EXPECT_EQ(docTemplate.MakeUntitledTitle(), "Document1");
    // The number belongs to the template and goes up with each call, whether or not a document is
    // made from the title.
    EXPECT_EQ(docTemplate.MakeUntitledTitle(), "Document2");
}

TEST(ApplicationTest, SaveNameAndFilters) {
    struct SCase {
        const char* mName;
        const char* mProposed;
    };
    // A final ".zo" is dropped from the proposed name, in lower case only: "/d/sample.ZO" stays
    // whole. It must be the last extension, so ".zo.bak" stays, and there must be a name before
    // it, so a file called just ".zo" is not reduced to nothing.
    const SCase cases[] = {
        {"/d/sample.zo", "/d/sample"},
        {"/d/sample.ZO", "/d/sample.ZO"},
        {"/d/sample.zo.bak", "/d/sample.zo.bak"},
        {".zo", ".zo"},
        {"/d/sample.vlt", "/d/sample.vlt"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mName);
        EXPECT_EQ(CMyDocManager::ProposeSaveName(c.mName), c.mProposed);
    }
    EXPECT_EQ(CMyDocManager::AddDefaultExtension("/d/sample", "vlt"), "/d/sample.vlt");
    // Only the last part of the path decides whether an extension is there. The dot in the folder
    // "d.x" does not count, so "sample" still gets ".vlt", while "sample.txt" in the next case has
    // an extension and keeps it.
    EXPECT_EQ(CMyDocManager::AddDefaultExtension("/d.x/sample", "vlt"), "/d.x/sample.vlt");
    EXPECT_EQ(CMyDocManager::AddDefaultExtension("/d/sample.txt", "vlt"), "/d/sample.txt");

    CMyMultiDocTemplate docTemplate(129);
    std::string extension;
    const auto open = CMyDocManager::MakeFilters(docTemplate, true, extension);
    // The extension comes back through the third argument without its dot, although the template's
    // own string is ".vlt". AddDefaultExtension above takes it in this same form.
    EXPECT_EQ(extension, "vlt");
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].mName, "Veltra Files (*.vlt)");
    // Opening offers "*.zo" files as well, while saving, checked below, offers "*.vlt" alone.
    // Together with ProposeSaveName, this lets a ".zo" document be read and then saved under the
    // ".vlt" extension.
    EXPECT_EQ(open[0].mPatterns, (std::vector<std::string>{"*.vlt", "*.zo"}));
    EXPECT_EQ(open[1].mName, "All Files (*.*)");
    const auto save = CMyDocManager::MakeFilters(docTemplate, false, extension);
    EXPECT_EQ(save[0].mPatterns, (std::vector<std::string>{"*.vlt"}));
    // Each filter shows its label once, with the patterns the dialog really uses.
    EXPECT_EQ(CMyDocManager::FilterLabel(open[0]), "Veltra Files (*.vlt *.zo)");
    EXPECT_EQ(CMyDocManager::FilterLabel(open[1]), "All Files (*)");
    EXPECT_EQ(CMyDocManager::FilterLabel(save[0]), "Veltra Files (*.vlt)");
    EXPECT_EQ(CMyDocManager::FilterLabel({"Pictures", {"*.png", "*.jpg"}}), "Pictures (*.png *.jpg)");
}

} // namespace

/// A started application with its first document window.
class AppWindow : public testing::Test {
protected:
    void SetUp() override {
        shelltest::RegisterTestKinds();
        // A fatal failure in SetUp() makes the test framework skip the test's body, so the tests
        // can use app and child without checking them again.
        ASSERT_TRUE(app.InitInstance({}, false));
        child = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(child, nullptr);
    }
    zo_mfc_CLoomfieldApp app;
    // Not owned by the fixture: the window belongs to the application's document area, and the
    // pointer holds until a test closes that window.
    zo_mfc_CChildFrame* child = nullptr;
};

// Finds a menu's item by the command id kept in the action's data, and answers null if there is
// none. An action without data reads as 0, so 0 is no useful id to look for. Submenus are not
// searched.
QAction* ActionWithId(const QMenu& iMenu, std::uint32_t iId) {
    for (QAction* action : iMenu.actions())
        if (action->data().toUInt() == iId)
            return action;
    return nullptr;
}

TEST_F(AppWindow, AHighlightedMenuItemShowsItsPromptInTheStatusBarUntilTheMenuCloses) {
    QStatusBar* status = app.GetMainFrame()->statusBar();
    QMenu* file = app.GetMainFrame()->GetDocumentMenuBar()->actions().at(0)->menu();
    ASSERT_NE(file, nullptr);
    QAction* import = ActionWithId(*file, 38913);
    ASSERT_NE(import, nullptr);
    // popup() returns at once, where exec() would block until the menu closed. The test can so
    // move the highlight itself and look at the status bar after each move.
    file->popup(QPoint(0, 0));
    file->setActiveAction(import);
    EXPECT_EQ(status->currentMessage().toStdString(), "Import cases from a text file into a collection.");
    // An item without a prompt, then the closed menu, give the idle text back.
    file->setActiveAction(file->actions().at(0));
    EXPECT_EQ(status->currentMessage().toStdString(), "Ready");
    file->setActiveAction(import);
    file->hide();
    // Lets anything the closing menu has posted be handled before the text is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(status->currentMessage().toStdString(), "Ready");

    // A context menu has no parent window; its prompts reach the status bar all the same.
    zan_CMenu context(nullptr, 2816);
    QMenu* popup = context.GetHandle();
    QAction* attribute = ActionWithId(*popup, 38973);
    ASSERT_NE(attribute, nullptr);
    popup->popup(QPoint(0, 0));
    popup->setActiveAction(attribute);
    EXPECT_EQ(status->currentMessage().toStdString(),
              "Add a new case attribute to the selected data source.");
    popup->hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(status->currentMessage().toStdString(), "Ready");
}

TEST_F(AppWindow, AWindowBecomingTheActiveDocumentDropsTheStatusTextWrittenForAnother) {
    // The keys of New, Open and Close, and another document window made active, change the active document
    // window without any menu closing: the text a frame of the window left before must not stay.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("veltra_status_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string saved = (folder / "saved.vlt").string();
    const std::string copy = (folder / "copy.vlt").string();
    app.mPromptFileName = [&](bool, const std::string&) { return saved; };
    ASSERT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileSave));
    // The copy has the same contents but is a file of its own, so opening it must make a new
    // window. Opening saved, by contrast, must lead back to the window that already has it.
    std::filesystem::copy_file(saved, copy);
    QMdiArea& area = *app.GetMainFrame()->GetMdiArea();
    const QStatusBar& status = *app.GetMainFrame()->statusBar();
    const auto countsOfTheActiveWindow = [&] {
        zo_mfc_CChildFrame* active = app.GetMainFrame()->GetActiveChildFrame();
        ASSERT_NE(active, nullptr);
        // Writes through the handle of the active window's view, as a frame in that window would.
        // Each gesture then has a foreign text to get rid of; without it "Ready" could simply be
        // left from the round before.
        zan_GetStatusBar()->SetText(active->GetView()->GetHandle(), "Cases: 32    Selected: 1");
    };
    // The order matters, as each gesture starts from the windows the last one left. New adds an
    // untitled window, the next opens the copy, the third goes back to the first window, choosing
    // the last in the list activates the copy's window, and Close closes that one.
    const struct {
        const char* mGesture;
        std::function<void()> mDo;
    } gestures[] = {
        {"New", [&] { ASSERT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileNew)); }},
        {"Open of a file not open",
         [&] {
             app.mPromptFileName = [&](bool, const std::string&) { return copy; };
             ASSERT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileOpen));
         }},
        {"Open of the file of another window",
         [&] {
             app.mPromptFileName = [&](bool, const std::string&) { return saved; };
             ASSERT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileOpen));
         }},
        {"a window chosen", [&] { area.setActiveSubWindow(area.subWindowList().back()); }},
        {"Close", [&] { ASSERT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileClose)); }},
    };
    for (const auto& gesture : gestures) {
        SCOPED_TRACE(gesture.mGesture);
        const QMdiSubWindow* before = area.activeSubWindow();
        countsOfTheActiveWindow();
        gesture.mDo();
        QCoreApplication::processEvents();
        // Proves that the gesture changed the active window. If it had not, the text should
        // rightly stay, and the check for "Ready" would say nothing about a change of document.
        ASSERT_NE(area.activeSubWindow(), before);
        EXPECT_EQ(status.currentMessage().toStdString(), "Ready");
    }
    std::filesystem::remove_all(folder);
}

TEST_F(AppWindow, TheHideItemOfADocumentWindowHidesTheSelectedFrameUndoably) {
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    zan_CComponentFrame& frame = AddFramedComponent(*child, zan_SRect(10, 20, 210, 120));
    zan_CMenuBar& bar = *app.GetMenuBar();
    // Looks an item up by id in the whole bar and gives its text, with its state in oEnabled. An
    // id that is not found gives an empty text and false, so a missing item fails the comparisons
    // below without a null pointer being used.
    const auto item = [&bar](std::uint32_t iId, bool& oEnabled) {
        int position = -1;
        const zan_CMenu* menu = bar.FindMenuContainingItem(iId, position);
        zan_CString text;
        oEnabled = menu != nullptr && menu->IsItemEnabled(position);
        if (menu != nullptr)
            menu->GetItemTextNoShortcut(position, text);
        return std::string(text.CStr());
    };
    bool enabled = true;
    child->UpdateMenus(bar);
    // With no frame selected there is nothing to name, so the text ends after "Hide " with its
    // blank. The selected frame's kind is added further down, which gives "&Hide Object".
    EXPECT_EQ(item(38941, enabled), "&Hide ");
    EXPECT_FALSE(enabled);

    frames.SetCurrentFrame(&frame);
    // Text and state are brought up to date by UpdateMenus(), not by the selection itself, so it
    // is called after each change and before the bar is read.
    child->UpdateMenus(bar);
    EXPECT_EQ(item(38941, enabled), "&Hide Object");
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(child->DoCommand(38941));
    EXPECT_FALSE(frame.IsShown());
    child->UpdateMenus(bar);
    // The Undo item names the step it would take back, and the hidden frame's command supplies the
    // words "Hide Object".
    EXPECT_EQ(item(57643, enabled), "&Undo Hide Object");
    EXPECT_TRUE(child->DoCommand(57643));
    EXPECT_TRUE(frame.IsShown());
}

TEST_F(AppWindow, AFramesPopUpMenuGetsTheViewsUndoAndItsOwnItems) {
    class CEnabler : public zan_CMenuItemHandler {
    public:
        using zan_CMenuItemHandler::zan_CMenuItemHandler;
        bool IsEnabled() override { return true; }
        bool DoIt(zan_CMenuEvent&) override { return true; }
    };
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    zan_CComponentFrame& hidden = AddFramedComponent(*child, zan_SRect(10, 20, 210, 120));
    zan_CComponentFrame& frame = AddFramedComponent(*child, zan_SRect(250, 20, 450, 120));
    frames.SetCurrentFrame(&hidden);
    ASSERT_TRUE(child->DoCommand(38941)); // an undoable step: Hide Object
    // The handler answers for id 100 alone and sits on the frame, not on the view. Item 101 is
    // left without a handler so that the two can be compared.
    frame.AttachHandler(new CEnabler(100));

    zan_CMenu popup(2, zan_CString("Popup"));
    popup.AppendItem(zan_CString("Undo"), 57643);
    popup.AppendItem(zan_CString("One"), 100);
    popup.AppendItem(zan_CString("Two"), 101);
    const zan_CMouseEvent event(zan_kEventContextMenu, zan_win_SMessage{}, child->GetView()->GetHandle(), 1);
    // The update starts at the frame and goes on along its chain. Item 100 is enabled by the
    // frame's handler and Undo by the view behind it, although the frame itself knows nothing of
    // Undo. Nobody answers for 101, so it ends up disabled.
    frame.UpdateMenuAlongChain(event, &popup);
    zan_CString undo;
    popup.GetItemTextNoShortcut(0, undo);
    EXPECT_EQ(std::string(undo.CStr()), "&Undo Hide Object");
    EXPECT_TRUE(popup.IsItemEnabled(0));
    EXPECT_TRUE(popup.IsItemEnabled(1));
    EXPECT_FALSE(popup.IsItemEnabled(2));
}

TEST_F(AppWindow, WhileAComponentWindowIsActiveTheMenusServeItsFrame) {
    class CCountingHandler : public zan_CMenuItemHandler {
    public:
        using zan_CMenuItemHandler::zan_CMenuItemHandler;
        bool IsEnabled() override { return true; }
        bool DoIt(zan_CMenuEvent&) override {
            ++mDone;
            return true;
        }
        int mDone = 0;
    };
    app.GetMainFrame()->show();
    zan_CComponentFrame& onPage = AddFramedComponent(*child, zan_SRect(10, 20, 210, 120));
    child->GetView()->GetFrames().SetCurrentFrame(&onPage);
    zan_CComponentWindow* window = zan_CComponentWindow::Open(child->GetView()->GetHandle(), onPage);
    ASSERT_NE(window, nullptr);
    auto* handler = new CCountingHandler(100);
    // The component window shows the component through a frame of its own, separate from onPage.
    // The handler is attached to that one alone, so whether item 100 works tells which of the two
    // frames the menus serve.
    window->GetFrame()->AttachHandler(handler);
    zan_CMenu menu(3, zan_CString("Own"));
    menu.AppendItem(zan_CString("Own item"), 100);
    zan_CMenuBar& bar = *app.GetMenuBar();
    bar.AddMenu(&menu);
    // Cleans up in its destructor, which also runs when a failed ASSERT leaves the test early. The
    // menu is a local object that the bar merely refers to, so it has to be taken off first; the
    // guard is declared after the menu and is therefore destroyed before it.
    struct SRemove {
        zan_CMenuBar& bar;
        zan_CMenu& menu;
        zan_CComponentWindow* window;
        ~SRemove() {
            bar.RemoveMenu(&menu);
            window->Close();
        }
    } remove{bar, menu, window};

    // With the window active its frame enables and does the item; else the page's current frame, which
    // has no such item.
    for (const bool windowActive : {true, false}) {
        SCOPED_TRACE(windowActive ? "component window active" : "document window active");
        if (windowActive)
            window->GetPlatformWindow().activateWindow();
        else
            app.GetMainFrame()->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(window->IsActive(), windowActive);
        // Disabled by hand before each update, so an enabled item afterwards can only come from
        // this call of UpdateMenus() and not from the round before.
        bar.EnableItem(100, false);
        child->UpdateMenus(bar);
        EXPECT_EQ(menu.IsItemEnabled(0), windowActive);
        EXPECT_EQ(child->DoCommand(100), windowActive);
        // The count is 1 in both rounds: the first round does the item once, and in the second the
        // command must not reach the handler, which would make it 2.
        EXPECT_EQ(handler->mDone, 1);
    }
}

TEST_F(AppWindow, AComponentWindowKeepsTheMenuBarThatAPressOnItActivatedUntilTheMainWindowIsUsedOtherwise) {
    app.GetMainFrame()->show();
    zan_CComponentFrame& onPage = AddFramedComponent(*child, zan_SRect(10, 20, 210, 120));
    child->GetView()->GetFrames().SetCurrentFrame(&onPage);
    zan_CComponentWindow* window = zan_CComponentWindow::Open(child->GetView()->GetHandle(), onPage);
    ASSERT_NE(window, nullptr);
    window->GetPlatformWindow().activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->IsActive());
    zan_CComponentFrame& inWindow = *window->GetFrame();
    ASSERT_TRUE(inWindow.IsActive());
    ASSERT_FALSE(onPage.IsActive());
    // A full click, press and release, sent directly to the given widget. Such events do not move
    // the real pointer, which is why its position is set separately below.
    const auto press = [](QWidget& ioWidget, QPoint iAt) {
        QMouseEvent event(QEvent::MouseButtonPress, iAt, ioWidget.mapToGlobal(iAt), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&ioWidget, &event);
        QMouseEvent release(QEvent::MouseButtonRelease, iAt, ioWidget.mapToGlobal(iAt), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&ioWidget, &release);
    };

    // The main window activated with the pointer over its bar, past its last title: the window's frame
    // keeps its activation (its menus stay on the bar), the page's frame stays inactive.
    QMenuBar* bar = app.GetMainFrame()->GetShownMenuBar();
    // Four pixels from the right edge, beyond the last title, so the press lands on the bar
    // without opening a menu that would then have to be closed.
    const QPoint pastTitles(bar->width() - 4, bar->height() / 2);
    // The pointer is placed before the main window is activated, because the outcome depends on
    // where it is at that moment: over the bar, the component window's frame keeps its activation.
    QCursor::setPos(bar->mapToGlobal(pastTitles));
    app.GetMainFrame()->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_FALSE(window->IsActive());
    EXPECT_TRUE(inWindow.IsActive());
    EXPECT_FALSE(onPage.IsActive());
    EXPECT_EQ(zan_CComponentWindow::GetActive(), nullptr) << "the bar serves the window before it is pressed";
    // The press on the bar takes it up: its updates and commands serve the window's frame.
    press(*bar, pastTitles);
    // GetActive() now answers the component window although the main window has the platform's
    // activation. Menu updates and commands follow this answer, which is how a menu of the
    // component window can be used from a bar that lies in another window.
    EXPECT_EQ(zan_CComponentWindow::GetActive(), window);
    EXPECT_TRUE(inWindow.IsActive());
    // A press elsewhere in the main window (its status bar) gives the bar back: to the page's frame.
    press(*app.GetMainFrame()->statusBar(), QPoint(10, 5));
    EXPECT_EQ(zan_CComponentWindow::GetActive(), nullptr);
    EXPECT_FALSE(inWindow.IsActive());
    EXPECT_TRUE(onPage.IsActive());
    window->Close();
}

TEST_F(AppWindow, TheKeysAndMenusOfAComponentWindowServeItsOwnDocumentWhileAnotherDocumentIsOpen) {
    app.GetMainFrame()->show();
    // Document 1: a frame hidden (an undoable step) and one viewed in a window of its own.
    zan_CComponentFrame& hidden = AddFramedComponent(*child, zan_SRect(10, 20, 210, 120));
    zan_CComponentFrame& viewed = AddFramedComponent(*child, zan_SRect(250, 20, 450, 120));
    child->GetView()->GetFrames().SetCurrentFrame(&hidden);
    ASSERT_TRUE(child->DoCommand(38941));
    // Hide needed the first frame to be current; the second becomes current afterwards, so the
    // component window opens on a frame that is still shown, while the undoable step belongs to
    // its neighbour.
    child->GetView()->GetFrames().SetCurrentFrame(&viewed);
    zan_CComponentWindow* window = zan_CComponentWindow::Open(child->GetView()->GetHandle(), viewed);
    ASSERT_NE(window, nullptr);
    // Document 2, the active document window, with a hidden frame of its own.
    zo_mfc_CChildFrame* other = app.OnFileNew();
    ASSERT_NE(other, nullptr);
    zan_CComponentFrame& otherHidden = AddFramedComponent(*other, zan_SRect(10, 20, 210, 120));
    other->GetView()->GetFrames().SetCurrentFrame(&otherHidden);
    ASSERT_TRUE(other->DoCommand(38941));
    app.GetMainFrame()->GetMdiArea()->setActiveSubWindow(other);

    window->GetPlatformWindow().activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->IsActive());
    // This is the conflict the test is about: the active document window is the second document's,
    // while the active component window belongs to the first. Both have one step to undo, so a
    // command sent by the wrong rule would visibly undo the wrong one.
    ASSERT_EQ(app.GetMainFrame()->GetActiveChildFrame(), other);
    // The Edit menu names the first document's step, and Undo, as its key gives it, undoes that one.
    zan_CMenuBar& bar = *app.GetMenuBar();
    app.GetMainFrame()->UpdateMenus();
    int position = -1;
    const zan_CMenu* edit = bar.FindMenuContainingItem(57643, position);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->IsItemEnabled(position));
    // Undo must bring back the first document's frame and leave the second's hidden. The two
    // histories are checked as well: the first is used up, the second still has its step.
    EXPECT_TRUE(app.GetMainFrame()->DoCommand(57643));
    EXPECT_TRUE(hidden.IsShown());
    EXPECT_FALSE(otherHidden.IsShown());
    EXPECT_FALSE(child->GetDocument().GetUndoHistory()->CanUndo());
    EXPECT_TRUE(other->GetDocument().GetUndoHistory()->CanUndo());
    app.GetMainFrame()->UpdateMenus();
    edit = bar.FindMenuContainingItem(57643, position);
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->IsItemEnabled(position)) << "the first document has nothing more to undo";

    // The document window active again, its keys serve it.
    app.GetMainFrame()->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_FALSE(window->IsActive());
    // The same command id now undoes the second document's step. Nothing but the activation of the
    // windows has changed, so the target is decided anew for each command.
    EXPECT_TRUE(app.GetMainFrame()->DoCommand(57643));
    EXPECT_TRUE(otherHidden.IsShown());
    window->Close();
}

TEST_F(AppWindow, AToolOfTheToolbarPlacesItsComponentWhereThePageIsClicked) {
    app.GetMainFrame()->show();
    QCoreApplication::processEvents();
    CLoomfieldView* view = child->GetView();
    zo_CToolbarFrame* toolbar = app.GetMainFrame()->GetToolbarFrame();
    ASSERT_NE(toolbar, nullptr);
    ASSERT_EQ(view->GetToolbarFrame(), toolbar);
    std::uint32_t textTool = 0;
    // The code of the text tool is looked up by the class it makes, so the test does not depend on
    // the order of the tools. The value 0 marks that none was found.
    for (const zo_CToolbarFrame::STool& tool : zo_CToolbarFrame::GetTools()) {
        if (tool.mClassCode == zo_CComponentMaker::kTextCode)
            textTool = tool.mCode;
    }
    ASSERT_NE(textTool, 0u);
    toolbar->SetTool(textTool);
    // The view was not told directly: choosing a tool in the toolbar that both share is enough to
    // make it wait for a place.
    EXPECT_TRUE(view->IsPlacing());

    zan_win_SMessage release;
    release.hwnd = view->GetHandle();
    release.message = zan_win_UMessages::kLButtonUp;
    // The component is placed when the button goes up, so that one message is enough here. The
    // point is deliberately a little off on both axes, to show the rounding checked at the end.
    release.lParam = zan_win_UMessages::MakePointParam(102, 98);
    std::intptr_t result = 0;
    (void)view->DeliverMessage(release, result);
    EXPECT_FALSE(view->IsPlacing());
    // A tool serves for one placement; afterwards the toolbar goes back to the pointer, so the
    // next click on the page does not add another component.
    EXPECT_EQ(toolbar->GetCurrentTool(), zo_CToolbarFrame::kPointerTool);
    ASSERT_EQ(child->GetDocument().GetComponentCount(), 1);
    ASSERT_EQ(view->GetFrames().GetFrameCount(), 1);
    // The click at (102, 98) gives a location of (100, 100): 102 goes down and 98 goes up, so the
    // place is rounded to the nearest step and not cut off.
    EXPECT_EQ(view->GetFrames().GetFrames()[0]->GetLocation(), zan_SPoint(100, 100));
}

TEST_F(AppWindow, ANewDocumentScrollsThePageOfItsMaximizedWindow) {
    const auto expectMaximizedTotal = [](const zo_mfc_CChildFrame& iWindow) {
        SCOPED_TRACE(iWindow.windowTitle().toStdString());
        ASSERT_TRUE(iWindow.isMaximized());
        const CLoomfieldView* view = iWindow.GetView();
        const int width = view->width();
        const int height = view->height();
        ASSERT_GT(width, 640);
        // The page gets 1200 across and 2000 down on top of nine tenths of the view, rounded down.
        // A view of 1000 x 700 gives 900 + 1200 = 2100 by 630 + 2000 = 2630.
        const zan_SPoint total(std::floor(0.9 * width) + 1200, std::floor(0.9 * height) + 2000);
        EXPECT_EQ(view->GetTotalSize(), total);
        // The greatest scroll position is the total less what the view shows, so the page's end
        // stops at the window's edge. In the case of 1000 out of 2100 that is 1100.
        EXPECT_EQ(iWindow.GetScrollBar(false)->maximum(), static_cast<int>(total.h) - width);
        EXPECT_EQ(iWindow.GetScrollBar(true)->maximum(), static_cast<int>(total.v) - height);
    };
    // The first document is made before the main window shows, the next one after it.
    app.GetMainFrame()->show();
    QCoreApplication::processEvents();
    expectMaximizedTotal(*child);
    zo_mfc_CChildFrame* next = app.OnFileNew();
    QCoreApplication::processEvents();
    expectMaximizedTotal(*next);

    // A later resize leaves the total to the next change of the frames' extent.
    const zan_SPoint total = next->GetView()->GetTotalSize();
    app.GetMainFrame()->resize(900, 650);
    QCoreApplication::processEvents();
    // Makes sure that the smaller size has reached the view; otherwise an unchanged total would
    // prove nothing.
    ASSERT_LT(next->GetView()->width(), 900);
    EXPECT_EQ(next->GetView()->GetTotalSize(), total);
}

TEST_F(AppWindow, ADocumentWindowRestoredFromMaximizedGetsAWorkingSize) {
    // Each document window opens maximized; restoring it gives it most of the work area, not its bare
    // minimum, and a size the user gave it afterwards is its own.
    app.GetMainFrame()->show();
    QCoreApplication::processEvents();
    const auto expectRestoredToAWorkingSize = [](zo_mfc_CChildFrame& ioWindow) {
        SCOPED_TRACE(ioWindow.windowTitle().toStdString());
        ASSERT_TRUE(ioWindow.isMaximized());
        // Taken while the window is still maximized and kept for the comparison after it is
        // restored.
        const QSize area = ioWindow.mdiArea()->viewport()->size();
        ioWindow.showNormal();
        QCoreApplication::processEvents();
        EXPECT_FALSE(ioWindow.isMaximized());
        EXPECT_GE(ioWindow.width(), area.width() / 2);
        EXPECT_GE(ioWindow.height(), area.height() / 2);
        // Half the area in each direction is the least accepted, and the restored window must also
        // lie wholly inside the area, so that its title and borders can be reached.
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(ioWindow.geometry()));
    };
    expectRestoredToAWorkingSize(*child);
    zo_mfc_CChildFrame* next = app.OnFileNew();
    QCoreApplication::processEvents();
    expectRestoredToAWorkingSize(*next);
    // The size is set while the window is restored, then goes through maximized and back. It has
    // to come back as exactly 400 x 300, so the working size is given on the first restoring and
    // must not replace one chosen later.
    next->resize(400, 300);
    next->showMaximized();
    QCoreApplication::processEvents();
    next->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(next->size(), QSize(400, 300));

    // Minimized from maximized and then restored from its bar, a new window gets the working size too,
    // also one made while the window in front is maximized (the area makes it maximized as it comes).
    for (const bool frontMaximized : {false, true}) {
        SCOPED_TRACE(frontMaximized ? "front window maximized" : "front window normal");
        if (frontMaximized) {
            next->showMaximized();
            QCoreApplication::processEvents();
        }
        zo_mfc_CChildFrame* added = app.OnFileNew();
        QCoreApplication::processEvents();
        ASSERT_TRUE(added->isMaximized());
        const QSize area = added->mdiArea()->viewport()->size();
        // From maximized straight to minimized, the window has never had a normal size when
        // showNormal() is called, which is the way it could end up at its bare minimum.
        added->showMinimized();
        QCoreApplication::processEvents();
        added->showNormal();
        QCoreApplication::processEvents();
        EXPECT_FALSE(added->isMinimized());
        EXPECT_GE(added->width(), area.width() / 2);
        EXPECT_GE(added->height(), area.height() / 2);
    }
}

TEST_F(AppWindow, AMinimizedDocumentChosenByNameIsRestoredAndWindowsPastTheAreaCanBeScrolledTo) {
    zo_mfc_CMainFrame& main = *app.GetMainFrame();
    main.show();
    QCoreApplication::processEvents();
    zo_mfc_CChildFrame* next = app.OnFileNew();
    QCoreApplication::processEvents();
    next->showMinimized();
    QCoreApplication::processEvents();
    // The Window menu's second document, and More Windows choosing it.
    for (const bool fromList : {true, false}) {
        SCOPED_TRACE(fromList ? "listed" : "more windows");
        // Done in each round, since choosing the window in the round before restored it. The first
        // document is activated afterwards, so the command has to change the active window as well
        // as restore this one.
        next->showMinimized();
        main.GetMdiArea()->setActiveSubWindow(child);
        QCoreApplication::processEvents();
        ASSERT_TRUE(next->isMinimized());
        if (fromList) {
            EXPECT_TRUE(main.DoCommand(zo_mfc_CMainFrame::kFirstChildWindow + 1));
        } else {
            // Stands in for the dialog and returns an index that starts at 0, so 1 is the second
            // document. This is the same window as the id kFirstChildWindow + 1 in the other
            // round.
            main.SetWindowChooser([](const QStringList&) { return 1; });
            EXPECT_TRUE(main.DoCommand(zo_mfc_CMainFrame::kMoreWindows));
        }
        QCoreApplication::processEvents();
        EXPECT_FALSE(next->isMinimized());
        EXPECT_EQ(main.GetMdiArea()->activeSubWindow(), next);
    }
    // With more windows than the list holds, the active one comes last in it, checked.
    std::vector<zo_mfc_CChildFrame*> more;
    // Two windows are open already, so adding as many as the list can hold makes two more than
    // fit, and some have to be left out of the menu.
    for (int i = 0; i < zo_mfc_CMainFrame::kMaxListedWindows; ++i)
        more.push_back(app.OnFileNew());
    QCoreApplication::processEvents();
    main.GetMdiArea()->setActiveSubWindow(more.back());
    main.UpdateMenus();
    // The list's ids run up to the one just before kMoreWindows. That last place has the digit 9
    // and must hold the active window, which would not fit by its order of creation.
    const QAction* last = main.FindItem(zo_mfc_CMainFrame::kMoreWindows - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text().toStdString(), "&9 " + more.back()->windowTitle().toStdString());
    EXPECT_TRUE(zan_win_UMenus::IsChecked(last));
    for (zo_mfc_CChildFrame* window : more)
        window->close();
    QCoreApplication::processEvents();

    // A title's "&" is listed as it stands, not taken for the item's mnemonic.
    next->setWindowTitle(QStringLiteral("R&D notes.vlt"));
    main.UpdateMenus();
    const QAction* listed = main.FindItem(zo_mfc_CMainFrame::kFirstChildWindow + 1);
    ASSERT_NE(listed, nullptr);
    // Qt reads a single "&" as the mark of a mnemonic and "&&" as the character itself. The first
    // "&" makes 2 the access key, and the one in "R&D" is doubled so that the title shows as it
    // is.
    EXPECT_EQ(listed->text().toStdString(), "&2 R&&D notes.vlt");

    // Restored windows larger than the area after it shrinks leave scroll bars to reach them.
    child->showNormal();
    next->showNormal();
    // At 900 x 600 the window is larger than a main window of 640 x 480 can show, so parts of it
    // lie outside the area once that is shrunk.
    child->setGeometry(0, 0, 900, 600);
    main.resize(640, 480);
    QCoreApplication::processEvents();
    QMdiArea& area = *main.GetMdiArea();
    EXPECT_GT(area.horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(area.verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(area.horizontalScrollBar()->isVisibleTo(&area));
}

TEST_F(AppWindow, ADocumentWindowPrintsItsPageOnAPrinterAsAGridOfPages) {
    // A page extent of 2000 x 1200 on 600-dpi pages of 8 x 11 printable inches: 3 across, 2 down.
    AddFramedComponent(*child, zan_SRect(100, 100, 300, 300));
    // The lower right corner of this frame, (2000, 1200), sets the extent of the page; the first
    // frame lies far inside it.
    AddFramedComponent(*child, zan_SRect(1800, 1000, 2000, 1200));
    const std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) / ("veltra_print_" + std::to_string(::getpid()) + ".pdf");
    {
        // The printer is confined to this block so that it is destroyed, and the PDF complete,
        // before the file is read back.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path.string()));
        printer.setResolution(600);
        printer.setPageLayout(QPageLayout(QPageSize(QSizeF(8.0, 11.0), QPageSize::Inch),
                                          QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        child->PrintTo(printer);
    }
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Counts the page objects in the raw PDF. The "[^s]" leaves out "/Pages", the node that groups
    // them, which would add to the count. Latin-1 turns each byte into one character, so binary
    // parts of the file cannot upset the conversion.
    EXPECT_EQ(QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size()))
                  .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
              6);
    std::filesystem::remove(path);
}

TEST_F(AppWindow, PrintOffersThePagesOfTheGridAndPrintsTheChosenOnesWithTheirCopies) {
    // The 3 x 2 grid of the test above.
    AddFramedComponent(*child, zan_SRect(100, 100, 300, 300));
    AddFramedComponent(*child, zan_SRect(1800, 1000, 2000, 1200));
    const auto fitPrinter = [](QPrinter& ioPrinter) {
        ioPrinter.setOutputFormat(QPrinter::PdfFormat);
        ioPrinter.setResolution(600);
        ioPrinter.setPageLayout(QPageLayout(QPageSize(QSizeF(8.0, 11.0), QPageSize::Inch),
                                            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    };
    fitPrinter(app.GetPrinter());
    int minPage = -1;
    int maxPage = -1;
    QTimer poll;
    // The print command blocks in a modal dialog until that is closed. The timer still fires in
    // the dialog's own event loop, where it notes the page limits and rejects the dialog, so that
    // the command can return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            minPage = dialog->minPage();
            maxPage = dialog->maxPage();
            dialog->reject();
        }
    });
    // Puts a page range on the application's printer as an earlier job might have left it. After
    // the command both ends must be 0, which Qt takes as all pages, even though the dialog was
    // cancelled.
    app.GetPrinter().setFromTo(2, 3);
    poll.start(5);
    EXPECT_TRUE(child->DoCommand(CLoomfieldView::kPrintCommand));
    poll.stop();
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(maxPage, 6);
    EXPECT_EQ(app.GetPrinter().fromPage(), 0) << "a range is its job's alone: the preview takes every page";
    EXPECT_EQ(app.GetPrinter().toPage(), 0);

    struct Case {
        int from, to, copies;
        bool collate;
        int pages;
    };
    // The expected number is the chosen pages times the copies: 2 to 3 twice gives 2 x 2 = 4, and
    // the whole grid twice gives 6 x 2 = 12. A range of 0 to 0 stands for all six. The copies
    // count as pages because the PDF must contain each of them.
    const Case cases[] = {
        {0, 0, 1, true, 6}, {2, 3, 1, true, 2}, {2, 2, 1, true, 1}, {2, 3, 2, false, 4}, {0, 0, 2, true, 12}};
    const std::filesystem::path path =
        std::filesystem::path(testing::TempDir()) / ("veltra_range_" + std::to_string(::getpid()) + ".pdf");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << ", " << c.copies << " copies");
        {
            QPrinter printer(QPrinter::HighResolution);
            fitPrinter(printer);
            printer.setOutputFileName(QString::fromStdString(path.string()));
            printer.setFromTo(c.from, c.to);
            printer.setCopyCount(c.copies);
            printer.setCollateCopies(c.collate);
            child->PrintTo(printer);
        }
        std::ifstream in(path, std::ios::binary);
        const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size()))
                      .count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
                  c.pages);
    }
    std::filesystem::remove(path);
}

TEST_F(AppWindow, PrintPreviewShowsTwoPagesAtATimeWhenThePageTakesMore) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(600);
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(8.0, 11.0), QPageSize::Inch), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
    const auto preview = [&](int iPageCount, QPrintPreviewWidget::ViewMode iMode) {
        QPrintPreviewDialog dialog(&printer, child);
        child->PreparePreview(dialog);
        auto* pages = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pages, nullptr);
        // Runs the painting now and so builds the pages; the page count and the view mode are read
        // directly after it, without the dialog ever being shown.
        pages->updatePreview();
        EXPECT_EQ(pages->pageCount(), iPageCount);
        EXPECT_EQ(pages->viewMode(), iMode);
        // The action is found by the object name Qt gives it inside its preview dialog. It is
        // checked besides the view mode so that the dialog's button agrees with what is shown.
        auto* facing = dialog.findChild<QAction*>(QStringLiteral("facingModeAction"));
        ASSERT_NE(facing, nullptr);
        EXPECT_EQ(facing->isChecked(), iMode == QPrintPreviewWidget::FacingPagesView);
    };
    AddFramedComponent(*child, zan_SRect(100, 100, 300, 300));
    preview(1, QPrintPreviewWidget::SinglePageView);
    // The second frame stretches the page to the 3 x 2 grid of the printing tests, so the same
    // window now gives six pages where it gave one, and the preview changes from a single page to
    // two facing ones.
    AddFramedComponent(*child, zan_SRect(1800, 1000, 2000, 1200));
    preview(6, QPrintPreviewWidget::FacingPagesView);
}

TEST_F(AppWindow, AMovedFrameWhoseComponentIsDeletedLeavesAHistoryThatClosesCleanly) {
    cdc_COverlapFrameContainer& frames = child->GetView()->GetFrames();
    zan_CComponentFrame& frame = AddFramedComponent(*child, zan_SRect(10, 20, 210, 120));
    const zan_SRect before = frame.GetFrameRect();
    // The frame is moved first and the command is posted afterwards with the rectangle from
    // before, which is what its undo goes back to.
    frames.MoveFrameTo(frame, zan_SPoint(40, 50));
    EXPECT_TRUE(
        (new zan_CMoveFrameCommand(frame.GetCommandOwner(), frame, before, zan_SPoint(), false))->Post(true));
    frames.SetCurrentFrame(&frame);
    EXPECT_TRUE(child->DoCommand(CLoomfieldView::kDeleteCommand));
    EXPECT_EQ(child->GetDocument().GetComponentCount(), 0);
    // Undo brings the component back; its move undoes too.
    EXPECT_TRUE(child->DoCommand(57643));
    // From here on the frame is taken from the container again and the reference above is not
    // used, since deleting the component took its frame away.
    ASSERT_EQ(frames.GetFrameCount(), 1);
    // The second undo reaches the move, which was recorded before the deletion. It has to find the
    // frame that is in the container now and take it from (40, 50) back to (10, 20).
    EXPECT_TRUE(child->DoCommand(57643));
    EXPECT_EQ(frames.GetFrames()[0]->GetFrameRect(), before);
    EXPECT_TRUE(child->DoCommand(57644));
    // Redone in the original order, the move and then the deletion. The test ends in this state,
    // so the document closes with a history whose move belongs to a frame that is no longer on the
    // page.
    EXPECT_TRUE(child->DoCommand(57644));
    EXPECT_EQ(child->GetDocument().GetComponentCount(), 0);
}
