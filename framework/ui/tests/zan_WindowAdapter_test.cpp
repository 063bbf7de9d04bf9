// Tests of message translation, routing through the window adapter, posted calls and hover tracking.
#include "zan_UiTestWindow.h"

#include "framework/ui/trackers/cdc_CMouseMoveDispatcher.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CInputState.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace zan_test;
namespace UM = zan_win_UMessages;

namespace {

// Sets up one frame with two branches. mView covers 10,10 to 110,60. mInner lies at 10,10 inside
// mOuter, which starts at 200,100, so in the window it covers 210,110 to 250,150. The points used
// in the tests are picked from these areas.
class WindowAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hover dispatcher is one object for the whole process and remembers the last frame
        // and window. Without the reset it would start with pointers to a window an earlier test
        // has destroyed.
        cdc_CMouseMoveDispatcher::Get().Reset();
        mWindow = std::make_unique<TestWindow>();
        mWindow->show();
        mFrame = &mWindow->AddFrame(zan_SRect(0, 0, 400, 300));
        mView = new RecordingView(mFrame, zan_SRect(10, 10, 110, 60), 0x76696577);
        mOuter = new zan_CSuperView(mFrame, zan_SRect(200, 100, 300, 200), 0);
        mInner = new RecordingView(mOuter, zan_SRect(10, 10, 50, 50));
    }
    void TearDown() override { mWindow.reset(); }

    std::unique_ptr<TestWindow> mWindow;
    TestFrame* mFrame = nullptr;
    RecordingView* mView = nullptr;
    zan_CSuperView* mOuter = nullptr;
    RecordingView* mInner = nullptr;
};

} // namespace

TEST_F(WindowAdapterTest, QtMouseEventsBecomeMessagesWithKeyFlagsAndPackedPoints) {
    // button is the one that changed, while buttons holds those down after the event; the two
    // differ on a release.
    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        std::uint32_t message;
        std::uintptr_t wParam;
    };
    // The wParam values are sums of the Windows key flags: 1 left, 2 right, 4 shift, 8 control, 16
    // middle. A left press with shift is 1 + 4 = 0x05. A left release with control is only 0x08,
    // since the left button is no longer down.
    const Case cases[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier, UM::kLButtonDown, 0x05},
        {QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier, UM::kLButtonUp, 0x08},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, UM::kLButtonDblClk,
         0x01},
        {QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::NoModifier, UM::kRButtonDown, 0x02},
        {QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier, UM::kMButtonDown,
         0x10},
        {QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::RightButton, Qt::NoModifier, UM::kMouseMove,
         0x03},
    };
    zan_win_SMessage seen;
    // Keeps the last message and ends its handling there, so no container, frame or view takes
    // part and only the translation is tested.
    struct Probe : TestWindow {
        zan_win_SMessage* mSeen = nullptr;
        bool OnWndMsg(const zan_win_SMessage& iMessage, std::intptr_t&) override {
            *mSeen = iMessage;
            return true;
        }
    } probe;
    // Must come before show(): a message that arrives while the window is being shown is already
    // written through this pointer.
    probe.mSeen = &seen;
    probe.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SendMouse(probe, c.type, QPoint(17, 23), c.button, c.buttons, c.modifiers);
        EXPECT_EQ(seen.message, c.message);
        EXPECT_EQ(seen.wParam, c.wParam);
        // The point is packed into one value, x in the low 16 bits and y in the high 16 bits: 17
        // and 23 give 0x00170011.
        EXPECT_EQ(UM::LoWord(static_cast<std::uintptr_t>(seen.lParam)), 17);
        EXPECT_EQ(UM::HiWord(static_cast<std::uintptr_t>(seen.lParam)), 23);
        EXPECT_EQ(seen.hwnd, probe.GetHandle());
    }
    // A captured point left of and above the window stays negative.
    SendMouse(probe, QEvent::MouseMove, QPoint(-3, -40), Qt::NoButton, Qt::LeftButton);
    // Each half has to be read as a signed 16-bit number: -3 is stored as 0xFFFD, which would come
    // out as 65533 if read without its sign.
    EXPECT_EQ(zan_GetMessagePoint(seen), zan_SPoint(-3, -40));
}

