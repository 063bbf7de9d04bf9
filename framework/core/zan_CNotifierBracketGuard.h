// zan_CNotifierBracketGuard.h - scope guard that frames a batch of changes with one bracket.
#pragma once

class zan_MNotifier;

/// Opens the notifier's bracket unless one is open already, and closes it when the guard that opened it
/// ends: nested guards on one notifier give one 'NSbg' and one 'NSen'. A null notifier does nothing.
class zan_CNotifierBracketGuard {
public:
    explicit zan_CNotifierBracketGuard(zan_MNotifier* iNotifier);
    explicit zan_CNotifierBracketGuard(zan_MNotifier& iNotifier) : zan_CNotifierBracketGuard(&iNotifier) {}
    zan_CNotifierBracketGuard(const zan_CNotifierBracketGuard&) = delete;
    zan_CNotifierBracketGuard& operator=(const zan_CNotifierBracketGuard&) = delete;
    /// Closes the bracket this guard opened. A receiver's exception from 'NSen' passes through, except
    /// while another exception unwinds the guard's scope.
    ~zan_CNotifierBracketGuard() noexcept(false);

private:
    zan_MNotifier* mNotifier;
    int mUncaught;
    bool mOpened = false;
};
