// The engine base and the engine registry: stream forms, statistics, notifications and references.
#include "AnalysisTestSupport.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_CAnalysisEngineArchiver.h"
#include "app/analysis/zo_CCellCountAnalysisEngine.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CPercentAnalysisEngine.h"
#include "app/analysis/zo_CUnivariateAE.h"

#include "framework/core/zan_CNotifierBracketGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

using namespace analysis_test;

namespace {

// Climbs from the engine's own class node through its parents and puts each ID in front of those
// found so far, so the result runs from the base level to the most derived one. An 'anpc' engine
// gives anen, Acel, anuv, anpc.
std::vector<uint32_t> LevelIDs(const zo_CAnalysisEngine& iEngine) {
    std::vector<uint32_t> ids;
    // The walk ends at a null parent or at a node whose class ID is 0, and that node is not
    // listed.
    for (const zan_MStreamable::CClassNode* node = &iEngine.GetClassNode(); node && node->GetClassID() != 0;
         node = node->GetParent())
        ids.insert(ids.begin(), node->GetClassID());
    return ids;
}

} // namespace

TEST(AnalysisEngineArchiver, TheLinkedRegistryHoldsEveryEngineOfThisSubsystem) {
    EnsureRegistered();
    const zo_CAnalysisEngineArchiver& archiver = zo_CAnalysisEngineArchiver::Instance();
    // 0xFFFFFFFF is a registered tag too, but it makes a base engine, which reports 'anen' as its
    // archive ID. That is why the expected ID below is not simply the tag.
    for (uint32_t tag : {zan_FourCC("anen"), 0xFFFFFFFFu, zan_FourCC("annm"), zan_FourCC("ancc"),
                         zan_FourCC("anuv"), zan_FourCC("anpc")}) {
        SCOPED_TRACE(CodeText(tag));
        EXPECT_TRUE(archiver.IsRegistered(tag));
        // The key 7 differs from the keys used elsewhere in these tests, so the check below shows
        // that the argument reaches the engine.
        std::unique_ptr<zo_CAnalysisEngine> engine = archiver.CreateEngine(tag, 7);
        ASSERT_TRUE(engine);
        EXPECT_EQ(engine->GetArchiveID(), tag == 0xFFFFFFFFu ? zan_FourCC("anen") : tag);
        EXPECT_EQ(engine->GetDocumentKey(), 7u);
    }
}

TEST(AnalysisEngineArchiver, EveryTagRoundTripsWithItsLevels) {
    EnsureRegistered();
    struct SCase {
        const char* mTag;
        std::vector<const char*> mLevels;
    };
    // Levels are listed from the base outwards. 'Acel' stands between the base and three of the
    // engines as a level of its own, though it is not among the tags created here.
    const SCase cases[] = {
        {"anen", {"anen"}},
        {"annm", {"anen", "annm"}},
        {"ancc", {"anen", "Acel", "ancc"}},
        {"anuv", {"anen", "Acel", "anuv"}},
        {"anpc", {"anen", "Acel", "anuv", "anpc"}},
    };
    const zo_CAnalysisEngineArchiver& archiver = zo_CAnalysisEngineArchiver::Instance();
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.mTag);
        std::unique_ptr<zo_CAnalysisEngine> engine = archiver.CreateEngine(Code(test.mTag), 1);
        std::vector<uint32_t> expected;
        for (const char* level : test.mLevels)
            expected.push_back(Code(level));
        EXPECT_EQ(LevelIDs(*engine), expected);
        // The same swap setting goes to the writer and the reader, and each tag has to survive
        // under both settings.
        for (bool swap : {true, false}) {
            const Bytes bytes =
                CaptureBytes([&](zan_CWriteStream& s) { archiver.WriteEngine(s, *engine); }, swap);
            // The size is computed without writing, so it has to agree with the bytes that were
            // really produced, tag included.
            EXPECT_EQ(static_cast<int32_t>(bytes.size()), archiver.GetWrittenSize(*engine));
            std::unique_ptr<zo_CAnalysisEngine> read;
            // ReadBytes returns how many bytes were left unread. Zero means that the reader
            // consumed the record exactly.
            EXPECT_EQ(ReadBytes(
                          bytes, [&](zan_CReadStream& s) { archiver.ReadEngine(s, 1, read); }, swap),
                      0);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->GetArchiveID(), Code(test.mTag));
        }
    }
}

