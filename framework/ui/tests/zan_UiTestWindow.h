// Test fixtures of the views and events tests: a framework window with frames, recording views.
#pragma once

#include "framework/ui/cdc_MFrameContainer.h"
#include "framework/ui/cdc_MFrameDispatcherWnd.h"
#include "framework/ui/mfc/zan_mfc_LWndDispatcher.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "framework/ui/views/zan_CFrameView.h"
#include "framework/ui/zan_CKeyEvent.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CSuperView.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zan_test {

/// A frame view with its own event dispatcher.
class TestFrame : public zan_CFrameView {
public:
    // Each frame binds its dispatcher to itself, so events sent to two frames of one window never
    // share dispatcher state.
    TestFrame(zan_HWND iWindow, const zan_SRect& iRect) : zan_CFrameView(iWindow, iRect), mDispatcher(this) {}
    zan_CEventDispatcher* GetEventDispatcher() override { return &mDispatcher; }
    // Notes the kind and then lets the real frame view handle the hover, so cursor queries still
    // reach the views inside.
    bool HandleHover(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow) override {
        mHovers.push_back(iKind);
        return zan_CFrameView::HandleHover(iKind, iMessage, iWindow);
    }
    zan_CEventDispatcher mDispatcher;
    // Hover kinds in order of arrival. As the hover tests use them, 1 is enter, 2 is a move within
    // the frame and 3 is leave.
    std::vector<int> mHovers;
};

/// The frames of a window, front last.
class TestContainer : public cdc_MFrameContainer {
public:
    zan_SRect GetBounds() const override { return mBounds; }
    // Searches from the last frame to the first, so where frames overlap the front one wins.
    // Hidden frames are passed over. The point is taken relative to the container's top left
    // corner, which is why each frame is shifted by the bounds first.
    zan_MEventFrame* FrameAt(const zan_SPoint& iPoint) override {
        for (auto it = mFrames.rbegin(); it != mFrames.rend(); ++it) {
            zan_SRect frame;
            (*it)->GetFrameInWindow(frame);
            frame.Offset(-mBounds.left, -mBounds.top);
            if ((*it)->IsShown() && frame.Contains(iPoint)) {
                return it->get();
            }
        }
        return nullptr;
    }
    // Compares addresses only and never follows iFrame.
    bool ContainsFrame(const zan_MEventFrame* iFrame) const override {
        return std::any_of(mFrames.begin(), mFrames.end(),
                           [&](const auto& iOwn) { return iOwn.get() == iFrame; });
    }
    zan_MEventFrame* GetTargetFrame() const override { return mTarget; }
    void SetTargetFrame(zan_MEventFrame* iFrame) override { mTarget = iFrame; }
    void BringFrameToFront(zan_MEventFrame& ioFrame) override {
        const auto it = std::find_if(mFrames.begin(), mFrames.end(),
                                     [&](const auto& iOwn) { return iOwn.get() == &ioFrame; });
        if (it != mFrames.end()) {
            // Moves the frame to the end, which is the front, and keeps the order of the others:
            // with A, B, C, raising B gives A, C, B. A frame that is not in the list changes
            // nothing.
            std::rotate(it, it + 1, mFrames.end());
        }
    }
    bool BroadcastEvent(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow) override {
        bool handled = false;
        for (const auto& frame : mFrames) {
            // The delivery stands on the left of the || on purpose: the other way round, the first
            // frame that handled the event would keep it from the frames behind it in the loop.
            handled = DeliverToFrame(iKind, iMessage, iWindow, *frame) || handled;
        }
        return handled;
    }
    zan_SRect mBounds{0, 0, 400, 300};
    // Held by pointer so that a TestFrame stays at its address when the vector grows or is
    // reordered; tests keep references to frames across later AddFrame calls.
    std::vector<std::unique_ptr<TestFrame>> mFrames;
    // Separate from TestWindow::mTargetFrame: setting this one does not change where the window
    // sends key and menu events.
    zan_MEventFrame* mTarget = nullptr;
};

