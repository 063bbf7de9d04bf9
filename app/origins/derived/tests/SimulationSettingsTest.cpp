// The settings records and their archiver, the stop rule, and the derived origin's source tracking.
#include "DerivedTestSupport.h"

#include "app/collections/zo_CCollectionOriginArchiver.h"
#include "app/origins/derived/zo_CDerivedCollectionOrigin.h"
#include "app/origins/derived/zo_CMeasuresSpec.h"
#include "app/origins/derived/zo_CSamplerModel.h"
#include "app/origins/derived/zo_CSamplerSpec.h"
#include "app/origins/derived/zo_CScramblerSpec.h"
#include "app/origins/derived/zo_CSimulationSpecArchiver.h"
#include "app/origins/derived/zo_CSparseShuffle.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "platform/zan_CEscapeRunScope.h"
#include "platform/zan_UEscapePoll.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <numeric>

namespace {

using Bytes = std::vector<std::uint8_t>;
using derivedtest::CollectionOf;

// Runs the callback on a stream over an in-memory sink and returns the bytes that reached the
// sink. Expected bytes can thus be compared directly, and a test can pass the same vector on to a
// reader.
template <class Write> Bytes Written(const Write& iWrite) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, true);
    iWrite(stream);
    return sink.GetBytes();
}

// The counterpart of WriteSpec through Written. The first four bytes choose the class to build,
// and a broken record comes out as an exception, not as a null result. Callers cast the returned
// base pointer to learn which class was read.
std::unique_ptr<zo_CSimulationSpec> ReadSpec(const Bytes& iBytes) {
    zan_CMemorySink sink(iBytes.data(), static_cast<std::int32_t>(iBytes.size()));
    zan_CReadStream stream(sink, true);
    return zo_CSimulationSpecArchiver::Get().ReadSpec(stream);
}

// Copies exactly four characters and no terminating zero, so the argument must have at least four.
// Code("SIMS") gives the four letters as they stand in a record.
Bytes Code(const char* iCode) {
    return Bytes(iCode, iCode + 4);
}

