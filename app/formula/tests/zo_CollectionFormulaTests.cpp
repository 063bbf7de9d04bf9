// Formulas over a collection of the data model: formula attributes, aggregates and filters follow edits.
#include "FormulaTestSupport.h"

#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/evaluation/zo_CReferenceEvaluationScope.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "app/data/attributes/zo_CCollectionCaseAttribute.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/zo_ErrorValues.h"
#include "app/data/zo_RegisterDataModel.h"

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CWriteStream.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

using namespace formula_test;

namespace {

// Checks that formula columns, filters and captions give current answers once the data under them
// has changed. The fixture holds a collection whose x runs from 1 to 5; SetFormula adds a computed
// column and Column reads one back. Tests usually read, edit and read again with no recalculation
// call in between, so the edit itself has to mark what depends on it. The larger tests also pin
// how much is recomputed, through row staleness and the run counter of the test mean, and compare
// whole-column reads with evaluation case by case.
class CollectionFormulas : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureCollectionFormulasRegistered();
        mCollection = std::make_unique<zo_CCollection>(0);
        mCollection->AddAttribute(mX, zan_CString("x"), 0);
        mCollection->AppendCases(5);
        for (int32_t i = 0; i < 5; ++i)
            mCollection->SetCaseValue(i, mX, Num(i + 1));
    }

    // Adding the attribute comes first because it fills oReference, which the formula is then
    // attached to. The caller uses the same reference to read the column.
    void SetFormula(zo_CAttributeReference& oReference, const char* iName, const std::string& iText)
    {
        mCollection->AddAttribute(oReference, zan_CString(iName), 0);
        auto formula = zo_MFormula::New();
        formula->SetText(zan_CString(iText));
        mCollection->SetAttributeFormula(oReference, std::move(formula));
    }

    std::vector<double> Column(const zo_CAttributeReference& iReference)
    {
        std::vector<double> values;
        for (int32_t i = 0; i < mCollection->GetCaseCount(); ++i) {
            zo_CAttributeValue value;
            mCollection->GetCaseValue(i, iReference, value);
            // A value that is not a number becomes -999, which none of the expected columns
            // contain, so a missing or error value fails the comparison instead of passing as a
            // number.
            values.push_back(value.IsNumber() ? value.GetDouble() : -999);
        }
        return values;
    }

    std::unique_ptr<zo_CCollection> mCollection;
    zo_CAttributeReference mX;
};

} // namespace

TEST_F(CollectionFormulas, FormulaAttributesFollowTheirData)
{
    zo_CAttributeReference y;
    SetFormula(y, "y", Node("plus", {Node("times", {N(2), Id("x")}), N(1)}));
    EXPECT_EQ(Column(y), (std::vector<double>{3, 5, 7, 9, 11}));
    // Case 2 goes from 2 * 3 + 1 = 7 to 2 * 10 + 1 = 21, while the other four results must stay as
    // they were.
    mCollection->SetCaseValue(2, mX, Num(10));
    EXPECT_EQ(Column(y), (std::vector<double>{3, 5, 21, 9, 11}));

    zo_CAttributeReference centred;
    // The formula language is given no subtraction here: x - mean(x) is written as x plus the
    // negated mean.
    SetFormula(centred, "centred", Node("plus", {Id("x"), Node("minus", {Call(kTestMean, {Id("x")})})}));
    // x = 1, 2, 10, 4, 5: mean 4.4.
    std::vector<double> values = Column(centred);
    EXPECT_NEAR(values[0], -3.4, 1e-12);
    EXPECT_NEAR(values[2], 5.6, 1e-12);
    // With x back at 1 to 5 the mean is 3, so case 0 gives 1 - 3 = -2 and case 4 gives 5 - 3 = 2,
    // although neither was edited.
    mCollection->SetCaseValue(2, mX, Num(3));
    values = Column(centred);
    EXPECT_NEAR(values[0], -2, 1e-12) << "one changed x moves every case";
    EXPECT_NEAR(values[4], 2, 1e-12);
}

