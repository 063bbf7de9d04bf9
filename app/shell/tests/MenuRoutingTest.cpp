// Tests of the menu update and command routing (shortcuts of tool windows too), the Window and Help menus,
// the save question and the preferences dialog.
#include "ComponentTestKinds.h"

#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/container/zo_PendingInsertRecord.h"
#include "app/shell/zo_CAppInfo.h"
#include "app/shell/zo_CAppPreferences.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "app/shell/windows/zo_mfc_CPreferencesDialog.h"
#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_CNotification.h"
#include "platform/zan_USounds.h"
#include "platform/zan_win_UResources.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QIcon>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

// Qt's own entry for a key press that may be a shortcut, as its test library uses it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

/// The document's history as the owner of a test command.
class COwner : public zan_MCommandOwner {
public:
    zan_CUndoHistory* GetUndoHistory() override { return mHistory; }
    // Borrowed from the document under test and null until a test sets it, which it must do before
    // posting a command with this owner.
    zan_CUndoHistory* mHistory = nullptr;
};

/// Sets a value; undo puts the old one back.
class CSetCommand : public zan_CCommand {
public:
    // Keeps a reference to the target, not a copy. The tests pass a local variable, so DoIt,
    // UndoIt and RedoIt may run only while the test body does; the history may hold the command
    // longer, since nothing else here touches the target.
    CSetCommand(zan_MCommandOwner* iOwner, int& ioTarget, int iValue)
        : zan_CCommand(iOwner, 1, true, true), mTarget(ioTarget), mValue(iValue) {
        // These entries supply the item texts expected further down, "&Undo Move" and "&Redo
        // Move".
        SetUndoRedoTextFromList(129, 6, 7);
    }
    // The old value has to be saved before the overwrite. With a target of 1 and a value of 2,
    // mOld becomes 1 and the target 2; UndoIt then brings back 1.
    void DoIt() override {
        mOld = mTarget;
        mTarget = mValue;
    }
    void UndoIt() override { mTarget = mOld; }
    // Does not record mOld again: a redo follows an undo, which has already put that same value
    // back into the target.
    void RedoIt() override { mTarget = mValue; }

private:
    int& mTarget;
    int mValue;
    int mOld = 0;
};

// Compares the raw title, so the caller must include the ampersand of the mnemonic, as in "&Edit".
// Answers null when no title matches, and also when the matching action has no menu.
QMenu* MenuTitled(QMenuBar* iBar, const char* iTitle) {
    for (QAction* action : iBar->actions()) {
        if (action->text() == QString::fromUtf8(iTitle)) {
            return action->menu();
        }
    }
    return nullptr;
}

/// Opens the menu as the user would (its update runs) and answers the item of the id.
QAction* OpenAndFind(zo_mfc_CMainFrame& ioFrame, const char* iMenu, std::uint32_t iId) {
    QMenu* menu = MenuTitled(ioFrame.GetShownMenuBar(), iMenu);
    EXPECT_NE(menu, nullptr) << iMenu;
    // A function that returns a value cannot use ASSERT_NE, so the failure is recorded above and
    // null handed back. Callers that dereference the answer need a menu that exists.
    if (menu == nullptr) {
        return nullptr;
    }
    // Sends the signal without popping the menu up, so no modal menu loop starts. The item is
    // looked up afterwards because the update may change items, and the Window menu makes its list
    // anew.
    emit menu->aboutToShow();
    return ioFrame.FindItem(iId);
}

std::string Text(const QAction* iAction) {
    return iAction == nullptr ? std::string("<none>") : iAction->text().toStdString();
}

