// zan_MNotifier.cpp - broadcasts and registrations of a notifier.
#include "zan_MNotifier.h"

#include "zan_MReceiver.h"

#include <algorithm>

namespace {

int32_t KeyOf(uint32_t iCode) {
    return static_cast<int32_t>(iCode);
}

/// The list of the code among the notifier's lists in order of code, found by their codes side by side,
/// null when there is none. Kept out of line so that the lookup of the list found last stays small enough
/// to be inlined into broadcasts.
template <class Lists>
[[gnu::noinline, gnu::hot]] auto SearchCode(const std::vector<int32_t>& iCodes, const Lists& iLists,
                                            int32_t iCode) {
    const auto it = std::lower_bound(iCodes.begin(), iCodes.end(), iCode);
    return it == iCodes.end() || *it != iCode ? nullptr
                                              : iLists[static_cast<size_t>(it - iCodes.begin())].get();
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
    AnnounceDying();
    for (zan_MReceiver* receiver : mState->mLinked) {
        receiver->PrivForget(this);
    }
}

void zan_MNotifier::AnnounceDying() {
    if (!mState || mDyingAnnounced) {
        return;
    }
    mDyingAnnounced = true;
    try {
        BroadcastCode(zan_kNotifierDyingCode);
    } catch (...) {
        // A receiver's failure must not stop the notifier from detaching itself.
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

// A broadcast of one edit is marked hot with the rest of the edit path: the linker keeps those functions
// together, so that an edit after other work reads few cold pages of code.
[[gnu::hot]] void zan_MNotifier::Notify(zan_CNotification& ioNotification) {
    PrivNotify(ioNotification, nullptr);
}

void zan_MNotifier::NotifyUnlessRegistered(zan_CNotification& ioNotification, uint32_t iOtherCode) {
    PrivNotify(ioNotification, &iOtherCode);
}

bool zan_MNotifier::HasReceiverUnregisteredFor(uint32_t iCode, uint32_t iOtherCode) const {
    const SCode* list = PrivFindCode(KeyOf(iCode));
    if (list == nullptr) {
        return false;
    }
    for (zan_MReceiver* receiver : list->mReceivers) {
        if (receiver != nullptr && !PrivIsWaiting(receiver) && !IsRegistered(receiver, iOtherCode)) {
            return true;
        }
    }
    return false;
}

[[gnu::hot]] zan_MNotifier::SCode* zan_MNotifier::PrivFindCode(int32_t iCode) const {
    if (!mState || (mCodeBits & PrivCodeBit(iCode)) == 0) {
        return nullptr;
    }
    if (mState->mLastCode != nullptr && mState->mLastCode->mCode == iCode) {
        return mState->mLastCode;
    }
    SCode* list = SearchCode(mState->mCodeKeys, mState->mCodes, iCode);
    if (list != nullptr) {
        mState->mLastCode = list;
    }
    return list;
}

[[gnu::hot]] zan_MNotifier::SCode* zan_MNotifier::PrivListenedCode(uint32_t iCode) const {
    SCode* list = PrivFindCode(KeyOf(iCode));
    return list != nullptr && !list->mReceivers.empty() ? list : nullptr;
}

// Built into Notify and NotifyUnlessRegistered, so that a broadcast makes one call fewer.
[[gnu::hot, gnu::always_inline]] inline void zan_MNotifier::PrivNotify(zan_CNotification& ioNotification,
                                                                       const uint32_t* iOtherCode) {
    ioNotification.SetSender(this);
    // With no registration of the code nothing is called; a broadcast at depth 0 leaves nothing to purge.
    SCode* list = PrivListenedCode(ioNotification.GetCode());
    if (list == nullptr) {
        return;
    }

    struct DepthGuard {
        zan_MNotifier& mNotifier;
        explicit DepthGuard(zan_MNotifier& iNotifier) : mNotifier(iNotifier) { ++mNotifier.mState->mDepth; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;
        ~DepthGuard() {
            SState& state = *mNotifier.mState;
            if (--state.mDepth == 0 && state.mPurgeDue) {
                mNotifier.PrivPurge();
            }
        }
    } guard(*this);

    // Nothing is erased while the depth is above 0, so the list keeps its places; registrations added for
    // this code during the broadcast land at its end and are reached.
    std::vector<zan_MReceiver*>& receivers = list->mReceivers;
    const SState& state = *mState;
    for (std::size_t i = 0; i < receivers.size(); ++i) {
        zan_MReceiver* receiver = receivers[i];
        if (receiver != nullptr && (!state.mPurgeDue || !PrivIsWaiting(receiver)) &&
            receiver->IsReceivingEnabled() &&
            (iOtherCode == nullptr || !IsRegistered(receiver, *iOtherCode))) {
            receiver->ReceiveNotification(ioNotification);
        }
    }
}

[[gnu::hot]] void zan_MNotifier::BroadcastCode(uint32_t iCode) {
    // A code nobody is registered for reaches nobody: no notification is made for it.
    if (PrivListenedCode(iCode) == nullptr)
        return;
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
    return it != mState->mIndex.end() && it->first == iReceiver;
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
    const int32_t code = KeyOf(iCode);
    SCode* list = PrivFindCode(code);
    if (list == nullptr) {
        auto fresh = std::make_unique<SCode>();
        fresh->mCode = code;
        list = fresh.get();
        mCodeBits |= PrivCodeBit(code);
        const auto at = std::lower_bound(state.mCodeKeys.begin(), state.mCodeKeys.end(), code);
        const auto listAt =
            state.mCodes.insert(state.mCodes.begin() + (at - state.mCodeKeys.begin()), std::move(fresh));
        try {
            state.mCodeKeys.insert(at, code);
        } catch (...) {
            state.mCodes.erase(listAt);
            throw;
        }
    }
    list->mReceivers.push_back(iReceiver);
    try {
        state.mIndex.emplace(iReceiver, code);
    } catch (...) {
        list->mReceivers.pop_back();
        throw;
    }
}

void zan_MNotifier::PrivUnregisterOne(const zan_MReceiver* iReceiver, uint32_t iCode) {
    if (!mState) {
        return;
    }
    auto it = mState->mIndex.find(Key(iReceiver, KeyOf(iCode)));
    if (it != mState->mIndex.end()) {
        mState->mIndex.erase(it);
        PrivDrop(iReceiver, KeyOf(iCode));
    }
}

void zan_MNotifier::PrivUnregisterAll(zan_MReceiver* iReceiver) {
    if (!mState) {
        return;
    }
    if (mState->mDepth > 0) {
        if (!PrivIsWaiting(iReceiver)) {
            mState->mWaiting.push_back(iReceiver);
            mState->mPurgeDue = true;
        }
    } else {
        PrivDropRegistrationsOf(iReceiver);
    }
}

void zan_MNotifier::PrivDropRegistrationsOf(const zan_MReceiver* iReceiver) {
    std::set<Key, KeyLess>& index = mState->mIndex;
    auto first = index.lower_bound(Key(iReceiver, INT32_MIN));
    auto last = first;
    for (; last != index.end() && last->first == iReceiver; ++last) {
        PrivDrop(iReceiver, last->second);
    }
    index.erase(first, last);
}

void zan_MNotifier::PrivDrop(const zan_MReceiver* iReceiver, int32_t iCode) {
    // The index holds one registration of the receiver for the code: the list's one place that names it.
    SCode* list = PrivFindCode(iCode);
    if (list == nullptr) {
        return;
    }
    std::vector<zan_MReceiver*>& receivers = list->mReceivers;
    const auto it = std::find(receivers.begin(), receivers.end(), iReceiver);
    if (it == receivers.end()) {
        return;
    }
    if (mState->mDepth > 0) {
        // A running broadcast may stand on this place or reach it: mark it and compact the list later.
        *it = nullptr;
        mState->mMarked.push_back(list);
        mState->mPurgeDue = true;
    } else {
        receivers.erase(it);
    }
}

void zan_MNotifier::PrivPurge() {
    mState->mPurgeDue = false;
    std::vector<const zan_MReceiver*> waiting;
    waiting.swap(mState->mWaiting);
    for (const zan_MReceiver* receiver : waiting) {
        PrivDropRegistrationsOf(receiver);
    }
    std::vector<SCode*> marked;
    marked.swap(mState->mMarked);
    for (SCode* list : marked) {
        std::erase(list->mReceivers, nullptr);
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