TEST_F(CollectionFormulas, FilterPassesTheRightCases)
{
    zo_CCaseDataFilter filter;
    filter.SetSource(mCollection.get());
    // The formula needs a namespace over the same collection that the filter reads, or x would not
    // resolve to the column being filtered.
    auto formula = std::make_unique<zo_CFormula>(new zo_CCaseDataNamespace(0, mCollection.get()));
    formula->SetText(zan_CString(Node("greaterthan", {Id("x"), N(3)})));
    filter.SetFilterFormula(std::move(formula));
    ASSERT_EQ(filter.GetCaseCount(), 2);
    EXPECT_EQ(filter.ToSourceIndex(0), 3);
    EXPECT_EQ(filter.ToSourceIndex(1), 4);
    // Case 0 now holds 7 and passes x > 3, joining cases 3 and 4. The count must follow without
    // the filter being set up again.
    mCollection->SetCaseValue(0, mX, Num(7));
    EXPECT_EQ(filter.GetCaseCount(), 3);
    filter.SetSource(nullptr);
}

TEST_F(CollectionFormulas, CollectionAttributesAndCaseIndex)
{
    zo_CAttributeReference total;
    // This attribute goes on the collection's own thing, not on its cases, so it has one value
    // shared by the five cases. That is why the namespace must report it as not case dependent.
    mCollection->GetThing()->AddAttribute(total, zan_CString("total"), 0);
    mCollection->GetThing()->SetValue(total, Num(100));
    zo_CFormula formula(new zo_CCaseDataNamespace(0, mCollection.get()));
    // The formula spells the name "Total" while the attribute is "total", so the lookup has to
    // ignore letter case.
    formula.SetText(zan_CString(Node("plus", {Node("plus", {Id("x"), Id("Total")}), Id("caseIndex")})));
    EXPECT_FALSE(formula.GetNamespace()->IsCaseDependent(formula.GetNamespace()->Lookup("total")));
    // Evaluation takes a zero-based case, but caseIndex counts from one: case 1 has x = 2 and
    // caseIndex 2, which gives 2 + 100 + 2 = 104.
    EXPECT_EQ(formula.EvaluateAsDouble(1), 2 + 100 + 2);
    mCollection->GetThing()->SetValue(total, Num(50));
    EXPECT_EQ(formula.EvaluateAsDouble(1), 2 + 50 + 2);

    // A case attribute of the same name shadows the collection attribute.
    zo_CAttributeReference shadow;
    mCollection->AddAttribute(shadow, zan_CString("total"), 0);
    for (int32_t i = 0; i < 5; ++i)
        mCollection->SetCaseValue(i, shadow, Num(-1));
    // A new formula is built after the case attribute exists, so its name is resolved with both
    // attributes present. Reading -1 and not 50 shows that the case attribute wins.
    zo_CFormula other(new zo_CCaseDataNamespace(0, mCollection.get()));
    other.SetText(zan_CString(Id("total")));
    EXPECT_EQ(other.EvaluateAsDouble(0), -1);
}

TEST_F(CollectionFormulas, ADetachedFilterGivesAnEmptyCaseDataNamespace)
{
    zo_CCaseDataFilter filter;
    // Without a source the filter must still return a case data namespace, one with no cases, so
    // callers need no null check. The type is asserted first because the static_cast below depends
    // on it.
    auto ns = filter.NewNamespace();
    ASSERT_TRUE(ns);
    ASSERT_TRUE(ns->IsCaseDataNamespace());
    EXPECT_EQ(static_cast<zo_CCaseDataNamespace&>(*ns).GetCaseCount(), 0);
    filter.SetSource(mCollection.get());
    auto attached = filter.NewNamespace();
    ASSERT_TRUE(attached);
    EXPECT_EQ(static_cast<zo_CCaseDataNamespace&>(*attached).GetCaseCount(), 5);
    filter.SetSource(nullptr);
}

