// NotificationTests.cpp - broadcasts, registrations changed during broadcasts, brackets and dying notifiers.
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <tuple>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Pins down how a notifier delivers codes to its receivers, above all when registrations change
// while a broadcast is running. RecordingReceiver objects write to one shared Log, so a single
// list shows who was addressed and in which order, and a hook on a receiver makes changes from
// inside its own delivery. Receivers and notifiers are linked to each other, so the tests destroy
// either side first and broadcast again. StressWorld repeats such changes at random and compares
// the outcome with a plain set of registrations.
constexpr uint32_t kCsin = zan_FourCC("Csin");
constexpr uint32_t kCsrm = zan_FourCC("Csrm");

// Every receiver appends "name:code" to one shared log and may run a hook on each notification.
struct Log {
    std::vector<std::string> mEntries;
};

// The dying code is a small negative number with no readable characters, so it gets its decimal
// text. Other codes are read from the high byte down: 0x4373696E gives C, s, i, n.
std::string CodeText(uint32_t iCode) {
    if (iCode == zan_kNotifierDyingCode) {
        return "-102";
    }
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        text += static_cast<char>((iCode >> shift) & 0xFF);
    }
    return text;
}

// Holds the log by reference, so the Log has to be declared before its receivers and outlive them.
class RecordingReceiver : public zan_MReceiver {
public:
    RecordingReceiver(Log& iLog, std::string iName) : mLog(iLog), mName(std::move(iName)) {}

    void ReceiveNotification(zan_CNotification& ioNotification) override {
        // The entry is written before the hook runs, so it survives a hook that throws, and
        // entries of a nested broadcast come after it.
        mLog.mEntries.push_back(mName + ":" + CodeText(ioNotification.GetCode()));
        mLastSender = ioNotification.GetSender();
        if (mHook) {
            mHook(ioNotification);
        }
    }

    std::function<void(zan_CNotification&)> mHook;
    // Kept after the delivery and possibly after the sender's death, so compare it but do not
    // follow it.
    zan_MNotifier* mLastSender = nullptr;

private:
    Log& mLog;
    std::string mName;
};

using Entries = std::vector<std::string>;

TEST(Notification, FourCharacterCodeHasItsFirstCharacterInTheHighByte) {
    // Evaluated at compile time: N, S, b, g are 4E, 53, 62, 67.
    static_assert(zan_FourCC("NSbg") == 0x4E536267u);
    EXPECT_EQ(zan_kBracketEndCode, 0x4E53656Eu);
    // A first byte of 0xFF sets the top bit, and the code has to stay an unsigned value.
    EXPECT_EQ(zan_FourCC("\xff\x01\x02\x03"), 0xFF010203u);
    // As an unsigned code, -102 is 0xFFFFFF9A.
    EXPECT_EQ(static_cast<int32_t>(zan_kNotifierDyingCode), -102);
}

TEST(Notification, ReceiversGetACodeInRegistrationOrderAndADisabledOneIsPassedOverButStays) {
    Log log;
    zan_MNotifier notifier;
    RecordingReceiver r1(log, "R1"), r2(log, "R2"), r3(log, "R3");
    // R3 registers first on purpose: the expected order then differs from the order of
    // construction.
    r3.ListenTo(notifier, kCsin);
    r1.ListenTo(notifier, kCsrm);
    r1.ListenTo(notifier, kCsin);
    r2.ListenTo(notifier, kCsin);
    // Disabling suppresses delivery but leaves the registration, so R2 gets its old place back,
    // behind R1, once it is enabled again.
    r2.SetReceivingEnabled(false);

    notifier.BroadcastCode(kCsin);
    EXPECT_EQ(log.mEntries, (Entries{"R3:Csin", "R1:Csin"}));
    EXPECT_EQ(r1.mLastSender, &notifier);
    EXPECT_TRUE(notifier.IsRegistered(&r2, kCsin));

    r2.SetReceivingEnabled(true);
    log.mEntries.clear();
    notifier.BroadcastCode(kCsin);
    notifier.BroadcastCode(kCsrm);
    // A code nobody registered for adds no entry.
    notifier.BroadcastCode(zan_FourCC("none"));
    EXPECT_EQ(log.mEntries, (Entries{"R3:Csin", "R1:Csin", "R2:Csin", "R1:Csrm"}));
}