// Windows closed through deleteLater go away when their DeferredDelete events are delivered.
// processEvents alone does not reliably deliver those outside a running event loop, so they are
// sent explicitly first; without this the window counts could still include closed windows.
void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Runs the whole program object inside the test process. InitInstance leaves one document window
// open, "Document1", and the window counts and document numbers in the tests build on it. Save
// questions go to a hook that logs the text in questions and replies with whatever answer holds at
// that moment, so a test picks its reply before it closes a window.
struct AppFixture : ::testing::Test {
    void SetUp() override {
        app.mAskSaveChanges = [this](const std::string& iQuestion) {
            questions.push_back(iQuestion);
            return answer;
        };
        // A fatal failure here keeps the test body from running, so the tests can use frame
        // without checking it.
        ASSERT_TRUE(app.InitInstance({}, false));
        frame = app.GetMainFrame();
    }
    // A test may end with kCancel or kSave in force; from here on the reply is to drop the
    // changes, neither refusing a close nor writing a file.
    void TearDown() override { answer = zo_mfc_CLoomfieldApp::ESaveAnswer::kDiscard; }
    COwner owner; // outlives the documents, whose histories hold its commands
    zo_mfc_CLoomfieldApp app;
    zo_mfc_CMainFrame* frame = nullptr;
    std::vector<std::string> questions;
    zo_mfc_CLoomfieldApp::ESaveAnswer answer = zo_mfc_CLoomfieldApp::ESaveAnswer::kDiscard;
};