/// A framework window holding one container of frames; key and menu events go to the target frame.
class TestWindow : public zan_mfc_LWndDispatcher<zan_win_CWnd>, public cdc_MFrameDispatcherWnd {
public:
    // The same size as the container's default bounds, so every point of the client area lies in
    // the container.
    TestWindow() { resize(400, 300); }
    // Destroys the frames first, while the window and its members, whose handle the frames were
    // created with, are still whole.
    ~TestWindow() override { mContainer.mFrames.clear(); }

    // The new frame goes to the front and becomes the target, so after a second call key and menu
    // events go to the second frame. The container keeps ownership; the reference is valid as long
    // as the window.
    TestFrame& AddFrame(const zan_SRect& iRect) {
        mContainer.mFrames.push_back(std::make_unique<TestFrame>(GetHandle(), iRect));
        mTargetFrame = mContainer.mFrames.back().get();
        return *mTargetFrame;
    }

    cdc_MFrameContainer* GetFrameContainer() override { return &mContainer; }
    // Returns null for a point outside the bounds, or for any point once mHasContainer is false.
    // Tests use both to play a window without frames under the mouse.
    cdc_MFrameContainer* ContainerAtPoint(const zan_SPoint& iPoint) override {
        return mHasContainer && mContainer.mBounds.Contains(iPoint) ? &mContainer : nullptr;
    }
    cdc_MFrameContainer* ContainerOfFrame(const zan_MEventFrame* iFrame) override {
        return mContainer.ContainsFrame(iFrame) ? &mContainer : nullptr;
    }

    // Notes the kind before looking for a target, so an event that reaches no frame is still seen
    // in mEventKinds.
    bool DispatchEvent(int iKind, const zan_win_SMessage& iMessage) override {
        mEventKinds.push_back(iKind);
        return mTargetFrame != nullptr &&
               mTargetFrame->GetEventDispatcher()->Dispatch(iKind, iMessage, GetHandle(), mTargetFrame);
    }
    // Unlike DispatchEvent this goes by position and ignores the target frame. The cast holds
    // because the container stores nothing but TestFrame objects, and a null result stays null.
    bool DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage, const zan_SPoint& iPoint) override {
        mEventKinds.push_back(iKind);
        auto* frame = static_cast<TestFrame*>(mContainer.FrameAt(iPoint));
        return frame != nullptr &&
               frame->GetEventDispatcher()->DispatchMouse(iKind, iMessage, GetHandle(), frame, iPoint);
    }
    // The last stop for a menu command: an id in mMenuCommands means nobody on the target chain
    // took it.
    bool DoMenuCommand(std::uint16_t iId) override {
        mMenuCommands.push_back(iId);
        return true;
    }

    TestContainer mContainer;
    TestFrame* mTargetFrame = nullptr;
    bool mHasContainer = true;
    std::vector<int> mEventKinds;
    std::vector<std::uint16_t> mMenuCommands;

protected:
    // Logs the message first and then passes it on with its result, so recording changes nothing
    // in the real handling.
    bool OnWndMsg(const zan_win_SMessage& iMessage, std::intptr_t& oResult) override {
        mMessages.push_back(iMessage.message);
        return zan_mfc_LWndDispatcher<zan_win_CWnd>::OnWndMsg(iMessage, oResult);
    }

public:
    std::vector<std::uint32_t> mMessages;
};

/// A super view that answers a command owner for the views inside it.
class OwnerView : public zan_CSuperView {
public:
    // The owner is only referred to, not owned, and must outlive the view. The view's own id is 0.
    OwnerView(zan_CSuperView* iSuper, const zan_SRect& iFrame, zan_MCommandOwner* iOwner)
        : zan_CSuperView(iSuper, iFrame, 0), mOwner(iOwner) {}
    zan_MCommandOwner* GetCommandOwner() const override { return mOwner; }
    zan_MCommandOwner* mOwner;
};

