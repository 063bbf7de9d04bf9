// The kind registry and archiver, the empty kinds and the hypothesis and estimate bases.
#include "StatDocumentSupport.h"

#include "app/inference/zo_CCompareMeans.h"
#include "app/inference/zo_CEstimateDiffMeans.h"
#include "app/inference/zo_CEstimateDiffProps.h"
#include "app/inference/zo_CEstimateMean.h"
#include "app/inference/zo_CEstimateNull.h"
#include "app/inference/zo_CEstimateRegression.h"
#include "app/inference/zo_CNullTest.h"
#include "app/inference/zo_CTestCorrelation.h"
#include "app/inference/zo_CTestMean.h"
#include "app/inference/zo_CTestSlope.h"
#include "app/inference/zo_CTestTwoProp.h"

#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

using namespace inference_test;

namespace {

// Stands in for a registered maker; it returns the base class, so the tests use dynamic_cast to
// tell which maker the registry called.
std::unique_ptr<zo_CStatTest> MakeNull(uint32_t iContext)
{
    return std::make_unique<zo_CNullTest>(iContext);
}
// Makes a kind whose class differs from what MakeNull gives, so that a mixed-up item shows in the
// result's type.
std::unique_ptr<zo_CStatTest> MakeProbe(uint32_t iContext)
{
    return std::make_unique<CProbeKind>(iContext);
}

// Turns the names into standard strings, keeping their order, so that a single comparison checks
// both content and sequence.
std::vector<std::string> Texts(const std::vector<zan_CString>& iNames)
{
    std::vector<std::string> texts;
    for (const zan_CString& name : iNames)
        texts.push_back(name.ToStdString());
    return texts;
}

// Writes through the shared archiver rather than the kind itself, so the bytes begin with the
// archive code; an empty result means the archiver refused the kind.
std::vector<uint8_t> KindRecord(const zo_CStatTest& iKind)
{
    return CaptureBytes([&](zan_CWriteStream& ioOut) { zo_CStatTestArchiver::Get().WriteKind(ioOut, iKind); });
}

} // namespace

// Works on a local registry, so the odd makers registered here do not reach the shared one
// returned by Get().
TEST(StatKindRegistry, NamesInByteOrderOnlyForRegisteredItems)
{
    RegisterStatKinds();
    zo_CStatKindRegistry registry;
    // Items 3 and 4 are left out on purpose for the null checks below. Items -1 and 0 get the
    // empty kind and the rest the probe. Eleven items are registered but ten names are expected,
    // because "Empty Test" is listed once for the two empty items.
    for (int32_t item : {-1, 0, 1, 2, 5, 6, 7, 8, 9, 10, 11})
        registry.RegisterTest(item, item <= 0 ? &MakeNull : &MakeProbe);
    std::vector<zan_CString> names;
    registry.ListTestNames(names);
    // Byte order puts capitals before small letters: "Test Slope" precedes "Test for Independence"
    // because 'S' is 0x53 and 'f' is 0x66. An order that ignored case would move the latter ahead
    // of "Test Mean".
    EXPECT_EQ(Texts(names), (std::vector<std::string>{"Analysis of Variance", "Compare Means", "Compare Proportions",
                                                      "Empty Test", "Goodness of Fit", "Test Correlation", "Test Mean",
                                                      "Test Proportion", "Test Slope", "Test for Independence"}));

    // An item without a maker yields null instead of falling back to the empty kind, so callers
    // have to check the result.
    EXPECT_EQ(registry.MakeKind(3, false, kDocument), nullptr) << "Compare Paired Means has no kind";
    EXPECT_EQ(registry.MakeKind(4, false, kDocument), nullptr);
    EXPECT_EQ(registry.MakeTestByName(zan_CString("Compare Paired Means"), kDocument), nullptr);
    EXPECT_EQ(registry.MakeTestByName(zan_CString("test mean"), kDocument), nullptr) << "case matters";
    // Item 5 does have a test here, but this is the name of its estimate, and the lookup by test
    // name does not cross over to the estimates.
    EXPECT_EQ(registry.MakeTestByName(zan_CString("Linear Regression"), kDocument), nullptr);
    // The temporary unique_ptr lives until the comparison is done, so the raw pointer taken from
    // it is still valid when the cast looks at it.
    EXPECT_NE(dynamic_cast<zo_CNullTest*>(registry.MakeKind(-1, false, kDocument).get()), nullptr);
    EXPECT_NE(dynamic_cast<CProbeKind*>(registry.MakeTestByName(zan_CString("Test Mean"), kDocument).get()), nullptr);

    registry.RegisterTest(1, &MakeNull);
    EXPECT_NE(dynamic_cast<CProbeKind*>(registry.MakeKind(1, false, kDocument).get()), nullptr)
        << "the first registration wins";

    // Item 5 is already taken by a test, yet the estimate is accepted: an item number can hold one
    // maker on either side.
    registry.RegisterEstimate(5, &MakeProbe);
    EXPECT_NE(registry.MakeEstimateByName(zan_CString("Linear Regression"), kDocument), nullptr);
    // The vector still holds the test names; emptying it keeps them out of the comparison, whether
    // or not the listing clears its output.
    names.clear();
    registry.ListEstimateNames(names);
    EXPECT_EQ(Texts(names), (std::vector<std::string>{"Linear Regression"}));
}

