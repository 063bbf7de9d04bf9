// A page on a real window with its document and the container interface, and mouse input for drags.
#pragma once

#include "ShellTestSupport.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/zan_CSystemEvent.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CInputState.h"
#include "platform/zan_win_CWnd.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace shelltest {

/// A document with an undo history, the command owner of document-wide changes.
class CHistoryContainer : public CTestContainer, public zan_MCommandOwner {
public:
    using CTestContainer::CTestContainer;
    // The history is dropped in the body, while the CTestContainer base and this class's overrides
    // are still in place. unique_ptr::reset() clears the pointer before it deletes, so a command
    // that asks for the history as it dies gets null, not a half-destroyed object.
    ~CHistoryContainer() override { mHistory.reset(); }
    zan_CUndoHistory* GetUndoHistory() override { return mHistory.get(); }
    std::unique_ptr<zan_CUndoHistory> mHistory = std::make_unique<zan_CUndoHistory>();
};

/// Records the kinds of the events its frame gets.
class CRecordingDispatcher : public zan_CEventDispatcher {
public:
    // The kind is noted before the answer is given, so an event counts as seen even when mAnswer
    // is false. Message, window and frame are ignored.
    bool Dispatch(int iKind, const zan_win_SMessage&, zan_HWND, zan_MEventFrame*) override {
        mKinds.push_back(iKind);
        return mAnswer;
    }
    std::vector<int> mKinds;
    bool mAnswer = true;
};

class CRecordingFrame : public CTestFrame {
public:
    using CTestFrame::CTestFrame;
    // The recorder is a member of the frame, so it lives exactly as long as the frame does, and
    // two frames on a page keep separate records.
    zan_CEventDispatcher* GetEventDispatcher() override { return &mRecorder; }
    CRecordingDispatcher mRecorder;
};

inline void SendMouse(QWidget& ioWidget, QEvent::Type iType, QPoint iLocal, Qt::MouseButton iButton,
                      Qt::MouseButtons iButtons) {
    // iButton is the button that caused the event and iButtons those held after it: a drag move
    // passes NoButton and LeftButton, a release LeftButton and NoButton. sendEvent delivers before
    // it returns and takes no ownership, so the event can live on the stack.
    QMouseEvent event(iType, QPointF(iLocal), QPointF(ioWidget.mapToGlobal(iLocal)), iButton, iButtons,
                      Qt::NoModifier);
    QApplication::sendEvent(&ioWidget, &event);
}

/// A page on a real window, the container interface installed over it.
class CPageFixture : public testing::Test {
protected:
    void SetUp() override {
        RegisterTestKinds();
        mWindow = std::make_unique<zan_win_CWnd>();
        mWindow->resize(1000, 800);
        mWindow->show();
        // Lets the pending show and resize events run before the page is built on the window's
        // handle. The page covers the same 1000 by 800, so page and window coordinates agree.
        QCoreApplication::processEvents();
        mPage = std::make_unique<CTestPage>(mWindow->GetHandle(), zan_SRect(0, 0, 1000, 800));
        auto face = std::make_unique<CTestInterface>();
        face->mDocument = &mDocument;
        face->mPage = mPage.get();
        face->mWindow = mWindow->GetHandle();
        // Taken before the move, because face is null afterwards. The pointer doesn't own the
        // interface.
        mInterface = face.get();
        cdc_SetContainerInterface(std::move(face));
    }
    // The page and its frames go while the window they refer to still exists. The input state is a
    // singleton, so it is cleared here to keep a button, modifier or position from leaking into
    // the next test.
    void TearDown() override {
        mPage.reset();
        cdc_SetContainerInterface(nullptr);
        mWindow.reset();
        zan_win_CInputState::Get().PrivSet(0, 0, {});
    }

    template <class TFrame = CTestFrame> zan_CComponentFrame& NewFramed(const zan_SRect& iRect) {
        auto component = std::make_unique<CTestComponent>(&mDocument);
        // Both references are taken before the moves that empty the unique_ptrs. The document then
        // owns the component and the page owns the frame, so the returned reference is good for as
        // long as the page keeps that frame.
        CTestComponent& added = *component;
        mDocument.AddComponent(std::move(component));
        auto frame = std::make_unique<TFrame>(added, mWindow->GetHandle(), iRect);
        frame->RebuildContent();
        zan_CComponentFrame& ref = *frame;
        mPage->AddFrame(std::move(frame));
        return ref;
    }
    zan_CMouseEvent PressAt(int iX, int iY) {
        // The input state gets the point in screen coordinates, while the message carries the same
        // point in window coordinates.
        zan_win_SIntPoint screen{iX, iY};
        zan_ClientToScreenPoint(mWindow->GetHandle(), screen);
        zan_win_CInputState::Get().PrivSet(zan_win_CInputState::kLeft, 0, screen);
        zan_win_SMessage message;
        message.hwnd = mWindow->GetHandle();
        message.message = zan_win_UMessages::kLButtonDown;
        message.wParam = zan_win_UMessages::kMkLButton;
        message.lParam = zan_win_UMessages::MakePointParam(iX, iY);
        return zan_CMouseEvent(zan_kEventMouseDown, message, mWindow->GetHandle(), 1);
    }
    // Input arrives from timers while the tracker waits.
    void QueueMove(int iX, int iY) {
        // The callback runs only once an event loop turns, so moves must be queued before the call
        // that starts tracking. The window is also the timer's context object: if it is destroyed
        // first, Qt drops the callback and never uses the raw pointer.
        QWidget* window = mWindow.get();
        QTimer::singleShot(0, window, [=] {
            SendMouse(*window, QEvent::MouseMove, QPoint(iX, iY), Qt::NoButton, Qt::LeftButton);
        });
    }
    void QueueRelease(int iX, int iY) {
        QWidget* window = mWindow.get();
        QTimer::singleShot(0, window, [=] {
            SendMouse(*window, QEvent::MouseButtonRelease, QPoint(iX, iY), Qt::LeftButton, Qt::NoButton);
        });
    }
    std::unique_ptr<zan_win_CWnd> mWindow;
    CHistoryContainer mDocument;
    std::unique_ptr<CTestPage> mPage;
    CTestInterface* mInterface = nullptr;
};

} // namespace shelltest