TEST_F(AppFixture, UndoAndRedoItemsFollowTheHistoryThroughMenuAndShortcut) {
    zo_mfc_CChildFrame* child = frame->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    QAction* undo = OpenAndFind(*frame, "&Edit", 57643);
    // One opening updates the whole Edit menu, so the redo item is already current and needs no
    // second opening.
    QAction* redo = frame->FindItem(57644);
    EXPECT_EQ(Text(undo), "Can't &Undo\tCtrl+Z");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    // A shortcut whose item the update leaves grey does nothing.
    EXPECT_FALSE(frame->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+Z"))));

    // The command finds its history through the owner, so this has to be set before Post.
    owner.mHistory = child->GetDocument().GetUndoHistory();
    int value = 1;
    (new CSetCommand(&owner, value, 2))->Post(true);
    // Post has already carried the command out: DoIt took the value from 1 to 2.
    ASSERT_EQ(value, 2);
    // The item's text and state are refreshed by the menu update, so the menu is opened again
    // after the history has changed.
    undo = OpenAndFind(*frame, "&Edit", 57643);
    EXPECT_EQ(Text(undo), "&Undo Move\tCtrl+Z");
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_TRUE(frame->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+Z"))));
    EXPECT_EQ(value, 1);

    // The item chosen from the menu runs the same command.
    redo = OpenAndFind(*frame, "&Edit", 57644);
    EXPECT_EQ(Text(redo), "&Redo Move\tCtrl+R");
    ASSERT_TRUE(redo->isEnabled());
    redo->trigger();
    EXPECT_EQ(value, 2);
    // The redo brought the history to its end, so nothing is left to redo and the update greys the
    // item again.
    EXPECT_FALSE(OpenAndFind(*frame, "&Edit", 57644)->isEnabled());
}

TEST_F(AppFixture, TheUpdateGreysItemsWithoutHandlersAndTheEditHandlerSetsItsOwn) {
    comptest::RegisterKinds(); // collections can be made: the Insert item is enabled
    struct Case {
        const char* menu;
        std::uint32_t id;
        bool enabled;
        const char* text;
    };
    const Case cases[] = {
        {"&Insert", 38952, true, "&Collection\tCtrl+L"}, // the view's component maker makes it
        {"&Analyze", 38992, false, "&Sample Cases"},
        {"&Edit", 38922, true, "Pre&ferences..."},
        {"&Edit", 57635, false, "Cu&t\tCtrl+X"},
        {"&Edit", 57642, false, "Select &All\tCtrl+A"},
        {"&Edit", 38983, false, "&Inspect \tCtrl+I"},
        {"Displa&y", 38941, false, "&Hide \tCtrl+H"},
        {"&Data", 38920, false, "Rename &Collection"},
        {"&File", 57600, true, "&New\tCtrl+N"}, // the platform's commands keep their state
        {"&File", 57603, true, "&Save\tCtrl+S"},
    };
    for (const Case& item : cases) {
        const QAction* action = OpenAndFind(*frame, item.menu, item.id);
        // Fatal, because the following lines dereference the action.
        ASSERT_NE(action, nullptr) << item.id;
        EXPECT_EQ(action->isEnabled(), item.enabled) << item.id;
        EXPECT_EQ(Text(action), item.text) << item.id;
    }
    // A shortcut of a grey item sends nothing; one of an enabled item runs it.
    EXPECT_FALSE(frame->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+I"))));
    EXPECT_TRUE(frame->TranslateAccelerator(QKeySequence(QStringLiteral("Ctrl+N"))));
    // The document from the start and the one Ctrl+N made.
    EXPECT_EQ(frame->GetMdiArea()->subWindowList().size(), 2);
}

TEST_F(AppFixture, OpeningAMenuForgetsThePendingInsertPoint) {
    // Starts from real coordinates, so that the NaN checks below can only pass if opening the menu
    // cleared them.
    zo_SetPendingInsertRecord(zan_SPoint(120, 80));
    emit MenuTitled(frame->GetShownMenuBar(), "&Help")->aboutToShow();
    // NaN is unequal even to itself, so an equality check against it would always fail; isnan has
    // to be used.
    EXPECT_TRUE(std::isnan(zo_GetPendingInsertRecord().h));
    EXPECT_TRUE(std::isnan(zo_GetPendingInsertRecord().v));
}

TEST_F(AppFixture, WindowMenuListsTheDocumentWindowsAndArrangesThem) {
    app.OnFileNew();
    QMenu* windowMenu = MenuTitled(frame->GetShownMenuBar(), "&Window");
    ASSERT_NE(windowMenu, nullptr);
    emit windowMenu->aboutToShow();
    std::vector<std::string> texts;
    for (const QAction* action : windowMenu->actions()) {
        // Separators have no text of their own here and are written as "-", which lets a single
        // comparison check order, grouping and names.
        texts.push_back(action->isSeparator() ? "-" : Text(action));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"&Cascade", "&Tile", "&Arrange Icons", "-", "&1 Document1",
                                               "&2 Document2"}));
    // Window items take consecutive ids from kFirstChildWindow on. Document2 was made last and is
    // active, so the check mark is on the second id and not on the first.
    EXPECT_FALSE(frame->FindItem(zo_mfc_CMainFrame::kFirstChildWindow)->isChecked());
    EXPECT_TRUE(frame->FindItem(zo_mfc_CMainFrame::kFirstChildWindow + 1)->isChecked());

    frame->FindItem(zo_mfc_CMainFrame::kFirstChildWindow)->trigger();
    EXPECT_EQ(frame->GetActiveChildFrame()->windowTitle().toStdString(), "Document1");
    // The list is made anew at each opening: no item is listed twice.
    emit windowMenu->aboutToShow();
    // Three arranging commands, one separator and two windows make six; a list that was added to
    // instead of rebuilt would have eight or more.
    EXPECT_EQ(windowMenu->actions().size(), 6);

    // The arranging commands work on real geometry, so the main window gets a size and is shown
    // before they run.
    frame->resize(900, 700);
    frame->show();
    EXPECT_TRUE(frame->DoCommand(zo_mfc_CMainFrame::kWindowTile));
    for (QMdiSubWindow* window : frame->GetMdiArea()->subWindowList()) {
        EXPECT_FALSE(window->isMaximized());
        // Arranging lines up minimized windows, so each window is minimized first.
        window->showMinimized();
    }
    EXPECT_TRUE(frame->DoCommand(zo_mfc_CMainFrame::kWindowArrange));
    // Creation order is fixed, whereas stacking order changes with activation, and Document1 was
    // activated above. Index 0 is therefore Document1, expected at the left edge, with Document2
    // directly to its right.
    const QList<QMdiSubWindow*> windows = frame->GetMdiArea()->subWindowList(QMdiArea::CreationOrder);
    const int bottom = frame->GetMdiArea()->viewport()->height();
    EXPECT_EQ(windows.at(0)->geometry().left(), 0);
    EXPECT_EQ(windows.at(1)->geometry().left(), windows.at(0)->width());
    for (const QMdiSubWindow* window : windows) {
        // QRect::bottom() is top + height - 1, hence the added 1. In an area 600 high, a window 30
        // high at top 570 has bottom 599, and 599 + 1 matches the height.
        EXPECT_EQ(window->geometry().bottom() + 1, bottom);
    }
    EXPECT_TRUE(frame->DoCommand(zo_mfc_CMainFrame::kWindowCascade));
    frame->hide();
}

TEST_F(AppFixture, CascadeStepsTheDocumentWindowsDownTheAreaAtAUsableSize) {
    app.OnFileNew();
    app.OnFileNew();
    frame->resize(1000, 760);
    frame->show();
    QMdiArea& area = *frame->GetMdiArea();
    // One window starts maximized, so the cascade also has to restore it before it can place and
    // size it like the others.
    area.subWindowList().front()->showMaximized();
    EXPECT_TRUE(frame->DoCommand(zo_mfc_CMainFrame::kWindowCascade));
    // Stacking order runs from the rearmost window to the front one. Each window is therefore
    // compared with the one directly behind it, and the last must be the active one.
    const QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(windows.size(), 3);
    const QRect inside = area.viewport()->rect();
    for (int i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(i);
        const QMdiSubWindow& window = *windows.at(i);
        EXPECT_FALSE(window.isMaximized());
        EXPECT_FALSE(window.isMinimized());
        EXPECT_TRUE(inside.contains(window.geometry())) << "inside the area";
        // Half the area is a lower bound rather than an exact size: in an area 900 wide, a width
        // of 450 passes and 449 fails.
        EXPECT_GE(window.width(), inside.width() / 2) << "a usable width";
        EXPECT_GE(window.height(), inside.height() / 2) << "a usable height";
        if (i > 0) {
            const QRect before = windows.at(i - 1)->geometry();
            EXPECT_GT(window.geometry().top(), before.top()) << "each below the one behind it";
            EXPECT_GT(window.geometry().left(), before.left());
            EXPECT_EQ(window.size(), before.size());
        }
    }
    EXPECT_EQ(area.activeSubWindow(), windows.back()) << "the active window stays in front";
    frame->hide();
}

TEST_F(AppFixture, TheWindowsShowTheProgramsIconsNotTheToolkitsLogo) {
    app.OnFileNew();
    const auto image = [](const QIcon& iIcon) {
        // QImage equality also depends on size and pixel format. Converting both sides to ARGB32
        // leaves the pixels to decide, provided the icon's image has the same size as the
        // resource.
        return iIcon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage program = QImage(QStringLiteral(":/icons/128.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage document = QImage(QStringLiteral(":/icons/129.png")).convertToFormat(QImage::Format_ARGB32);
    // Two null images compare equal, so a missing resource together with a missing icon would
    // otherwise pass unnoticed.
    ASSERT_FALSE(program.isNull());
    ASSERT_FALSE(document.isNull());
    EXPECT_EQ(image(QApplication::windowIcon()), program);
    EXPECT_EQ(image(frame->windowIcon()), program);
    const QList<QMdiSubWindow*> windows = frame->GetMdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 2);
    for (const QMdiSubWindow* window : windows)
        EXPECT_EQ(image(window->windowIcon()), document);
}

TEST_F(AppFixture, CtrlWClosesTheActiveDocumentAsFileCloseDoes) {
    app.OnFileNew();
    frame->show();
    frame->activateWindow();
    // Activation arrives through events, and a window shortcut matches only in the active window,
    // so the events are processed before the key is sent.
    QCoreApplication::processEvents();
    ASSERT_EQ(frame->GetMdiArea()->subWindowList().size(), 2);
    QWidget* view = frame->GetActiveChildFrame()->GetView();
    view->setFocus();
    // Through the application's shortcut map, as a key press from the window system goes.
    QTest::keyClick(view, Qt::Key_W, Qt::ControlModifier);
    // The closed window is deleted later, so its delete event is delivered before the windows are
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->GetMdiArea()->subWindowList().size(), 1);
    frame->hide();
}

TEST_F(AppFixture, BeyondNineWindowsMoreWindowsChoosesAnyOfThem) {
    // Ten new documents join Document1, giving eleven, with Document11 active.
    for (int i = 2; i <= 11; ++i) {
        app.OnFileNew();
    }
    QMenu* windowMenu = MenuTitled(frame->GetShownMenuBar(), "&Window");
    emit windowMenu->aboutToShow();
    // The first eight, then the active one, which is always listed.
    EXPECT_EQ(Text(frame->FindItem(zo_mfc_CMainFrame::kFirstChildWindow + 7)), "&8 Document8");
    // The ninth place goes to the active window rather than to Document9, which can then be
    // reached only through More Windows.
    EXPECT_EQ(Text(frame->FindItem(zo_mfc_CMainFrame::kFirstChildWindow + 8)), "&9 Document11");
    EXPECT_EQ(Text(frame->FindItem(zo_mfc_CMainFrame::kMoreWindows)), "&More Windows...");
    QStringList offered;
    frame->SetWindowChooser([&](const QStringList& iTitles) {
        offered = iTitles;
        // The answer is a zero-based index into all eleven titles, not just the unlisted ones:
        // index 9 is the tenth title, Document10.
        return 9;
    });
    frame->FindItem(zo_mfc_CMainFrame::kMoreWindows)->trigger();
    EXPECT_EQ(offered.size(), 11);
    EXPECT_EQ(frame->GetActiveChildFrame()->windowTitle().toStdString(), "Document10");
}

TEST_F(AppFixture, ClosingAModifiedDocumentAsksAndCancelKeepsItOpen) {
    zo_mfc_CChildFrame* child = frame->GetActiveChildFrame();
    // An unchanged document closes without a question.
    app.OnFileNew();
    // This closes the new Document2, the active one; child still refers to Document1 and is used
    // below.
    frame->GetActiveChildFrame()->close();
    FlushDeletes();
    EXPECT_TRUE(questions.empty());
    ASSERT_EQ(frame->GetMdiArea()->subWindowList().size(), 1);

    child->GetDocument().MarkModified();
    answer = zo_mfc_CLoomfieldApp::ESaveAnswer::kCancel;
    // True means the command was handled, not that the window closed: the cancelled close leaves
    // the count at one.
    EXPECT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFileClose));
    FlushDeletes();
    EXPECT_EQ(questions, (std::vector<std::string>{"Save changes to Document1?"}));
    ASSERT_EQ(frame->GetMdiArea()->subWindowList().size(), 1);

    // Save: the file dialog, then the file; the window closes.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("veltra-save-question-" + std::to_string(getpid()));
    // The process id in the name keeps test runs at the same time out of each other's folder.
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "saved.vlt").string();
    // The document has no file yet, so saving asks for a name; the hook supplies the path in place
    // of a file dialog.
    app.mPromptFileName = [&](bool, const std::string&) { return path; };
    answer = zo_mfc_CLoomfieldApp::ESaveAnswer::kSave;
    child->close();
    FlushDeletes();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(frame->GetMdiArea()->subWindowList().isEmpty());
    std::filesystem::remove_all(folder);
}

