// zan_win_CCommandEvent: a posted menu command (the WM_COMMAND message) on its way to a window.
#include "zan_win_CCommandEvent.h"

#include <QCoreApplication>

#include <map>

namespace {

std::map<const QObject*, int>& PrivPending() {
    static std::map<const QObject*, int> pending;
    return pending;
}

} // namespace

zan_win_CCommandEvent::zan_win_CCommandEvent(QObject* iWindow, std::uint32_t iCommandId)
    : QEvent(GetType()), mWindow(iWindow), mCommandId(iCommandId) {
    ++PrivPending()[mWindow];
}

zan_win_CCommandEvent::~zan_win_CCommandEvent() {
    auto& pending = PrivPending();
    const auto found = pending.find(mWindow);
    if (found != pending.end() && --found->second <= 0) {
        pending.erase(found);
    }
}

QEvent::Type zan_win_CCommandEvent::GetType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool zan_win_CCommandEvent::HasPending(const QObject* iWindow) {
    return PrivPending().count(iWindow) != 0;
}

void zan_PostCommand(QObject* iWindow, std::uint32_t iCommandId) {
    if (iWindow != nullptr) {
        QCoreApplication::postEvent(iWindow, new zan_win_CCommandEvent(iWindow, iCommandId));
    }
}