TEST_F(WindowAdapterTest, LeftButtonsReachTheViewUnderThePointAndRightButtonsMakeNoEvent) {
    SendMouse(*mWindow, QEvent::MouseButtonPress, QPoint(20, 30), Qt::LeftButton, Qt::LeftButton);
    SendMouse(*mWindow, QEvent::MouseButtonRelease, QPoint(20, 30), Qt::LeftButton, Qt::NoButton);
    SendMouse(*mWindow, QEvent::MouseButtonDblClick, QPoint(20, 30), Qt::LeftButton, Qt::LeftButton);
    // Stops here if an event is missing, since the next lines index the log.
    ASSERT_EQ(mView->mLog.size(), 3u);
    EXPECT_EQ(mView->mLog[0], "down 1");
    EXPECT_EQ(mView->mLog[1], "up");
    // A double click has no operation of its own: it arrives as another DoMouseDown, with a click
    // count of 2.
    EXPECT_EQ(mView->mLog[2], "down 2");
    // The point keeps the frame's coordinates: the view starts at 10,10, yet the result is 20,30
    // and not 10,20.
    EXPECT_EQ(mView->mLastPoint, zan_SPoint(20, 30));

    // Drops the kinds noted for the left button, so the check below sees only the other two
    // buttons.
    mWindow->mEventKinds.clear();
    SendMouse(*mWindow, QEvent::MouseButtonPress, QPoint(20, 30), Qt::RightButton, Qt::RightButton);
    SendMouse(*mWindow, QEvent::MouseButtonPress, QPoint(20, 30), Qt::MiddleButton, Qt::MiddleButton);
    // An empty list shows that the window made no event at all, which is more than the view not
    // being reached.
    EXPECT_TRUE(mWindow->mEventKinds.empty());
    EXPECT_EQ(mView->mLog.size(), 3u);
}

TEST_F(WindowAdapterTest, MouseEventsTravelUpTheChainUntilTaken) {
    mInner->mTakeMouse = false;
    struct Taker : zan_MEventHandler {
        int mDowns = 0;
        // The comma operator counts the call first and then answers true, which ends the chain
        // here.
        bool DoMouseDown(zan_CMouseEvent&) override { return ++mDowns, true; }
    };
    auto* taker = new Taker;
    mOuter->AttachHandler(taker);
    // The point is inside mInner, so the inner view is asked first and the handler attached to
    // mOuter gets its turn only because mInner refuses.
    SendMouse(*mWindow, QEvent::MouseButtonPress, QPoint(215, 115), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(mInner->mLog.size(), 1u);
    EXPECT_EQ(taker->mDowns, 1);
}

TEST_F(WindowAdapterTest, KeysStartAtTheTargetAndAKeyNobodyTakesResendsAMouseMove) {
    mInner->mWantsTarget = true;
    // This puts "gained" into the log as its first entry, which is why the key is looked for at
    // index 1 below.
    ASSERT_TRUE(mInner->BecomeTarget(false));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(mWindow.get(), &down);
    // A taken key-down types no character.
    ASSERT_EQ(mInner->mLog.size(), 2u);
    EXPECT_EQ(mInner->mLog[1], "key 65");

    // The cursor rests over the other view.
    zan_win_SIntPoint cursor{20, 20};
    // The input state holds the cursor in screen coordinates, so the client point 20,20, which
    // lies over mView, has to be converted first.
    zan_ClientToScreenPoint(mWindow->GetHandle(), cursor);
    zan_win_CInputState::Get().PrivSet(0, 0, cursor);
    mInner->mTakeKeys = false;
    mInner->mLog.clear();
    // The same event object can be sent again because sendEvent leaves it with the caller.
    QApplication::sendEvent(mWindow.get(), &down);
    // Now that the key-down is refused the character follows it, so one key press offers the
    // target two events.
    EXPECT_EQ(mInner->mLog, (std::vector<std::string>{"key 65", "char a"}));
    // The refused key-down re-sent itself as a move at the cursor, so the view there set the cursor.
    EXPECT_EQ(mFrame->mHovers, std::vector<int>{1});
    // The move goes by the cursor position and not by the key target: mView is asked for its
    // cursor although the key went to mInner.
    EXPECT_EQ(mView->mCursorQueries, 1);

    mFrame->mHovers.clear();
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(mWindow.get(), &up);
    EXPECT_EQ(mInner->mLog.back(), "keyup 16");
    // A refused key-up sends a move as well. Only its presence is checked, because the kinds
    // depend on the frame remembered from the move before.
    EXPECT_FALSE(mFrame->mHovers.empty());

    mFrame->mHovers.clear();
    mWindow->SendMessage(UM::kChar, 'x', 0);
    // The view refuses this character too, yet no move follows: only key-down and key-up cause
    // one.
    EXPECT_TRUE(mFrame->mHovers.empty());
}

TEST_F(WindowAdapterTest, VirtualKeysOfSpecialKeys) {
    struct Case {
        int qtKey;
        std::uint16_t vk;
    };
    // Several Qt keys share one virtual key: Tab and Backtab are both 9, Return and Enter both 13.
    // Digits and letters use their ASCII code, and function keys count up from F1 at 112, so F2 is
    // 113.
    const Case cases[] = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Backtab, 9}, {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},    {Qt::Key_Escape, 27}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},      {Qt::Key_Home, 36},   {Qt::Key_Left, 37},   {Qt::Key_Down, 40},
        {Qt::Key_Delete, 46},   {Qt::Key_7, '7'},     {Qt::Key_Z, 'Z'},     {Qt::Key_F2, 113}};
    for (const Case& c : cases) {
        EXPECT_EQ(zan_win_VirtualKeyFromQt(c.qtKey), c.vk) << c.qtKey;
    }
}

