// zan_win_CInputState: the mouse and key state that polling code reads, kept by an application event filter.
#include "zan_win_CInputState.h"

#include "zan_win_CNestedLoopScope.h"
#include "zan_win_CWnd.h"

#include <QApplication>
#include <QDropEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QTimer>

namespace {

// Buttons other than these three are dropped, so pressing one leaves the result unchanged.
std::uint32_t PrivButtons(Qt::MouseButtons iButtons) {
    std::uint32_t result = 0;
    if (iButtons & Qt::LeftButton) {
        result |= zan_win_CInputState::kLeft;
    }
    if (iButtons & Qt::RightButton) {
        result |= zan_win_CInputState::kRight;
    }
    if (iButtons & Qt::MiddleButton) {
        result |= zan_win_CInputState::kMiddle;
    }
    return result;
}

std::uint32_t PrivModifiers(Qt::KeyboardModifiers iModifiers) {
    std::uint32_t result = 0;
    if (iModifiers & Qt::ShiftModifier) {
        result |= zan_win_CInputState::kShift;
    }
    if (iModifiers & Qt::ControlModifier) {
        result |= zan_win_CInputState::kControl;
    }
    if (iModifiers & Qt::AltModifier) {
        result |= zan_win_CInputState::kAlt;
    }
    return result;
}

/// The application filter: records input state; queues mouse events while a capture runs.
class PrivInputFilter : public QObject {
public:
    bool eventFilter(QObject* iObject, QEvent* iEvent) override {
        zan_win_CInputState& state = zan_win_CInputState::Get();
        switch (iEvent->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            // Qt passes a mouse event to the window object before the widget. Taking it at widgets
            // alone keeps one press from being recorded at both stages.
            if (!iObject->isWidgetType()) {
                return false;
            }
            auto* mouse = static_cast<QMouseEvent*>(iEvent);
            const QPointF global = mouse->globalPosition();
            // The cast cuts the fraction off towards zero, so 10.7 becomes 10.
            const zan_win_SIntPoint position{static_cast<std::int32_t>(global.x()),
                                             static_cast<std::int32_t>(global.y())};
            const std::uint32_t buttons = PrivButtons(mouse->buttons());
            const std::uint32_t modifiers = PrivModifiers(mouse->modifiers());
            // During a capture the event goes no further: the widget does not receive it, and the
            // polled state changes only once the entry leaves the queue.
            if (state.IsCapturing()) {
                state.PrivQueue(buttons, modifiers, position, iEvent->type() != QEvent::MouseMove);
                return true;
            }
            state.PrivSet(buttons, modifiers, position);
            return false;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(iEvent);
            std::uint32_t modifiers = PrivModifiers(key->modifiers());
            // The modifier key itself is reported before the modifier state follows it.
            const bool press = iEvent->type() == QEvent::KeyPress;
            const auto flip = [&](std::uint32_t iBit) {
                // Only the bit of the key itself is corrected; releasing Control while Shift is
                // held leaves kShift alone.
                modifiers = press ? (modifiers | iBit) : (modifiers & ~iBit);
            };
            if (key->key() == Qt::Key_Shift) {
                flip(zan_win_CInputState::kShift);
            } else if (key->key() == Qt::Key_Control) {
                flip(zan_win_CInputState::kControl);
            } else if (key->key() == Qt::Key_Alt) {
                flip(zan_win_CInputState::kAlt);
            }
            // Keys are not queued, even during a capture: their modifiers count at once, and the
            // event still goes on to its receiver.
            state.PrivSetModifiers(modifiers);
            return false;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            // A drag's own loop takes the keys; its events still tell which modifiers are held.
            state.PrivSetModifiers(PrivModifiers(static_cast<QDropEvent*>(iEvent)->modifiers()));
            return false;
        default:
            return false;
        }
    }
};

} // namespace

// The state is built on the first call, and that is also when the filter is installed. The
// application object has to exist by then, because the constructor tries only once.
zan_win_CInputState& zan_win_CInputState::Get() {
    static zan_win_CInputState sState;
    return sState;
}

zan_win_CInputState::~zan_win_CInputState() = default;