// Checks the shared registry as the program fills it, and that its entries agree with the
// archivers: a kind that can be made but not read back would be lost from a saved document.
TEST(StatKindRegistry, TheProgramRegistersBothEmptyKindsAndTheComponents)
{
    RegisterStatKinds();
    const zo_CStatKindRegistry& registry = zo_CStatKindRegistry::Get();
    // The flag chooses the side: for both empty items, false gives the empty test and true the
    // empty estimate.
    for (int32_t item : {0, -1}) {
        EXPECT_NE(dynamic_cast<zo_CNullTest*>(registry.MakeKind(item, false, kDocument).get()), nullptr);
        EXPECT_NE(dynamic_cast<zo_CEstimateNull*>(registry.MakeKind(item, true, kDocument).get()), nullptr);
    }
    // Every registered kind registers its code, and its code makes its own class.
    for (uint32_t code : zo_CStatTestArchiver::Get().GetRegisteredIDs()) {
        // Goes from code to object and back to code. A class registered under a code other than
        // its own would be written under one code and looked up under another.
        std::unique_ptr<zo_CStatTest> kind = zo_CStatTestArchiver::Get().Create(code, kDocument);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->GetArchiveID(), code);
    }
    // Names four codes outright, because the loop above would pass without checking anything if
    // the list of registered codes were empty.
    for (uint32_t code : {zan_FourCC("TsNl"), zan_FourCC("EsNl"), zan_FourCC("TstM"), zan_FourCC("EstM")})
        EXPECT_TRUE(zo_CStatTestArchiver::Get().IsRegistered(code));
    // Every kind the popups offer is stored under a code the archiver knows: its document reads it back.
    for (bool estimates : {false, true}) {
        std::vector<zan_CString> names;
        if (estimates)
            registry.ListEstimateNames(names);
        else
            registry.ListTestNames(names);
        // The totals include the empty kind. They also keep the loop below from passing on an
        // empty list, and have to change when a kind is added to or taken from the registry.
        EXPECT_EQ(names.size(), estimates ? 6u : 10u);
        for (const zan_CString& name : names) {
            // Starts from the name, as a choice by name would, and so tests the name lookup
            // together with the code lookup that follows.
            std::unique_ptr<zo_CStatTest> kind = estimates ? registry.MakeEstimateByName(name, kDocument)
                                                           : registry.MakeTestByName(name, kDocument);
            ASSERT_NE(kind, nullptr) << name.ToStdString();
            EXPECT_TRUE(zo_CStatTestArchiver::Get().IsRegistered(kind->GetArchiveID())) << name.ToStdString();
            std::unique_ptr<zo_CStatTest> read =
                zo_CStatTestArchiver::Get().Create(kind->GetArchiveID(), kDocument);
            ASSERT_NE(read, nullptr) << name.ToStdString();
            // Compares the dynamic classes of the two objects. A derived kind that forgot to
            // declare its own code would inherit its parent's and come back as the parent, which
            // the registration check alone would not notice.
            EXPECT_EQ(typeid(*read), typeid(*kind)) << name.ToStdString();
        }
    }
    // Item 1 stands for the mean on both sides, so the flag alone decides between the two classes.
    EXPECT_NE(dynamic_cast<zo_CTestMean*>(registry.MakeKind(1, false, kDocument).get()), nullptr);
    EXPECT_NE(dynamic_cast<zo_CEstimateMean*>(registry.MakeKind(1, true, kDocument).get()), nullptr);
    for (uint32_t code : {zan_FourCC("stts"), zan_FourCC("stes")})
        EXPECT_TRUE(cdc_CComponentArchiver::Get().IsRegistered(code));
    for (uint32_t code : {zan_FourCC("staf"), zan_FourCC("stef")})
        EXPECT_TRUE(cdc_CFrameArchiver::Get().IsRegistered(code));
}