TEST_F(WindowAdapterTest, ScrollMessagesAreReflectedToTheSendingControl) {
    // lParam carries the handle of the sending control; with 0 there is no control to reflect to
    // and the message counts as not handled.
    EXPECT_FALSE(mWindow->HandleScrollMessage(MakeMessage(mWindow->GetHandle(), UM::kHScroll, 0, 0)));
    // Counts the messages reflected to it and answers with a result the test can set.
    struct Control : zan_win_CWnd {
        std::intptr_t mAnswer = 0;
        int mSeen = 0;
        bool OnWndMsg(const zan_win_SMessage&, std::intptr_t& oResult) override {
            ++mSeen;
            oResult = mAnswer;
            return true;
        }
    } control;
    const auto fromControl = reinterpret_cast<std::intptr_t>(control.GetHandle());
    EXPECT_TRUE(
        mWindow->HandleScrollMessage(MakeMessage(mWindow->GetHandle(), UM::kVScroll, 1, fromControl)));
    // The window's answer depends on the control's result, not on the control having handled the
    // message: result 0 gives true, result 1 gives false, though OnWndMsg returns true both times.
    control.mAnswer = 1;
    EXPECT_FALSE(
        mWindow->HandleScrollMessage(MakeMessage(mWindow->GetHandle(), UM::kVScroll, 1, fromControl)));
    EXPECT_EQ(control.mSeen, 2);
    // A button's command is reflected the same way instead of becoming a menu command.
    control.mAnswer = 0;
    // With a control's handle in lParam the command goes to that control. The menu tests pass 0
    // there, and this is what tells the two sorts of command apart.
    mWindow->SendMessage(UM::kCommand, UM::MakeCommandParam(7, 0), fromControl);
    EXPECT_EQ(control.mSeen, 3);
    EXPECT_TRUE(mWindow->mMenuCommands.empty());
}

TEST_F(WindowAdapterTest, NotifyWithoutASenderIsHandledAndReachesNothing) {
    // The header is left as constructed, with no sending window filled in.
    zan_win_SNotifyHeader none;
    EXPECT_TRUE(mWindow->HandleNotifyMessage(
        MakeMessage(mWindow->GetHandle(), UM::kNotify, 0, reinterpret_cast<std::intptr_t>(&none))));
    struct Own : TestWindow {
        int mOwn = 0;
        // Returns false on purpose: the notification must be reported as handled even if the
        // window's own handling declines it.
        bool HandleOwnNotify(const zan_win_SMessage&) override { return ++mOwn, false; }
    } own;
    zan_win_SNotifyHeader self;
    // The window names itself as the sender, and so the message goes to HandleOwnNotify instead of
    // being reflected to a control.
    self.hwndFrom = own.GetHandle();
    EXPECT_TRUE(own.HandleNotifyMessage(
        MakeMessage(own.GetHandle(), UM::kNotify, 0, reinterpret_cast<std::intptr_t>(&self))));
    EXPECT_EQ(own.mOwn, 1);
}

