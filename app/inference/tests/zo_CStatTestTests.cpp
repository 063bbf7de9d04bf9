// The kind base: computation once per bracket, structure codes, slots, reports, guards and its level.
#include "StatKindTestSupport.h"

#include "app/analysis/tests/AnalysisTestSupport.h"

#include "app/inference/zo_CStatTestNode.h"

#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"


#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using analysis_test::CTrace;
using inference_test::CProbeKind;
using inference_test::TextOf;

namespace {

// Wires the whole chain: the collection feeds the node, and the node feeds the probe kind. The
// helpers send changes to the node, and the tests watch what arrives at the kind.
class StatKind : public ::testing::Test {
protected:
    void SetUp() override
    {
        inference_test::EnsureRegistered();
        analysis_test::EnsureRegistered();
        mHours = mData.AddNumbers("hours", {7, 8, 9});
        mData->SetName(zan_CString("Sleep"));
        mNode.SetNamePrefixItem(21);
        mNode.SetSource(mData.Get());
        mKind.ResetEngine();
        // The node gets the operand list before the kind is attached, so its results are in place
        // when the first notifications pass through.
        mNode.SetOperandList(mKind.GetOperandList());
        mKind.SetSource(&mNode);
        mKind.SetSlot(0, mHours);
        // Wiring may already have computed, so the counter is cleared last and the tests start
        // counting from zero.
        mKind.mComputeCount = 0;
    }
    // Takes the chain apart from its far end, the kind before the node, while the objects on both
    // sides still exist.
    void TearDown() override
    {
        mKind.SetSource(nullptr);
        mNode.SetSource(nullptr);
    }
    // Hands the node the notification directly, so the test controls how many changes arrive and
    // no stored value has to change.
    void SendValueChange()
    {
        zo_CCaseDataNotification change(zo_kCaseValuesChanged, 0, 1);
        mNode.Notify(change);
    }
    void SendStructure(uint32_t iCode)
    {
        zo_CCaseDataNotification change(iCode, mHours);
        mNode.Notify(change);
    }

    // Members are destroyed in reverse order, so the kind goes first and the collection last; keep
    // this order, as the later ones refer to the earlier ones.
    analysis_test::CTestCollection mData{3};
    zo_CAttributeReference mHours;
    zo_CStatTestNode mNode{inference_test::kDocument};
    CProbeKind mKind;
};

} // namespace

// Computing can be costly, so a burst of changes must not compute once per change: a hundred
// inside the bracket give one computation.
TEST_F(StatKind, ValueChangesInsideABracketComputeOnceAtItsEnd)
{
    mNode.BeginBracket();
    for (int i = 0; i < 100; ++i)
        SendValueChange();
    EXPECT_EQ(mKind.mComputeCount, 0) << "nothing before the bracket ends";
    mNode.EndBracket();
    EXPECT_EQ(mKind.mComputeCount, 1);

    SendValueChange();
    EXPECT_EQ(mKind.mComputeCount, 2) << "outside a bracket at once";
    mKind.mInput->SetDoubleValue(10);
    EXPECT_EQ(mKind.mComputeCount, 3) << "an input operand's change recomputes";
    // The probe's result is twice its input, so an input of 10 gives 20; this shows that the
    // recomputation used the new value.
    EXPECT_EQ(mKind.mResult->GetValue().GetDouble(), 20);
}

TEST_F(StatKind, StructureCodesOfABracketPassOnOnceEachInAscendingOrder)
{
    // Also listens for 'Tarm', which is not sent here and would spoil the joined string if it
    // appeared.
    CTrace trace(mKind, {"NSen", "Cacr", "Tain", "Tarm"});
    mNode.BeginBracket();
    SendStructure(zo_kAttributeInserted);
    SendStructure(zo_kAttributesReplaced);
    SendStructure(zo_kAttributeInserted);
    EXPECT_TRUE(trace.mCodes.empty());
    mNode.EndBracket();
    // The insertion came twice but is passed on once. 'Cacr' comes before 'Tain' although it
    // arrived later, because the codes are sorted by value. 'NSen' stands ahead of both: the
    // computation's bracket closes first, so listeners find current results when they hear of the
    // structure.
    EXPECT_EQ(trace.Joined(), "NSen Cacr Tain");
    EXPECT_EQ(mKind.mComputeCount, 1);

    trace.mCodes.clear();
    SendStructure(zo_kAttributeInserted);
    EXPECT_EQ(trace.Joined(), "NSen Tain") << "outside a bracket at once, after the computation's bracket";
    EXPECT_EQ(mKind.mComputeCount, 2);
}

