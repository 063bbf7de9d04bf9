// zan_win_CCommandEvent: a posted menu command (the WM_COMMAND message) on its way to a window.
#include "zan_win_CCommandEvent.h"

#include "zan_win_CNestedLoopScope.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <map>
#include <utility>
#include <vector>

namespace {

// Counts the commands under way to each window and holds them back while a nested loop runs.
// Posting first installs an application-wide filter; the event adds to its window's count when
// built and takes that off when destroyed. A command caught by the filter gets a count of its own
// and is posted afresh by the exit hook.
std::map<const QObject*, int>& PrivPending() {
    static std::map<const QObject*, int> pending;
    return pending;
}

void PrivAddPending(const QObject* iWindow) {
    ++PrivPending()[iWindow];
}

void PrivDropPending(const QObject* iWindow) {
    auto& pending = PrivPending();
    const auto found = pending.find(iWindow);
    // Erasing the entry at zero lets HasPending test for the key alone.
    if (found != pending.end() && --found->second <= 0) {
        pending.erase(found);
    }
}

/// Holds back the commands that arrive while a nested loop runs and posts them again, in their order,
/// when the outermost loop has ended. A held command still counts as pending for its window.
class CommandDeferral : public QObject {
public:
    CommandDeferral() {
        zan_win_CNestedLoopScope::AddExitHook([this] { PrivRelease(); });
    }

    bool eventFilter(QObject* iReceiver, QEvent* iEvent) override {
        if (iEvent->type() != zan_win_CCommandEvent::GetType() || !zan_win_CNestedLoopScope::IsActive()) {
            return false;
        }
        const auto* command = static_cast<const zan_win_CCommandEvent*>(iEvent);
        // Counted before the filter swallows the event, whose destructor then drops its own count,
        // so the window stays pending: 1, 2, 1.
        PrivAddPending(iReceiver);
        mHeld.emplace_back(QPointer<QObject>(iReceiver), std::make_pair(iReceiver, command->GetCommandId()));
        return true;
    }

private:
    void PrivRelease() {
        std::vector<std::pair<QPointer<QObject>, std::pair<const QObject*, std::uint32_t>>> held;
        // Swapped out first, so a command held during this loop goes into the emptied list and not
        // into the one being walked.
        held.swap(mHeld);
        for (auto& [receiver, command] : held) {
            if (receiver) {
                zan_PostCommand(receiver.data(), command.second);
            }
            // Dropped after the repost, whose event has its own count. The raw pointer is a mere
            // key here, so the count also goes when the window is gone.
            PrivDropPending(command.first);
        }
    }

    std::vector<std::pair<QPointer<QObject>, std::pair<const QObject*, std::uint32_t>>> mHeld;
};

void PrivEnsureDeferral() {
    static CommandDeferral* deferral = [] {
        auto* filter = new CommandDeferral();
        QCoreApplication::instance()->installEventFilter(filter);
        filter->setParent(QCoreApplication::instance());
        return filter;
    }();
    (void)deferral;
}

} // namespace

zan_win_CCommandEvent::zan_win_CCommandEvent(QObject* iWindow, std::uint32_t iCommandId)
    : QEvent(GetType()), mWindow(iWindow), mCommandId(iCommandId) {
    PrivAddPending(mWindow);
}

zan_win_CCommandEvent::~zan_win_CCommandEvent() {
    PrivDropPending(mWindow);
}

QEvent::Type zan_win_CCommandEvent::GetType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool zan_win_CCommandEvent::HasPending(const QObject* iWindow) {
    return PrivPending().count(iWindow) != 0;
}

void zan_PostCommand(QObject* iWindow, std::uint32_t iCommandId) {
    if (iWindow != nullptr && QCoreApplication::instance() != nullptr) {
        PrivEnsureDeferral();
        QCoreApplication::postEvent(iWindow, new zan_win_CCommandEvent(iWindow, iCommandId));
    }
}