TEST(Notification, ABroadcastCanPassOverTheReceiversOfAnotherCode) {
    Log log;
    zan_MNotifier notifier;
    RecordingReceiver r1(log, "R1"), r2(log, "R2"), r3(log, "R3");
    r1.ListenTo(notifier, kCsin);
    r2.ListenTo(notifier, kCsin);
    r2.ListenTo(notifier, kCsrm);
    r3.ListenTo(notifier, kCsrm);
    // R1 hears Csin without Csrm and R3 the reverse, so the question is true in both directions.
    // R2 hears both and counts for neither.
    EXPECT_TRUE(notifier.HasReceiverUnregisteredFor(kCsin, kCsrm));
    EXPECT_TRUE(notifier.HasReceiverUnregisteredFor(kCsrm, kCsin));

    zan_CNotification notification(kCsin);
    // Goes to the receivers of the notification's own code except those also registered for the
    // second one, which removes R2. The sender is filled in on this path too.
    notifier.NotifyUnlessRegistered(notification, kCsrm);
    EXPECT_EQ(log.mEntries, (Entries{"R1:Csin"}));
    EXPECT_EQ(r1.mLastSender, &notifier);

    // A receiver that stops listening to everything no longer counts.
    r1.StopListeningToAll(notifier);
    // Only R2 is left for Csin, and it hears Csrm as well.
    EXPECT_FALSE(notifier.HasReceiverUnregisteredFor(kCsin, kCsrm));
    EXPECT_FALSE(zan_MNotifier().HasReceiverUnregisteredFor(kCsin, kCsrm));
}

TEST(Notification, ListenCountsCallsButRegistersOnce) {
    Log log;
    zan_MNotifier notifier;
    RecordingReceiver r(log, "R");
    r.ListenTo(notifier, kCsin);
    // A repeated call raises the count to 2 but adds no second registration, so a broadcast still
    // gives one entry.
    r.ListenTo(notifier, kCsin, true);
    EXPECT_EQ(r.GetListenCount(&notifier), 2);
    notifier.BroadcastCode(kCsin);
    EXPECT_EQ(log.mEntries.size(), 1u);

    // The first stop removes the registration outright, although the count falls only from 2 to 1.
    // The count follows calls, not registrations.
    r.StopListeningTo(notifier, kCsin);
    EXPECT_FALSE(r.IsListeningTo(&notifier, kCsin));
    EXPECT_EQ(r.GetListenCount(&notifier), 1);
    // The count still goes down when there is no registration left to remove.
    r.StopListeningTo(notifier, kCsin);
    EXPECT_EQ(r.GetListenCount(&notifier), 0);
    notifier.BroadcastCode(kCsin);
    EXPECT_EQ(log.mEntries.size(), 1u);
}

TEST(Notification, StopListeningToAllDuringABroadcastTakesEffectAtOnceAndRemovesLater) {
    Log log;
    zan_MNotifier notifier;
    RecordingReceiver r1(log, "R1"), r2(log, "R2"), r3(log, "R3");
    r1.ListenTo(notifier, kCsin);
    r2.ListenTo(notifier, kCsin);
    r2.ListenTo(notifier, kCsrm);
    r3.ListenTo(notifier, kCsin);
    bool checked = false;
    r1.mHook = [&](zan_CNotification&) {
        // R2 is next in line at this moment and must be skipped. Both of its codes have to read as
        // unregistered at once, including Csrm, which is not being broadcast.
        r2.StopListeningToAll(notifier);
        EXPECT_FALSE(notifier.IsRegistered(&r2, kCsin));
        EXPECT_FALSE(notifier.IsRegistered(&r2, kCsrm));
        checked = true;
    };
    notifier.BroadcastCode(kCsin);
    EXPECT_TRUE(checked);
    EXPECT_EQ(log.mEntries, (Entries{"R1:Csin", "R3:Csin"}));
    EXPECT_EQ(r2.GetListenCount(&notifier), 0);

    r1.mHook = nullptr;
    log.mEntries.clear();
    // Repeating without the hook shows that the removal lasts after the broadcast has ended.
    notifier.BroadcastCode(kCsin);
    notifier.BroadcastCode(kCsrm);
    EXPECT_EQ(log.mEntries, (Entries{"R1:Csin", "R3:Csin"}));
}