// Fixes the stored form of a kind byte by byte; a change that breaks it would also break reading
// of documents already saved.
TEST(StatKindArchiver, AGoldenEmptyTestAndAnUnknownCodeSkipped)
{
    RegisterStatKinds();
    const zo_CNullTest empty(kDocument);
    // Twenty bytes: the archive code (4), the level count 2 with its high byte first (4), then two
    // level entries of six bytes, 'STts' and 'TsNl', holding a four-byte code and a two-byte size
    // of 0.
    const std::vector<uint8_t> golden = {'T', 's', 'N', 'l', 0, 0, 0, 2, 'S', 'T', 't', 's', 0, 0, 'T', 's', 'N', 'l', 0, 0};
    EXPECT_EQ(KindRecord(empty), golden);
    // The size is worked out separately from the writing, so the two have to be kept in step when
    // a level changes.
    EXPECT_EQ(zo_CStatTestArchiver::Get().GetWrittenSize(empty), static_cast<int32_t>(golden.size()));

    std::unique_ptr<zo_CStatTest> read;
    // ReadBytes returns how many bytes were left over, so 0 means that the record was consumed to
    // its end.
    EXPECT_EQ(ReadBytes(golden, [&](zan_CReadStream& ioIn) { zo_CStatTestArchiver::Get().ReadKind(ioIn, kDocument, read); }), 0);
    EXPECT_NE(dynamic_cast<zo_CNullTest*>(read.get()), nullptr);
    // Peek looks at the text without building it; GetVerboseText would build it and make this
    // check pointless.
    EXPECT_TRUE(read->PeekVerboseText().HasNoNuggets()) << "built only when shown";

    std::vector<uint8_t> unknown = golden;
    // Changes the archive code alone and leaves the level table whole. The record carries no total
    // length, so the reader has to find its end from the level entries.
    unknown[0] = unknown[1] = unknown[2] = unknown[3] = 'Z';
    unknown.push_back(0xAB); // what follows the record
    // The variable still holds the kind from the read above; an unknown code has to empty it, or
    // the caller would take the old kind for the one just read.
    int32_t left = ReadBytes(unknown, [&](zan_CReadStream& ioIn) { zo_CStatTestArchiver::Get().ReadKind(ioIn, kDocument, read); });
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(left, 1) << "the stream stands right after the skipped record";

    // The probe's code is unknown to the archiver, although the registry accepted its maker in the
    // first test. Size and output must agree on zero, or the announced length would not match the
    // bytes.
    CProbeKind unregistered;
    EXPECT_TRUE(KindRecord(unregistered).empty()) << "an unregistered code writes nothing";
    EXPECT_EQ(zo_CStatTestArchiver::Get().GetWrittenSize(unregistered), 0);
}

