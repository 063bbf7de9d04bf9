// zan_MReceiver.h - mix-in for objects that depend on notifiers and react to their notifications.
#pragma once

#include "zan_CNotification.h"

#include <cstdint>
#include <utility>
#include <vector>

class zan_MNotifier;

/// A receiver: subscribes to codes of notifiers and gets their notifications in ReceiveNotification.
/// It counts its ListenTo calls per notifier; destroying it stops every subscription, so no notifier
/// addresses it afterwards.
class zan_MReceiver {
public:
    zan_MReceiver() = default;
    /// A copy starts with no subscriptions.
    zan_MReceiver(const zan_MReceiver& iOther);
    /// Assignment leaves the subscriptions of both receivers as they are.
    zan_MReceiver& operator=(const zan_MReceiver& iOther);
    virtual ~zan_MReceiver();

    /// The reaction to one notification of a code this receiver listens to.
    virtual void ReceiveNotification(zan_CNotification& ioNotification) = 0;

    /// Subscribes to one code of the notifier (once per code; the count of calls per notifier grows).
    /// The flag is accepted for the callers' sake and has no effect.
    void ListenTo(zan_MNotifier* iNotifier, uint32_t iCode, bool iUnused = false);
    void ListenTo(zan_MNotifier& iNotifier, uint32_t iCode, bool iUnused = false) {
        ListenTo(&iNotifier, iCode, iUnused);
    }
    /// Drops the registration for one code at once and counts one ListenTo call off.
    void StopListeningTo(zan_MNotifier* iNotifier, uint32_t iCode, bool iUnused = false);
    void StopListeningTo(zan_MNotifier& iNotifier, uint32_t iCode, bool iUnused = false) {
        StopListeningTo(&iNotifier, iCode, iUnused);
    }
    /// Drops every subscription to the notifier. During one of its broadcasts the receiver gets nothing
    /// more from it, and its registrations go when that broadcast ends.
    void StopListeningToAll(zan_MNotifier* iNotifier);
    void StopListeningToAll(zan_MNotifier& iNotifier) { StopListeningToAll(&iNotifier); }
    /// StopListeningToAll for every notifier this receiver listens to.
    void StopListeningToAllNotifiers();

    [[nodiscard]] bool IsListeningTo(const zan_MNotifier* iNotifier, uint32_t iCode) const;
    /// The number of ListenTo calls for the notifier not yet matched by StopListeningTo; 0 without a
    /// subscription.
    [[nodiscard]] int32_t GetListenCount(const zan_MNotifier* iNotifier) const;

    /// A broadcast passes over a receiver that is not receiving and leaves it registered.
    [[nodiscard]] bool IsReceivingEnabled() const { return mReceivingEnabled; }
    void SetReceivingEnabled(bool iEnabled) { mReceivingEnabled = iEnabled; }

private:
    friend class zan_MNotifier;

    using Subscription = std::pair<zan_MNotifier*, int32_t>;

    [[nodiscard]] Subscription* PrivFind(const zan_MNotifier* iNotifier);
    void PrivForget(const zan_MNotifier* iNotifier);

    std::vector<Subscription> mSubscriptions;
    bool mReceivingEnabled = true;
};