TEST_F(AppFixture, CancellingTheSaveDialogKeepsTheDocumentOpen) {
    zo_mfc_CChildFrame* child = frame->GetActiveChildFrame();
    child->GetDocument().MarkModified();
    // An empty name is what a cancelled dialog gives. The save then fails, and the close has to be
    // given up although the reply was kSave, or the changes would be lost.
    app.mPromptFileName = [](bool, const std::string&) { return std::string(); };
    answer = zo_mfc_CLoomfieldApp::ESaveAnswer::kSave;
    child->close();
    FlushDeletes();
    EXPECT_EQ(frame->GetMdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(child->GetDocument().IsModified());
}

TEST_F(AppFixture, QuittingAsksForEveryModifiedDocument) {
    frame->GetActiveChildFrame()->GetDocument().MarkModified();
    app.OnFileNew();
    // Documents 1 and 3 are now modified and Document2 is not, so a full round of questions skips
    // the middle one.
    app.OnFileNew()->GetDocument().MarkModified();
    frame->show();
    answer = zo_mfc_CLoomfieldApp::ESaveAnswer::kCancel;
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    // The first cancel ends the whole quit: Document3 is modified too but is no longer asked
    // about.
    EXPECT_EQ(questions.size(), 1u);

    questions.clear();
    answer = zo_mfc_CLoomfieldApp::ESaveAnswer::kDiscard;
    EXPECT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kAppExit));
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(questions,
              (std::vector<std::string>{"Save changes to Document1?", "Save changes to Document3?"}));
}

