// Formula columns and filters of the data model computed in blocks give what case-by-case runs give.
#include "FormulaTestSupport.h"

#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"

#include "app/data/attributes/zo_CAttrFormulaRegistry.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"

#include <gtest/gtest.h>

#include <bit>

using namespace formula_test;

namespace {

// More than two blocks, not a multiple of the block size.
constexpr int32_t kCases = 1300;

// x: numbers with a missing case, a text, zeros and a boolean sprinkled in.
zo_CAttributeValue XFor(int32_t iCase)
{
    if (iCase % 97 == 5)
        return {};
    if (iCase % 211 == 7)
        return Text("abc");
    if (iCase % 101 == 3)
        return Num(0);
    if (iCase == 1250)
        return Bool(true);
    return Num((iCase * 37) % 100 + 0.25);
}

struct SFixture {
    SFixture()
    {
        EnsureCollectionFormulasRegistered();
        collection.AddAttribute(x, zan_CString("x"), 0);
        collection.AppendCases(kCases);
        for (int32_t i = 0; i < kCases; ++i)
            collection.SetCaseValue(i, x, XFor(i));
    }
    void AddFormula(zo_CAttributeReference& oReference, const char* iName, const std::string& iText)
    {
        collection.AddAttribute(oReference, zan_CString(iName), 0);
        auto formula = zo_MFormula::New();
        formula->SetText(zan_CString(iText));
        collection.SetAttributeFormula(oReference, std::move(formula));
    }
    // Forward reads compute stretches ahead in blocks; backward reads compute one case at a time.
    std::vector<zo_CAttributeValue> Read(const zo_CAttributeReference& iColumn, bool iBackward)
    {
        std::vector<zo_CAttributeValue> values(kCases);
        for (int32_t k = 0; k < kCases; ++k) {
            const int32_t i = iBackward ? kCases - 1 - k : k;
            collection.GetCaseValue(i, iColumn, values[static_cast<size_t>(i)]);
        }
        return values;
    }

    zo_CCollection collection{0};
    zo_CAttributeReference x;
};

// Equal values, error values (NaN patterns) bit for bit.
bool Same(const zo_CAttributeValue& iA, const zo_CAttributeValue& iB)
{
    if (iA.IsNumber() && iB.IsNumber())
        return std::bit_cast<uint64_t>(iA.GetDouble()) == std::bit_cast<uint64_t>(iB.GetDouble());
    return iA == iB;
}

void ExpectSame(const std::vector<zo_CAttributeValue>& iBlocks, const std::vector<zo_CAttributeValue>& iOneByOne,
                const std::string& iWhat)
{
    ASSERT_EQ(iBlocks.size(), iOneByOne.size());
    int32_t errors = 0;
    for (size_t i = 0; i < iBlocks.size(); ++i) {
        EXPECT_TRUE(Same(iBlocks[i], iOneByOne[i])) << iWhat << ", case " << i;
        errors += ErrorCode(iBlocks[i]) >= 0 || iBlocks[i].IsEmpty();
    }
    EXPECT_GT(errors, 0) << iWhat << ": the data should give some error or empty values";
}

} // namespace

TEST(BlockEvaluation, FormulaColumnsMatchCaseByCaseRuns)
{
    const std::vector<std::pair<const char*, std::string>> formulas = {
        {"twice", Node("plus", {Node("times", {Id("x"), N(2)}), N(1)})},
        {"centred", Node("plus", {Id("x"), Node("minus", {Call(kTestMean, {Id("x")})})})},
        {"inverse", Node("over", {N(1), Id("x")})},
        {"big", Node("greaterthan", {Id("x"), N(50)})},
        {"indexed", Node("times", {Id("x"), Id("caseIndex")})},
        // Reads itself for the same case: the circular-reference error in every case.
        {"itself", Node("plus", {Id("itself"), N(1)})},
    };
    for (const auto& [name, text] : formulas) {
        SFixture blocks;
        SFixture oneByOne;
        zo_CAttributeReference inBlocks;
        zo_CAttributeReference alone;
        blocks.AddFormula(inBlocks, name, text);
        oneByOne.AddFormula(alone, name, text);
        const auto expected = oneByOne.Read(alone, true);
        ExpectSame(blocks.Read(inBlocks, false), expected, name);

        // One edit: the same case again (and every case for the aggregate).
        blocks.collection.SetCaseValue(1100, blocks.x, Num(1e6));
        oneByOne.collection.SetCaseValue(1100, oneByOne.x, Num(1e6));
        ExpectSame(blocks.Read(inBlocks, false), oneByOne.Read(alone, true), std::string(name) + " after an edit");
    }
}