TEST_F(StatKind, RemovingASlotsAttributeSaysSoBeforePassingTarmOn)
{
    CTrace trace(mKind, {"STar", "Tarm"});
    // Deletes the real attribute instead of sending a code, so that the slot's reference goes
    // stale and validation has something to empty.
    mData->DeleteAttribute(mHours);
    ASSERT_FALSE(trace.mCodes.empty());
    EXPECT_EQ(trace.mCodes.front(), "STar");
    // The trace records two codes, so this shows their order, not that nothing else was sent
    // between them.
    EXPECT_NE(trace.Joined().find("STar Tarm"), std::string::npos) << trace.Joined();
    EXPECT_TRUE(mKind.GetSlot(0).Name().IsEmpty()) << "validation empties the stale slot";
}

// Listeners of the node cannot tell a refused computation from a finished one by the
// notifications; the problem number carries that.
TEST_F(StatKind, AProblemSkipsComputeButTheNodeStillSendsTwoValueChanges)
{
    struct SComputingWatch : zan_MReceiver {
        void ReceiveNotification(zan_CNotification& iNotification) override
        {
            mInside.push_back(static_cast<zo_CStatTestNode*>(iNotification.GetSender())->IsInBracket());
        }
        std::vector<bool> mInside;
    } watch;
    watch.ListenTo(mNode, zan_kValueChangedCode);
    mKind.mProblemToReport = 3;
    mKind.Recompute();
    EXPECT_EQ(mKind.mComputeCount, 0);
    EXPECT_EQ(mKind.GetProblem(), 3);
    EXPECT_EQ(watch.mInside, (std::vector<bool>{true, false})) << "computing, then done";

    watch.mInside.clear();
    // Zero means no problem: the computation runs again and the notification pattern stays as it
    // was.
    mKind.mProblemToReport = 0;
    mKind.Recompute();
    EXPECT_EQ(mKind.mComputeCount, 1);
    EXPECT_EQ(watch.mInside, (std::vector<bool>{true, false}));
}

// A kind without a node has no one to compute for, but its report can still be built.
TEST(StatKindAlone, WithoutANodeNothingIsComputedOrSent)
{
    inference_test::EnsureRegistered();
    CProbeKind kind;
    kind.ResetEngine();
    kind.Recompute();
    EXPECT_EQ(kind.mComputeCount, 0);
    EXPECT_FALSE(kind.HasDataSource());
    (void)kind.GetVerboseText();
    // Input nuggets come into being when the report is built, which is why the text is requested
    // first.
    ASSERT_EQ(kind.GetInputNuggets().size(), 1u);
    EXPECT_EQ(kind.GetInputNuggets()[0]->GetMode(), zan_CTextNugget::kEditableValue)
        << "without data the user types the inputs";
}

// Setting a slot can lengthen the list, whereas clearing leaves its length alone, so the indices
// of the other slots keep their meaning.
TEST_F(StatKind, SlotsGrowOnDemandAndClearingKeepsTheirPlaces)
{
    CTrace trace(mKind, {"Tain"});
    mKind.SetSlot(3, mHours);
    // The fixture filled slot 0; setting slot 3 adds empty slots 1 and 2 in between, giving four,
    // and still announces one change.
    EXPECT_EQ(mKind.GetSlotCount(), 4u);
    EXPECT_TRUE(mKind.GetSlot(1).Name().IsEmpty());
    EXPECT_TRUE(mKind.GetSlot(2).Name().IsEmpty());
    EXPECT_EQ(mKind.GetSlot(3).Name().ToStdString(), "hours");
    EXPECT_EQ(trace.Joined(), "Tain");

    trace.mCodes.clear();
    mKind.ClearSlot(3);
    EXPECT_EQ(mKind.GetSlotCount(), 4u);
    EXPECT_TRUE(mKind.GetSlot(3).Name().IsEmpty());
    EXPECT_TRUE(trace.mCodes.empty());
    mKind.ClearSlot(9); // beyond the slots: nothing
    EXPECT_EQ(mKind.GetSlotCount(), 4u);
}

