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
    return iReceiver != nullptr && !PrivIsWaiting(iReceiver) &&
           mIndex.find(Key(iReceiver, KeyOf(iCode))) != mIndex.end();
}

bool zan_MNotifier::PrivIsWaiting(const zan_MReceiver* iReceiver) const {
    return !mWaiting.empty() && std::find(mWaiting.begin(), mWaiting.end(), iReceiver) != mWaiting.end();
}

bool zan_MNotifier::PrivHasRegistrationsOf(const zan_MReceiver* iReceiver) const {
    auto it = mIndex.lower_bound(Key(iReceiver, INT32_MIN));
    return it != mIndex.end() && it->first.first == iReceiver;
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
    const auto registration = mRegistrations.emplace(KeyOf(iCode), iReceiver);
    try {
        mIndex.emplace(Key(iReceiver, KeyOf(iCode)), registration);
    } catch (...) {
        mRegistrations.erase(registration);
        throw;
    }
}

void zan_MNotifier::PrivUnregisterOne(const zan_MReceiver* iReceiver, uint32_t iCode) {
    auto it = mIndex.find(Key(iReceiver, KeyOf(iCode)));
    if (it != mIndex.end()) {
        const Registrations::iterator registration = it->second;
        mIndex.erase(it);
        PrivDrop(registration);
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
    auto first = mIndex.lower_bound(Key(iReceiver, INT32_MIN));
    auto last = first;
    for (; last != mIndex.end() && last->first.first == iReceiver; ++last) {
        PrivDrop(last->second);
    }
    mIndex.erase(first, last);
}

void zan_MNotifier::PrivDrop(Registrations::iterator iRegistration) {
    if (mDepth > 0) {
        // A running broadcast may stand on this node or stop at it: mark it and erase it later.
        iRegistration->second = nullptr;
        mMarked.push_back(iRegistration);
    } else {
        mRegistrations.erase(iRegistration);
    }
}

void zan_MNotifier::PrivPurge() {
    std::vector<const zan_MReceiver*> waiting;
    waiting.swap(mWaiting);
    for (const zan_MReceiver* receiver : waiting) {
        PrivDropRegistrationsOf(receiver);
    }
    std::vector<Registrations::iterator> marked;
    marked.swap(mMarked);
    for (Registrations::iterator registration : marked) {
        mRegistrations.erase(registration);
    }
}

void zan_MNotifier::PrivLink(zan_MReceiver* iReceiver) {
    mLinked.insert(iReceiver);
}

void zan_MNotifier::PrivUnlink(zan_MReceiver* iReceiver) {
    mLinked.erase(iReceiver);
}