TEST(Notification, RegistrationsMadeDuringABroadcastReachOnlyTheirOwnCode) {
    Log log;
    zan_MNotifier notifier;
    RecordingReceiver r1(log, "R1"), late(log, "late"), other(log, "other"), high(log, "high");
    r1.ListenTo(notifier, zan_FourCC("Aaaa"));
    // Gives the notifier a higher registered code, so that Mmmm below falls between the one being
    // broadcast and this one.
    high.ListenTo(notifier, zan_FourCC("Zzzz"));
    r1.mHook = [&](zan_CNotification&) {
        // Joins the code now being broadcast, behind R1, and is reached by the same broadcast.
        late.ListenTo(notifier, zan_FourCC("Aaaa"));
        // A code between the broadcast one and the next registered one lands right after the range.
        other.ListenTo(notifier, zan_FourCC("Mmmm"));
    };
    notifier.BroadcastCode(zan_FourCC("Aaaa"));
    EXPECT_EQ(log.mEntries, (Entries{"R1:Aaaa", "late:Aaaa"}));
}

TEST(Notification, CodesRegisteredDuringABroadcastAroundTheOneLastFoundKeepEachCodesReceivers) {
    // Many codes, below and above the broadcast one, come during its broadcast and a nested one; each
    // code then reaches its own receivers in order, and a code whose receivers all went reaches none.
    Log log;
    zan_MNotifier notifier;
    RecordingReceiver first(log, "first"), second(log, "second"), late(log, "late");
    const uint32_t kMiddle = zan_FourCC("Mmmm");
    first.ListenTo(notifier, kMiddle);
    std::vector<uint32_t> codes;
    // Builds AAAA to ZZZZ by repeating one letter in all four bytes. The broadcast Mmmm lies
    // between MMMM and NNNN, because lower-case letters have higher values.
    for (uint32_t c = 'A'; c <= 'Z'; ++c)
        codes.push_back(c << 24 | c << 16 | c << 8 | c);
    bool done = false;
    first.mHook = [&](zan_CNotification& ioNotification) {
        if (ioNotification.GetCode() != kMiddle || done)
            return;
        // Set before the nested work, so that a later Mmmm broadcast does not register everything
        // again.
        done = true;
        for (uint32_t code : codes)
            second.ListenTo(notifier, code);
        // The nested broadcast runs after 26 registrations around the current code, and the outer
        // one must then find its place again to reach the late receiver.
        notifier.BroadcastCode(codes.front());
        late.ListenTo(notifier, kMiddle);
    };
    notifier.BroadcastCode(kMiddle);
    EXPECT_EQ(log.mEntries, (Entries{"first:Mmmm", "second:AAAA", "late:Mmmm"}));

    log.mEntries.clear();
    // ZZZZ loses its single receiver here.
    second.StopListeningTo(notifier, codes.back());
    // The emptied code is broadcast first and last, with codes that have receivers in between, so
    // a remembered search result for one code cannot pass unnoticed for another.
    notifier.BroadcastCode(codes.back());
    notifier.BroadcastCode(kMiddle);
    // Index 12 is MMMM, a different code from the Mmmm of the line before.
    notifier.BroadcastCode(codes[12]);
    notifier.BroadcastCode(codes.back());
    EXPECT_EQ(log.mEntries, (Entries{"first:Mmmm", "late:Mmmm", "second:MMMM"}));
    EXPECT_FALSE(notifier.IsRegistered(&second, codes.back()));
    EXPECT_TRUE(notifier.IsRegistered(&second, codes.front()));
}

TEST(Notification, SingleRemovalsDuringABroadcastDoNotDisturbIt) {
    // The receiver being served removes itself, the next one of the range, and the registration that
    // follows the range; each case is checked under the address sanitizer.
    Log log;
    zan_MNotifier notifier;
    RecordingReceiver r1(log, "R1"), r2(log, "R2"), r3(log, "R3"), next(log, "next");
    r1.ListenTo(notifier, kCsin);
    r2.ListenTo(notifier, kCsin);
    r3.ListenTo(notifier, kCsin);
    next.ListenTo(notifier, kCsrm);
    // Removes the registration being served and the one to be visited next; the broadcast must
    // still go on to R3.
    r1.mHook = [&](zan_CNotification&) {
        r1.StopListeningTo(notifier, kCsin);
        r2.StopListeningTo(notifier, kCsin);
    };
    // R3 is the last of its code, and Csrm sorts directly after Csin, so this removes the
    // registration just past the end of the range.
    r3.mHook = [&](zan_CNotification&) {
        r3.StopListeningTo(notifier, kCsin);
        next.StopListeningTo(notifier, kCsrm);
    };
    notifier.BroadcastCode(kCsin);
    EXPECT_EQ(log.mEntries, (Entries{"R1:Csin", "R3:Csin"}));
    log.mEntries.clear();
    notifier.BroadcastCode(kCsin);
    notifier.BroadcastCode(kCsrm);
    // All four registrations are gone by now, so both codes reach nobody.
    EXPECT_TRUE(log.mEntries.empty());
}