// The report is built on first request and then kept; values flow into it through its nuggets
// without another build.
TEST_F(StatKind, ReportsAreBuiltOnceAndStayLive)
{
    zan_CTableControlText* verbose = mKind.GetVerboseText();
    EXPECT_EQ(TextOf(*verbose), "n = 3, p = 6");
    // Counting the checks as well as the builds shows that the second request does no work before
    // returning the kept text.
    const int checks = mKind.mChecks;
    EXPECT_EQ(mKind.GetVerboseText(), verbose);
    EXPECT_EQ(mKind.mVerboseBuilds, 1);
    EXPECT_EQ(mKind.mChecks, checks) << "a built text is handed out unchanged";
    ASSERT_EQ(mKind.GetInputNuggets().size(), 1u);
    EXPECT_EQ(mKind.GetInputNuggets()[0]->GetMode(), zan_CTextNugget::kReadOnlyValue)
        << "with data the inputs are computed";

    mKind.mInput->SetDoubleValue(4);
    // Reads the earlier pointer again without asking the kind: the input 4 and its double 8 appear
    // in the text already handed out.
    EXPECT_EQ(TextOf(*verbose), "n = 4, p = 8");
    EXPECT_EQ(mKind.mVerboseBuilds, 1);

    // Sets the same attribute again; even that empties the reports, and the list of input nuggets
    // is emptied along with the text.
    mKind.SetSlot(0, mHours);
    EXPECT_TRUE(mKind.PeekVerboseText().HasNoNuggets()) << "a slot change empties the reports";
    EXPECT_TRUE(mKind.GetInputNuggets().empty());
}

TEST_F(StatKind, AProblemShowsItsMessageInBothTextsAndGoesWhenSolved)
{
    // No recomputation follows, so the problem has to be found by the check made when the report
    // is requested.
    mKind.mProblemToReport = 2;
    const std::string message = TextOf(*mKind.GetVerboseText());
    EXPECT_EQ(message.rfind("In order to test a proportion", 0), 0u) << message;
    const int checks = mKind.mChecks;
    EXPECT_EQ(TextOf(*mKind.GetTerseText()), message);
    EXPECT_EQ(mKind.mChecks, checks) << "the terse text holds the message already";
    // The message takes the place of the report, so neither of the kind's own builders runs.
    EXPECT_EQ(mKind.mVerboseBuilds + mKind.mTerseBuilds, 0);

    mKind.mProblemToReport = 0;
    // The recomputation clears the message, so the next request builds the real report.
    mKind.Recompute();
    EXPECT_EQ(TextOf(*mKind.GetVerboseText()), "n = 3, p = 6") << "the message does not outlive its problem";
}

TEST_F(StatKind, TheBaseLevelIsEmptyAndReadingItEmptiesTheReports)
{
    (void)mKind.GetVerboseText();
    (void)mKind.GetTerseText();
    const auto bytes = CaptureBytes([&](zan_CWriteStream& ioOut) { static_cast<zan_MStreamable&>(mKind).Write(ioOut); });
    // The table takes 16 bytes: a four-byte count and two entries of six. The indexing below
    // depends on that.
    ASSERT_GE(bytes.size(), 16u);
    // The level table: two levels, 'STts' of size 0 first.
    EXPECT_EQ(bytes[3], 2);
    EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 8), "STts");
    EXPECT_EQ(bytes[8] * 256 + bytes[9], 0);
    EXPECT_EQ(std::string(bytes.begin() + 10, bytes.begin() + 14), "Tprb");
    // Changes the input after writing, so the 3 found after the read can come only from the
    // record.
    mKind.mInput->SetDoubleValue(11);
    EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& ioIn) { static_cast<zan_MStreamable&>(mKind).Read(ioIn); }), 0);
    EXPECT_EQ(mKind.mInput->GetValue().GetDouble(), 3);
    // Peeking matters here, since asking for the texts would build them again.
    EXPECT_TRUE(mKind.PeekVerboseText().HasNoNuggets());
    EXPECT_TRUE(mKind.PeekTerseText().HasNoNuggets());
}

