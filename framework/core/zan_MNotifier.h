// zan_MNotifier.h - mix-in for model objects that broadcast notifications to their receivers.
#pragma once

#include "zan_CNotification.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

class zan_MReceiver;

/// A notifier: receivers register with it for individual codes, and every broadcast reaches, in
/// registration order and before it returns, the receivers registered for its code.
///
/// Receivers may stop listening, or listen to more codes, from inside a broadcast: registrations removed
/// then are only marked and are erased when the outermost broadcast of this notifier ends, so a running
/// broadcast never walks freed nodes. A dying notifier broadcasts zan_kNotifierDyingCode (-102) and
/// detaches itself from every receiver. Copies start with no receivers.
class zan_MNotifier {
public:
    zan_MNotifier() = default;
    zan_MNotifier(const zan_MNotifier& iOther);
    /// Assignment leaves the registrations of both notifiers as they are.
    zan_MNotifier& operator=(const zan_MNotifier& iOther);
    virtual ~zan_MNotifier();

    /// True between BeginBracket and EndBracket.
    [[nodiscard]] virtual bool IsInBracket() const { return mInBracket; }
    /// Sets the bracket flag, then broadcasts zan_kBracketBeginCode.
    virtual void BeginBracket();
    /// Clears the bracket flag, then broadcasts zan_kBracketEndCode.
    virtual void EndBracket();
    /// Stamps this notifier as the sender and passes the notification to every receiver registered for its
    /// code that is receiving and not waiting for removal. A receiver's exception passes through after the
    /// broadcast depth is restored.
    virtual void Notify(zan_CNotification& ioNotification);
    /// As Notify, but passes over the receivers that are also registered for the other code.
    void NotifyUnlessRegistered(zan_CNotification& ioNotification, uint32_t iOtherCode);
    /// True when a receiver registered for the code (and not waiting for removal) holds no registration
    /// for the other code.
    [[nodiscard]] bool HasReceiverUnregisteredFor(uint32_t iCode, uint32_t iOtherCode) const;

    /// Broadcasts a plain zan_CNotification with the code.
    void BroadcastCode(uint32_t iCode);
    /// True when some receiver is registered for the code; a notification of a code nobody is registered
    /// for reaches nobody, so it need not be made.
    [[nodiscard]] bool IsListenedTo(uint32_t iCode) const {
        return (mCodeBits & PrivCodeBit(static_cast<int32_t>(iCode))) != 0 &&
               PrivListenedCode(iCode) != nullptr;
    }

    /// True when the receiver holds a registration for the code and is not waiting for removal.
    [[nodiscard]] bool IsRegistered(const zan_MReceiver* iReceiver, uint32_t iCode) const;

protected:
    /// True while no receiver holds a registration: nothing this notifier broadcasts reaches anybody.
    [[nodiscard]] bool IsUnheard() const { return !mState || mState->mIndex.empty(); }
    /// Sets or clears the bracket flag without a broadcast, for a change nobody hears.
    void SetBracketUnheard(bool iOpen) { mInBracket = iOpen; }
    /// Broadcasts zan_kNotifierDyingCode now, once: a derived destructor calls it while what its receivers
    /// may read of it still stands. The destructor then only detaches.
    void AnnounceDying();

private:
    friend class zan_MReceiver;

    using Key = std::pair<const zan_MReceiver*, int32_t>;
    /// Orders (receiver, code) keys by receiver address, then code.
    struct KeyLess {
        bool operator()(const Key& iA, const Key& iB) const {
            if (iA.first != iB.first) {
                return std::less<const zan_MReceiver*>()(iA.first, iB.first);
            }
            return iA.second < iB.second;
        }
    };
    /// The registrations of one code, in registration order; a null receiver marks one removed during a
    /// broadcast.
    struct SCode {
        int32_t mCode = 0;
        std::vector<zan_MReceiver*> mReceivers;
    };

    [[nodiscard]] bool PrivIsWaiting(const zan_MReceiver* iReceiver) const;
    /// Notify, passing over the receivers registered for *iOtherCode when it is given.
    void PrivNotify(zan_CNotification& ioNotification, const uint32_t* iOtherCode);
    [[nodiscard]] bool PrivHasRegistrationsOf(const zan_MReceiver* iReceiver) const;
    /// The bit of mCodeBits that stands for the code; codes may share one.
    [[nodiscard]] static uint32_t PrivCodeBit(int32_t iCode) {
        return uint32_t{1} << ((static_cast<uint32_t>(iCode) * 0x9E3779B1u) >> 27);
    }
    /// The registrations of the code, null when none was ever made.
    [[nodiscard]] SCode* PrivFindCode(int32_t iCode) const;
    /// The receivers' list of the notification code, null when nobody is registered for it.
    [[nodiscard]] SCode* PrivListenedCode(uint32_t iCode) const;
    void PrivRegister(zan_MReceiver* iReceiver, uint32_t iCode);
    void PrivUnregisterOne(const zan_MReceiver* iReceiver, uint32_t iCode);
    void PrivUnregisterAll(zan_MReceiver* iReceiver);
    void PrivDropRegistrationsOf(const zan_MReceiver* iReceiver);
    void PrivDrop(const zan_MReceiver* iReceiver, int32_t iCode);
    void PrivPurge();
    void PrivLink(zan_MReceiver* iReceiver);
    void PrivUnlink(zan_MReceiver* iReceiver);

    /// What a notifier holds once a receiver has come: most notifiers (components read from a file
    /// among them) never get one, so it is made on first need and a notifier without it is small.
    struct SState {
        // The registrations of each code ever registered, in order of code. Each code's list keeps its
        // address for the notifier's life, so that a broadcast walks it while receivers register.
        std::vector<std::unique_ptr<SCode>> mCodes;
        // The code of each list of mCodes at the same place, so that a lookup reads no list it passes.
        std::vector<int32_t> mCodeKeys;
        // The list the last lookup found, kept for the next broadcast of its code.
        SCode* mLastCode = nullptr;
        // Every registration that is not marked removed, by receiver and code.
        std::set<Key, KeyLess> mIndex;
        // Lists that hold registrations marked removed during a broadcast, compacted when the outermost one
        // ends.
        std::vector<SCode*> mMarked;
        // Receivers whose registrations go when the outermost broadcast ends; compared by address only,
        // since a receiver may be destroyed while it waits.
        std::vector<const zan_MReceiver*> mWaiting;
        // Receivers that hold a subscription to this notifier, so that a dying notifier reaches each of
        // them.
        std::unordered_set<zan_MReceiver*> mLinked;
        int32_t mDepth = 0;
        // Set when mWaiting or mMarked gains an entry, cleared by the purge: a broadcast tells from it alone
        // that no receiver waits and nothing is left to purge.
        bool mPurgeDue = false;
    };
    /// The state, made when missing.
    SState& PrivState();

    // Null until a receiver links or registers; kept from then on for the notifier's life.
    std::unique_ptr<SState> mState;
    // The bits of every code a list was made for, so that a code never registered is told without the
    // state: most broadcasts of an edit reach nobody.
    uint32_t mCodeBits = 0;
    bool mInBracket = false;
    bool mDyingAnnounced = false;
};
