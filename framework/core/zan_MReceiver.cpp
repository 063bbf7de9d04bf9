// zan_MReceiver.cpp - subscriptions of a receiver to its notifiers.
#include "zan_MReceiver.h"

#include "zan_MNotifier.h"

#include <algorithm>

// Keeps a receiver's side of a two-way link: one entry per notifier with a count of ListenTo
// calls, while the registrations by code live in the notifier. The first ListenTo for a notifier
// adds the entry and links back. Both go together once the count is 0 and no registration remains,
// or when everything is dropped at once, as on destruction.
zan_MReceiver::zan_MReceiver(const zan_MReceiver&) {}

// Declaring the copy operations suppresses the implicit moves, so moving a receiver transfers no
// subscriptions either.
zan_MReceiver& zan_MReceiver::operator=(const zan_MReceiver&) {
    return *this;
}

zan_MReceiver::~zan_MReceiver() {
    StopListeningToAllNotifiers();
}

void zan_MReceiver::ListenTo(zan_MNotifier* iNotifier, uint32_t iCode, bool) {
    if (iNotifier == nullptr) {
        return;
    }
    if (Subscription* subscription = PrivFind(iNotifier)) {
        ++subscription->second;
    } else {
        mSubscriptions.emplace_back(iNotifier, 1);
        iNotifier->PrivLink(this);
    }
    iNotifier->PrivRegister(this, iCode);
}

void zan_MReceiver::StopListeningTo(zan_MNotifier* iNotifier, uint32_t iCode, bool) {
    if (iNotifier == nullptr) {
        return;
    }
    // Goes first, so that the check for remaining registrations below no longer finds this code.
    iNotifier->PrivUnregisterOne(this, iCode);
    Subscription* subscription = PrivFind(iNotifier);
    if (subscription == nullptr) {
        return;
    }
    // The count may already be 0 in a kept entry: listening to codes 5 and 6 gives 2, and stopping
    // 5 twice gives 0 with 6 still registered.
    if (subscription->second > 0) {
        --subscription->second;
    }
    // A subscription whose count ran out while registrations for other codes remain is kept: it is how
    // this receiver finds the notifier again when it is destroyed.
    if (subscription->second == 0 && !iNotifier->PrivHasRegistrationsOf(this)) {
        PrivForget(iNotifier);
        iNotifier->PrivUnlink(this);
    }
}

void zan_MReceiver::StopListeningToAll(zan_MNotifier* iNotifier) {
    if (iNotifier == nullptr || PrivFind(iNotifier) == nullptr) {
        return;
    }
    PrivForget(iNotifier);
    iNotifier->PrivUnlink(this);
    iNotifier->PrivUnregisterAll(this);
}

void zan_MReceiver::StopListeningToAllNotifiers() {
    std::vector<Subscription> subscriptions;
    // Empties the member before any notifier is called, so the loop walks a list that no
    // subscription change can touch.
    subscriptions.swap(mSubscriptions);
    for (const Subscription& subscription : subscriptions) {
        subscription.first->PrivUnlink(this);
        subscription.first->PrivUnregisterAll(this);
    }
}

bool zan_MReceiver::IsListeningTo(const zan_MNotifier* iNotifier, uint32_t iCode) const {
    return iNotifier != nullptr && iNotifier->IsRegistered(this, iCode);
}

int32_t zan_MReceiver::GetListenCount(const zan_MNotifier* iNotifier) const {
    auto it = std::find_if(mSubscriptions.begin(), mSubscriptions.end(),
                           [iNotifier](const Subscription& iEntry) { return iEntry.first == iNotifier; });
    return it == mSubscriptions.end() ? 0 : it->second;
}

// The result points into the vector: adding or erasing a subscription can invalidate it.
zan_MReceiver::Subscription* zan_MReceiver::PrivFind(const zan_MNotifier* iNotifier) {
    auto it = std::find_if(mSubscriptions.begin(), mSubscriptions.end(),
                           [iNotifier](const Subscription& iEntry) { return iEntry.first == iNotifier; });
    return it == mSubscriptions.end() ? nullptr : &*it;
}

void zan_MReceiver::PrivForget(const zan_MNotifier* iNotifier) {
    auto it = std::find_if(mSubscriptions.begin(), mSubscriptions.end(),
                           [iNotifier](const Subscription& iEntry) { return iEntry.first == iNotifier; });
    if (it != mSubscriptions.end()) {
        mSubscriptions.erase(it);
    }
}
