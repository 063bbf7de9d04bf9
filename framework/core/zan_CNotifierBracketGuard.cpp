// zan_CNotifierBracketGuard.cpp - scope guard that frames a batch of changes with one bracket.
#include "zan_CNotifierBracketGuard.h"

#include "zan_MNotifier.h"

#include <exception>

zan_CNotifierBracketGuard::zan_CNotifierBracketGuard(zan_MNotifier* iNotifier)
    : mNotifier(iNotifier), mUncaught(std::uncaught_exceptions()) {
    if (mNotifier == nullptr || mNotifier->IsInBracket()) {
        return;
    }
    try {
        mNotifier->BeginBracket();
    } catch (...) {
        // No destructor runs for a guard whose constructor throws: close the bracket here so that it does
        // not stay open for good.
        if (mNotifier->IsInBracket()) {
            try {
                mNotifier->EndBracket();
            } catch (...) {
            }
        }
        throw;
    }
    mOpened = true;
}

zan_CNotifierBracketGuard::~zan_CNotifierBracketGuard() noexcept(false) {
    if (!mOpened) {
        return;
    }
    if (std::uncaught_exceptions() > mUncaught) {
        try {
            mNotifier->EndBracket();
        } catch (...) {
            // The exception already unwinding is the one the caller must see.
        }
    } else {
        mNotifier->EndBracket();
    }
}