TEST(AnalysisEngineArchiver, BaseRecordIsOneEmptyText) {
    EnsureRegistered();
    zo_CAnalysisEngine engine(0);
    const Bytes bytes = CaptureBytes(
        [&](zan_CWriteStream& s) { zo_CAnalysisEngineArchiver::Instance().WriteEngine(s, engine); });
    // Tag 'anen'; record: u16 0, one level; header 'anen' with size 1; body: the empty text's length byte.
    const Bytes expected = {'a', 'n', 'e', 'n', 0, 0, 0, 1, 'a', 'n', 'e', 'n', 0, 1, 0};
    EXPECT_EQ(bytes, expected);
}

TEST(AnalysisEngineArchiver, UnknownTagsReadAsBaseEnginesToTheEndOfTheRecord) {
    EnsureRegistered();
    const zo_CAnalysisEngineArchiver& archiver = zo_CAnalysisEngineArchiver::Instance();
    // A percent engine has four levels, and a base engine knows just the first of them. The record
    // therefore holds data that the reader has to step over.
    zo_CPercentAnalysisEngine percent(0);
    Bytes record = CaptureBytes([&](zan_CWriteStream& s) { percent.Write(s); });
    for (uint32_t tag : {zan_FourCC("zzzz"), 0xFFFFFFFFu}) {
        SCOPED_TRACE(CodeText(tag));
        // The engine's own Write puts out no tag, so the tag is built by hand with its highest
        // byte first, the order in which 'anen' appears in the base record.
        Bytes bytes = {static_cast<uint8_t>(tag >> 24), static_cast<uint8_t>(tag >> 16),
                       static_cast<uint8_t>(tag >> 8), static_cast<uint8_t>(tag)};
        bytes.insert(bytes.end(), record.begin(), record.end());
        bytes.push_back(0xAB); // the next object's first byte
        std::unique_ptr<zo_CAnalysisEngine> read;
        // One byte left over is the 0xAB. A result of 0 would mean that the reader ran into the
        // next object, and a larger one that it stopped inside the levels it does not know.
        EXPECT_EQ(ReadBytes(bytes, [&](zan_CReadStream& s) { archiver.ReadEngine(s, 0, read); }), 1);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetArchiveID(), zan_FourCC("anen"));
        // The levels that were stepped over leave no trace: the engine has the base level alone.
        EXPECT_EQ(LevelIDs(*read).size(), 1u);
    }
}

TEST(AnalysisEngineArchiver, RegisteringATagTwiceKeepsTheFirst) {
    EnsureRegistered();
    zo_CAnalysisEngineArchiver& archiver = zo_CAnalysisEngineArchiver::Instance();
    // The registry is one instance shared by the whole process, so a replacement here would also
    // change the engines made by later tests. If the second registration won, the engine below
    // would report 'anen'.
    archiver.Register(zan_FourCC("anuv"), &zo_CAnalysisEngine::Create);
    EXPECT_EQ(archiver.CreateEngine(zan_FourCC("anuv"), 0)->GetArchiveID(), zan_FourCC("anuv"));
}

class AnalysisEngineOnCollection : public ::testing::Test {
protected:
    // The tests start with five cases, which is why most of their columns list five values.
    AnalysisEngineOnCollection() : mCollection(5) {}

    // Sets the source first and then the attributes. The flag list gets one false for each
    // reference, so both lists have the same length.
    void Attach(zo_CAnalysisEngine& ioEngine, const std::vector<zo_CAttributeReference>& iReferences) {
        ioEngine.SetSource(mCollection.Get());
        ioEngine.SetAttributes(iReferences, std::vector<bool>(iReferences.size(), false));
    }