TEST(StatKindGuards, TheDomainsOfTheNumericGuards)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    const double bad = zo_DomainErrorValue();
    // Comparing bits lets a NaN match itself, which == does not, and tells NaNs with different
    // payloads apart. The second half accepts 0.0 and -0.0 as equal although their bits differ.
    auto same = [](double iA, double iB) {
        return std::bit_cast<uint64_t>(iA) == std::bit_cast<uint64_t>(iB) || iA == iB;
    };
    // The rows sit on the edges of the domains. Zero is refused as a count but accepted as a
    // non-negative integer. Whole numbers beyond 2^31 pass unchanged, so the guards must not go
    // through a 32-bit integer, while 2^31 + 0.5 is still refused as a fraction. A standard error
    // of (2, 4) is 2 / sqrt(4) = 1.
    struct SCase {
        const char* mWhat;
        double mGot;
        double mWant;
    } cases[] = {
        {"proportion 2/3", zo_CStatTest::GuardProportion(2, 3), 2.0 / 3},
        {"proportion 3/2", zo_CStatTest::GuardProportion(3, 2), bad},
        {"proportion NaN", zo_CStatTest::GuardProportion(nan, 2), bad},
        {"non-negative 0", zo_CStatTest::GuardNonNegative(0), 0},
        {"non-negative -1", zo_CStatTest::GuardNonNegative(-1), bad},
        {"non-negative NaN", zo_CStatTest::GuardNonNegative(nan), bad},
        {"count 0", zo_CStatTest::GuardCount(0), bad},
        {"count 2.5", zo_CStatTest::GuardCount(2.5), bad},
        {"count 4", zo_CStatTest::GuardCount(4), 4},
        {"count -3", zo_CStatTest::GuardCount(-3), bad},
        {"count 2^31 - 1", zo_CStatTest::GuardCount(2147483647.0), 2147483647.0},
        {"count 2^31", zo_CStatTest::GuardCount(2147483648.0), 2147483648.0},
        {"count 3e9", zo_CStatTest::GuardCount(3e9), 3e9},
        {"count 1e15", zo_CStatTest::GuardCount(1e15), 1e15},
        {"count 2^53", zo_CStatTest::GuardCount(9007199254740992.0), 9007199254740992.0},
        {"count 1e300", zo_CStatTest::GuardCount(1e300), 1e300},
        {"count 2^31 + 0.5", zo_CStatTest::GuardCount(2147483648.5), bad},
        {"count inf", zo_CStatTest::GuardCount(inf), bad},
        {"count -inf", zo_CStatTest::GuardCount(-inf), bad},
        {"count NaN", zo_CStatTest::GuardCount(nan), bad},
        {"non-negative integer 2^31", zo_CStatTest::GuardNonNegativeInteger(2147483648.0), 2147483648.0},
        {"non-negative integer 1e300", zo_CStatTest::GuardNonNegativeInteger(1e300), 1e300},
        {"non-negative integer inf", zo_CStatTest::GuardNonNegativeInteger(inf), bad},
        {"non-negative integer 0", zo_CStatTest::GuardNonNegativeInteger(0), 0},
        {"non-negative integer 1.5", zo_CStatTest::GuardNonNegativeInteger(1.5), bad},
        {"non-negative integer NaN", zo_CStatTest::GuardNonNegativeInteger(nan), bad},
        {"correlation 1", zo_CStatTest::GuardCorrelation(1), 1},
        {"correlation 1.01", zo_CStatTest::GuardCorrelation(1.01), bad},
        {"critical t (0, 0.95)", zo_CStatTest::CriticalT(0, 0.95), 0.0},
        {"critical t (10, 1)", zo_CStatTest::CriticalT(10, 1.0), bad},
        {"critical t (-1, 0.95)", zo_CStatTest::CriticalT(-1, 0.95), bad},
        {"critical t (NaN, 0.95)", zo_CStatTest::CriticalT(nan, 0.95), bad},
        {"standard error (0, 1)", zo_CStatTest::StandardErrorOf(0, 1), 0.0},
        {"standard error (2, 1)", zo_CStatTest::StandardErrorOf(2, 1), bad},
        {"standard error (2, 4)", zo_CStatTest::StandardErrorOf(2, 4), 1.0},
        {"standard error NaN", zo_CStatTest::StandardErrorOf(nan, 4), bad},
    };
    // Goes through the whole table without stopping, so one run reports every failing row by its
    // label.
    for (const SCase& c : cases)
        EXPECT_TRUE(same(c.mGot, c.mWant)) << c.mWhat << ": " << c.mGot;
    EXPECT_EQ(zo_ErrorCodeOf(bad), 7);

    // Reference values: scipy.stats.t.ppf(0.975, 10) and t.ppf(0.95, 4.5).
    EXPECT_NEAR(zo_CStatTest::CriticalT(10, 0.95), 2.2281388519649385, 1e-9);
    // CriticalT takes the central confidence, so 0.90 leaves 0.05 in either tail and matches the
    // 0.95 quantile. Fractional degrees of freedom such as 4.5 have to work too.
    EXPECT_NEAR(zo_CStatTest::CriticalT(4.5, 0.90), 2.065575887144095, 1e-8);
    EXPECT_TRUE(zo_CStatTest::NormalApproximationHolds(5, 10, 5, 10));
    // Five of ten leaves five on both sides, which is just enough; five of nine leaves four, and
    // one such sample is enough to refuse the approximation.
    EXPECT_FALSE(zo_CStatTest::NormalApproximationHolds(5, 9, 5, 10));
}