TEST(BlockEvaluation, TwoColumnsThatReadEachOtherGiveTheCircularReferenceInEveryCase) {
    // Whichever column is read first, forwards in blocks or backwards case by case.
    for (const bool firstReadFirst : {true, false})
        for (const bool backward : {false, true}) {
            SFixture data;
            zo_CAttributeReference first;
            zo_CAttributeReference second;
            data.AddFormula(first, "f2", Node("plus", {Id("f3"), N(1)}));
            data.AddFormula(second, "f3", Node("times", {Id("f2"), N(2)}));
            const auto& readFirst = firstReadFirst ? first : second;
            const auto& readThen = firstReadFirst ? second : first;
            for (const auto* column : {&readFirst, &readThen}) {
                const auto values = data.Read(*column, backward);
                for (int32_t i = 0; i < kCases; ++i)
                    ASSERT_EQ(ErrorCode(values[static_cast<size_t>(i)]), 9)
                        << (column == &first ? "f2" : "f3") << ", case " << i
                        << (backward ? ", backward" : ", forward");
            }
        }
}

TEST(BlockEvaluation, ReadingFromTheMiddleComputesTheRestLater)
{
    SFixture data;
    zo_CAttributeReference y;
    data.AddFormula(y, "y", Node("plus", {Node("times", {Id("x"), N(2)}), N(1)}));
    EXPECT_EQ(data.collection.GetCaseDouble(1200, y), XFor(1200).GetDouble() * 2 + 1);
    zo_CFormula reference(new zo_CCaseDataNamespace(0, &data.collection));
    reference.SetText(zan_CString(Node("plus", {Node("times", {Id("x"), N(2)}), N(1)})));
    const auto values = data.Read(y, false);
    for (int32_t i = 0; i < kCases; ++i) {
        zo_CAttributeValue expected;
        reference.Evaluate(expected, i);
        EXPECT_TRUE(Same(values[static_cast<size_t>(i)], expected)) << "case " << i;
    }
}

TEST(BlockEvaluation, FilterPassesWhatCaseByCaseTestsPass)
{
    SFixture data;
    const std::string centred = Node("plus", {Id("x"), Node("minus", {Call(kTestMean, {Id("x")})})});
    for (const std::string& text : {Node("greaterthan", {Id("x"), N(50)}), Node("greaterthan", {centred, N(0)})}) {
        zo_CCaseDataFilter filter;
        filter.SetSource(&data.collection);
        auto formula = std::make_unique<zo_CFormula>(new zo_CCaseDataNamespace(0, &data.collection));
        formula->SetText(zan_CString(text));
        filter.SetFilterFormula(std::move(formula));

        zo_CFormula reference(new zo_CCaseDataNamespace(0, &data.collection));
        reference.SetText(zan_CString(text));
        const auto expected = [&] {
            std::vector<int32_t> passing;
            for (int32_t i = 0; i < kCases; ++i)
                if (reference.IsTrueFor(i))
                    passing.push_back(i);
            return passing;
        };
        const auto passing = [&] {
            std::vector<int32_t> indices;
            for (int32_t i = 0; i < filter.GetCaseCount(); ++i)
                indices.push_back(filter.ToSourceIndex(i));
            return indices;
        };
        const auto before = expected();
        ASSERT_GT(before.size(), 100u);
        ASSERT_LT(before.size(), static_cast<size_t>(kCases) - 100);
        EXPECT_EQ(passing(), before) << text;

        // An edit that moves the mean re-tests every case.
        data.collection.SetCaseValue(10, data.x, Num(1e5));
        reference.InvalidateCachedResults();
        EXPECT_EQ(passing(), expected()) << text << " after an edit";
        data.collection.SetCaseValue(10, data.x, XFor(10));
        filter.SetSource(nullptr);
    }
}