    CTestCollection mCollection;
};

TEST_F(AnalysisEngineOnCollection, StatisticsCountFiniteValuesOnly) {
    const double inf = std::numeric_limits<double>::infinity();
    // The finite values are 1, 2 and 4. Their sum is 7 and their mean 7/3, so the squared
    // deviations add up to 21 - 49/3 = 14/3. The mean is not exact in binary, hence the tolerance
    // on that figure alone.
    const zo_CAttributeReference x = mCollection.AddNumbers("x", {1, 2, std::nan(""), inf, 4});
    // Nothing in this column counts: two texts, two infinities and an empty case. The text "2"
    // stays a text and is not read as the number 2.
    const zo_CAttributeReference t =
        mCollection.AddValues("t", {Text("a"), Num(inf), Num(-inf), {}, Text("2")});
    const zo_CAttributeReference h = mCollection.AddNumbers("h", {2.0, 3.5, -2.0, 0.0, 1.0});
    zo_CAnalysisEngine engine(0);
    Attach(engine, {x, t, h});

    zo_UAnalysis::CUnivariateSums sums;
    engine.ComputeAttributeStats(0, sums);
    EXPECT_EQ(sums.mCount, 3);
    EXPECT_EQ(sums.mSum, 7.0);
    EXPECT_EQ(sums.mLow, 1.0);
    EXPECT_EQ(sums.mHigh, 4.0);
    EXPECT_NEAR(sums.mSumOfSquares, 14.0 / 3.0, 1e-14);
    double low = 0;
    double high = 0;
    // Starts as false so that the true expected below must have been written by GetRange.
    bool whole = false;
    engine.GetRange(0, low, high, whole);
    EXPECT_EQ(low, 1.0);
    EXPECT_EQ(high, 4.0);
    EXPECT_TRUE(whole);

    engine.ComputeAttributeStats(1, sums);
    EXPECT_EQ(sums.mCount, 0);
    // Without counted values the sum is 0, while the low, the high and the sum of squares are
    // missing and come back as NaN.
    EXPECT_EQ(sums.mSum, 0.0);
    EXPECT_TRUE(std::isnan(sums.mSumOfSquares) && std::isnan(sums.mLow) && std::isnan(sums.mHigh));
    engine.GetRange(1, low, high, whole);
    // GetRange reports no values as a crossed range, with the largest double as low and its
    // negative as high, where the statistics give NaN. Wholeness stays true because no value
    // contradicts it.
    EXPECT_EQ(low, 1.7976931348623157e308);
    EXPECT_EQ(high, -1.7976931348623157e308);
    EXPECT_TRUE(whole);
    EXPECT_EQ(engine.GetFiniteValueCount(1), 0);

    engine.GetRange(2, low, high, whole);
    EXPECT_FALSE(whole) << "3.5 is not whole";

    // A column of plain doubles with empty cases (read straight from its storage).
    const zo_CAttributeReference e = mCollection.Add("e");
    // Cases 0, 2 and 4 get 1, 3 and 5 and the other two stay empty. The sum is 9, the mean 3, and
    // the squares are 4 + 0 + 4 = 8.
    for (int32_t c : {0, 2, 4})
        mCollection->SetCaseDouble(c, e, c + 1.0);
    // The new list replaces all three earlier roles, so role 0 now means this column.
    engine.SetAttributes({e}, {false});
    engine.ComputeAttributeStats(0, sums);
    EXPECT_EQ(sums.mCount, 3);
    EXPECT_EQ(sums.mSum, 9.0);
    EXPECT_EQ(sums.mSumOfSquares, 8.0);
}