TEST_F(CollectionFormulas, FilterOnAColumnWithAnAggregateRetestsEveryCase)
{
    // centred = x - mean(x); the filter centred > 0 has no aggregate of its own.
    zo_CAttributeReference centred;
    SetFormula(centred, "centred", Node("plus", {Id("x"), Node("minus", {Call(kTestMean, {Id("x")})})}));
    zo_CCaseDataFilter filter;
    filter.SetSource(mCollection.get());
    auto formula = std::make_unique<zo_CFormula>(new zo_CCaseDataNamespace(0, mCollection.get()));
    // The filter formula names only centred, so its dependence on the mean is indirect. Retesting
    // just the edited case would go wrong at the first edit: case 3 keeps x = 4, but its centred
    // falls from 1 to -6.
    formula->SetText(zan_CString(Node("greaterthan", {Id("centred"), N(0)})));
    filter.SetFilterFormula(std::move(formula));
    // Gives the passing cases as positions in the collection, because a position within the filter
    // shifts whenever an earlier case enters or leaves.
    auto passing = [&] {
        std::vector<int32_t> cases;
        for (int32_t i = 0; i < filter.GetCaseCount(); ++i)
            cases.push_back(filter.ToSourceIndex(i));
        return cases;
    };
    // x = 1 .. 5, mean 3.
    EXPECT_EQ(passing(), (std::vector<int32_t>{3, 4}));
    // x = 1, 2, 3, 4, 40: mean 10, so case 4 alone is above it and case 3 drops out.
    mCollection->SetCaseValue(4, mX, Num(40));
    EXPECT_EQ(passing(), (std::vector<int32_t>{4}));
    // x = -20, 2, 3, 4, 40: mean 5.8; the edited case stays out and case 4 stays in.
    mCollection->SetCaseValue(0, mX, Num(-20));
    EXPECT_EQ(passing(), (std::vector<int32_t>{4}));
    // x = -20, 2, 3, 4, 5: mean -1.2, so the unedited cases 1 to 3 come in.
    mCollection->SetCaseValue(4, mX, Num(5));
    EXPECT_EQ(passing(), (std::vector<int32_t>{1, 2, 3, 4}));
    filter.SetSource(nullptr);
}