TEST(BlockEvaluation, NumbersReadWhereAColumnKeepsThemAreThoseOfItsRunReads) {
    // All cases stale, then stale cases among computed ones after edits at block edges and single reads: the
    // numbers read in place are those GetCaseDoubles gives a twin column, bit for bit, plain, infinite and
    // error results alike.
    const std::vector<std::pair<const char*, std::string>> formulas = {
        {"twice", Node("plus", {Node("times", {Id("x"), N(2)}), N(1)})},
        {"inverse", Node("over", {N(1), Id("x")})},
        {"centred", Node("plus", {Id("x"), Node("minus", {Call(kTestMean, {Id("x")})})})},
        {"itself", Node("plus", {Id("itself"), N(1)})},
    };
    for (const auto& [name, text] : formulas) {
        SFixture inPlace;
        SFixture runs;
        zo_CAttributeReference kept;
        zo_CAttributeReference read;
        inPlace.AddFormula(kept, name, text);
        runs.AddFormula(read, name, text);
        const auto check = [&](const char* iWhen, int32_t iFirst, int32_t iCount) {
            const double* numbers = inPlace.collection.GetPreparedCaseDoublesInPlace(iFirst, iCount, kept);
            ASSERT_NE(numbers, nullptr) << name << ", " << iWhen;
            std::vector<double> expected(static_cast<size_t>(iCount));
            runs.collection.GetCaseDoubles(iFirst, iCount, read, expected.data());
            for (int32_t k = 0; k < iCount; ++k)
                ASSERT_EQ(std::bit_cast<uint64_t>(numbers[k]),
                          std::bit_cast<uint64_t>(expected[static_cast<size_t>(k)]))
                    << name << ", " << iWhen << ", case " << iFirst + k;
        };
        const auto edit = [&](int32_t iCase, const zo_CAttributeValue& iValue) {
            inPlace.collection.SetCaseValue(iCase, inPlace.x, iValue);
            runs.collection.SetCaseValue(iCase, runs.x, iValue);
        };
        check("every case stale", 0, kCases);
        for (const int32_t c : {0, 1023, 1024, kCases - 1})
            edit(c, Num(c % 2 ? 0.0 : -2.5));
        edit(600, {});
        (void)inPlace.collection.GetCaseDouble(1100, kept);
        check("after edits", 0, kCases);
        edit(1030, Num(-0.0));
        edit(40, Text("t"));
        (void)inPlace.collection.GetCaseDouble(1030, kept);
        check("a stretch across a block edge", 1000, 100);
        check("the rest", 0, kCases);
        // Every case stale again, then a stretch computed from one read in the middle.
        for (SFixture* fixture : {&inPlace, &runs})
            fixture->collection.GetFormulaRegistry()->RecomputeAll();
        edit(700, Num(0.0));
        (void)inPlace.collection.GetCaseDouble(650, kept);
        check("all stale but a stretch", 0, kCases);
        // Every case stale, then cases put in and a value stored before any is read.
        for (SFixture* fixture : {&inPlace, &runs}) {
            fixture->collection.GetFormulaRegistry()->RecomputeAll();
            fixture->collection.InsertCases(500, 3);
        }
        edit(501, Num(4.0));
        check("cases put in", 0, kCases + 3);
        // An edit that moves the mean, one stretch read, then cases taken out before the rest is read.
        edit(20, Num(75.0));
        (void)inPlace.collection.GetCaseDouble(0, kept);
        for (SFixture* fixture : {&inPlace, &runs})
            fixture->collection.RemoveCases(10, 3);
        check("cases taken out", 0, kCases);
    }
}