TEST(Notification, AReceiverDestroyedDuringABroadcastIsNeverAddressed) {
    Log log;
    zan_MNotifier notifier;
    RecordingReceiver r1(log, "R1");
    auto doomed = std::make_unique<RecordingReceiver>(log, "doomed");
    RecordingReceiver r3(log, "R3");
    r1.ListenTo(notifier, kCsin);
    doomed->ListenTo(notifier, kCsin);
    doomed->ListenTo(notifier, kCsrm);
    r3.ListenTo(notifier, kCsin);
    // Destroying the receiver has to withdraw both of its registrations while the notifier is in
    // the middle of its list.
    r1.mHook = [&](zan_CNotification&) { doomed.reset(); };
    notifier.BroadcastCode(kCsin);
    EXPECT_EQ(log.mEntries, (Entries{"R1:Csin", "R3:Csin"}));
    r1.mHook = nullptr;
    notifier.BroadcastCode(kCsrm);
    // Still the two entries of the first broadcast: Csrm had no other receiver.
    EXPECT_EQ(log.mEntries.size(), 2u);
}

TEST(Notification, ListeningAgainAfterStoppingAllInOneBroadcastKeepsOnlyTheNewCode) {
    Log log;
    zan_MNotifier notifier;
    auto r = std::make_unique<RecordingReceiver>(log, "R");
    RecordingReceiver trigger(log, "T");
    trigger.ListenTo(notifier, kCsin);
    r->ListenTo(notifier, kCsin);
    r->ListenTo(notifier, kCsrm);
    trigger.mHook = [&](zan_CNotification&) {
        // The removal may be carried out after the broadcast, but it must not then take along the
        // registration made on the next line.
        r->StopListeningToAll(notifier);
        r->ListenTo(notifier, zan_FourCC("Cnew"));
    };
    notifier.BroadcastCode(kCsin);
    trigger.mHook = nullptr;
    // R was registered for Csin behind the trigger, so it had already left when its turn came.
    EXPECT_EQ(log.mEntries, (Entries{"T:Csin"}));
    EXPECT_FALSE(r->IsListeningTo(&notifier, kCsrm));
    EXPECT_TRUE(r->IsListeningTo(&notifier, zan_FourCC("Cnew")));
    // The count starts over after stopping all: 1 for the new code, not 3.
    EXPECT_EQ(r->GetListenCount(&notifier), 1);

    log.mEntries.clear();
    notifier.BroadcastCode(kCsrm);
    notifier.BroadcastCode(zan_FourCC("Cnew"));
    EXPECT_EQ(log.mEntries, (Entries{"R:Cnew"}));
    r.reset();
    notifier.BroadcastCode(kCsin);
    notifier.BroadcastCode(kCsrm);
    notifier.BroadcastCode(zan_FourCC("Cnew"));
    // The log was not cleared, so the first entry is from before R was destroyed and only the
    // trigger answers afterwards.
    EXPECT_EQ(log.mEntries, (Entries{"R:Cnew", "T:Csin"}));
}

TEST(Notification, RemovalsWaitForTheOutermostBroadcastAndSurviveAThrowingReceiver) {
    Log log;
    zan_MNotifier notifier;
    RecordingReceiver outer(log, "outer"), inner(log, "inner"), victim(log, "victim");
    outer.ListenTo(notifier, kCsin);
    inner.ListenTo(notifier, kCsrm);
    victim.ListenTo(notifier, kCsin);
    victim.ListenTo(notifier, kCsrm);
    // Runs two broadcasts deep. The outer one still has the victim ahead of it, so the entry
    // cannot be taken out of the list until that one has ended too.
    inner.mHook = [&](zan_CNotification&) { victim.StopListeningToAll(notifier); };
    outer.mHook = [&](zan_CNotification&) {
        notifier.BroadcastCode(kCsrm);
        // Leaves the outer broadcast by exception, after the nested one has finished normally.
        throw std::runtime_error("receiver failed");
    };
    EXPECT_THROW(notifier.BroadcastCode(kCsin), std::runtime_error);
    // The victim is missing for both codes: it was behind inner in the nested broadcast and behind
    // outer in the enclosing one.
    EXPECT_EQ(log.mEntries, (Entries{"outer:Csin", "inner:Csrm"}));
    EXPECT_FALSE(notifier.IsRegistered(&victim, kCsin));

    // The depth went back to 0: a removal now is immediate and the notifier still broadcasts.
    outer.mHook = nullptr;
    inner.mHook = nullptr;
    log.mEntries.clear();
    outer.StopListeningToAll(notifier);
    notifier.BroadcastCode(kCsin);
    notifier.BroadcastCode(kCsrm);
    EXPECT_EQ(log.mEntries, (Entries{"inner:Csrm"}));
}

