// zan_MNotifier.cpp - broadcasts and registrations of a notifier.
#include "zan_MNotifier.h"

#include "zan_MReceiver.h"

#include <algorithm>

namespace {

int32_t KeyOf(uint32_t iCode) {
    return static_cast<int32_t>(iCode);
}

} // namespace

zan_MNotifier::zan_MNotifier(const zan_MNotifier&) {}

zan_MNotifier& zan_MNotifier::operator=(const zan_MNotifier&) {
    return *this;
}

zan_MNotifier::~zan_MNotifier() {
    try {
        BroadcastCode(zan_kNotifierDyingCode);
    } catch (...) {
        // A receiver's failure must not stop the notifier from detaching itself.
    }
    for (zan_MReceiver* receiver : mLinked) {
        receiver->PrivForget(this);
    }
}

void zan_MNotifier::BeginBracket() {
    mInBracket = true;
    BroadcastCode(zan_kBracketBeginCode);
}

void zan_MNotifier::EndBracket() {
    mInBracket = false;
    BroadcastCode(zan_kBracketEndCode);
}

void zan_MNotifier::Notify(zan_CNotification& ioNotification) {
    ioNotification.SetSender(this);

    struct DepthGuard {
        zan_MNotifier& mNotifier;
        explicit DepthGuard(zan_MNotifier& iNotifier) : mNotifier(iNotifier) { ++mNotifier.mDepth; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
        ~DepthGuard() {
            if (--mNotifier.mDepth == 0) {
                mNotifier.PrivPurge();
            }
        }
    } guard(*this);

    // Nothing is erased while the depth is above 0, so the iterator stays valid; registrations added for
    // this code during the broadcast land before the end of its range and are reached.
    const int32_t key = KeyOf(ioNotification.GetCode());
    for (auto it = mRegistrations.lower_bound(key); it != mRegistrations.end() && it->first == key; ++it) {
        zan_MReceiver* receiver = it->second;
        if (receiver != nullptr && !PrivIsWaiting(receiver) && receiver->IsReceivingEnabled()) {
            receiver->ReceiveNotification(ioNotification);
        }
    }
}

void zan_MNotifier::BroadcastCode(uint32_t iCode) {
    zan_CNotification notification(iCode);
    Notify(notification);
}

bool zan_MNotifier::IsRegistered(const zan_MReceiver* iReceiver, uint32_t iCode) const {
    if (iReceiver == nullptr || PrivIsWaiting(iReceiver)) {
        return false;
    }
    auto [first, last] = mRegistrations.equal_range(KeyOf(iCode));
    return std::any_of(first, last, [iReceiver](const auto& iEntry) { return iEntry.second == iReceiver; });
}

bool zan_MNotifier::PrivIsWaiting(const zan_MReceiver* iReceiver) const {
    return !mWaiting.empty() && std::find(mWaiting.begin(), mWaiting.end(), iReceiver) != mWaiting.end();
}

bool zan_MNotifier::PrivHasRegistrationsOf(const zan_MReceiver* iReceiver) const {
    return std::any_of(mRegistrations.begin(), mRegistrations.end(),
                       [iReceiver](const auto& iEntry) { return iEntry.second == iReceiver; });
}

void zan_MNotifier::PrivRegister(zan_MReceiver* iReceiver, uint32_t iCode) {
    if (IsRegistered(iReceiver, iCode)) {
        return;
    }
    if (PrivIsWaiting(iReceiver)) {
        // The receiver stopped listening to everything earlier in this broadcast: its old registrations
        // stay dropped, so it gets only the codes it listens to from now on.
        PrivDropRegistrationsOf(iReceiver);
        mWaiting.erase(std::find(mWaiting.begin(), mWaiting.end(), iReceiver));
    }
    mRegistrations.emplace(KeyOf(iCode), iReceiver);
}

void zan_MNotifier::PrivUnregisterOne(const zan_MReceiver* iReceiver, uint32_t iCode) {
    auto [first, last] = mRegistrations.equal_range(KeyOf(iCode));
    for (auto it = first; it != last; ++it) {
        if (it->second == iReceiver) {
            if (mDepth > 0) {
                it->second = nullptr;
                mHasMarked = true;
            } else {
                mRegistrations.erase(it);
            }
            return;
        }
    }
}

void zan_MNotifier::PrivUnregisterAll(zan_MReceiver* iReceiver) {
    if (mDepth > 0) {
        if (!PrivIsWaiting(iReceiver)) {
            mWaiting.push_back(iReceiver);
        }
    } else {
        PrivDropRegistrationsOf(iReceiver);
    }
}

void zan_MNotifier::PrivDropRegistrationsOf(const zan_MReceiver* iReceiver) {
    for (auto it = mRegistrations.begin(); it != mRegistrations.end();) {
        if (it->second != iReceiver) {
            ++it;
        } else if (mDepth > 0) {
            it->second = nullptr;
            mHasMarked = true;
            ++it;
        } else {
            it = mRegistrations.erase(it);
        }
    }
}

void zan_MNotifier::PrivPurge() {
    if (mWaiting.empty() && !mHasMarked) {
        return;
    }
    std::vector<const zan_MReceiver*> waiting;
    waiting.swap(mWaiting);
    std::sort(waiting.begin(), waiting.end());
    for (auto it = mRegistrations.begin(); it != mRegistrations.end();) {
        if (it->second == nullptr || std::binary_search(waiting.begin(), waiting.end(), it->second)) {
            it = mRegistrations.erase(it);
        } else {
            ++it;
        }
    }
    mHasMarked = false;
}

void zan_MNotifier::PrivLink(zan_MReceiver* iReceiver) {
    mLinked.push_back(iReceiver);
}

void zan_MNotifier::PrivUnlink(const zan_MReceiver* iReceiver) {
    auto it = std::find(mLinked.begin(), mLinked.end(), iReceiver);
    if (it != mLinked.end()) {
        *it = mLinked.back();
        mLinked.pop_back();
    }
}