TEST_F(WindowAdapterTest, MenuCommandsGoAlongTheTargetChainThenToTheWindow) {
    mInner->mWantsTarget = true;
    // The command starts at the target view, so mInner must hold the target before the first
    // command is sent.
    ASSERT_TRUE(mInner->BecomeTarget(false));
    mWindow->SendMessage(UM::kCommand, UM::MakeCommandParam(57634, 0), 0);
    EXPECT_EQ(mInner->mLog.back(), "command 57634");
    EXPECT_TRUE(mWindow->mMenuCommands.empty());

    mInner->mTakeCommands = false;
    mWindow->SendMessage(UM::kCommand, UM::MakeCommandParam(57635, 0), 0);
    // The view still sees the command first; as it refuses and nobody else on the chain takes it,
    // the window's DoMenuCommand gets it.
    EXPECT_EQ(mWindow->mMenuCommands, std::vector<std::uint16_t>{57635});
    // A disabled handler is skipped without its command operation running.
    mInner->Disable();
    mInner->mLog.clear();
    mWindow->SendMessage(UM::kCommand, UM::MakeCommandParam(57636, 0), 0);
    // A refusing view would still have logged the command, so the empty log shows that
    // DoMenuCommand was not called on it.
    EXPECT_TRUE(mInner->mLog.empty());
    // MFC's command-update queries (a non-zero code) are not handled.
    mWindow->mMenuCommands.clear();
    // The second argument of MakeCommandParam is the code. It is 1 here and 0 in the calls above,
    // and the id alone is not enough to make a menu command.
    mWindow->SendMessage(UM::kCommand, UM::MakeCommandParam(57637, 1), 0);
    EXPECT_TRUE(mWindow->mMenuCommands.empty());
}

namespace {

// File-level state, because a posted call is a plain function pointer with one integer argument
// and can carry no object. A test that uses CountCall has to set sCalls to 0 first.
int sCalls = 0;
std::intptr_t sLastArgument = 0;
void CountCall(std::intptr_t iArgument) {
    ++sCalls;
    sLastArgument = iArgument;
}

} // namespace