// Runs the empty test and the empty estimate through the same checks, since they should differ in
// nothing here but their wording.
TEST(EmptyKinds, OneHelpNuggetInEitherReportAndNoSlots)
{
    RegisterStatKinds();
    zo_CNullTest test(kDocument);
    zo_CEstimateNull estimate(kDocument);
    // The table borrows pointers to the two locals above, which outlive it.
    struct SCase {
        zo_CStatTest* mKind;
        const char* mStart;
        const char* mEnd;
    } cases[] = {
        {&test, "Use this object to test hypotheses.", "attributes  from a collection and Veltra will compute both the summary statistics and the test results."},
        {&estimate, "Use this object to estimate population parameters.", "attributes  from a collection and Veltra will compute both the summary statistics and the estimates."},
    };
    for (const SCase& c : cases) {
        c.mKind->ResetEngine();
        zan_CTableControlText* verbose = c.mKind->GetVerboseText();
        ASSERT_EQ(verbose->GetNuggetCount(), 1);
        const std::string text = TextOf(*verbose);
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(text.rfind(c.mStart, 0), 0u) << text;
        EXPECT_NE(text.find(c.mEnd), std::string::npos) << text;
        EXPECT_EQ(TextOf(*c.mKind->GetTerseText()), text);
        // Compares the nugget's address, not its words: a rebuilt text would read the same and
        // hide the second build.
        zan_CTextNugget* first = verbose->NuggetAt(0);
        EXPECT_EQ(c.mKind->GetVerboseText()->NuggetAt(0), first) << "not built twice";
        // With no operands, slots or panel, the empty kinds give the surrounding code nothing to
        // fill in or choose.
        EXPECT_FALSE(c.mKind->HasAttributePanel());
        EXPECT_EQ(c.mKind->GetRequiredSlotCount(), 0);
        EXPECT_EQ(c.mKind->GetOperandList()->CountOperands(), 0);
        EXPECT_EQ(c.mKind->GetKindIndex(), 0);
    }
}