TEST(Notification, NestedBracketGuardsGiveOneBracket) {
    Log log;
    zan_MNotifier notifier;
    RecordingReceiver r(log, "R");
    r.ListenTo(notifier, zan_kBracketBeginCode);
    r.ListenTo(notifier, zan_kBracketEndCode);
    {
        zan_CNotifierBracketGuard outer(notifier);
        EXPECT_TRUE(notifier.IsInBracket());
        {
            zan_CNotifierBracketGuard inner(&notifier);
            // A guard made from a null pointer neither opens nor closes anything.
            zan_CNotifierBracketGuard none(nullptr);
        }
        // The end of the inner guard must not close the bracket that the outer one holds.
        EXPECT_TRUE(notifier.IsInBracket());
    }
    EXPECT_FALSE(notifier.IsInBracket());
    // Two guards on the same notifier give one begin and one end, sent by the outermost.
    EXPECT_EQ(log.mEntries, (Entries{"R:NSbg", "R:NSen"}));
}

TEST(Notification, ABracketWhoseOpeningThrowsIsClosedAgain) {
    Log log;
    zan_MNotifier notifier;
    RecordingReceiver r(log, "R");
    r.ListenTo(notifier, zan_kBracketBeginCode);
    r.ListenTo(notifier, zan_kBracketEndCode);
    r.mHook = [](zan_CNotification& ioNotification) {
        if (ioNotification.GetCode() == zan_kBracketBeginCode) {
            throw std::runtime_error("no");
        }
    };
    // An object whose constructor throws gets no destructor call, so the closing cannot be left to
    // the guard's destructor.
    EXPECT_THROW(zan_CNotifierBracketGuard guard(notifier), std::runtime_error);
    EXPECT_FALSE(notifier.IsInBracket());
    // The end code goes out although the begin failed, so a receiver that saw the begin also sees
    // its end.
    EXPECT_EQ(log.mEntries, (Entries{"R:NSbg", "R:NSen"}));
}

TEST(Notification, ADyingNotifierBroadcastsItsEndAndDetachesEveryReceiver) {
    Log log;
    RecordingReceiver r1(log, "R1"), r2(log, "R2");
    // Stored as a number, so the sender can be compared after the notifier's lifetime has ended.
    uintptr_t address = 0;
    {
        zan_MNotifier notifier;
        address = reinterpret_cast<uintptr_t>(&notifier);
        r1.ListenTo(notifier, zan_kNotifierDyingCode);
        r2.ListenTo(notifier, kCsin);
        EXPECT_EQ(r1.GetListenCount(&notifier), 1);
    }
    // The notifier announces its end as an ordinary code: R1 registered for it and hears it, R2
    // did not and is detached silently.
    EXPECT_EQ(log.mEntries, (Entries{"R1:-102"}));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(r1.mLastSender), address);
    // Neither receiver addresses the dead notifier when it is destroyed (checked by the address sanitizer).
}

TEST(Notification, ACopiedNotifierHasNoReceiversAndAssignmentKeepsThem) {
    Log log;
    zan_MNotifier notifier;
    RecordingReceiver r(log, "R");
    r.ListenTo(notifier, kCsin);
    // Registrations belong to one notifier object, so copying does not carry them over.
    zan_MNotifier copy(notifier);
    EXPECT_FALSE(copy.IsRegistered(&r, kCsin));
    copy.BroadcastCode(kCsin);
    EXPECT_TRUE(log.mEntries.empty());
    // Assigning from a notifier without receivers must not clear the target's own list.
    notifier = copy;
    notifier.BroadcastCode(kCsin);
    EXPECT_EQ(log.mEntries, (Entries{"R:Csin"}));

    // The same holds for receivers: a copy starts without links, or both objects would try to
    // withdraw one registration.
    RecordingReceiver copied(r);
    EXPECT_EQ(copied.GetListenCount(&notifier), 0);
}