TEST_F(AnalysisEngineOnCollection, AFormulaColumnOverSeveralRunsSumsItsCountedValuesInCaseOrder) {
    // More cases than one run of a formula column's read, with empty cases scattered through the runs.
    constexpr int32_t kCases = 10'000;
    // The fixture already has five cases, so there are 10,005 now. The last five never receive a
    // value and count as empty as well.
    mCollection->AppendCases(kCases);
    const zo_CAttributeReference x = mCollection.Add("x");
    // Cases 3, 1000, 1997 and so on stay empty, 11 of them, which leaves 9,989 values. The values
    // are multiples of a quarter, so case 1 holds -29.75: doubled it is -59.5, and times four it
    // is -119.
    for (int32_t c = 0; c < kCases; ++c)
        if (c % 997 != 3)
            mCollection->SetCaseDouble(c, x, (c % 613) / 4.0 - 30.0);
    const zo_CAttributeReference half =
        mCollection.AddFormula("h", formula_test::Node("times", {formula_test::Id("x"), formula_test::N(2)}));
    const zo_CAttributeReference whole =
        mCollection.AddFormula("w", formula_test::Node("times", {formula_test::Id("x"), formula_test::N(4)}));
    zo_CAnalysisEngine engine(0);
    Attach(engine, {half, whole});
    for (int32_t role = 0; role < 2; ++role) {
        const double factor = role == 0 ? 2.0 : 4.0;
        std::vector<double> counted;
        double sum = 0.0;
        for (int32_t c = 0; c < kCases; ++c)
            if (c % 997 != 3) {
                // Recomputes the formula's result independently of the formula language, in the
                // same case order.
                counted.push_back(((c % 613) / 4.0 - 30.0) * factor);
                sum += counted.back();
            }
        zo_UAnalysis::CUnivariateSums sums;
        engine.ComputeAttributeStats(role, sums);
        // The figures of the counted values filled in case order, to the bit.
        zo_UAnalysis::CUnivariateSums filled;
        filled.Fill(counted.data(), static_cast<int64_t>(counted.size()));
        EXPECT_EQ(sums.mCount, static_cast<int32_t>(counted.size()));
        EXPECT_EQ(sums.mSum, filled.mSum);
        // The plain running sum is compared loosely. The exact comparison is with Fill, whose own
        // way of adding is the reference.
        EXPECT_NEAR(sums.mSum, sum, 1e-9 * std::fabs(sum));
        EXPECT_EQ(sums.mLow, *std::min_element(counted.begin(), counted.end()));
        EXPECT_EQ(sums.mHigh, *std::max_element(counted.begin(), counted.end()));
        EXPECT_EQ(sums.mSumOfSquares, filled.mSumOfSquares);
        double low = 0;
        double high = 0;
        // Starts as the wrong answer for each role, so a call that left it untouched would fail.
        bool allWhole = role == 0;
        engine.GetRange(role, low, high, allWhole);
        EXPECT_EQ(allWhole, role == 1) << "x * 2 has halves, x * 4 is whole";
    }
}