namespace {

/** A hypothesis kind with nothing of its own, to see the base. */
class CBareHypothesis : public zo_CStatTestHypothesis {
    ZAN_ARCHIVABLE_CLASS(CBareHypothesis, zo_CStatTestHypothesis, zan_FourCC("Tbhy"))
    using zo_CStatTestHypothesis::zo_CStatTestHypothesis;
    [[nodiscard]] int32_t GetKindIndex() const override { return 1; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 1; }
    // Does nothing, so the operand values the tests see are those set by the base or by the test
    // itself.
    void Compute() override {}
    // Size, writer and reader have to agree; with zero bytes here, the values that survive the
    // round trip are stored by the base's level.
    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

class CBareEstimate : public zo_CStatEstimate {
    ZAN_ARCHIVABLE_CLASS(CBareEstimate, zo_CStatEstimate, zan_FourCC("Ebes"))
    using zo_CStatEstimate::zo_CStatEstimate;
    [[nodiscard]] int32_t GetKindIndex() const override { return 1; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 1; }
    void Compute() override {}
    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

// Keeps the order of the operand list, which the expectations rely on when they compare whole
// vectors.
std::vector<std::string> OperandNames(const zo_CStatTest& iKind, bool iPublishedOnly)
{
    std::vector<std::string> names;
    const zo_COperandList& list = *iKind.GetOperandList();
    for (int32_t i = 0; i < list.CountOperands(); ++i) {
        if (!iPublishedOnly || list.GetOperand(i)->mPublished)
            names.push_back(list.GetOperand(i)->GetName().ToStdString());
    }
    return names;
}

} // namespace

// Looks at the operands the two bases set up on their own, before a computation has run.
TEST(StatBases, OnlyChoiceAndPValueOfATestArePublished)
{
    RegisterStatKinds();
    CBareHypothesis test(kDocument);
    EXPECT_EQ(OperandNames(test, true), (std::vector<std::string>{"choice", "pValue"}));
    // The test base has four more operands that it keeps unpublished, so a new operand shows up
    // here even when it is not published.
    EXPECT_EQ(OperandNames(test, false).size(), 6u);
    EXPECT_EQ(test.GetChoice()->GetIntegerValue(), 1);
    // An uncomputed p-value is NaN, so it cannot be taken for a real probability such as 0.
    EXPECT_TRUE(std::isnan(test.GetPValue()->GetValue().GetDouble()));

    zan_CMenuItemInstaller items;
    test.AddPopupItems(items);
    // Stops the test on a wrong count, because the lines below index both entries.
    ASSERT_EQ(items.GetEntries().size(), 2u);
    EXPECT_EQ(items.GetEntries()[0].mKind, zan_CMenuItemInstaller::kSeparator);
    EXPECT_EQ(items.GetEntries()[1].mCommandId, 42752u);
    EXPECT_EQ(items.GetEntries()[1].mItem, 1);

    CBareEstimate estimate(kDocument);
    EXPECT_EQ(OperandNames(estimate, false),
              (std::vector<std::string>{"sampleCount", "confidence", "confidenceWidth", "upperConfidenceBound",
                                        "lowerConfidenceBound"}));
    EXPECT_EQ(estimate.GetSampleCount()->GetValue().GetDouble(), 20);
    // The operand holds 95, not the fraction 0.95 that CriticalT is given in the guard tests, so a
    // computation has to convert between them.
    EXPECT_EQ(estimate.GetConfidence()->GetValue().GetDouble(), 95);
    EXPECT_TRUE(std::isnan(estimate.GetLowerBound()->GetValue().GetDouble()));
}

// Covers a complete read and a broken one, since the bracket around a read has to be closed in
// both.
TEST(StatBases, TheirLevelsRoundTripAndCloseTheBracketWhenAReadFails)
{
    RegisterStatKinds();
    CBareHypothesis test(kDocument);
    // Moves the choice away from its initial 1; otherwise the reading object would show the right
    // value without having read it.
    test.GetChoice()->SetIntegerValue(0);
    const auto record = CaptureBytes([&](zan_CWriteStream& ioOut) { static_cast<zan_MStreamable&>(test).Write(ioOut); });
    CBareHypothesis read(kDocument);
    CTraceCodes trace(read);
    EXPECT_EQ(ReadBytes(record, [&](zan_CReadStream& ioIn) { static_cast<zan_MStreamable&>(read).Read(ioIn); }), 0);
    EXPECT_EQ(read.GetChoice()->GetIntegerValue(), 0);
    // The base and derived levels are read inside one bracket, so listeners hear a single begin
    // and end for the whole object.
    EXPECT_EQ(trace.mBegins, 1);
    EXPECT_EQ(trace.mEnds, 1);

    CBareEstimate estimate(kDocument);
    const auto estimateRecord =
        CaptureBytes([&](zan_CWriteStream& ioOut) { static_cast<zan_MStreamable&>(estimate).Write(ioOut); });
    using SRecord = std::pair<zo_CStatTest*, std::vector<uint8_t>>;
    for (const SRecord& entry : {SRecord{&read, record}, SRecord{&estimate, estimateRecord}}) {
        zo_CStatTest* kind = entry.first;
        const std::vector<uint8_t>& bytes = entry.second;
        // Dropping the last three bytes makes the stream run out before the record is complete.
        std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 3);
        CTraceCodes cutTrace(*kind);
        EXPECT_ANY_THROW(ReadBytes(cut, [&](zan_CReadStream& ioIn) { static_cast<zan_MStreamable&>(*kind).Read(ioIn); }));
        // The exception leaves the read early, so the bracket must be closed on that path as well;
        // a kind left in its bracket would look as if it were still changing.
        EXPECT_FALSE(kind->IsInBracket());
        // Compares the two counts with each other rather than with 1, so it holds wherever in the
        // read the failure comes.
        EXPECT_EQ(cutTrace.mBegins, cutTrace.mEnds);
    }
}

// What the attribute panel and the message of a missing attribute read of the kinds that share their slots:
// each slot's prompt and kind text (string list, item; -1 left as the caller had it), the slots required and
// the message item.
TEST(KindSlots, EachKindKeepsItsSlotPromptsKindTextsCountAndMessage) {
    RegisterStatKinds();
    struct SItem {
        int16_t mList;
        int32_t mItem;
    };
    struct SCase {
        std::unique_ptr<zo_CStatTest> mKind;
        int32_t mRequired;
        // Three entries even for kinds that need fewer slots, so the answers for slots beyond the
        // required ones are pinned too.
        SItem mPrompts[3];
        SItem mKindTexts[3];
        int32_t mMessage;
    };
    // A plain array, because the cases own their kinds through unique_ptr and a vector could not
    // copy them out of a braced list. In the comparison of means, slot 1 expects list 844 with
    // item 7, while slot 2 still expects list 844 but an untouched item of -1.
    const SCase cases[] = {
        {zo_CTestMean::Create(kDocument),
         1,
         {{844, 0}, {844, 0}, {844, 0}},
         {{839, 15}, {839, 15}, {839, 15}},
         0},
        {zo_CEstimateMean::Create(kDocument),
         1,
         {{844, 0}, {844, 0}, {844, 0}},
         {{839, 15}, {839, 15}, {839, 15}},
         0},
        {zo_CCompareMeans::Create(kDocument),
         2,
         {{844, 6}, {844, 7}, {844, -1}},
         {{839, 15}, {839, 17}, {839, -1}},
         0},
        {zo_CEstimateDiffMeans::Create(kDocument),
         2,
         {{850, 5}, {850, 6}, {850, -1}},
         {{839, 15}, {839, 17}, {839, -1}},
         0},
        {zo_CTestTwoProp::Create(kDocument),
         2,
         {{844, 37}, {844, 37}, {844, -1}},
         {{839, 16}, {839, 16}, {839, 16}},
         7},
        {zo_CEstimateDiffProps::Create(kDocument),
         2,
         {{850, 21}, {850, 22}, {850, -1}},
         {{839, 16}, {839, 16}, {839, 16}},
         7},
        {zo_CTestSlope::Create(kDocument),
         2,
         {{850, 29}, {850, 30}, {850, -1}},
         {{839, 15}, {839, 15}, {839, 15}},
         5},
        {zo_CTestCorrelation::Create(kDocument),
         2,
         {{844, 62}, {844, 63}, {844, -1}},
         {{839, 15}, {839, 15}, {839, 15}},
         5},
        {zo_CEstimateRegression::Create(kDocument),
         2,
         {{850, 29}, {850, 30}, {850, -1}},
         {{839, 15}, {839, 15}, {839, 15}},
         5},
    };
    for (const SCase& c : cases) {
        // Adds the kind index to a failure message, and the inner trace adds the slot, since the
        // rows carry no label.
        SCOPED_TRACE(c.mKind->GetKindIndex());
        EXPECT_EQ(c.mKind->GetRequiredSlotCount(), c.mRequired);
        EXPECT_EQ(c.mKind->GetAttributeMessageItem(), c.mMessage);
        for (uint32_t slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot);
            // List 0 and item -1 appear in no row as a pair, so a method that sets nothing is
            // caught.
            int16_t list = 0;
            int32_t item = -1;
            c.mKind->GetSlotPrompt(slot, list, item);
            EXPECT_EQ(list, c.mPrompts[slot].mList);
            EXPECT_EQ(item, c.mPrompts[slot].mItem);
            // Both are reset before the second call; otherwise an item left by the prompt could
            // pass for the kind text's answer.
            list = 0;
            item = -1;
            c.mKind->GetSlotKindText(slot, list, item);
            EXPECT_EQ(list, c.mKindTexts[slot].mList);
            EXPECT_EQ(item, c.mKindTexts[slot].mItem);
        }
    }
}