TEST(Notification, OfManyCodesEachReachesExactlyItsReceivers) {
    // More codes than a notifier tells apart without its lists: unregistered codes share their bits with
    // registered ones.
    Log log;
    zan_MNotifier notifier;
    RecordingReceiver r(log, "R");
    std::vector<uint32_t> codes;
    for (uint32_t i = 0; i < 80; ++i)
        codes.push_back(zan_FourCC("Cd00") + (i / 10) * 256 + i % 10);
    // Broadcasts all 80 codes against the expected set, so a wrongly silent code and a wrongly
    // heard one both fail. IsListenedTo has to give an exact answer too, with no false yes for
    // codes that share bits.
    const auto expectHeard = [&](const std::set<uint32_t>& iHeard, const char* iStep) {
        SCOPED_TRACE(iStep);
        for (uint32_t code : codes) {
            log.mEntries.clear();
            notifier.BroadcastCode(code);
            EXPECT_EQ(log.mEntries.size(), iHeard.count(code)) << CodeText(code);
            EXPECT_EQ(notifier.IsListenedTo(code), iHeard.count(code) == 1) << CodeText(code);
        }
    };
    expectHeard({}, "none registered");
    std::set<uint32_t> heard;
    // Registers 27 of the 80 codes, from index 0 to index 78.
    for (size_t i = 0; i < codes.size(); i += 3) {
        r.ListenTo(notifier, codes[i]);
        heard.insert(codes[i]);
    }
    expectHeard(heard, "every third");
    // Withdrawing one code must not silence others that share its bits.
    r.StopListeningTo(notifier, codes[3]);
    heard.erase(codes[3]);
    expectHeard(heard, "one stopped");
    r.ListenTo(notifier, codes[3]);
    // Index 4 was not among the registered third, so this is a first registration next to a
    // renewed one.
    r.ListenTo(notifier, codes[4]);
    heard.insert(codes[3]);
    heard.insert(codes[4]);
    expectHeard(heard, "again and one more");
    r.StopListeningToAll(&notifier);
    expectHeard({}, "all stopped");
    // Copied after the original has been in use: the copy must hear its own new code and nothing
    // else.
    zan_MNotifier copy(notifier);
    r.ListenTo(copy, codes[1]);
    log.mEntries.clear();
    copy.BroadcastCode(codes[1]);
    copy.BroadcastCode(codes[0]);
    EXPECT_EQ(log.mEntries, (Entries{"R:Cd01"}));
}

TEST(Notification, SubscriptionsOutliveNoReceiverAndNoNotifier) {
    // Two orders of calls after which a subscription count of 0 or a registration-free subscription could
    // leave a dangling link; each ends with both sides destroyed (checked by the address sanitizer).
    Log log;
    {
        zan_MNotifier notifier;
        auto r = std::make_unique<RecordingReceiver>(log, "R");
        r->ListenTo(notifier, kCsin);
        r->ListenTo(notifier, kCsrm);
        r->StopListeningTo(notifier, kCsin);
        // The second stop finds no registration for Csin but lowers the count to 0, while the
        // registration for Csrm still stands.
        r->StopListeningTo(notifier, kCsin);
        EXPECT_TRUE(r->IsListeningTo(&notifier, kCsrm));
        // The destructor must withdraw the Csrm registration even at a count of 0, or the
        // broadcast below would address a destroyed receiver.
        r.reset();
        notifier.BroadcastCode(kCsrm);
    }
    {
        auto r = std::make_unique<RecordingReceiver>(log, "R");
        {
            zan_MNotifier notifier;
            r->ListenTo(notifier, kCsin);
            r->ListenTo(notifier, kCsin);
            // Now the reverse state: a count of 1 with no registration left. The notifier dies
            // first and must still clear the receiver's link to it.
            r->StopListeningTo(notifier, kCsin);
            EXPECT_EQ(r->GetListenCount(&notifier), 1);
        }
        r.reset();
    }
    EXPECT_TRUE(log.mEntries.empty());
}