TEST_F(AppFixture, HelpOpensThePageBesideTheProgramOrNamesTheMissingFile) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("veltra-help-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // Help is looked for relative to this path. No file of that name is made; just its folder
    // matters.
    app.mProgramPath = (folder / "veltra").string();
    std::vector<std::string> infos;
    app.mShowInfo = [&](const std::string& iText) { infos.push_back(iText); };

    // No page: the desktop cannot open it, the message names the file.
    app.OnCommand(zo_mfc_CLoomfieldApp::kHelpFinder);
    EXPECT_EQ(infos,
              (std::vector<std::string>{"The file VeltraHelp.htm was not found in the VeltraHelp folder "
                                        "of the Veltra application folder."}));

    std::vector<std::string> opened;
    // Reports success without looking for the file. That is enough to suppress the message, since
    // the program goes by this answer.
    app.mOpenWithShell = [&](const std::string& iPath) {
        opened.push_back(iPath);
        return true;
    };
    infos.clear();
    app.OnCommand(zo_mfc_CLoomfieldApp::kHelpFinder);
    EXPECT_EQ(opened, (std::vector<std::string>{(folder / "VeltraHelp" / "VeltraHelp.htm").string()}));
    EXPECT_TRUE(infos.empty());
    std::filesystem::remove_all(folder);
}