zan_win_CInputState::zan_win_CInputState() {
    zan_win_CNestedLoopScope::AddExitHook([] { zan_win_CWnd::PrivReleaseDeferredCalls(); });
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(new PrivInputFilter);
    }
}

// Captures nest, and just the outermost end empties the queue. Entries are applied oldest first,
// so the newest decides the final state. A call without a capture does nothing.
void zan_win_CInputState::EndCapture() noexcept {
    if (mCaptureDepth > 0 && --mCaptureDepth == 0) {
        // What is still queued describes the mouse now.
        while (mQueueCount > 0) {
            const SQueued& item = mQueue[mQueueHead];
            PrivSet(item.buttons, item.modifiers, item.position);
            mQueueHead = (mQueueHead + 1) % kQueueCapacity;
            --mQueueCount;
        }
    }
}

void zan_win_CInputState::PrivQueue(std::uint32_t iButtons, std::uint32_t iModifiers,
                                    zan_win_SIntPoint iPosition, bool iButtonEvent) {
    if (mQueueCount == kQueueCapacity) {
        // Moves between two button events carry nothing the poller needs; drop the oldest move.
        const SQueued& oldest = mQueue[mQueueHead];
        // The entry is applied to the state before its slot is given up, just as if a poller had
        // taken it.
        PrivSet(oldest.buttons, oldest.modifiers, oldest.position);
        mQueueHead = (mQueueHead + 1) % kQueueCapacity;
        --mQueueCount;
    }
    // The queue is a ring: with a capacity of 8, a head at 5 and 3 entries, the new one goes to
    // slot 0.
    mQueue[(mQueueHead + mQueueCount) % kQueueCapacity] = {iButtons, iModifiers, iPosition, iButtonEvent};
    ++mQueueCount;
    // Set only while WaitForMouse runs its loop; quitting it lets the wait return with this entry
    // instead of running to the timeout.
    if (mWaitLoop != nullptr) {
        static_cast<QEventLoop*>(mWaitLoop)->quit();
    }
}

bool zan_win_CInputState::HasQueuedButtonEvent() const noexcept {
    // Looks through the entries without taking any, so the state stays as it was.
    for (int i = 0; i < mQueueCount; ++i) {
        if (mQueue[(mQueueHead + i) % kQueueCapacity].buttonEvent) {
            return true;
        }
    }
    return false;
}

bool zan_win_CInputState::WaitForMouse(int iTimeoutMs) {
    // An entry already queued is handed over at once, without running any events.
    if (mQueueCount == 0 && QCoreApplication::instance() != nullptr) {
        EnterNestedLoop();
        // Handles what is already pending before any wait. With a timeout of 0 or less this single
        // pass is all that happens, which makes the call a plain poll.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        LeaveNestedLoop();
        if (mQueueCount == 0 && iTimeoutMs > 0) {
            QEventLoop loop;
            QTimer timer;
            timer.setSingleShot(true);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            timer.start(iTimeoutMs);
            // A handler run by this loop may wait for the mouse itself. Keeping the outer pointer
            // and putting it back lets the outer wait still be woken, and leaves no pointer to a
            // loop that has gone.
            void* outer = mWaitLoop;
            mWaitLoop = &loop;
            EnterNestedLoop();
            // Returns when PrivQueue quits the loop or the timer fires; in the second case the
            // queue may still be empty, and the result is then false.
            loop.exec();
            LeaveNestedLoop();
            mWaitLoop = outer;
        }
    }
    if (mQueueCount == 0) {
        return false;
    }
    // One entry for each call, so a press and release that arrived together are seen as two steps
    // and the click is not lost.
    const SQueued item = mQueue[mQueueHead];
    mQueueHead = (mQueueHead + 1) % kQueueCapacity;
    --mQueueCount;
    PrivSet(item.buttons, item.modifiers, item.position);
    return true;
}

void zan_win_CInputState::EnterNestedLoop() {
    // The scopes form a stack, so the innermost loop's scope is the first to be destroyed.
    mNestedLoops.push_back(std::make_unique<zan_win_CNestedLoopScope>());
}

void zan_win_CInputState::LeaveNestedLoop() {
    // A leave without a matching enter is ignored, as popping an empty vector is undefined.
    if (!mNestedLoops.empty()) {
        mNestedLoops.pop_back();
    }
}