// Random listening, leaving, destruction and nested broadcasts, made from inside broadcasts as well as
// outside. A plain set of (receiver, notifier, code) registrations is the model: every delivery must be
// for a registration the model holds, and between broadcasts the notifiers must answer as the model does.
class StressWorld {
public:
    static constexpr int kNotifiers = 3;
    static constexpr int kReceivers = 10;
    // The dying code is among the random ones, so it is broadcast by living notifiers as well as
    // at a real end.
    static constexpr std::array<uint32_t, 4> kCodes{zan_FourCC("Aaaa"), zan_FourCC("Bbbb"),
                                                    zan_FourCC("Cccc"), zan_kNotifierDyingCode};

    class Receiver : public zan_MReceiver {
    public:
        Receiver(StressWorld& iWorld, int iId) : mWorld(iWorld), mId(iId) {}
        void ReceiveNotification(zan_CNotification& ioNotification) override {
            ++mActive;
            // The answer is kept in a local, because after a true result this object no longer
            // exists and mActive may not be touched.
            const bool destroyed = mWorld.Deliver(*this, ioNotification);
            if (!destroyed) {
                --mActive;
            }
        }
        StressWorld& mWorld;
        int mId;
        // Number of deliveries to this receiver now on the call stack; nested broadcasts can raise
        // it above 1.
        int mActive = 0;
    };

    explicit StressWorld(uint32_t iSeed) : mRandom(iSeed) {
        for (auto& notifier : mNotifiers) {
            notifier = new zan_MNotifier;
        }
        for (auto& receiver : mReceivers) {
            // Ids are not reused, so a replacement in the same slot cannot be mistaken for its
            // predecessor in the model.
            receiver = std::make_unique<Receiver>(*this, mNextId++);
        }
    }

    StressWorld(const StressWorld&) = delete;
    StressWorld& operator=(const StressWorld&) = delete;
    ~StressWorld() {
        for (zan_MNotifier* notifier : mNotifiers) {
            delete notifier;
        }
    }

    // Both bounds are inclusive. All choices draw on the one seeded generator, so an added or
    // removed call changes the whole run after it.
    int Pick(int iLow, int iHigh) { return std::uniform_int_distribution<int>(iLow, iHigh)(mRandom); }

    int NotifierIndex(const zan_MNotifier* iNotifier) const {
        for (int index = 0; index < kNotifiers; ++index) {
            if (mNotifiers[index] == iNotifier) {
                return index;
            }
        }
        // An unknown sender gives -1, which is in no model entry, so the check in Deliver fails
        // for it.
        return -1;
    }

    // Checks one delivery and may act; answers whether the receiver destroyed itself.
    bool Deliver(Receiver& ioReceiver, zan_CNotification& ioNotification) {
        ++mDeliveries;
        const int notifier = NotifierIndex(ioNotification.GetSender());
        EXPECT_TRUE(mModel.count({ioReceiver.mId, notifier, ioNotification.GetCode()}) == 1)
            << "receiver " << ioReceiver.mId << " got a code it does not listen to";
        // Acts on about one delivery in three, and no longer once three actions are nested.
        // Deliveries at that depth are still checked, and the recursion ends there.
        if (mDepth < 3 && Pick(0, 2) == 0) {
            ++mDepth;
            // ioReceiver may be gone after this, so from here on only the local result is used.
            const bool selfDestroyed = Act(&ioReceiver);
            --mDepth;
            return selfDestroyed;
        }
        return false;
    }