TEST_F(WindowAdapterTest, PostedCallsRunOnceAndForgedOrOrphanedOnesRunNothing) {
    sCalls = 0;
    ASSERT_TRUE(zan_PostCall(mWindow->GetHandle(), &CountCall, 42));
    // Posting only queues the call; it runs when the event loop handles the message, not inside
    // zan_PostCall.
    EXPECT_EQ(sCalls, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(sCalls, 1);
    EXPECT_EQ(sLastArgument, 42);
    // The same message again (repeated, or sent by someone else) matches no pending call.
    mWindow->SendMessage(UM::kUser, reinterpret_cast<std::uintptr_t>(&CountCall), 42);
    mWindow->PostMessage(UM::kUser, reinterpret_cast<std::uintptr_t>(&CountCall), 43);
    QCoreApplication::processEvents();
    EXPECT_EQ(sCalls, 1);
    // WM_USER still goes on to the platform's handling.
    EXPECT_EQ(mWindow->mMessages.back(), UM::kUser);

    // A call posted to a window that closes before it arrives goes nowhere, and its record goes too.
    auto other = std::make_unique<TestWindow>();
    ASSERT_TRUE(zan_PostCall(other->GetHandle(), &CountCall, 7));
    // Taken after posting, so it includes the call for the window about to go; the count must then
    // drop by exactly one.
    const std::size_t pending = zan_PrivCountPostedCalls();
    other.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(sCalls, 1);
    EXPECT_EQ(zan_PrivCountPostedCalls(), pending - 1);
    // Without a window and without a main window there is nowhere to post.
    zan_SetMainWindow(nullptr);
    // A null window means the main window, so the call can be posted only while one is set.
    EXPECT_FALSE(zan_PostCall(nullptr, &CountCall, 1));
    zan_SetMainWindow(mWindow->GetHandle());
    EXPECT_TRUE(zan_PostCall(nullptr, &CountCall, 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(sCalls, 2);
    // The main window is a process-wide setting, and TearDown is about to destroy the window it
    // names.
    zan_SetMainWindow(nullptr);
}

TEST_F(WindowAdapterTest, PostedCallsWaitForTheOutermostLoop) {
    sCalls = 0;
    // Mouse capture counts as an inner loop: until it ends, posted calls and posted commands are
    // held back even if events are processed.
    zan_BeginMouseCapture(mWindow->GetHandle());
    ASSERT_TRUE(zan_PostCall(mWindow->GetHandle(), &CountCall, 5));
    ASSERT_TRUE(zan_PostCommand(mWindow->GetHandle(), 34307));
    QCoreApplication::processEvents();
    EXPECT_EQ(sCalls, 0);
    EXPECT_TRUE(mWindow->mMenuCommands.empty());
    zan_EndMouseCapture(mWindow->GetHandle());
    // The held items do not run inside zan_EndMouseCapture as far as this test relies on it; the
    // loop is given another turn before the results are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(sCalls, 1);
    EXPECT_EQ(mWindow->mMenuCommands, std::vector<std::uint16_t>{34307});
}

TEST_F(WindowAdapterTest, HoverDeliversWithinLeaveEnterInsideAFrameAndLeaveEnterAcrossFrames) {
    // Overlaps the right part of mFrame. Being added later it is in front, so the point 350,20
    // belongs to this frame although mFrame covers it too.
    auto& second = mWindow->AddFrame(zan_SRect(300, 0, 400, 100));
    const zan_HWND window = mWindow->GetHandle();
    cdc_CMouseMoveDispatcher& hover = cdc_CMouseMoveDispatcher::Get();
    // The dispatcher is called directly, without going through the window. As it has just been
    // reset there is no old frame to leave, and the first move gives only an enter.
    EXPECT_TRUE(
        hover.HandleMouseMove(MakeMessage(window, UM::kMouseMove, 0, UM::MakePointParam(20, 20)), window));
    EXPECT_EQ(mFrame->mHovers, std::vector<int>{1});
    mFrame->mHovers.clear();
    hover.HandleMouseMove(MakeMessage(window, UM::kMouseMove, 0, UM::MakePointParam(21, 20)), window);
    // One pixel further in the same frame still gives three calls, in this order: within, leave,
    // enter.
    EXPECT_EQ(mFrame->mHovers, (std::vector<int>{2, 3, 1}));
    mFrame->mHovers.clear();
    hover.HandleMouseMove(MakeMessage(window, UM::kMouseMove, 0, UM::MakePointParam(350, 20)), window);
    // On changing frames within one window, the old frame gets a leave and the new one an enter;
    // neither gets a within.
    EXPECT_EQ(mFrame->mHovers, std::vector<int>{3});
    EXPECT_EQ(second.mHovers, std::vector<int>{1});

    // A window without frames, or a point outside every container, leaves the remembered state alone.
    TestWindow bare;
    bare.mHasContainer = false;
    EXPECT_FALSE(hover.HandleMouseMove(
        MakeMessage(bare.GetHandle(), UM::kMouseMove, 0, UM::MakePointParam(5, 5)), bare.GetHandle()));
    // With the bounds cut to 100 by 100, the same point 350,20 is now outside the container
    // although the frame there still exists.
    mWindow->mContainer.mBounds = zan_SRect(0, 0, 100, 100);
    EXPECT_FALSE(
        hover.HandleMouseMove(MakeMessage(window, UM::kMouseMove, 0, UM::MakePointParam(350, 20)), window));
    // The moves that returned false have not touched this, so a later move is still compared with
    // the last frame truly entered.
    EXPECT_EQ(hover.GetLastFrame(), &second);
    EXPECT_EQ(hover.GetLastWindow(), window);

    // Into another window's container: enter there, no leave for the old frame.
    TestWindow next;
    auto& far = next.AddFrame(zan_SRect(0, 0, 100, 100));
    second.mHovers.clear();
    hover.HandleMouseMove(MakeMessage(next.GetHandle(), UM::kMouseMove, 0, UM::MakePointParam(5, 5)),
                          next.GetHandle());
    EXPECT_TRUE(second.mHovers.empty());
    EXPECT_EQ(far.mHovers, std::vector<int>{1});
}

TEST_F(WindowAdapterTest, ContextMenuPointIsConvertedToClientCoordinates) {
    zan_win_SIntPoint screen{30, 40};
    // The context-menu message carries screen coordinates, unlike the mouse messages. Converting
    // the client point here makes the test independent of where the window stands on the screen.
    zan_ClientToScreenPoint(mWindow->GetHandle(), screen);
    mWindow->mEventKinds.clear();
    struct Menu : zan_MEventHandler {
        zan_SPoint mPoint;
        // Starts as true, so the false expected at the end can only have been set by the handler.
        bool mRight = true;
        bool DoContextMenu(zan_CMouseEvent& iEvent) override {
            mPoint = iEvent.GetLocalPoint();
            mRight = (iEvent.GetModifiers() & zan_kModRightButton) != 0;
            return true;
        }
    };
    auto* menu = new Menu;
    mView->AttachHandler(menu);
    mWindow->SendMessage(UM::kContextMenu, 0, UM::MakePointParam(screen.x, screen.y));
    // The window must have seen exactly one event, of the context-menu kind, and none for a mouse
    // button.
    EXPECT_EQ(mWindow->mEventKinds, std::vector<int>{12});
    EXPECT_EQ(menu->mPoint, zan_SPoint(30, 40));
    EXPECT_FALSE(menu->mRight);
}

#include "framework/ui/zan_CMenuItemHandler.h"
#include "platform/zan_CPopupMenu.h"

#include <QTimer>
#include <stdexcept>

namespace {

// At file level because the reporter is a plain function pointer and cannot carry a list of its
// own.
std::vector<std::string> sReports;
void RecordReport(const char* iWhat) {
    sReports.emplace_back(iWhat);
}

void Throwing(std::intptr_t) {
    throw std::runtime_error("posted call failed");
}

/** The window's context-menu message at the client point. */
void SendContextMenu(TestWindow& iWindow, int iX, int iY) {
    // Screen coordinates are what the message needs. Where a menu is offered, the send below
    // returns only when that menu has closed, so anything meant to happen meanwhile has to be
    // scheduled beforehand.
    zan_win_SIntPoint screen{iX, iY};
    zan_ClientToScreenPoint(iWindow.GetHandle(), screen);
    iWindow.SendMessage(UM::kContextMenu, 0, UM::MakePointParam(screen.x, screen.y));
}

/** Closes the pop-up that shows, if one does. */
void CloseActivePopup() {
    // The check matters because the timer fires whether or not a menu has appeared.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
}

} // namespace

TEST_F(WindowAdapterTest, AnExceptionFromAPostedCallIsReportedAndDoesNotLeaveTheEventLoop) {
    sReports.clear();
    zan_SetWindowExceptionReporter(&RecordReport);
    ASSERT_TRUE(zan_PostCall(mWindow->GetHandle(), &Throwing, 0));
    QCoreApplication::processEvents();
    // The reporter is shared by the process, so it is taken out before the results are checked and
    // cannot collect reports from other tests.
    zan_SetWindowExceptionReporter(nullptr);
    EXPECT_EQ(sReports, std::vector<std::string>{"posted call failed"});
}

TEST_F(WindowAdapterTest, AContextMenuIsUpdatedAlongTheChainShownAndDisposedOf) {
    // Offers a menu of two items and notes their state at the end, when the update along the chain
    // has been done.
    struct MenuView : RecordingView {
        using RecordingView::RecordingView;
        zan_CPopupMenu* GetContextMenu(zan_CMouseEvent&) override {
            auto* menu = new zan_CPopupMenu(768, zan_CString("context"));
            menu->AppendItem(zan_CString("&Copy"), 57634);
            menu->AppendItem(zan_CString("&Paste"), 57637);
            // Kept only to show that the menu was asked for. The menu is disposed of before the
            // test looks at this pointer, so it may be compared but not followed.
            mMenu = menu;
            return menu;
        }
        void ContextMenuDone(zan_CPopupMenu* iMenu, std::uint32_t iCommand) override {
            // The menu is read before the call is passed to the base class; afterwards it should
            // no longer be relied on.
            mCopyEnabled = iMenu->IsItemEnabled(0);
            mPasteEnabled = iMenu->IsItemEnabled(1);
            iMenu->GetItemText(0, mCopyText);
            mChosen = iCommand;
            RecordingView::ContextMenuDone(iMenu, iCommand);
        }
        zan_CPopupMenu* mMenu = nullptr;
        // This and the fields below start with values opposite to the expected ones, so the checks
        // pass only if ContextMenuDone has run.
        bool mCopyEnabled = false;
        bool mPasteEnabled = true;
        zan_CString mCopyText;
        std::uint32_t mChosen = 99;
    };
    // Handles only 57634, the id of the first item. No handler here answers for 57637, so the
    // second item ends up disabled.
    struct Copy : zan_CMenuItemHandler {
        Copy() : zan_CMenuItemHandler(57634) {}
        bool IsEnabled() override { return true; }
        bool DoIt(zan_CMenuEvent&) override { return true; }
    };
    auto* view = new MenuView(mFrame, zan_SRect(300, 200, 350, 250));
    // Attached to the frame and not to the view, so the item is enabled only if the update climbs
    // the chain from the view to its frame.
    mFrame->AttachHandler(new Copy);
    // The menu closes itself as soon as it shows.
    QTimer::singleShot(50, &CloseActivePopup);
    SendContextMenu(*mWindow, 310, 210);
    EXPECT_NE(view->mMenu, nullptr);
    EXPECT_TRUE(view->mCopyEnabled);
    EXPECT_FALSE(view->mPasteEnabled);
    // The item was added as "&Copy"; its text is read back without the mnemonic mark.
    EXPECT_STREQ(view->mCopyText.CStr(), "Copy");
    // Closing the menu without a choice gives command 0.
    EXPECT_EQ(view->mChosen, 0u);
}

// The view offering a context menu may go while the menu runs its own event loop (its frame closed): the menu
// is then disposed of without it.
TEST_F(WindowAdapterTest, AContextMenuOutlivingItsViewIsDisposedOfWithoutIt) {
    // Static because a local class cannot use the test's ordinary local variables, and a field
    // would be gone together with the view.
    static bool sDoneCalled = false;
    // The initialiser above runs once per process, so a repeated run of this test needs this line.
    sDoneCalled = false;
    struct MenuView : RecordingView {
        using RecordingView::RecordingView;
        zan_CPopupMenu* GetContextMenu(zan_CMouseEvent&) override {
            auto* menu = new zan_CPopupMenu(768, zan_CString("context"));
            menu->AppendItem(zan_CString("&Copy"), 57634);
            return menu;
        }
        void ContextMenuDone(zan_CPopupMenu* iMenu, std::uint32_t iCommand) override {
            sDoneCalled = true;
            RecordingView::ContextMenuDone(iMenu, iCommand);
        }
    };
    auto* view = new MenuView(mFrame, zan_SRect(300, 200, 350, 250));
    bool shown = false;
    // While the menu shows, the view goes; then the menu closes.
    QTimer::singleShot(50, [&] {
        // Shows that the menu was really open when the view was deleted. The variables captured by
        // reference are still alive, since SendContextMenu has not returned yet.
        shown = QApplication::activePopupWidget() != nullptr;
        delete view;
        // Scheduled only after the view is gone, so the menu always closes later than the deletion
        // and ends without its view.
        QTimer::singleShot(20, &CloseActivePopup);
    });
    SendContextMenu(*mWindow, 310, 210);
    EXPECT_TRUE(shown);
    // The view that would have received the call no longer exists, so the end of the menu must
    // pass without it.
    EXPECT_FALSE(sDoneCalled);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