TEST_F(AppFixture, TheShippedHelpPageIsFoundBesideTheProgramAndCoversTheMenusAndShortcuts) {
    app.mProgramPath = VELTRA_BUILT_PROGRAM;
    std::vector<std::string> opened;
    app.mOpenWithShell = [&](const std::string& iPath) {
        opened.push_back(iPath);
        // Answers whether the page exists, so a missing page leads to the information message and
        // fails the check on infos.
        return std::filesystem::is_regular_file(iPath);
    };
    std::vector<std::string> infos;
    app.mShowInfo = [&](const std::string& iText) { infos.push_back(iText); };
    app.OnCommand(zo_mfc_CLoomfieldApp::kHelpFinder);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(infos.empty()) << "the page is there";
    EXPECT_EQ(std::filesystem::path(opened.front()).filename(), "VeltraHelp.htm");

    std::ifstream in(opened.front(), std::ios::binary);
    // The extra parentheses around the first argument are needed: without them the line would
    // declare a function named page instead of reading the stream.
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(page.find("<html"), std::string::npos);
    for (const char* road : {"Import From File", "Insert &gt; Graph", "Summary Table", "Test Hypothesis"})
        EXPECT_NE(page.find(road), std::string::npos) << road;
    // Every menu of the document window has its part, and every shortcut of the program's menus its row.
    for (const std::uint16_t resource : {std::uint16_t{128}, std::uint16_t{129}}) {
        const std::vector<zan_win_SMenuEntry>* menus = zan_win_FindMenuResource(resource);
        ASSERT_NE(menus, nullptr);
        for (const zan_win_SMenuEntry& menu : *menus) {
            std::string title = menu.mText;
            // Menu titles carry a mnemonic ampersand that the page's headings lack: "Displa&y" is
            // searched for as "<h3>Display</h3>".
            std::erase(title, '&');
            EXPECT_NE(page.find("<h3>" + title + "</h3>"), std::string::npos) << title;
            for (const zan_win_SMenuEntry& item : menu.mEntries) {
                // The shortcut follows the tab: "&Save\tCtrl+S" gives "<kbd>Ctrl+S</kbd>". Items
                // without a tab have no shortcut and are skipped.
                const std::size_t tab = item.mText.find('\t');
                if (tab != std::string::npos) {
                    const std::string keys = "<kbd>" + item.mText.substr(tab + 1) + "</kbd>";
                    EXPECT_NE(page.find(keys), std::string::npos) << item.mText;
                }
            }
        }
    }
}

TEST_F(AppFixture, PrintSetupRunsThePageSetupDialogOverTheProgramsPrinter) {
    int runs = 0;
    app.mRunDialog = [&](QDialog& ioDialog) {
        auto* setup = dynamic_cast<QPageSetupDialog*>(&ioDialog);
        EXPECT_NE(setup, nullptr);
        // A dialog of another type has already failed the check above; the guard keeps it from
        // crashing the rest of the run.
        if (setup != nullptr) {
            EXPECT_EQ(setup->printer(), &app.GetPrinter());
        }
        ++runs;
        return 0;
    };
    EXPECT_TRUE(app.OnCommand(zo_mfc_CLoomfieldApp::kFilePrintSetup));
    EXPECT_EQ(runs, 1);
}