    // One random action; inside a broadcast the notifiers are not destroyed. Answers whether the acting
    // receiver destroyed itself.
    bool Act(Receiver* iActing) {
        const int slot = Pick(0, kReceivers - 1);
        const int n = Pick(0, kNotifiers - 1);
        const uint32_t code = kCodes[static_cast<size_t>(Pick(0, static_cast<int>(kCodes.size()) - 1))];
        Receiver* receiver = mReceivers[static_cast<size_t>(slot)].get();
        zan_MNotifier* notifier = mNotifiers[static_cast<size_t>(n)];
        switch (Pick(0, 11)) {
        // Four of twelve draws listen, against one for each way of leaving, which keeps enough
        // registrations alive for broadcasts to find.
        case 0:
        case 1:
        case 2:
        case 3:
            receiver->ListenTo(notifier, code);
            // A set ignores a repeated insert, just as a repeated ListenTo registers once.
            mModel.insert({receiver->mId, n, code});
            break;
        case 4:
            receiver->StopListeningTo(notifier, code);
            mModel.erase({receiver->mId, n, code});
            break;
        case 5:
            receiver->StopListeningToAll(notifier);
            for (uint32_t each : kCodes) {
                mModel.erase({receiver->mId, n, each});
            }
            break;
        case 6:
            // Replace a receiver that no broadcast is serving (or the acting one, as its last deed).
            if (receiver->mActive == 0 || (receiver == iActing && receiver->mActive == 1)) {
                // An acting receiver with mActive 1 can go, since its single frame learns of it
                // from the return value. With 2, an outer frame would still lower the counter of a
                // destroyed object.
                ForgetInModel(receiver->mId);
                // The replacement is built first and the assignment then destroys the old
                // receiver, whose destructor detaches it from the notifiers.
                mReceivers[static_cast<size_t>(slot)] = std::make_unique<Receiver>(*this, mNextId++);
                return receiver == iActing;
            }
            break;
        case 7:
            // Disables in one draw of four. The model is left alone, because a disabled receiver
            // keeps its registrations and just gets no deliveries.
            receiver->SetReceivingEnabled(Pick(0, 3) != 0);
            break;
        case 8:
        case 9:
            // Inside a delivery this nests a broadcast, possibly of the same code on the same
            // notifier.
            notifier->BroadcastCode(code);
            break;
        default:
            // Depth 0 means the action comes from the test loop, since Deliver raises the depth
            // before it acts.
            if (mDepth == 0 && Pick(0, 3) == 0) {
                // The slot keeps the dying notifier while it broadcasts its end, so receivers may still
                // address it; afterwards it holds no registration.
                delete mNotifiers[static_cast<size_t>(n)];
                // Cleared after the delete and not before: deliveries of the dying code are still
                // checked against these entries, and receivers can add new ones meanwhile.
                for (auto it = mModel.begin(); it != mModel.end();) {
                    it = std::get<1>(*it) == n ? mModel.erase(it) : std::next(it);
                }
                mNotifiers[static_cast<size_t>(n)] = new zan_MNotifier;
            }
            break;
        }
        return false;
    }

    void ForgetInModel(int iId) {
        for (auto it = mModel.begin(); it != mModel.end();) {
            it = std::get<0>(*it) == iId ? mModel.erase(it) : std::next(it);
        }
    }

    // Compares all 10 * 3 * 4 = 120 combinations, so both a lost and a left-over registration are
    // found. It is meant for use between broadcasts.
    void CheckAgainstModel() {
        for (const auto& receiver : mReceivers) {
            for (int n = 0; n < kNotifiers; ++n) {
                for (uint32_t code : kCodes) {
                    ASSERT_EQ(receiver->IsListeningTo(mNotifiers[static_cast<size_t>(n)], code),
                              mModel.count({receiver->mId, n, code}) == 1);
                }
            }
        }
    }

    std::mt19937 mRandom;
    // Owned through raw pointers, so a slot still names its notifier while that one's destructor
    // is broadcasting and NotifierIndex can find it.
    std::array<zan_MNotifier*, kNotifiers> mNotifiers{};
    std::array<std::unique_ptr<Receiver>, kReceivers> mReceivers;
    // Each entry is receiver id, notifier slot and code. The slot outlives the notifier in it, so
    // replacing a notifier has to erase its entries.
    std::set<std::tuple<int, int, uint32_t>> mModel;
    int mNextId = 0;
    // Counts nested actions, not nested broadcasts.
    int mDepth = 0;
    int mDeliveries = 0;
};

TEST(Notification, RandomChangesDuringBroadcastsFollowTheRegistrations) {
    StressWorld world(777);
    for (int step = 0; step < 5000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // No receiver is acting here, so a replacement can pick any of them.
        world.Act(nullptr);
        // Broadcasts after every action, so the effect of a change is seen even when the action
        // itself sent nothing.
        world.mNotifiers[static_cast<size_t>(world.Pick(0, StressWorld::kNotifiers - 1))]->BroadcastCode(
            StressWorld::kCodes[static_cast<size_t>(world.Pick(0, 3))]);
        world.CheckAgainstModel();
        // Stops at the first failing step, so the trace names the step that broke the agreement
        // and later mismatches do not bury it.
        if (HasFatalFailure() || HasNonfatalFailure()) {
            return;
        }
    }
    // A run with few deliveries would pass without having tested much, so a minimum is demanded.
    EXPECT_GT(world.mDeliveries, 4000);
}

} // namespace