TEST(AnalysisEngineStatistics, RangeSumAndWholenessAreThoseOfAScanInCaseOrder) {
    // The scan keeps the first of equal extremes (so +0 or -0, whichever comes first), adds the finite values
    // one by one and skips the rest. Columns of plain doubles, with empty cases, and formula columns over
    // them must all give exactly its figures: zeros of both signs at even and odd places, odd lengths, whole
    // numbers about 2^52.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Some rows catch particular shortcuts. Below 2^52 a double can still hold a half, as in
    // 4503599627370495.5. In the row with both largest doubles, adding in order gives 3, while
    // adding the 3 before the two large values cancel would lose it.
    std::vector<std::vector<double>> rows = {
        {0.0, -0.0},
        {-0.0, 0.0},
        {5.0, -0.0, 0.0, 4.0},
        {-3.0, 0.0, -0.0, -5.0},
        {0.0, -1.0, -0.0, -1.0, 2.0, -0.0},
        {nan, -0.0, inf, 0.0, -inf, 7.5, nan},
        {4503599627370495.0, 4503599627370496.0, -9007199254740994.0, 1e300, -0.0},
        {4503599627370495.5, 2.0},
        {2.0, 0.5},
        {0.5},
        {nan, inf, -inf},
        {1.7976931348623157e308, -1.7976931348623157e308, 3.0},
    };
    std::vector<double> longRow;
    // Case 0 and each later multiple of 89 are NaN. Other multiples of 5 are zeros, negative at
    // odd places and positive at even ones, and the rest are tenths from -0.3 to 0.3, whose sums
    // round and so depend on the order of adding.
    for (int32_t i = 0; i < 1001; ++i)
        longRow.push_back(i % 89 == 0 ? nan : i % 5 == 0 ? (i % 2 ? -0.0 : 0.0) : (i % 7 - 3) * 0.1);
    rows.push_back(longRow);
    for (size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        const std::vector<double>& row = rows[r];
        const auto n = static_cast<int32_t>(row.size());
        double low = zo_CAnalysisEngine::kNoLow;
        double high = zo_CAnalysisEngine::kNoHigh;
        double sum = 0.0;
        bool whole = true;
        std::vector<double> counted;
        for (const double x : row) {
            if (!std::isfinite(x))
                continue;
            // Strict comparisons leave the earlier of two equal values in place: in {0.0, -0.0}
            // the test -0.0 < 0.0 is false, so the low stays +0.
            low = x < low ? x : low;
            high = x > high ? x : high;
            sum += x;
            whole = whole && x == std::trunc(x);
            counted.push_back(x);
        }
        CTestCollection data(n);
        const zo_CAttributeReference x = data.AddNumbers("x", row);
        // The second column skips the NaN rows, so those cases are empty instead of holding a NaN.
        // Infinities are still stored in it.
        const zo_CAttributeReference e = data.Add("e");
        for (int32_t c = 0; c < n; ++c)
            if (!std::isnan(row[static_cast<size_t>(c)]))
                data->SetCaseDouble(c, e, row[static_cast<size_t>(c)]);
        // Multiplying by 1 leaves every value as it is, including the sign of a zero, so the
        // formula columns must give the same bits as the columns they read.
        const zo_CAttributeReference fx =
            data.AddFormula("fx", formula_test::Node("times", {formula_test::Id("x"), formula_test::N(1)}));
        const zo_CAttributeReference fe =
            data.AddFormula("fe", formula_test::Node("times", {formula_test::Id("e"), formula_test::N(1)}));
        zo_CAnalysisEngine engine(0);
        engine.SetSource(data.Get());
        engine.SetAttributes({x, e, fx, fe}, std::vector<bool>(4, false));
        for (int32_t role = 0; role < 4; ++role) {
            SCOPED_TRACE(testing::Message() << "role " << role);
            zo_UAnalysis::CUnivariateSums sums;
            engine.ComputeAttributeStats(role, sums);
            ASSERT_EQ(sums.mCount, static_cast<int32_t>(counted.size()));
            // With nothing counted the scan's low and high are still their starting values and the
            // mean would be 0/0, so there is nothing to compare.
            if (counted.empty())
                continue;
            // Bits are compared because == treats +0 and -0 as equal and would hide a wrong choice
            // between them.
            EXPECT_EQ(std::bit_cast<uint64_t>(sums.mSum), std::bit_cast<uint64_t>(sum));
            EXPECT_EQ(std::bit_cast<uint64_t>(sums.mLow), std::bit_cast<uint64_t>(low)) << sums.mLow;
            EXPECT_EQ(std::bit_cast<uint64_t>(sums.mHigh), std::bit_cast<uint64_t>(high)) << sums.mHigh;
            // The expected squares are taken around the mean of the in-order sum, so a sum that
            // differs in its last bit can show up here too.
            const double squares =
                zo_UAnalysis::SumSquaredDeviations(counted.data(), static_cast<int64_t>(counted.size()),
                                                   sum / static_cast<double>(counted.size()));
            EXPECT_EQ(std::bit_cast<uint64_t>(sums.mSumOfSquares), std::bit_cast<uint64_t>(squares));
            double rangeLow = 0;
            double rangeHigh = 0;
            // Starts as the opposite of the expected answer, so GetRange has to set it.
            bool allWhole = !whole;
            engine.GetRange(role, rangeLow, rangeHigh, allWhole);
            EXPECT_EQ(allWhole, whole);
        }
    }
}