TEST_F(AppFixture, AboutRunsTheAboutBoxOverTheMainWindow) {
    frame->show();
    bool sawIt = false;
    // Looks for the about box until it shows, then closes it.
    QTimer poll;
    // Triggering the item blocks in the about box's modal loop, so the looking and closing must be
    // done by a timer that fires inside that loop. It has to be started before the trigger.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("abox") && window->isVisible()) {
                // The main window being disabled while the box shows proves that the box is modal
                // over it.
                sawIt = !frame->isEnabled();
                window->close();
            }
        }
    });
    poll.start(10);
    ASSERT_TRUE(OpenAndFind(*frame, "&Help", zo_mfc_CLoomfieldApp::kAppAbout)->isEnabled());
    frame->FindItem(zo_mfc_CLoomfieldApp::kAppAbout)->trigger();
    poll.stop();
    EXPECT_TRUE(sawIt);
    EXPECT_TRUE(frame->isEnabled());
    frame->hide();
}

TEST_F(AppFixture, TheCurrentFramesHandlersHaveTheLastWordOnTheirItems) {
    comptest::RegisterKinds();
    zo_mfc_CChildFrame* child = frame->GetActiveChildFrame();
    CLoomfieldDoc& document = child->GetDocument();
    auto collection =
        std::make_unique<comptest::CCollection>(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &document));
    // The reference is taken before ownership moves to the document on the next line, because the
    // unique_ptr is empty afterwards.
    comptest::CCollection& people = *collection;
    document.AddComponent(std::move(collection));
    cdc_COverlapFrameContainer& page = child->GetView()->GetFrames();
    auto made = std::make_unique<comptest::COwnItemFrame>(people, child->GetView()->GetHandle(),
                                                          zan_SRect(10, 10, 200, 120));
    comptest::COwnItemFrame& own = *made;
    // The content is built and the creation finished before the page takes the frame over.
    own.RebuildContent();
    own.FinishCreate();
    page.AddFrame(std::move(made));

    // Without a current frame the document's item: "&Rerandomize".
    page.SetCurrentFrame(nullptr);
    EXPECT_EQ(Text(OpenAndFind(*frame, "&Analyze", 38976)), "&Rerandomize\tCtrl+Y");
    // With the frame current, its own text; choosing the item runs the frame's action.
    page.SetCurrentFrame(&own);
    QAction* item = OpenAndFind(*frame, "&Analyze", 38976);
    EXPECT_EQ(Text(item), "Run &Again\tCtrl+Y");
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(own.mRuns, 1);
    // Leaves the page without a current frame before the test ends.
    page.SetCurrentFrame(nullptr);
}

/// Counts the preference notifications.
class CCounter : public zan_MReceiver {
public:
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        mCodes.push_back(ioNotification.GetCode());
    }
    std::vector<std::uint32_t> mCodes;
};

