// zan_UEscapePoll: asks, during a long synchronous run, whether the user pressed Escape.
#include "zan_UEscapePoll.h"

#include "zan_CProgressDialog.h"
#include "zan_win_CNestedLoopScope.h"

#include <QDialog>
#include <QWindow>

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// A call less than this long after the last one that looked at the input returns without touching
// the event queue, so a tight loop may poll on every turn.
constexpr auto kPollInterval = std::chrono::milliseconds(20);

// The pointer turns null by itself when the widget is deleted; from then on no input passes and
// the filter holds it all.
QPointer<QWidget>& PrivPassWindow() {
    static QPointer<QWidget> sWindow;
    return sWindow;
}

// Qt sends window input to the QWindow first and from there to a widget, and the application's
// filter sees both. Both must pass: held at the QWindow, a click would never reach the Cancel
// button.
bool PrivIsForPassWindow(QObject* iReceiver) {
    QWidget* pass = PrivPassWindow().data();
    if (pass == nullptr)
        return false;
    if (const auto* window = qobject_cast<const QWindow*>(iReceiver))
        return window == pass->windowHandle();
    const auto* widget = qobject_cast<const QWidget*>(iReceiver);
    return widget != nullptr && (widget == pass || pass->isAncestorOf(widget));
}

// A default time point means that no poll counts as made yet, which lets the next one through.
Clock::time_point& PrivLastPoll() {
    static Clock::time_point sLast{};
    return sLast;
}

bool PrivIsInput(QEvent::Type iType) {
    switch (iType) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

/// Takes every input event out of delivery: an Escape press is noted, the rest is kept to be posted
/// again. A shortcut override is accepted so that no shortcut fires for the key.
class PrivInputHold : public QObject {
public:
    // Returning true ends the delivery of an event, returning false lets it go on. The pass window
    // is tested first, so even Escape goes to that window and is not noted here.
    bool eventFilter(QObject* iReceiver, QEvent* iEvent) override {
        const QEvent::Type type = iEvent->type();
        if (!PrivIsInput(type) || PrivIsForPassWindow(iReceiver))
            return false;
        if (type == QEvent::ShortcutOverride) {
            // Accepting the override makes Qt send the key as an ordinary KeyPress, which comes
            // through this filter again and is noted or kept there.
            iEvent->accept();
            return true;
        }
        if (type == QEvent::Shortcut)
            return true;
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            if (static_cast<QKeyEvent*>(iEvent)->key() == Qt::Key_Escape) {
                // Only a press counts, and a later release does not undo it. Both are swallowed,
                // so no widget acts on the Escape afterwards.
                mEscape = mEscape || type == QEvent::KeyPress;
                return true;
            }
        }
        // Qt destroys the original event after its delivery, hence the clone. The receiver may be
        // deleted before the event is posted again, hence the QPointer.
        mKept.emplace_back(QPointer<QObject>(iReceiver), std::unique_ptr<QEvent>(iEvent->clone()));
        return true;
    }
    bool mEscape = false;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> mKept;
};

} // namespace

namespace {

struct SEscapeRuns {
    int mDepth = 0;
    bool mSeen = false;
};

SEscapeRuns& PrivRuns() {
    static SEscapeRuns sRuns;
    return sRuns;
}

} // namespace

void zan_BeginEscapeRun() {
    ++PrivRuns().mDepth;
}

void zan_EndEscapeRun() {
    SEscapeRuns& runs = PrivRuns();
    // With two runs open, the inner end takes the depth from 2 to 1 and keeps mSeen; the outer end
    // reaches 0 and clears it. An end at depth 0 changes nothing.
    if (runs.mDepth > 0 && --runs.mDepth == 0)
        runs.mSeen = false;
}

bool zan_PollEscapeKey() {
    if (PrivRuns().mSeen)
        return true;
    if (QCoreApplication::instance() == nullptr)
        return false;
    const Clock::time_point now = Clock::now();
    if (PrivLastPoll() != Clock::time_point{} && now - PrivLastPoll() < kPollInterval)
        return false;
    // Set before the events are processed, so a poll made by a handler running inside this one
    // returns false while the interval lasts.
    PrivLastPoll() = now;
    PrivInputHold hold;
    QCoreApplication::instance()->installEventFilter(&hold);
    {
        const zan_win_CNestedLoopScope nested;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QCoreApplication::instance()->removeEventFilter(&hold);
    // Posting in the order of arrival keeps presses before their releases. postEvent takes
    // ownership, hence release(); an event whose receiver is gone is freed with the hold.
    for (auto& [receiver, event] : hold.mKept)
        if (!receiver.isNull())
            QCoreApplication::postEvent(receiver.data(), event.release());
    // Outside a run an Escape is reported by this one call and not remembered.
    if (hold.mEscape && PrivRuns().mDepth > 0)
        PrivRuns().mSeen = true;
    return hold.mEscape;
}

void zan_SetEscapePollPassWindow(const zan_CProgressDialog* iDialog) {
    PrivPassWindow() = iDialog != nullptr ? iDialog->GetWindowHandle() : nullptr;
}

void zan_ResetEscapePollClock() {
    PrivLastPoll() = Clock::time_point{};
}