/// A view that records the events it gets and takes those it is told to.
class RecordingView : public zan_CView {
public:
    RecordingView(zan_CSuperView* iSuper, const zan_SRect& iFrame, std::uint32_t iId = 0)
        : zan_CView(iSuper, iFrame, iId) {}
    // The entry is written before the answer is given, so the log also shows events the view was
    // offered and refused.
    bool DoMouseDown(zan_CMouseEvent& iEvent) override {
        mLog.push_back("down " + std::to_string(iEvent.GetClickCount()));
        mLastPoint = iEvent.GetLocalPoint();
        return mTakeMouse;
    }
    bool DoMouseUp(zan_CMouseEvent&) override {
        mLog.push_back("up");
        return mTakeMouse;
    }
    bool DoKeyDown(zan_CKeyEvent& iEvent) override {
        mLog.push_back("key " + std::to_string(iEvent.GetVirtualKey()));
        return mTakeKeys;
    }
    bool DoKeyUp(zan_CKeyEvent& iEvent) override {
        mLog.push_back("keyup " + std::to_string(iEvent.GetVirtualKey()));
        return mTakeKeys;
    }
    bool DoChar(zan_CKeyEvent& iEvent) override {
        // Narrowed to one byte for the log, which suits the plain ASCII characters the tests type.
        mLog.push_back(std::string("char ") + static_cast<char>(iEvent.GetChar()));
        return mTakeKeys;
    }
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override {
        mLog.push_back("command " + std::to_string(iEvent.GetCommandId()));
        return mTakeCommands;
    }
    // Counted apart from mLog, so a mouse move that asks for the cursor does not upset tests that
    // compare the log.
    bool AdjustCursor(const zan_SPoint&) override {
        ++mCursorQueries;
        return mSetsCursor;
    }
    bool WantsTarget() const override { return mWantsTarget; }
    // Becoming the target leaves an entry too; tests that index mLog after BecomeTarget must count
    // it.
    void TargetGained(bool) override { mLog.push_back("gained"); }
    void TargetLost() override { mLog.push_back("lost"); }

    std::vector<std::string> mLog;
    zan_SPoint mLastPoint;
    bool mTakeMouse = true;
    bool mTakeKeys = true;
    bool mTakeCommands = true;
    bool mSetsCursor = true;
    // Off by default, so a test must switch it on before it calls BecomeTarget.
    bool mWantsTarget = false;
    int mCursorQueries = 0;
};

/// Posts a synthetic mouse event to the widget at the client point.
inline void PostMouse(QWidget& ioWidget, QEvent::Type iType, QPoint iLocal, Qt::MouseButton iButton,
                      Qt::MouseButtons iButtons, Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
    const QPointF local(iLocal);
    const QPointF global(ioWidget.mapToGlobal(iLocal));
    // The event is created with new because postEvent takes ownership and Qt deletes it after
    // delivery. The widget sees it only when the event loop next runs.
    QCoreApplication::postEvent(&ioWidget,
                                new QMouseEvent(iType, local, global, iButton, iButtons, iModifiers));
}

/// Sends a synthetic mouse event to the widget at once.
inline void SendMouse(QWidget& ioWidget, QEvent::Type iType, QPoint iLocal, Qt::MouseButton iButton,
                      Qt::MouseButtons iButtons, Qt::KeyboardModifiers iModifiers = Qt::NoModifier) {
    const QPointF local(iLocal);
    const QPointF global(ioWidget.mapToGlobal(iLocal));
    QMouseEvent event(iType, local, global, iButton, iButtons, iModifiers);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack.
    QApplication::sendEvent(&ioWidget, &event);
}

/// A message record for the window.
inline zan_win_SMessage MakeMessage(zan_HWND iWindow, std::uint32_t iMessage, std::uintptr_t iWParam,
                                    std::intptr_t iLParam, std::uint32_t iTime = 0) {
    zan_win_SMessage message;
    message.hwnd = iWindow;
    message.message = iMessage;
    message.wParam = iWParam;
    message.lParam = iLParam;
    message.time = iTime;
    return message;
}

} // namespace zan_test
