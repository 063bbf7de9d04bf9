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
    // Without its state no receiver ever came: nobody to tell.
    if (!mState) {
        return;
    }
    try {
        BroadcastCode(zan_kNotifierDyingCode);
    } catch (...) {
        // A receiver's failure must not stop the notifier from detaching itself.
    }
    for (zan_MReceiver* receiver : mState->mLinked) {
        receiver->PrivForget(this);
    }
}

zan_MNotifier::SState& zan_MNotifier::PrivState() {
    if (!mState) {
        mState = std::make_unique<SState>();
    }
    return *mState;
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
    PrivNotify(ioNotification, nullptr);
}

void zan_MNotifier::NotifyUnlessRegistered(zan_CNotification& ioNotification, uint32_t iOtherCode) {
    PrivNotify(ioNotification, &iOtherCode);
}

bool zan_MNotifier::HasReceiverUnregisteredFor(uint32_t iCode, uint32_t iOtherCode) const {
    if (!mState) {
        return false;
    }
    const int32_t key = KeyOf(iCode);
    const Registrations& registrations = mState->mRegistrations;
    for (auto it = registrations.lower_bound(key); it != registrations.end() && it->first == key; ++it) {
        if (it->second != nullptr && !PrivIsWaiting(it->second) && !IsRegistered(it->second, iOtherCode)) {
            return true;
        }
    }
    return false;
}

void zan_MNotifier::PrivNotify(zan_CNotification& ioNotification, const uint32_t* iOtherCode) {
    ioNotification.SetSender(this);
    if (!mState) {
        return;
    }

    struct DepthGuard {
        zan_MNotifier& mNotifier;
        explicit DepthGuard(zan_MNotifier& iNotifier) : mNotifier(iNotifier) { ++mNotifier.mState->mDepth; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
        ~DepthGuard() {
            SState& state = *mNotifier.mState;
            if (--state.mDepth == 0 && !(state.mWaiting.empty() && state.mMarked.empty())) {
                mNotifier.PrivPurge();
            }
        }
    } guard(*this);
    Registrations& registrations = mState->mRegistrations;

    // Nothing is erased while the depth is above 0, so the iterator stays valid; registrations added for
    // this code during the broadcast land before the end of its range and are reached.
    const int32_t key = KeyOf(ioNotification.GetCode());
    const std::vector<const zan_MReceiver*>& waiting = mState->mWaiting;
    for (auto it = registrations.lower_bound(key); it != registrations.end() && it->first == key; ++it) {
        zan_MReceiver* receiver = it->second;
        if (receiver != nullptr && (waiting.empty() || !PrivIsWaiting(receiver)) &&
            receiver->IsReceivingEnabled() &&
            (iOtherCode == nullptr || !IsRegistered(receiver, *iOtherCode))) {
            receiver->ReceiveNotification(ioNotification);
        }
    }
}

void zan_MNotifier::BroadcastCode(uint32_t iCode) {
    zan_CNotification notification(iCode);
    Notify(notification);
}

bool zan_MNotifier::IsRegistered(const zan_MReceiver* iReceiver, uint32_t iCode) const {
    return mState && iReceiver != nullptr && !PrivIsWaiting(iReceiver) &&
           mState->mIndex.find(Key(iReceiver, KeyOf(iCode))) != mState->mIndex.end();
}

bool zan_MNotifier::PrivIsWaiting(const zan_MReceiver* iReceiver) const {
    if (!mState || mState->mWaiting.empty()) {
        return false;
    }
    const std::vector<const zan_MReceiver*>& waiting = mState->mWaiting;
    return std::find(waiting.begin(), waiting.end(), iReceiver) != waiting.end();
}

bool zan_MNotifier::PrivHasRegistrationsOf(const zan_MReceiver* iReceiver) const {
    if (!mState) {
        return false;
    }
    auto it = mState->mIndex.lower_bound(Key(iReceiver, INT32_MIN));
    return it != mState->mIndex.end() && it->first.first == iReceiver;
}

void zan_MNotifier::PrivRegister(zan_MReceiver* iReceiver, uint32_t iCode) {
    if (IsRegistered(iReceiver, iCode)) {
        return;
    }
    SState& state = PrivState();
    if (PrivIsWaiting(iReceiver)) {
        // The receiver stopped listening to everything earlier in this broadcast: its old registrations
        // stay dropped, so it gets only the codes it listens to from now on.
        PrivDropRegistrationsOf(iReceiver);
        state.mWaiting.erase(std::find(state.mWaiting.begin(), state.mWaiting.end(), iReceiver));
    }
    const auto registration = state.mRegistrations.emplace(KeyOf(iCode), iReceiver);
    try {
        state.mIndex.emplace(Key(iReceiver, KeyOf(iCode)), registration);
    } catch (...) {
        state.mRegistrations.erase(registration);
        throw;
    }
}

void zan_MNotifier::PrivUnregisterOne(const zan_MReceiver* iReceiver, uint32_t iCode) {
    if (!mState) {
        return;
    }
    auto it = mState->mIndex.find(Key(iReceiver, KeyOf(iCode)));
    if (it != mState->mIndex.end()) {
        const Registrations::iterator registration = it->second;
        mState->mIndex.erase(it);
        PrivDrop(registration);
    }
}

void zan_MNotifier::PrivUnregisterAll(zan_MReceiver* iReceiver) {
    if (!mState) {
        return;
    }
    if (mState->mDepth > 0) {
        if (!PrivIsWaiting(iReceiver)) {
            mState->mWaiting.push_back(iReceiver);
        }
    } else {
        PrivDropRegistrationsOf(iReceiver);
    }
}

void zan_MNotifier::PrivDropRegistrationsOf(const zan_MReceiver* iReceiver) {
    std::map<Key, Registrations::iterator, KeyLess>& index = mState->mIndex;
    auto first = index.lower_bound(Key(iReceiver, INT32_MIN));
    auto last = first;
    for (; last != index.end() && last->first.first == iReceiver; ++last) {
        PrivDrop(last->second);
    }
    index.erase(first, last);
}

void zan_MNotifier::PrivDrop(Registrations::iterator iRegistration) {
    if (mState->mDepth > 0) {
        // A running broadcast may stand on this node or stop at it: mark it and erase it later.
        iRegistration->second = nullptr;
        mState->mMarked.push_back(iRegistration);
    } else {
        mState->mRegistrations.erase(iRegistration);
    }
}

void zan_MNotifier::PrivPurge() {
    std::vector<const zan_MReceiver*> waiting;
    waiting.swap(mState->mWaiting);
    for (const zan_MReceiver* receiver : waiting) {
        PrivDropRegistrationsOf(receiver);
    }
    std::vector<Registrations::iterator> marked;
    marked.swap(mState->mMarked);
    for (Registrations::iterator registration : marked) {
        mState->mRegistrations.erase(registration);
    }
}

void zan_MNotifier::PrivLink(zan_MReceiver* iReceiver) {
    PrivState().mLinked.insert(iReceiver);
}

void zan_MNotifier::PrivUnlink(zan_MReceiver* iReceiver) {
    if (mState) {
        mState->mLinked.erase(iReceiver);
    }
}