Bytes Cat(std::initializer_list<Bytes> iParts) {
    Bytes all;
    for (const Bytes& part : iParts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// A derived origin that counts its runs.
class CCountingOrigin : public zo_CDerivedCollectionOrigin {
    // This class stores nothing beyond its base, which is why its two level functions are empty.
    ZAN_ARCHIVABLE_CLASS(CCountingOrigin, zo_CDerivedCollectionOrigin, zan_FourCC("tsDO"))
    using zo_CDerivedCollectionOrigin::zo_CDerivedCollectionOrigin;
    // Counts instead of building cases, so a test sees exactly how often a source change led to a
    // run.
    void Run(zan_HWND, zan_MCommandOwner*) override { ++mRuns; }
    bool RerunsOnSourceChange() const override { return mRerun; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
    int mRuns = 0;
    // The answer RerunsOnSourceChange gives. A test can flip it while the origin stays attached to
    // its source.
    bool mRerun = true;
};

// The tests take mDocument, mView, Source and NewCollection from the base fixture.
class SimulationSettings : public derivedtest::CDerivedTest {};

} // namespace

TEST_F(SimulationSettings, RecordsHaveTheirStoredForm) {
    // 'SIMS': count 10, animate, no re-run, stop mode 0, the empty formula (u32 0, empty text); 'SAMS':
    // with replacement.
    const Bytes sims = {0, 0, 0, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Bytes sampler = Written([](zan_CWriteStream& s) { zo_CSamplerSpec().Write(s); });
    // A record starts with the number of its levels, here 2, then lists each level's code with a
    // two-byte length, and only then come the level bodies in the same order. The 15 is the size
    // of sims, and the 1 is the single byte that says with replacement.
    EXPECT_EQ(sampler, Cat({{0, 0, 0, 2}, Code("SIMS"), {0, 15}, Code("SAMS"), {0, 1}, sims, {1}}));
    Bytes measuresSims = sims;
    // Byte 3 is the low byte of the big-endian count, so this turns the sampler's default of 10
    // into the 5 that measures start with. The rest of the common level is the same for both.
    measuresSims[3] = 5;
    const Bytes measures = Written([](zan_CWriteStream& s) { zo_CMeasuresSpec().Write(s); });
    // The 'MEAS' level is listed with length 0, so the record ends with the common level's 15
    // bytes.
    EXPECT_EQ(measures, Cat({{0, 0, 0, 2}, Code("SIMS"), {0, 15}, Code("MEAS"), {0, 0}, measuresSims}));
    // Through the archiver: the code first.
    EXPECT_EQ(Written([](zan_CWriteStream& s) {
                  zo_CSimulationSpecArchiver::Get().WriteSpec(s, zo_CMeasuresSpec());
              }),
              Cat({Code("MEAS"), measures}));

    // The source reference of an origin without a source: the reference's record with both keys 0.
    zo_CSamplerModel model;
    // The cast selects the WriteLevel of the derived origin, so only the source reference is
    // written and not the levels the sampler model adds.
    const Bytes reference = Written(
        [&](zan_CWriteStream& s) { static_cast<const zo_CDerivedCollectionOrigin&>(model).WriteLevel(s); });
    EXPECT_EQ(reference, Cat({{0, 0, 0, 1}, Code("CmRf"), {0, 8}, Bytes(8, 0)}));

    // A scrambler's attribute name: empty is one zero byte; from 127 bytes on, the long form.
    zo_CScramblerSpec scrambler;
    // The braces matter: Bytes{0} is one byte of value zero, whereas Bytes(8, 0) above is eight
    // zero bytes.
    EXPECT_EQ(Written([&](zan_CWriteStream& s) { scrambler.WriteLevel(s); }), Bytes{0});
    // 130 is past the limit of 127, so the length cannot stand in a single byte. It is stored as
    // the marker 127 followed by the four-byte length 0, 0, 0, 130.
    const std::string longName(130, 'a');
    scrambler.SetAttributeName(zan_CString(longName));
    const Bytes stored =
        Written([&](zan_CWriteStream& s) { zo_CSimulationSpecArchiver::Get().WriteSpec(s, scrambler); });
    const Bytes longForm = {127, 0, 0, 0, 130};
    // The name lies somewhere inside the whole record, so the marker and length are searched for
    // rather than expected at a fixed offset. The round trip that follows checks the characters
    // themselves.
    EXPECT_NE(std::search(stored.begin(), stored.end(), longForm.begin(), longForm.end()), stored.end());
    auto back = ReadSpec(stored);
    auto* read = dynamic_cast<zo_CScramblerSpec*>(back.get());
    ASSERT_NE(read, nullptr);
    zan_CString name;
    read->GetAttributeName(name);
    EXPECT_EQ(name.ToStdString(), longName);
}

TEST_F(SimulationSettings, UnknownCodesReadAsSamplerSettingsAndBrokenRecordsAreFormatErrors) {
    zo_CMeasuresSpec measures;
    measures.SetCount(7);
    measures.SetStopMode(1);
    measures.SetRerunOnSourceChange(true);
    zo_CFormula until;
    until.SetFromKeystrokes(zan_CString("x > 3"));
    measures.SetUntilFormula(until);
    Bytes stored =
        Written([&](zan_CWriteStream& s) { zo_CSimulationSpecArchiver::Get().WriteSpec(s, measures); });
    // Only the leading code is replaced. The level codes further in stay, so the reader still
    // finds the 'SIMS' level and takes count, stop mode, re-run flag and formula from it.
    std::copy_n("Zzzz", 4, stored.begin());
    auto back = ReadSpec(stored);
    auto* sampler = dynamic_cast<zo_CSamplerSpec*>(back.get());
    ASSERT_NE(sampler, nullptr);
    EXPECT_EQ(sampler->GetCount(), 7);
    EXPECT_EQ(sampler->GetStopMode(), 1);
    EXPECT_TRUE(sampler->GetRerunOnSourceChange());
    // The record has a 'MEAS' level but no 'SAMS' level, so this value is the sampler's own
    // default and was not read.
    EXPECT_TRUE(sampler->GetWithReplacement());
    zo_CFormula text;
    sampler->GetUntilFormula(text);
    zo_CFormula reparsed;
    // The expected text is what a formula returns after SetText, so the check does not rely on
    // typed and stored text being spelled alike.
    reparsed.SetText(until.GetText());
    EXPECT_EQ(text.GetText(), reparsed.GetText());

    // Every truncation, and a level that claims more bytes than follow.
    for (std::size_t size = 0; size + 1 < stored.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_THROW(
            (void)ReadSpec(Bytes(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(size))),
            zan_XFormatError);
    }
    Bytes oversized = stored;
    // Bytes 0 to 3 are the archiver's code, 4 to 7 the number of levels, 8 to 11 'SIMS', and 12
    // and 13 that level's length. Setting the low byte to 0x7F makes the level claim 127 bytes,
    // more than the record has left.
    oversized[13] = 0x7F;
    EXPECT_THROW((void)ReadSpec(oversized), zan_XFormatError);
}

TEST_F(SimulationSettings, StopRules) {
    // One case is enough for the formulas to be evaluated against. The collection is declared
    // before the specs that are given its address, so it is destroyed after them.
    zo_CCollection filled(1);
    filled.AppendCases(1);
    struct SCase {
        const char* mFormula;
        std::int32_t mMode;
        std::int32_t mDone;
        bool mStops;
    };
    // Mode 0 goes by the count, which is 10 by default: 9 done goes on, 10 stops. Mode 1 goes by
    // the formula: an empty one stops after the first draw but not before it, and "1 + 1" stops
    // just as "true" does. A mode outside these two, such as 7 or -1, stops at once, so a bad
    // stored value cannot run on without end.
    const SCase cases[] = {
        {"", 0, 9, false},      {"", 0, 10, true},       {"", 1, 0, false},     {"", 1, 1, true},
        {"false", 1, 1, false}, {"false", 1, 50, false}, {"1 + 1", 1, 1, true}, {"true", 1, 1, true},
        {"", 7, 0, true},       {"", -1, 0, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.mFormula) + " mode " + std::to_string(c.mMode) + " done " +
                     std::to_string(c.mDone));
        zo_CSamplerSpec spec;
        spec.SetStopMode(c.mMode);
        zo_CFormula formula;
        formula.SetFromKeystrokes(zan_CString(c.mFormula));
        spec.SetUntilFormula(formula);
        spec.AdoptUntilNamespace(filled.NewNamespace(), &filled);
        // The 1000 is the number of cases to draw from. It stays well above each done value in the
        // table, so the end decides on mode and formula alone.
        EXPECT_EQ(spec.IsDone(c.mDone, 1000), c.mStops);
    }
    // Until-sampling without replacement ends once every case was drawn.
    zo_CSamplerSpec spec;
    spec.SetStopMode(1);
    spec.SetWithReplacement(false);
    zo_CFormula never;
    never.SetFromKeystrokes(zan_CString("false"));
    spec.SetUntilFormula(never);
    spec.AdoptUntilNamespace(filled.NewNamespace(), &filled);
    // The formula is false throughout, so only the number of cases can end this run: 11 of 12 goes
    // on, 12 of 12 stops.
    EXPECT_FALSE(spec.IsDone(11, 12));
    EXPECT_TRUE(spec.IsDone(12, 12));
}

TEST_F(SimulationSettings, EscapeStopsAndOtherKeysAreKept) {
    struct CKeyCounter : public QObject {
        // Returning false lets each event travel on to its receiver, so counting does not change
        // the delivery.
        bool eventFilter(QObject*, QEvent* iEvent) override {
            if (iEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(iEvent)->key() == Qt::Key_A)
                ++mKeys;
            return false;
        }
        int mKeys = 0;
    };
    zo_CSamplerSpec spec;
    // A high count keeps the count rule out of the way, so a true result below can only come from
    // Escape.
    spec.SetCount(1000);
    // The event must come from new, since postEvent takes ownership of it and the queue deletes it
    // after delivery.
    QCoreApplication::postEvent(&mView, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    // Makes the next IsDone look at the input at once. Without it the call could fall within the
    // 20 ms pause and the test would depend on timing.
    zan_ResetEscapePollClock();
    EXPECT_FALSE(spec.IsDone(1, 0));
    QCoreApplication::postEvent(&mView, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // Within 20 ms of the last look the input is not looked at.
    EXPECT_FALSE(spec.IsDone(2, 0));
    zan_ResetEscapePollClock();
    EXPECT_TRUE(spec.IsDone(3, 0));
    zan_ResetEscapePollClock();
    // The Escape was used up by the call before. With no run scope open it stops one check and is
    // not remembered.
    EXPECT_FALSE(spec.IsDone(4, 0));
    // The other key reaches its window once the program is back in its loop.
    CKeyCounter counter;
    // A filter on the application object sees events for all its receivers. It is installed only
    // now, after the polling, so the count of 1 shows that the letter was held back until then and
    // was delivered neither twice nor not at all.
    QCoreApplication::instance()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&counter);
    EXPECT_EQ(counter.mKeys, 1);
}

TEST_F(SimulationSettings, AnEscapeSeenByANestedRunStopsTheRunAroundIt) {
    zo_CSamplerSpec outer;
    outer.SetCount(1000);
    zo_CSamplerSpec inner;
    inner.SetCount(10);
    {
        // While this scope is open, an Escape that any spec has seen stays in force for the
        // others. The inner braces end the scope before the last check.
        const zan_CEscapeRunScope run;
        QCoreApplication::postEvent(&mView, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        zan_ResetEscapePollClock();
        EXPECT_TRUE(inner.IsDone(1, 0)) << "the nested run takes the key";
        EXPECT_TRUE(outer.IsDone(1, 0)) << "and the run around it stops too, within the 20 ms";
        zan_ResetEscapePollClock();
        // The clock is reset and the key is no longer in the queue, so this true comes from the
        // remembered Escape and not from a fresh look.
        EXPECT_TRUE(outer.IsDone(2, 0));
    }
    // Once the outermost run is over the Escape is forgotten.
    zan_ResetEscapePollClock();
    EXPECT_FALSE(outer.IsDone(3, 0));
}

TEST_F(SimulationSettings, SparseShuffleDrawsWhatTheFullShuffleDraws) {
    for (const auto& [n, m] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {1, 1}, {2, 2}, {12, 12}, {1000, 7}, {100000, 300}}) {
        SCOPED_TRACE(n);
        zan_CRandomGenerator full;
        // Both generators get the same seeds, so the results agree only if the sparse version asks
        // for the same random numbers in the same order.
        full.Seed(11, 13);
        std::vector<std::int32_t> entries(static_cast<std::size_t>(n));
        std::iota(entries.begin(), entries.end(), 0);
        // Step p swaps entry p with one from p to n - 1. Later steps touch only higher positions,
        // so entry p is final after step p. That is why the first m entries can be compared with
        // just m sparse draws, for example 7 out of 1000. The last position has nothing left to
        // swap with, and for n = 1 the loop does not run.
        for (std::int32_t p = 0; p + 1 < n; ++p)
            std::swap(entries[static_cast<std::size_t>(p)],
                      entries[static_cast<std::size_t>(p + full.NextBelow(n - p))]);
        zan_CRandomGenerator sparse;
        sparse.Seed(11, 13);
        zo_CSparseShuffle shuffle(n, 4);
        for (std::int32_t p = 0; p < m; ++p)
            ASSERT_EQ(shuffle.Draw(p, sparse), entries[static_cast<std::size_t>(p)]) << p;
    }
}

TEST_F(SimulationSettings, ChangesInABracketRunOnceAtItsEnd) {
    zo_CCollectionComponent& source = Source("S", 3);
    zo_CCollectionComponent& target = NewCollection();
    zo_CCollection& cases = CollectionOf(source);
    CCountingOrigin origin(&CollectionOf(target), source.GetReference());
    ASSERT_EQ(origin.GetSource(), &cases);
    zo_CAttributeReference x;
    ASSERT_TRUE(cases.FindAttribute(zan_CString("x"), x, false));

    cases.BeginBracket();
    // The ten changes go round cases 0, 1 and 2; the last one, i = 9, sets case 0 to 109. None may
    // start a run while the bracket is open.
    for (int i = 0; i < 10; ++i)
        cases.SetCaseDouble(i % 3, x, 100 + i);
    EXPECT_EQ(origin.mRuns, 0);
    cases.EndBracket();
    EXPECT_EQ(origin.mRuns, 1);
    EXPECT_FALSE(origin.IsSourceChangePending());
    // Outside a bracket a change runs nothing; a bracket of selection changes neither.
    cases.SetCaseDouble(0, x, 5);
    cases.BeginBracket();
    cases.SetCasesSelected(0, true, 2);
    cases.EndBracket();
    // Still one run, which also shows that the change made outside a bracket left nothing behind
    // for the next bracket to trigger.
    EXPECT_EQ(origin.mRuns, 1);
    origin.mRerun = false;
    cases.BeginBracket();
    cases.SetCaseDouble(0, x, 6);
    cases.EndBracket();
    EXPECT_EQ(origin.mRuns, 1);
    // A change that the origin chooses not to follow must not stay pending either, or it would
    // surface later when re-running is switched on.
    EXPECT_FALSE(origin.IsSourceChangePending());

    // Attaching to the same source again keeps one subscription.
    origin.mRerun = true;
    origin.SetSourceReference(source.GetReference());
    EXPECT_EQ(origin.GetListenCount(&cases), 18);

    // A source taken out of the document is no longer followed; put back, it is again.
    std::unique_ptr<zan_CComponent> removed = mDocument.RemoveComponent(source);
    EXPECT_EQ(origin.RefreshSource(), nullptr);
    // The origin keeps the key although the source cannot be found. Adding the component again
    // under that same key is what lets the reference resolve once more.
    const std::uint32_t key = origin.GetSourceReference().GetComponentKey();
    ASSERT_TRUE(mDocument.AddComponentWithKey(removed, key, 0));
    EXPECT_EQ(origin.RefreshSource(), &cases);
}

TEST_F(SimulationSettings, ReadOriginsFindTheirSourceInTheDocumentRead) {
    for (const std::uint32_t code :
         {zan_FourCC("SImd"), zan_FourCC("SIsa"), zan_FourCC("SIme"), zan_FourCC("SIsc"), zan_FourCC("SAOr")})
        EXPECT_TRUE(zo_CCollectionOriginArchiver::Get().IsRegistered(code)) << code;
    zo_CCollectionComponent& source = Source("S", 3);
    zo_CCollectionComponent& target = NewCollection();
    zo_CSamplerModel model(&CollectionOf(target), source.GetReference());
    model.SetSampleSize(4);
    model.SetStopMode(1);
    zo_CFormula until;
    until.SetFromKeystrokes(zan_CString("x > 1"));
    model.SetUntilFormula(until);
    model.SetWithReplacement(false);
    const Bytes stored =
        Written([&](zan_CWriteStream& s) { zo_CCollectionOriginArchiver::Get().WriteOrigin(s, model); });
    zan_CMemorySink sink(stored.data(), static_cast<std::int32_t>(stored.size()));
    zan_CReadStream stream(sink, true);
    std::unique_ptr<zo_CCollectionOrigin> read = zo_CCollectionOriginArchiver::Get().ReadOrigin(stream);
    auto* sampler = dynamic_cast<zo_CSamplerModel*>(read.get());
    ASSERT_NE(sampler, nullptr);
    EXPECT_EQ(sampler->GetSampleSize(), 4);
    EXPECT_EQ(sampler->GetStopMode(), 1);
    EXPECT_FALSE(sampler->GetWithReplacement());
    zo_CFormula reparsed;
    reparsed.SetText(until.GetText());
    EXPECT_EQ(sampler->GetSpec().GetUntilFormulaRef().GetText(), reparsed.GetText());
    // Reading restores the reference's keys only. Until the origin knows its document, there is
    // nothing to look the keys up in.
    EXPECT_EQ(sampler->GetSource(), nullptr);
    // The order is read, then SetCollection, then FixAfterRead. Setting the collection alone does
    // not yet attach the source.
    sampler->SetCollection(&CollectionOf(target));
    // Only a document read completes the reference, with the document the collection now lives in.
    sampler->FixAfterRead(target.GetReference(), zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument));
    EXPECT_EQ(sampler->GetSource(), nullptr);
    sampler->FixAfterRead(target.GetReference(),
                          zan_CStorageSpec(zan_CStorageSpec::kDocument, 0, &mDocument));
    EXPECT_EQ(sampler->GetSource(), &CollectionOf(source));

    // Truncated or oversized 'DrCO' and 'SImd' levels are format errors.
    for (std::size_t size = 8; size + 1 < stored.size(); size += 3) {
        SCOPED_TRACE(size);
        Bytes cut(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(size));
        zan_CMemorySink cutSink(cut.data(), static_cast<std::int32_t>(cut.size()));
        zan_CReadStream cutStream(cutSink, true);
        EXPECT_ANY_THROW((void)zo_CCollectionOriginArchiver::Get().ReadOrigin(cutStream));
    }
}

// An origin whose source went (a reference to no component) is read back as one, so that the document
// saves again to the same bytes.
TEST_F(SimulationSettings, AnOriginWithoutASourceReadsBackWithoutOne) {
    zo_CCollectionComponent& target = NewCollection();
    zo_CSamplerModel model(&CollectionOf(target), zan_CComponentReference());
    // Used for the original and for the origin read back, so the two byte sequences come from the
    // same path.
    const auto write = [](const zo_CCollectionOrigin& iOrigin) {
        return Written([&](zan_CWriteStream& s) { zo_CCollectionOriginArchiver::Get().WriteOrigin(s, iOrigin); });
    };
    const Bytes stored = write(model);
    zan_CMemorySink sink(stored.data(), static_cast<std::int32_t>(stored.size()));
    zan_CReadStream stream(sink, true);
    std::unique_ptr<zo_CCollectionOrigin> read = zo_CCollectionOriginArchiver::Get().ReadOrigin(stream);
    ASSERT_NE(read, nullptr);
    read->SetCollection(&CollectionOf(target));
    // This is the storage kind that resolves a source, so the null checked below shows that an
    // empty reference stays empty even when a document is there to search.
    read->FixAfterRead(target.GetReference(), zan_CStorageSpec(zan_CStorageSpec::kDocument, 0, &mDocument));
    auto* sampler = dynamic_cast<zo_CSamplerModel*>(read.get());
    ASSERT_NE(sampler, nullptr);
    EXPECT_EQ(sampler->GetSource(), nullptr);
    EXPECT_EQ(write(*read), stored);
}