TEST(BlockEvaluation, ALongReadOfAColumnMadeWhollyStaleGivesWhatEveryOtherReadGives) {
    // A read stretch and a part: w holds plain numbers only but for a zero in the part, x a missing case and
    // a text there too. Each column is read whole when every case is stale, then case by case here and there
    // and throughout; after edits it is made stale again, read at one case and whole twice, here and there,
    // and in place.
    // Every number is the one a twin column gives read case by case forward, bit for bit.
    constexpr int32_t kLong = 65536 + 3001;
    const std::vector<std::pair<const char*, std::string>> formulas = {
        {"twice", Node("plus", {Node("times", {Id("w"), N(2)}), N(1)})},
        {"shifted", Node("plus", {Id("x"), N(0.5)})},
        {"inverse", Node("over", {N(1), Id("w")})},
        // Another formula column's numbers, read where it keeps them.
        {"chained", Node("times", {Id("twice"), N(3)})},
    };
    EnsureCollectionFormulasRegistered();
    struct SData {
        SData() {
            collection.AddAttribute(w, zan_CString("w"), 0);
            collection.AddAttribute(x, zan_CString("x"), 0);
            collection.AppendCases(kLong);
            for (int32_t i = 0; i < kLong; ++i) {
                collection.SetCaseValue(i, w, Num(i == 66000 ? 0.0 : i * 0.37 - 900.125));
                collection.SetCaseValue(i, x,
                                        i == 66001   ? zo_CAttributeValue()
                                        : i == 66002 ? Text("t")
                                                     : Num(i * -0.5));
            }
        }
        zo_CCollection collection{0};
        zo_CAttributeReference w;
        zo_CAttributeReference x;
        zo_CAttributeReference y;
    };
    SData data;
    SData twin;
    for (const auto& [name, text] : formulas) {
        for (SData* each : {&data, &twin}) {
            each->collection.AddAttribute(each->y, zan_CString(name), 0);
            auto formula = zo_MFormula::New();
            formula->SetText(zan_CString(text));
            each->collection.SetAttributeFormula(each->y, std::move(formula));
        }
        std::vector<double> expected(kLong);
        const auto expect = [&] {
            for (int32_t i = 0; i < kLong; ++i)
                expected[static_cast<size_t>(i)] = twin.collection.GetCaseDouble(i, twin.y);
        };
        std::vector<double> numbers(kLong);
        const auto check = [&](const char* iWhen) {
            int32_t wrong = -1;
            for (int32_t i = 0; i < kLong && wrong < 0; ++i)
                if (std::bit_cast<uint64_t>(numbers[static_cast<size_t>(i)]) !=
                    std::bit_cast<uint64_t>(expected[static_cast<size_t>(i)]))
                    wrong = i;
            EXPECT_EQ(wrong, -1) << name << ", " << iWhen;
        };
        const auto readWhole = [&](const char* iWhen) {
            std::fill(numbers.begin(), numbers.end(), 0.0);
            data.collection.GetCaseDoubles(0, kLong, data.y, numbers.data());
            check(iWhen);
        };
        // Here and there from the end, then (throughout) every case.
        const auto readEach = [&](const char* iWhen, int32_t iStep, bool iThroughout) {
            for (int32_t i = kLong - 1; i >= 0; i -= iStep)
                numbers[static_cast<size_t>(i)] = data.collection.GetCaseDouble(i, data.y);
            for (int32_t i = 0; i < kLong && iThroughout; ++i)
                numbers[static_cast<size_t>(i)] = data.collection.GetCaseDouble(i, data.y);
            check(iWhen);
        };
        expect();
        readWhole("first read");
        readEach("case by case", 97, true);
        for (SData* each : {&data, &twin}) {
            for (const int32_t i : {0, 65535, 65536, kLong - 1})
                each->collection.SetCaseValue(i, each->w, Num(i + 0.75 * name[0]));
            each->collection.SetCaseValue(66001, each->x, Num(name[1]));
            each->collection.GetFormulaRegistry()->RecomputeAll();
        }
        expect();
        // A stretch at the top computed and kept first.
        numbers[10] = data.collection.GetCaseDouble(10, data.y);
        EXPECT_EQ(std::bit_cast<uint64_t>(numbers[10]), std::bit_cast<uint64_t>(expected[10])) << name;
        readWhole("made stale after edits");
        readWhole("read again after edits");
        readEach("here and there after edits", 89, false);
        const double* kept = data.collection.GetPreparedCaseDoublesInPlace(0, kLong, data.y);
        ASSERT_NE(kept, nullptr) << name;
        std::copy_n(kept, kLong, numbers.begin());
        check("in place");
    }
}