TEST_F(CollectionFormulas, BagsOfCasesEvaluateSafelyAfterTheirCollectionIsGone)
{
    zo_CAttributeReference y;
    SetFormula(y, "y", Node("plus", {Node("times", {N(2), Id("x")}), N(1)}));
    zo_CAttributeReference centred;
    SetFormula(centred, "centred", Node("plus", {Id("x"), Node("minus", {Call(kTestMean, {Id("x")})})}));
    zan_CRunSet some;
    some.AddRange(1, 3);
    // A copy of all the cases (as a paste keeps) and a bag of some (as the undo of a deletion keeps).
    auto copy = std::make_unique<zo_CCollectionCases>(mCollection->GetCases());
    zo_CCollectionCases bag;
    bag.CopyCasesFrom(mCollection->GetCases(), some);
    // From here the copy and the bag outlive the collection whose names their formulas read.
    // Evaluating them must give a missing or error value and must not reach into the destroyed
    // object.
    mCollection.reset();
    // Their formulas no longer reach the gone collection: the names they read are unbound.
    for (zo_CCollectionCases* cases : {copy.get(), &bag}) {
        // The attributes are found by name in each bag, since y and centred were made for the
        // collection that has just been destroyed.
        zo_CAttributeReference bagY, bagCentred;
        ASSERT_TRUE(cases->FindAttribute(zan_CString("y"), bagY, false));
        ASSERT_TRUE(cases->FindAttribute(zan_CString("centred"), bagCentred, false));
        for (int32_t i = 0; i < cases->GetCaseCount(); ++i) {
            zo_CAttributeValue value;
            cases->GetCaseValue(i, bagY, value);
            EXPECT_TRUE(zo_IsMissingOrErrorValue(value));
            cases->GetCaseValue(i, bagCentred, value);
            EXPECT_TRUE(zo_IsMissingOrErrorValue(value));
        }
    }
    // Pasted into another collection, the bag's formulas compute from that collection's cases.
    zo_CCollection other(0);
    // The receiving collection starts with no attributes, so x and y have to arrive with the
    // cases. The bag holds cases 1 to 3, whose x is 2, 3 and 4, so y must come out as 5, 7 and 9.
    other.InsertCasesFrom(bag, 0, 0, bag.GetCaseCount());
    zo_CAttributeReference otherY, otherX;
    ASSERT_TRUE(other.FindAttribute(zan_CString("y"), otherY, false));
    ASSERT_TRUE(other.FindAttribute(zan_CString("x"), otherX, false));
    ASSERT_EQ(other.GetCaseCount(), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(other.GetCaseDouble(i, otherY), 2 * other.GetCaseDouble(i, otherX) + 1);
    copy.reset();
}

TEST_F(CollectionFormulas, TheFirstAttributeTypedAsTheCaptionFormula)
{
    zo_CCollectionAppearances& looks = mCollection->GetAppearances();
    // The caption is held as a formula that reads the first attribute, not as a copy of its text.
    // That is what lets the caption go from "3" to "8" below after an edit of x alone.
    looks.UseFirstAttributeAsCaption();
    zo_CAttributeReference text;
    ASSERT_TRUE(looks.FindCaptionText(text));
    ASSERT_TRUE(text.GetAttribute()->HasFormula());
    EXPECT_EQ(text.GetAttribute()->GetFormula()->GetText().ToStdString(), Id("x"));
    zan_CString caption;
    mCollection->GetCaseCaption(2, caption);
    EXPECT_EQ(caption, zan_CString("3"));
    mCollection->SetCaseValue(2, mX, Num(8));
    mCollection->GetCaseCaption(2, caption);
    EXPECT_EQ(caption, zan_CString("8"));
}

// One typed x: y = 2x + 1 recomputes that row alone; once a column of x − mean(x) is there, reading it after
// an edit computes the mean once for all its rows.
TEST_F(CollectionFormulas, AnEditRecomputesTheChangedRowAndTheAggregateOnce)
{
    constexpr int32_t kCases = 3000;
    mCollection->AppendCases(kCases - mCollection->GetCaseCount());
    for (int32_t i = 0; i < kCases; ++i)
        mCollection->SetCaseValue(i, mX, Num(i % 97));
    // Lists the rows of a column that would have to be computed before they could be read. The
    // reference must be to a case attribute of the collection, because the cast gives null for
    // another kind. Call it between an edit and the next read, since reading clears the marks.
    const auto staleRows = [](const zo_CAttributeReference& iColumn) {
        auto* values = dynamic_cast<zo_CCollectionCaseAttribute*>(iColumn.GetAttribute());
        const zo_CCaseAttribute* rows = values->GetColumn(0).GetAttribute()->AsCaseAttribute();
        std::vector<int32_t> stale;
        for (int32_t i = 0; i < rows->GetCaseCount(); ++i)
            if (rows->NeedsPreparing(i))
                stale.push_back(i);
        return stale;
    };
    std::vector<double> values(kCases);
    zo_CAttributeReference y;
    SetFormula(y, "y", Node("plus", {Node("times", {N(2), Id("x")}), N(1)}));
    // This whole read brings the column up to date, so the rows found stale after the next edit
    // come from that edit alone.
    mCollection->GetCaseDoubles(0, kCases, y, values.data());
    EXPECT_TRUE(staleRows(y).empty());
    mCollection->SetCaseValue(1234, mX, Num(1000));
    EXPECT_EQ(staleRows(y), std::vector<int32_t>{1234});
    mCollection->GetCaseDoubles(0, kCases, y, values.data());
    EXPECT_EQ(values[1234], 2001);
    // The neighbouring row guards against results written one place off: 1235 % 97 is 71, so it
    // must still be 143.
    EXPECT_EQ(values[1235], 2 * (1235 % 97) + 1);
    EXPECT_TRUE(staleRows(y).empty());

    zo_CAttributeReference centred;
    SetFormula(centred, "centred", Node("plus", {Id("x"), Node("minus", {Call(kTestMean, {Id("x")})})}));
    mCollection->GetCaseDoubles(0, kCases, centred, values.data());
    mCollection->SetCaseValue(17, mX, Num(-500));
    // The counter is sampled after the edit and just before the read, because the earlier read of
    // centred has already run the mean. The difference then counts this read alone.
    const int runs = CTestMean::sRuns;
    mCollection->GetCaseDoubles(0, kCases, centred, values.data());
    EXPECT_EQ(CTestMean::sRuns - runs, 1);
    double sum = 0;
    // Rebuilds the sum of x from the fill rule and the two edits so far, row 1234 at 1000 and row
    // 17 at -500, independently of the collection.
    for (int32_t i = 0; i < kCases; ++i)
        sum += i == 1234 ? 1000 : i == 17 ? -500 : i % 97;
    EXPECT_DOUBLE_EQ(values[0], 0 - sum / kCases);
    EXPECT_DOUBLE_EQ(values[17], -500 - sum / kCases);
    EXPECT_DOUBLE_EQ(values[1234], 1000 - sum / kCases);
    EXPECT_TRUE(staleRows(centred).empty());

    // An edit of x goes wholly stale only where a mean over x reaches: centred and a column reading it.
    zo_CAttributeReference twiceCentred;
    SetFormula(twiceCentred, "twiceCentred", Node("times", {N(2), Id("centred")}));
    // Both columns are read before the edit so that they start with no stale rows. Otherwise
    // leftovers from the earlier edits could be taken for the effect of this one.
    mCollection->GetCaseDoubles(0, kCases, twiceCentred, values.data());
    mCollection->GetCaseDoubles(0, kCases, y, values.data());
    mCollection->SetCaseValue(99, mX, Num(7));
    EXPECT_EQ(staleRows(y), std::vector<int32_t>{99});
    EXPECT_EQ(staleRows(centred).size(), static_cast<size_t>(kCases));
    EXPECT_EQ(staleRows(twiceCentred).size(), static_cast<size_t>(kCases));
    mCollection->GetCaseDoubles(0, kCases, twiceCentred, values.data());
    // Row 99 held 99 % 97 = 2 and now holds 7, so the sum grows by 5.
    sum += 7 - 99 % 97;
    EXPECT_DOUBLE_EQ(values[0], 2 * (0 - sum / kCases));
    EXPECT_DOUBLE_EQ(values[99], 2 * (7 - sum / kCases));
}

// Edits, insertions and removals between whole reads: each read gives what the formula gives case by case.
TEST_F(CollectionFormulas, WholeReadsFollowEditsInsertionsAndRemovals)
{
    constexpr int32_t kCases = 2500;
    mCollection->AppendCases(kCases - mCollection->GetCaseCount());
    for (int32_t i = 0; i < kCases; ++i)
        mCollection->SetCaseValue(i, mX, Num(i * 0.5));
    zo_CAttributeReference y;
    SetFormula(y, "y", Node("plus", {Node("times", {N(2), Id("x")}), N(1)}));
    // A separate formula with the same text as y serves as the yardstick. It is evaluated afresh
    // for each case, so it does not depend on what the column has stored.
    zo_CFormula reference(new zo_CCaseDataNamespace(0, mCollection.get()));
    reference.SetText(zan_CString(Node("plus", {Node("times", {N(2), Id("x")}), N(1)})));
    const auto check = [&](const char* iStep) {
        SCOPED_TRACE(iStep);
        const int32_t count = mCollection->GetCaseCount();
        std::vector<double> values(static_cast<size_t>(count));
        mCollection->GetCaseDoubles(0, count, y, values.data());
        // Mismatches are counted and reported once per step, which keeps a broken column from
        // printing thousands of failures.
        int32_t wrong = 0;
        for (int32_t i = 0; i < count; ++i) {
            const double want = reference.EvaluateAsDouble(i);
            const double got = values[static_cast<size_t>(i)];
            // NaN does not equal itself, so two NaN results are matched explicitly. Cases without
            // an x can give them.
            if (!(got == want || (std::isnan(got) && std::isnan(want))))
                ++wrong;
        }
        EXPECT_EQ(wrong, 0);
    };
    check("first read");
    mCollection->SetCaseValue(2000, mX, Num(7));
    mCollection->SetCaseValue(3, mX, Num(-7));
    check("two edits far apart");
    mCollection->InsertCases(1000, 40);
    // Case 1010 lies among the forty new cases at 1000 to 1039. Its neighbours stay without an x,
    // and the cases that followed have moved up by forty, the edited case 2000 to 2040.
    mCollection->SetCaseValue(1010, mX, Num(12));
    check("cases inserted, one of them given x");
    // The removed stretch takes in the inserted cases, so later rows shift again, this time down.
    // A result kept under its old position would show up in the check.
    mCollection->RemoveCases(10, 1500);
    check("cases removed");
    mCollection->SetCaseValue(mCollection->GetCaseCount() - 1, mX, Num(1e6));
    mCollection->SetCaseValue(0, mX, {});
    check("the first and last cases edited");
}

TEST_F(CollectionFormulas, AFilterWithAnAggregateFollowsCasesRemovedAndPutBackAtRuns)
{
    // Twelve cases in a mixed order; the collection removes and puts back several runs at once and
    // announces them run by run.
    mCollection->AppendCases(7);
    // Since 7 and 12 share no factor, this gives each of 1 to 12 once: 1, 8, 3, 10, 5, 12, 7, 2,
    // 9, 4, 11, 6. The mean is 6.5, so cases 1, 3, 5, 6, 8 and 10 pass at first.
    for (int32_t i = 0; i < 12; ++i)
        mCollection->SetCaseValue(i, mX, Num((i * 7) % 12 + 1));
    auto makeFilter = [&](zo_CCaseDataFilter& ioFilter) {
        ioFilter.SetSource(mCollection.get());
        auto formula = std::make_unique<zo_CFormula>(new zo_CCaseDataNamespace(0, mCollection.get()));
        formula->SetText(zan_CString(Node("greaterthan", {Id("x"), Call(kTestMean, {Id("x")})})));
        ioFilter.SetFilterFormula(std::move(formula));
    };
    auto passing = [](zo_CCaseDataFilter& iFilter) {
        std::vector<int32_t> cases;
        for (int32_t i = 0; i < iFilter.GetCaseCount(); ++i)
            cases.push_back(iFilter.ToSourceIndex(i));
        return cases;
    };
    zo_CCaseDataFilter filter;
    makeFilter(filter);
    const std::vector<int32_t> before = passing(filter);
    zan_CRunSet runs;
    // These form four runs, with 4 and 5 adjacent. Their x values 1, 3, 5, 12 and 4 leave a sum of
    // 53 over seven cases, a mean of about 7.57, so the unedited case with x = 7 drops out.
    for (int32_t i : {0, 2, 4, 5, 9})
        runs.Add(i);
    zo_CCollectionCases copies;
    // The cases must be copied before they are removed, as the copies are what gets put back.
    copies.CopyCasesFrom(mCollection->GetCases(), runs);
    mCollection->RemoveCaseRuns(runs);
    // Built after the removal, this filter tests the remaining cases from scratch and so supplies
    // the expected answer for the one that followed the change.
    zo_CCaseDataFilter fresh;
    makeFilter(fresh);
    EXPECT_EQ(passing(filter), passing(fresh));
    fresh.SetSource(nullptr);

    // The same run set serves for putting back, so its positions are those the cases have once
    // they are in the collection again.
    mCollection->InsertCasesFromAtRuns(copies, runs);
    EXPECT_EQ(passing(filter), before);
    filter.SetSource(nullptr);
}

TEST_F(CollectionFormulas, ColumnsComputedInBlocksWriteAndReadAsColumnsComputedCaseByCase)
{
    // y = 2x + 1 over 3,000 cases, one x a text (its y an error value, computed alone); the column is
    // computed whole in blocks, or case by case under the reference scope, then read, edited and written.
    auto run = [&](bool iCaseByCase) {
        // Each call builds its own collection, so nothing computed in one mode can be reused in
        // the other.
        auto collection = std::make_unique<zo_CCollection>(0);
        zo_CAttributeReference x;
        collection->AddAttribute(x, zan_CString("x"), 0);
        collection->AppendCases(3000);
        for (int32_t i = 0; i < 3000; ++i)
            collection->SetCaseValue(i, x, Num(i * 0.5 - 100));
        zo_CAttributeValue text;
        text.SetText(zan_CString("a"));
        collection->SetCaseValue(7, x, text);
        zo_CAttributeReference y;
        collection->AddAttribute(y, zan_CString("y"), 0);
        auto formula = zo_MFormula::New();
        formula->SetText(zan_CString(Node("plus", {Node("times", {N(2), Id("x")}), N(1)})));
        collection->SetAttributeFormula(y, std::move(formula));
        // The optional lets the scope be opened conditionally and still last until the lambda
        // returns, covering the reads, the edit and the write.
        std::optional<zo_CReferenceEvaluationScope> reference;
        if (iCaseByCase)
            reference.emplace();
        std::vector<double> numbers(3000);
        collection->GetCaseDoubles(0, 3000, y, numbers.data());
        std::string shown;
        // Samples both ends, the text case 7 and its neighbours 6 and 8, where an error value
        // could spill over within a block. The flag word is recorded too, because two values may
        // show the same text and differ in kind.
        for (int32_t i : {0, 6, 7, 8, 2999}) {
            zo_CAttributeValue value;
            collection->GetCaseValue(i, y, value);
            zan_CString valueText;
            value.GetText(valueText);
            shown += std::to_string(value.GetFlagWord()) + ":" + valueText.CStr() + " ";
        }
        // An edit leaves y stale; the last computed values are what a write outside documents keeps.
        collection->SetCaseValue(3, x, Num(1000));
        zan_CDequeSink sink;
        zan_CWriteStream stream(sink, true);
        collection->GetCases().Write(stream);
        std::vector<uint8_t> bytes(static_cast<size_t>(sink.GetLength()));
        // Writing leaves the sink's position behind the data, so it goes back to the start before
        // the bytes are read.
        sink.SetPosition(0);
        sink.Read(bytes.data(), static_cast<int32_t>(bytes.size()));
        return std::make_tuple(numbers, shown, bytes);
    };
    const auto [blockNumbers, blockShown, blockBytes] = run(false);
    const auto [caseNumbers, caseShown, caseBytes] = run(true);
    ASSERT_EQ(blockNumbers.size(), caseNumbers.size());
    // Comparing bit patterns is stricter than comparing doubles: it tells 0 from -0, and it lets
    // identical NaN results match, which == would reject.
    for (size_t i = 0; i < blockNumbers.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint64_t>(blockNumbers[i]), std::bit_cast<uint64_t>(caseNumbers[i])) << i;
    EXPECT_EQ(blockShown, caseShown);
    EXPECT_EQ(blockBytes, caseBytes);
}