TEST_F(AnalysisEngineOnCollection, RolesAndPositions) {
    const zo_CAttributeReference x = mCollection.AddNumbers("x", {1, 2, 3, 4, 5});
    zo_CAnalysisEngine engine(0);
    engine.SetSource(mCollection.Get());
    // Setting role 4 on an engine without roles grows the list to five and leaves roles 0 to 3
    // empty.
    engine.SetAttributeRef(x, 4);
    EXPECT_EQ(engine.GetAttributeRefCount(), 5);
    // The name is filled in beforehand to show that asking for an empty role clears the caller's
    // reference and does not leave old content in it.
    zo_CAttributeReference out(zan_CString("stale"));
    engine.GetAttributeRefAt(2, out);
    EXPECT_FALSE(out.IsResolved());
    EXPECT_TRUE(out.Name().IsEmpty());
    // Position 9 lies past the end of the list. The answer is an unresolved reference, not an
    // error.
    engine.GetAttributeRefAt(9, out);
    EXPECT_FALSE(out.IsResolved());
    engine.GetAttributeRefAt(4, out);
    EXPECT_TRUE(out == x);
    // Five roles exist, but just the one with an attribute is counted.
    EXPECT_EQ(engine.GetValidAttributeCount(), 1);
    engine.SetAttributeAt(1, zan_CString("X"));
    engine.GetAttributeRefAt(1, out);
    EXPECT_TRUE(out == x) << "names are found regardless of case";
}

TEST_F(AnalysisEngineOnCollection, DropsReferencesTheSourceDoesNotHold) {
    const zo_CAttributeReference x = mCollection.AddNumbers("x", {1, 2, 3, 4, 5});
    CTestCollection other(1);
    const zo_CAttributeReference foreign = other.AddNumbers("elsewhere", {1});
    zo_CAnalysisEngine engine(0);
    engine.SetSource(mCollection.Get());
    engine.SetAttributes({x, foreign}, {false, false});
    // Both references are resolved, so both count, even though the second belongs to another
    // collection. Only the call below compares them with the source.
    EXPECT_EQ(engine.GetValidAttributeCount(), 2);
    engine.DropUnresolvableRefs();
    EXPECT_EQ(engine.GetValidAttributeCount(), 1);
    zo_CAttributeReference out;
    // Role 1 is emptied in place, so the reference in role 0 keeps its position.
    engine.GetAttributeRefAt(1, out);
    EXPECT_FALSE(out.IsResolved());
    EXPECT_TRUE(out.Name().IsEmpty()) << "the name goes too";
    engine.GetAttributeRefAt(0, out);
    EXPECT_TRUE(out == x);
}

TEST_F(AnalysisEngineOnCollection, ABatchReachesListenersWithTwoEndsBothAfterTheNewData) {
    const zo_CAttributeReference x = mCollection.AddNumbers("x", {1, 2, 3, 4, 5});
    zo_CAnalysisEngine engine(0);
    Attach(engine, {x});
    zo_UAnalysis::CUnivariateSums sums;
    engine.ComputeAttributeStats(0, sums);
    // Computing the statistics before the batch gives the engine a result it could wrongly hold on
    // to. A stale answer would then show up below as 15.
    ASSERT_EQ(sums.mSum, 15.0);

    CTrace trace(engine, {"NSbg", "NSen", "Ccvl"});
    std::vector<double> sumsAtEnd;
    // The hook asks the engine for its sum while the bracket end is being delivered, which is when
    // a listener would redraw from it.
    trace.mHook = [&](uint32_t iCode) {
        if (iCode == zan_kBracketEndCode) {
            zo_UAnalysis::CUnivariateSums now;
            engine.ComputeAttributeStats(0, now);
            sumsAtEnd.push_back(now.mSum);
        }
    };
    {
        // The guard opens a bracket on the collection and closes it when the inner scope ends, so
        // both changes fall inside one bracket.
        zan_CNotifierBracketGuard batch(*mCollection);
        mCollection->SetCaseValue(0, x, Num(10));
        mCollection->SetCaseValue(1, x, Num(20));
    }
    EXPECT_EQ(trace.Joined(), "NSbg Ccvl Ccvl NSen NSen");
    // 10 + 20 + 3 + 4 + 5 = 42. The first of the two ends must already give the new sum, since a
    // listener cannot tell that another end will follow.
    EXPECT_EQ(sumsAtEnd, (std::vector<double>{42.0, 42.0}));
}