/// Ends the next modal dialog after setting its checks.
void AnswerPreferences(bool iLargeFonts, bool iSound, bool iOk) {
    // Must be called before the command is triggered: the zero timer waits until the dialog's
    // modal loop runs and fires there, when activeModalWidget can find the dialog. The values are
    // captured by copy because this function has returned by then.
    QTimer::singleShot(0, [=] {
        auto* dialog = dynamic_cast<zo_mfc_CPreferencesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle().toStdString(), "Veltra Preferences");
        dialog->GetLargeFontsCheck()->setChecked(iLargeFonts);
        dialog->GetSoundCheck()->setChecked(iSound);
        dialog->GetButtons()->button(iOk ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
}

TEST_F(AppFixture, PreferencesCommandRunsTheDialogAndOnlyOkApplies) {
    // The expectations below rest on this starting state, large fonts off and sound on, so it is
    // asserted first.
    zo_CAppPreferences& preferences = zo_GetAppInfo().GetPreferences();
    ASSERT_FALSE(preferences.UsesLargeFonts());
    ASSERT_TRUE(preferences.IsSoundOn());
    CCounter counter;
    counter.ListenTo(&preferences, zo_CAppPreferences::kChangedCode);

    // Both checks are changed and then Cancel is pressed, so a setting applied too early would
    // show in the values or in the notifications.
    AnswerPreferences(true, false, false);
    ASSERT_TRUE(OpenAndFind(*frame, "&Edit", 38922)->isEnabled());
    frame->FindItem(38922)->trigger();
    EXPECT_FALSE(preferences.UsesLargeFonts());
    EXPECT_TRUE(preferences.IsSoundOn());
    EXPECT_TRUE(counter.mCodes.empty());

    AnswerPreferences(true, false, true);
    frame->FindItem(38922)->trigger();
    EXPECT_TRUE(preferences.UsesLargeFonts());
    EXPECT_FALSE(preferences.IsSoundOn());
    // The platform's own sound switch has to follow the preference, so it is checked separately.
    EXPECT_FALSE(zan_IsSoundOn());
    // Two settings changed but one OK sends one notification; the cancelled run before it sent
    // none.
    EXPECT_EQ(counter.mCodes.size(), 1u);

    // The opposite direction, which also returns both settings to the values the test began with.
    AnswerPreferences(false, true, true);
    frame->FindItem(38922)->trigger();
    EXPECT_FALSE(preferences.UsesLargeFonts());
    EXPECT_TRUE(preferences.IsSoundOn());
    EXPECT_TRUE(zan_IsSoundOn());
}

} // namespace

TEST_F(AppFixture, DocumentWindowsStayOpenWhileAFormulaIsEdited) {
    zo_mfc_CChildFrame* child = frame->GetActiveChildFrame();
    {
        // The editor window's existence is enough to block closing; it is not shown here. The
        // block's end destroys it.
        zo_CFormulaEditWindow editor(nullptr, zan_CString("Formula"));
        EXPECT_FALSE(child->close());
        FlushDeletes();
        EXPECT_EQ(frame->GetMdiArea()->subWindowList().size(), 1);
    }
    // Once the last editor window is gone the document closes again.
    app.OnFileNew();
    // With the new document there are two windows; this closes the new one and leaves the first.
    frame->GetActiveChildFrame()->close();
    FlushDeletes();
    EXPECT_EQ(frame->GetMdiArea()->subWindowList().size(), 1);
}

TEST_F(AppFixture, AToolWindowsShortcutIsNotClaimedByTheMainWindowToo) {
    // A tool window over the main window (an inspector) carries the accelerators itself and sends them on.
    zo_mfc_CChildFrame* child = frame->GetActiveChildFrame();
    ASSERT_NE(child, nullptr);
    frame->show();
    owner.mHistory = child->GetDocument().GetUndoHistory();
    int value = 1;
    (new CSetCommand(&owner, value, 2))->Post(true);
    auto* tool = new QWidget(frame, Qt::Tool);
    tool->resize(100, 100);
    int sent = 0;
    for (const char* key : {"Ctrl+Z", "Ctrl+R"}) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(key)), tool);
        // Qt keeps a parent window's shortcuts working while one of its tool windows is active, so
        // the main window's Ctrl+Z could match as well. Two matching shortcuts make Qt emit
        // activatedAmbiguously instead of activated, and sent would stay 0.
        shortcut->setContext(Qt::WindowShortcut);
        const QKeySequence pressed(QString::fromLatin1(key));
        // The key is captured by copy because it lives for just one pass of the loop, while sent
        // is shared by both shortcuts.
        QObject::connect(shortcut, &QShortcut::activated, tool, [&, pressed] {
            ++sent;
            (void)frame->TranslateAccelerator(pressed);
        });
    }
    const auto press = [](QWidget* iWindow, int iKey, QChar iText) {
        // A real key press goes to the focused widget; the window itself stands in when nothing
        // has the focus.
        QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : iWindow;
        const bool taken =
            qt_sendShortcutOverrideEvent(focus, 0, iKey, Qt::ControlModifier, QString(iText), false, 1);
        QCoreApplication::processEvents();
        return taken;
    };
    tool->show();
    tool->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), tool);
    // 26 is the control character of Ctrl+Z, Z being the 26th letter, as a real key press would
    // carry. The tool's shortcut passes the key to TranslateAccelerator, whose undo takes value
    // from 2 to 1.
    EXPECT_TRUE(press(tool, Qt::Key_Z, QChar(26)));
    EXPECT_EQ(sent, 1) << "the tool window's shortcut fires, once";
    EXPECT_EQ(value, 1);

    // Back in the main window, its own shortcuts work again.
    frame->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), frame);
    // The main window handles Ctrl+R directly: the redo makes value 2 again, while sent stays at 1
    // because the tool's shortcut is not involved.
    EXPECT_TRUE(press(frame, Qt::Key_R, QChar(18)));
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(value, 2);
    // Deleted here although the main window owns it, since its shortcut handlers refer to local
    // variables of this test.
    delete tool;
}