TEST_F(AnalysisEngineOnCollection, ReferencesFollowRenamesAndComeBackWithTheirName) {
    const zo_CAttributeReference x = mCollection.AddNumbers("x", {1, 2, 3, 4, 5});
    zo_CAnalysisEngine engine(0);
    Attach(engine, {x});
    // The reference identifies the attribute itself, so the engine reports the new name without
    // being told.
    mCollection->RenameAttribute(x, zan_CString("weight"));
    zan_CString name;
    engine.GetRoleAttributeName(0, name);
    EXPECT_EQ(name.ToStdString(), "weight");

    mCollection->DeleteAttribute(x);
    engine.GetRoleAttributeName(0, name);
    // After the deletion the role shows no name and counts no values, but the engine still
    // remembers which name it was looking for.
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_EQ(engine.GetValidAttributeCount(), 0);
    EXPECT_EQ(engine.GetFiniteValueCount(0), 0);

    // This is a new attribute that carries the last known name. The role attaches itself to it
    // without another SetAttributes call, and the count of 5 shows that the figures are taken from
    // the new column.
    const zo_CAttributeReference again = mCollection.AddNumbers("weight", {5, 5, 5, 5, 5});
    zo_CAttributeReference out;
    engine.GetAttributeRefAt(0, out);
    EXPECT_TRUE(out == again);
    EXPECT_EQ(engine.GetValidAttributeCount(), 1);
    EXPECT_EQ(engine.GetFiniteValueCount(0), 5);
}

TEST_F(AnalysisEngineOnCollection, SourceChangesAndTheSourcesEnd) {
    const zo_CAttributeReference x = mCollection.AddNumbers("x", {1, 2, 3, 4, 5});
    zo_CAnalysisEngine engine(0);
    // The trace is declared after the engine, so it is destroyed first and stops listening while
    // the engine still exists.
    CTrace trace(engine, {"Csin"});
    trace.ListenToDying(engine);
    Attach(engine, {x});
    engine.SetSource(mCollection.Get());
    EXPECT_EQ(trace.Joined(), "Csin") << "the same source again broadcasts nothing";
    // Taking the source away is a change like setting one and is broadcast too.
    engine.SetSource(nullptr);
    EXPECT_EQ(trace.Joined(), "Csin Csin");

    // Held on the heap so that the collection can be destroyed in the middle of the test while the
    // engine still points at it.
    auto doomed = std::make_unique<CTestCollection>(3);
    const zo_CAttributeReference y = doomed->AddNumbers("y", {1, 2, 3});
    engine.SetSource(doomed->Get());
    engine.SetAttributes({y}, {false});
    EXPECT_EQ(engine.GetFiniteValueCount(0), 3);
    doomed.reset();
    EXPECT_EQ(engine.GetSource(), nullptr);
    // The trace listens to the engine and not to the collection, so this -102 is one that the
    // engine itself sends on when its source dies.
    EXPECT_EQ(trace.mCodes.back(), "-102");
    // Queries after the source's end answer with zero, and the earlier count of 3 is not kept.
    EXPECT_EQ(engine.GetFiniteValueCount(0), 0);
    EXPECT_EQ(engine.GetCaseCount(), 0);
}
