// The nominal engine: category discovery and order, counts, selection, chi-square and its cell nodes.
#include "AnalysisTestSupport.h"

#include "app/analysis/zo_CBreakdownAnalysisEngine.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CNominalCellNode.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/zo_ValueText.h"

#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/zo_MFormulaList.h"

#include "framework/core/zan_CRunSet.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace analysis_test;
using formula_test::Call;
using formula_test::Id;

namespace {

/** Name and count of every category, in order. */
std::string Categories(zo_CNominalAnalysisEngine& iEngine) {
    // The walk runs by category index, so the text pins the order as well as the counts. An engine
    // without categories gives an empty string, and a failed comparison shows the whole state at
    // once, such as "9:1 10:1 A:2 b:1".
    std::string text;
    for (int32_t i = 0; i < iEngine.GetCategoryCount(); ++i) {
        zan_CString name;
        iEngine.GetCategoryName(i, name);
        text +=
            (text.empty() ? "" : " ") + name.ToStdString() + ":" + std::to_string(iEngine.GetCellCount(i));
    }
    return text;
}

// GoogleTest makes a new fixture for each test, so no categories carry over from one to the next.
// The engine is a member while the collections are locals of the test body, so a collection goes
// first and the engine has to outlive its source.
class NominalEngine : public ::testing::Test {
protected:
    // When the reference comes from an Add call in the argument list, the attribute is already in
    // the collection before the engine gets its source. The source is set before the attribute, so
    // that the reference can resolve at once.
    void Attach(CTestCollection& iCollection, const zo_CAttributeReference& iAttribute) {
        mEngine.SetSource(iCollection.Get());
        mEngine.SetCategoryAttribute(iAttribute);
    }

    zo_CNominalAnalysisEngine mEngine{0};
};

} // namespace

TEST_F(NominalEngine, CategoriesComeInTheirOrderWithTheirCases) {
    CTestCollection data(5);
    Attach(data, data.AddTexts("g", {"b", "A", "10", "9", "a"}));
    // Names that read as numbers come first and in numeric order, so 9 precedes 10 where a
    // comparison of letters would put "10" first. "A" and "a" fall together, and the category
    // takes the spelling of its first case, case 1.
    EXPECT_EQ(Categories(mEngine), "9:1 10:1 A:2 b:1");
    // Category 2 is "A", whose cases are listed in collection order: case 1, then case 4. A
    // position past the last case answers -1 instead of failing.
    EXPECT_EQ(mEngine.GetCategoryCase(2, 0), 1);
    EXPECT_EQ(mEngine.GetCategoryCase(2, 1), 4);
    EXPECT_EQ(mEngine.GetCategoryCase(2, 2), -1);
    EXPECT_EQ(mEngine.GetCaseCategory(0), 3);
    EXPECT_EQ(mEngine.FindCategoryIndex(zan_CString("A")), 2);
    EXPECT_EQ(mEngine.FindCategoryIndex(zan_CString("a")), -1) << "found by exact name only";
    EXPECT_EQ(mEngine.FindCategoryIndex(zan_CString()), -1);
    // Four categories less one.
    EXPECT_EQ(mEngine.GetDegreesOfFreedom(), 3);
}

TEST_F(NominalEngine, NamesAndKindsThatFormOneCategory) {
    struct SCase {
        std::vector<zo_CAttributeValue> mValues;
        const char* mCategories;
    };
    // Each row gives the values of the cases and the categories they must form. Equal numbers join
    // whether stored as number or text, and the first case gives the name, so "1", "1.0" and "01"
    // become "1". The accented name sorts before "zeta" although its bytes are greater. "nan" and
    // "1e999" stay names of their own after the number 5, and an empty text counts as an empty
    // value, so the last row forms no category.
    const SCase cases[] = {
        {{Num(2), Num(2.0), Text("2")}, "2:3"},
        {{Text("1"), Text("1.0"), Text("01")}, "1:3"},
        {{Text("abc"), Text("ABC"), Text("ab")}, "ab:1 abc:2"},
        {{formula_test::Bool(true), formula_test::Bool(false), {}}, "false:1 true:1"},
        {{Text("#Missing value#"), Text("\xC3\xA9t\xC3\xA9"), Text("zeta")},
         "\xC3\xA9t\xC3\xA9:1 #Missing value#:1 zeta:1"},
        {{Text("nan"), Text("1e999"), Text("5")}, "5:1 1e999:1 nan:1"},
        {{{}, Text(""), {}}, ""},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.mCategories);
        CTestCollection data(static_cast<int32_t>(test.mValues.size()));
        // A fresh engine for each row keeps the categories of one row from hiding a failure in the
        // next.
        zo_CNominalAnalysisEngine engine(0);
        engine.SetSource(data.Get());
        engine.SetCategoryAttribute(data.AddValues("g", test.mValues));
        EXPECT_EQ(Categories(engine), test.mCategories);
    }
}

TEST_F(NominalEngine, ManyDistinctNumbersEachFormTheirCategory) {
    // 300 distinct numbers three times each, with an empty case between the rounds: a column of packed
    // doubles whose distinct values outgrow any small table.
    constexpr int32_t kDistinct = 300;
    std::vector<zo_CAttributeValue> values;
    for (int32_t round = 0; round < 3; ++round) {
        // 7 and 300 have no common factor, so k * 7 modulo 300 meets each of the 300 numbers once
        // a round, in scattered order. The round number shifts the start, so that equal numbers do
        // not stand at equal distances from the start of their rounds.
        for (int32_t k = 0; k < kDistinct; ++k)
            values.push_back(Num(((k * 7 + round) % kDistinct) * 0.5 - 20));
        values.emplace_back();
    }
    CTestCollection data(static_cast<int32_t>(values.size()));
    const zo_CAttributeReference x = data.AddValues("x", values);
    // The selection is made before the engine is attached, so the first build has to count the
    // selected cases itself and cannot rely on a later selection change.
    data->SetCasesSelected(0, true, 3);
    Attach(data, x);
    std::string expected;
    // The numbers ascend here, so the index of a category is also its count of half steps above
    // -20. The checks below use this: index 21 is -9.5.
    for (int32_t k = 0; k < kDistinct; ++k) {
        zan_CString name;
        zo_ValueToTextDefault(Num(k * 0.5 - 20), name);
        expected += (expected.empty() ? "" : " ") + name.ToStdString() + ":3";
    }
    EXPECT_EQ(Categories(mEngine), expected);
    EXPECT_EQ(mEngine.GetCaseCategory(3), 21) << "case 3 holds -20 + 0.5 * 21";
    EXPECT_EQ(mEngine.GetCaseCategory(kDistinct), -1);
    // Case 300 is the empty one, so case 301 opens the second round with (0 * 7 + 1) % 300 = 1.
    EXPECT_EQ(mEngine.GetCaseCategory(kDistinct + 1), 1);
    // Cases 0, 1 and 2 are selected: one case of categories 0, 7 and 14 each.
    EXPECT_EQ(mEngine.GetSelectedCount(0), 1);
    EXPECT_EQ(mEngine.GetSelectedCount(7), 1);
    EXPECT_EQ(mEngine.GetSelectedCount(14), 1);
    EXPECT_EQ(mEngine.GetSelectedCount(1), 0);
}

TEST_F(NominalEngine, EachCaseIsInTheCategoryOfItsNumbersName) {
    // Whole numbers around the small codes' bounds, a negative zero, fractions and empty cases, met in
    // runs and alone, without a selection and then with one; past the first few thousand cases the small
    // codes 5 and 4 come for the first time, in that order.
    const double numbers[] = {0, 1, 1, 2, -0.0, 0, 1023, 1024, 1023.5, -1, 0.5, 3, 3, 3, 1e300, 7, 1};
    std::vector<zo_CAttributeValue> values;
    // The offset of 3 per round moves the empty cases to other places in the list each time. Runs
    // such as 1, 1 and 3, 3, 3 are therefore broken at different points, and each number also
    // keeps rounds in which it is present.
    for (int32_t round = 0; round < 40; ++round)
        for (size_t k = 0; k < std::size(numbers); ++k)
            values.push_back((round * 3 + static_cast<int32_t>(k)) % 11 == 0 ? zo_CAttributeValue()
                                                                             : Num(numbers[k]));
    // The list above gives 40 * 17 = 680 cases. Filling up to 5000 with 0, 1 and 2 puts a long
    // stretch of known numbers before the late ones.
    while (values.size() < 5000)
        values.push_back(Num(static_cast<double>(values.size() % 3)));
    // 5 is new at case 5000 and 4 at case 5002, while 7 has been met before. A higher code thus
    // arrives ahead of a lower one, though the categories must still be in numeric order.
    for (const double late : {5.0, 7.0, 4.0, 5.0})
        values.push_back(Num(late));
    CTestCollection data(static_cast<int32_t>(values.size()));
    const zo_CAttributeReference x = data.AddValues("x", values);
    Attach(data, x);
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        if (selected)
            data->SetCasesSelected(5, true, 30);
        // Setting the attribute it already has changes nothing for the engine, so the empty
        // reference goes in between. Without it the second pass would not build anew with the
        // selection in place.
        mEngine.SetCategoryAttribute(zo_CAttributeReference());
        mEngine.SetCategoryAttribute(x);
        ASSERT_GT(mEngine.GetCategoryCount(), 0);
        std::vector<int32_t> counts(static_cast<size_t>(mEngine.GetCategoryCount()));
        for (size_t c = 0; c < values.size(); ++c) {
            const int32_t category = mEngine.GetCaseCategory(static_cast<int32_t>(c));
            if (values[c].IsEmpty()) {
                EXPECT_EQ(category, -1) << c;
                continue;
            }
            // An assertion that ends the test is needed here, because the category is used as an
            // index into the counts below.
            ASSERT_GE(category, 0) << c;
            zan_CString expected;
            zo_ValueToTextDefault(values[c], expected);
            zan_CString name;
            mEngine.GetCategoryName(category, name);
            EXPECT_EQ(name.ToStdString(), expected.ToStdString()) << c;
            ++counts[static_cast<size_t>(category)];
        }
        // Each category's first case is the first of its name.
        std::vector<int32_t> firsts(counts.size(), -1);
        // Going from the last case to the first, each write replaces a later case by an earlier
        // one, so the lowest case of each category is left at the end. The decrement inside the
        // condition lets the unsigned index reach 0 and then stop.
        for (size_t c = values.size(); c-- > 0;)
            if (const int32_t category = mEngine.GetCaseCategory(static_cast<int32_t>(c)); category >= 0)
                firsts[static_cast<size_t>(category)] = static_cast<int32_t>(c);
        for (int32_t i = 0; i < mEngine.GetCategoryCount(); ++i) {
            EXPECT_EQ(mEngine.GetCellCount(i), counts[static_cast<size_t>(i)]) << i;
            EXPECT_EQ(mEngine.GetCategoryCase(i, 0), firsts[static_cast<size_t>(i)]) << i;
        }
    }
}

TEST_F(NominalEngine, CategoriesPastThoseAByteHoldsComeLateInTheWalk) {
    // Codes 0 .. 9 over the first 5000 cases, then every code up to k - 1 and 10 again, with empty
    // cases between: the table of each case's category outgrows a byte only after thousands of cases,
    // whether the codes are small whole numbers, fractions or texts. A breakdown over the codes and a
    // two-category attribute counts each cell as the cases' categories say.
    enum EKind { kWhole, kFraction, kText };
    // The highest category index is 127, 128 or 299. 127 is the largest value of a signed byte, so
    // the first two sizes stand on either side of that bound, and the third lies beyond an
    // unsigned byte too.
    for (const int32_t k : {128, 129, 300})
        for (const EKind kind : {kWhole, kFraction, kText}) {
            SCOPED_TRACE(std::to_string(k) + " kind " + std::to_string(kind));
            std::vector<int32_t> codes;
            for (int32_t c = 0; c < 5000; ++c)
                codes.push_back(c % 10);
            // The codes go downwards, so case 5000 already brings the highest one, k - 1. Each
            // step adds three cases: the code, an empty case marked by -1, and code 10, which
            // makes k + 1 cases of code 10 in all.
            for (int32_t code = k - 1; code >= 0; --code)
                codes.insert(codes.end(), {code, -1, 10});
            std::vector<zo_CAttributeValue> values;
            std::vector<std::string> sides;
            for (size_t c = 0; c < codes.size(); ++c) {
                const int32_t code = codes[c];
                values.push_back(code < 0            ? zo_CAttributeValue()
                                 : kind == kWhole    ? Num(code)
                                 : kind == kFraction ? Num(code + 0.5)
                                                     : Text(("t" + std::to_string(code)).c_str()));
                // 3 and 10 have no common factor, so each of the codes 0 to 9 gets cases on both
                // sides. In the tail the codes fall on case numbers such as 5000 and 5002, which 3
                // does not divide, so codes from 10 up have cases on the right only and their left
                // cells must count 0.
                sides.emplace_back(c % 3 == 0 ? "left" : "right");
            }
            CTestCollection data(static_cast<int32_t>(values.size()));
            const zo_CAttributeReference g = data.AddValues("g", values);
            const zo_CAttributeReference side = data.AddTexts("side", sides);
            zo_CNominalAnalysisEngine engine(0);
            engine.SetSource(data.Get());
            engine.SetCategoryAttribute(g);
            zo_CNominalAnalysisEngine sideCells(0);
            sideCells.SetSource(data.Get());
            sideCells.SetCategoryAttribute(side);
            // The grid is given pointers to the two engines. They are declared before it, so they
            // are destroyed after it.
            zo_CBreakdownAnalysisEngine grid(0);
            grid.SetSource(data.Get());
            // Index 0 is the column attribute and index 1 the row attribute; the category engines
            // below must be set under the same indices. The checks therefore find k rows and two
            // columns.
            grid.SetAttributes({side, g}, {true, true});
            grid.SetCategoryEngine(0, &sideCells);
            grid.SetCategoryEngine(1, &engine);
            // The check recounts everything from the values and from the category the engine gives
            // each case. It captures the vectors by reference, so an edit to the collection has to
            // be made in them as well.
            const auto expectCategories = [&](const char* iStep) {
                SCOPED_TRACE(iStep);
                ASSERT_EQ(engine.GetCategoryCount(), k);
                std::vector<int32_t> counts(static_cast<size_t>(k));
                std::vector<std::array<int32_t, 2>> cells(static_cast<size_t>(k));
                for (size_t c = 0; c < values.size(); ++c) {
                    const int32_t category = engine.GetCaseCategory(static_cast<int32_t>(c));
                    if (values[c].IsEmpty()) {
                        ASSERT_EQ(category, -1) << c;
                        continue;
                    }
                    ASSERT_GE(category, 0) << c;
                    zan_CString expected;
                    // A text is compared in its own letters, a number in its default text form.
                    // 10.5 is thus expected as the text the formatter gives for it.
                    if (values[c].IsString())
                        values[c].GetText(expected);
                    else
                        zo_ValueToTextDefault(values[c], expected);
                    zan_CString name;
                    engine.GetCategoryName(category, name);
                    ASSERT_EQ(name.ToStdString(), expected.ToStdString()) << c;
                    ++counts[static_cast<size_t>(category)];
                    // "left" sorts before "right", so it is column 0 of the grid.
                    ++cells[static_cast<size_t>(category)][sides[c] == "left" ? 0 : 1];
                }
                ASSERT_EQ(grid.GetRowCount(), k);
                for (int32_t i = 0; i < k; ++i) {
                    EXPECT_EQ(engine.GetCellCount(i), counts[static_cast<size_t>(i)]) << i;
                    for (int32_t column = 0; column < 2; ++column)
                        EXPECT_EQ(grid.GetCellCaseCount(i, column),
                                  cells[static_cast<size_t>(i)][static_cast<size_t>(column)])
                            << i << " " << column;
                }
            };
            expectCategories("built");
            // Cases moved into the highest code's category and out of every category, in place.
            values[0] = values[5000];
            // Case 0 is on the left side, where the highest code had no case so far. The move
            // turns that category's cells from 0 and 1 into 1 and 1, and takes one case from code
            // 0.
            data->SetCaseValue(0, g, values[0]);
            // The copy in the vector is emptied together with the collection, or the check would
            // expect a category for case 1. Code 1 has hundreds of other cases, so the number of
            // categories stays k.
            values[1] = zo_CAttributeValue();
            data->SetCaseValue(1, g, values[1]);
            expectCategories("moved");
        }
}

TEST_F(NominalEngine, EmptyValuesBelongToNoCategory) {
    CTestCollection data(4);
    Attach(data, data.AddValues("g", {{}, {}, {}, {}}));
    EXPECT_EQ(mEngine.GetCategoryCount(), 0);
    EXPECT_EQ(mEngine.GetCaseCategory(2), -1);
    // With no categories there is still a cell 0, which counts all four cases, while each case by
    // itself answers category -1. Code that walks cells must not take the category count as the
    // count of cells.
    EXPECT_EQ(mEngine.GetCellCount(0), 4);
    EXPECT_EQ(mEngine.GetTotalCount(), 4);
    EXPECT_EQ(mEngine.GetCellCaseCount(0), 4);
    EXPECT_EQ(mEngine.GetDegreesOfFreedom(), -1);

    // This engine has neither source nor attribute. It answers category 0 even for case 3, which
    // it cannot have, unlike an engine whose attribute is empty for the case and which answers -1.
    zo_CNominalAnalysisEngine detached(0);
    EXPECT_EQ(detached.GetCaseCategory(3), 0);
    EXPECT_EQ(detached.GetTotalCount(), 0);
    int calls = 0;
    // The callback holds a reference to the counter of the test, so the calls can be counted after
    // the engine has walked its categories.
    struct CCount : zo_UNominal::CDoToEachCategoryFunc {
        int& mCalls;
        explicit CCount(int& ioCalls) : mCalls(ioCalls) {}
        void operator()(int32_t iCategory, const zan_CString& iName, int32_t iCount,
                        int32_t iSelected) override {
            EXPECT_EQ(iCategory, 0);
            EXPECT_TRUE(iName.IsEmpty());
            EXPECT_EQ(iCount + iSelected, 0);
            ++mCalls;
        }
    } count(calls);
    // The walk makes one call, for cell 0 with an empty name and zero counts, although there is no
    // category. A receiver has to cope with an empty name.
    detached.DoToEachCategory(count);
    EXPECT_EQ(calls, 1);
}

TEST_F(NominalEngine, NameChangesAreAnnouncedCountChangesAreNot) {
    CTestCollection data(4);
    const zo_CAttributeReference g = data.AddTexts("g", {"Male", "Female", "Male", "Female"});
    // The trace listens before the engine is attached, otherwise the announcement of the new
    // attribute would be missed.
    CTrace trace(mEngine, {"NMcc"});
    Attach(data, g);
    EXPECT_EQ(trace.Joined(), "NMcc") << "a new attribute";
    EXPECT_EQ(Categories(mEngine), "Female:2 Male:2");
    EXPECT_EQ(trace.Joined(), "NMcc NMcc") << "the first rebuild makes names";

    // "male" joins "Male" because letter case does not part categories. Case 0 still comes first
    // and keeps the name "Male", so the counts change from 2 and 2 to 1 and 3 without an
    // announcement.
    data->SetCaseValue(3, g, Text("male"));
    EXPECT_EQ(Categories(mEngine), "Female:1 Male:3");
    EXPECT_EQ(trace.mCodes.size(), 2u) << "a count change only";

    // No case changes its category here and the counts stay, but case 0 is the first of its
    // category, so its new spelling becomes the name.
    data->SetCaseValue(0, g, Text("male"));
    EXPECT_EQ(Categories(mEngine), "Female:1 male:3");
    EXPECT_EQ(trace.mCodes.size(), 3u) << "the first case names its category";

    // Case 1 was the last "Female". Its change removes one name and adds another, and a single
    // announcement covers both.
    data->SetCaseValue(1, g, Text("Other"));
    EXPECT_EQ(Categories(mEngine), "male:3 Other:1");
    EXPECT_EQ(trace.mCodes.size(), 4u) << "a name came and one went";

    mEngine.SetCategoryAttribute(g);
    EXPECT_EQ(trace.mCodes.size(), 4u) << "the same attribute again";
}

TEST_F(NominalEngine, AReceiverAskingOnTheEnginesDataChangeGetsTheNewCategories) {
    // A legend asks for the categories when the engine passes a change of its source on.
    CTestCollection data(4);
    const zo_CAttributeReference g = data.AddTexts("g", {"a", "b", "a", "b"});
    Attach(data, g);
    ASSERT_EQ(Categories(mEngine), "a:2 b:2");
    // The categories have been read once before the trace is set up, so the engine already holds
    // an answer that each change makes out of date.
    CTrace trace(mEngine, {"Ccvl", "Ccrm"});
    std::vector<std::string> seen;
    // The hook asks from inside the notification, when the engine is still passing the change on.
    // An engine that dropped its old categories only after notifying would give the previous ones
    // here.
    trace.mHook = [&](uint32_t) { seen.push_back(Categories(mEngine)); };
    // The steps build on each other: case 3 becomes "10", case 1 loses its value, and then case 3
    // is removed, which leaves the two cases of "a".
    const struct {
        const char* mName;
        std::function<void()> mChange;
        const char* mSeen;
    } steps[] = {
        {"a new name", [&] { data->SetCaseValue(3, g, Text("10")); }, "10:1 a:2 b:1"},
        {"a name gone", [&] { data->SetCaseValue(1, g, zo_CAttributeValue()); }, "10:1 a:2"},
        {"its only case removed", [&] { data->RemoveCases(3, 1); }, "a:2"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.mName);
        seen.clear();
        step.mChange();
        // Each change must reach the receiver exactly once, so a change passed on twice fails here
        // even if both answers are right.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen.front(), step.mSeen);
    }
}

TEST_F(NominalEngine, ANodeThatGetsItsSourceAfterTheAttributeBringsItsCategories) {
    // A test's table places its attribute before the test's node has its collection: the attribute does
    // not resolve then, and the categories come once the node is attached.
    CTestCollection data(4);
    (void)data.AddTexts("g", {"x", "y", "x", "z"});
    // The filter node starts without a source, so there is no collection in which the name "g"
    // could be looked up.
    zo_CCaseDataFilter node;
    mEngine.SetSource(&node);
    mEngine.SetCategoryAttribute(zo_CAttributeReference(zan_CString("g")));
    EXPECT_EQ(Categories(mEngine), "");
    // The engine keeps the unresolved reference and looks it up again when its node gets a
    // collection. The attribute is not set a second time.
    node.SetSource(data.Get());
    EXPECT_EQ(Categories(mEngine), "x:2 y:1 z:1");
    node.SetSource(nullptr);
    EXPECT_EQ(Categories(mEngine), "");
}

TEST_F(NominalEngine, SelectionChangesRecountSelectedCountsOnly) {
    CTestCollection data(5);
    Attach(data, data.AddTexts("g", {"a", "b", "a", "b", "a"}));
    // Asking first makes the engine build its counts before the selection changes. The revision
    // read next then belongs to a finished build, and an unchanged number shows that only the
    // selected counts were renewed.
    EXPECT_EQ(mEngine.GetSelectedCount(0), 0);
    const uint64_t revision = mEngine.GetRevision();
    data->SetCasesSelected(1, true, 3);
    // Cases 1, 2 and 3 are selected and hold "b", "a" and "b", which gives 1 for category 0 and 2
    // for category 1.
    EXPECT_EQ(mEngine.GetSelectedCount(0), 1);
    EXPECT_EQ(mEngine.GetSelectedCount(1), 2);
    EXPECT_EQ(mEngine.GetRevision(), revision) << "no rebuild for a selection change";
    EXPECT_EQ(Categories(mEngine), "a:3 b:2");
}

TEST_F(NominalEngine, SelectedCountsAfterWholeSelectionsAndMovesEqualARebuilds) {
    // 400 cases of four categories and some empty ones; selections too large to follow case by case.
    std::vector<zo_CAttributeValue> values;
    // Every 13th case from 0 on is empty, among them 13 and 26, which later steps fill. The others
    // take their letter from the case number modulo 4.
    for (int32_t c = 0; c < 400; ++c)
        values.push_back(c % 13 == 0 ? zo_CAttributeValue() : Text(std::string(1, "pqrs"[c % 4]).c_str()));
    CTestCollection data(400);
    const zo_CAttributeReference g = data.AddValues("g", values);
    Attach(data, g);
    // A new engine counts from nothing, so it serves as the measure for the one that has followed
    // each change. Its selected counts are compared one by one because the category text does not
    // contain them.
    const auto expectAsRebuilt = [&](const char* iStep) {
        SCOPED_TRACE(iStep);
        zo_CNominalAnalysisEngine rebuilt(0);
        rebuilt.SetSource(data.Get());
        rebuilt.SetCategoryAttribute(g);
        ASSERT_EQ(Categories(mEngine), Categories(rebuilt));
        for (int32_t i = 0; i < rebuilt.GetCategoryCount(); ++i)
            EXPECT_EQ(mEngine.GetSelectedCount(i), rebuilt.GetSelectedCount(i)) << i;
    };
    expectAsRebuilt("none");
    zan_CRunSet selection;
    selection.AddRange(10, 209);
    selection.AddRange(300, 389);
    data->SetSelection(selection);
    expectAsRebuilt("two runs");
    // This selection replaces the former one instead of adding to it: some cases stay selected,
    // those before 10 join and the later runs leave, all in one change.
    zan_CRunSet other;
    other.AddRange(0, 99);
    data->SetSelection(other);
    expectAsRebuilt("another run");
    // A selected empty case given a value, and a selected case moved to another category.
    data->SetCaseValue(13, g, Text("q"));
    // Case 14 held "r", since 14 % 4 is 2. It is selected, so both the count and the selected
    // count have to move from "r" to "p".
    data->SetCaseValue(14, g, Text("p"));
    expectAsRebuilt("moved");
    data->SetSelection(zan_CRunSet());
    expectAsRebuilt("cleared");
    // Case 26 was empty and gets a value after the selection is cleared. The count of "s" rises by
    // one while its selected count must stay 0.
    data->SetCaseValue(26, g, Text("s"));
    expectAsRebuilt("moved unselected");
}

TEST_F(NominalEngine, EditsBeforeAndAfterTheCaseListsAreReadEqualARebuild) {
    CTestCollection data(6);
    const zo_CAttributeReference g = data.AddTexts("g", {"A", "b", "a", "b", "c", "A"});
    Attach(data, g);
    // Everything a rebuild answers: names, counts, each case's category and each category's cases.
    const auto expectAsRebuilt = [&](const char* iStep) {
        SCOPED_TRACE(iStep);
        zo_CNominalAnalysisEngine rebuilt(0);
        rebuilt.SetSource(data.Get());
        rebuilt.SetCategoryAttribute(g);
        ASSERT_EQ(Categories(mEngine), Categories(rebuilt));
        for (int32_t c = 0; c < 6; ++c)
            EXPECT_EQ(mEngine.GetCaseCategory(c), rebuilt.GetCaseCategory(c)) << c;
        // The position runs to the count itself, one past the last case, so the answer for the end
        // of each list is compared too.
        for (int32_t i = 0; i < rebuilt.GetCategoryCount(); ++i)
            for (int32_t k = 0; k <= rebuilt.GetCellCount(i); ++k)
                EXPECT_EQ(mEngine.GetCategoryCase(i, k), rebuilt.GetCategoryCase(i, k)) << i << " " << k;
    };
    // Only names and counts have been asked for up to here, so the first edits meet an engine
    // whose case lists have not been read.
    EXPECT_EQ(Categories(mEngine), "A:3 b:2 c:1");
    // The case a category is named after, written otherwise, renames it without moving.
    data->SetCaseValue(0, g, Text("a"));
    EXPECT_EQ(Categories(mEngine), "a:3 b:2 c:1");
    // A case moved before any list was read, then one moved after.
    data->SetCaseValue(1, g, Text("c"));
    expectAsRebuilt("moved first");
    // Case 0 leaves "a", which is then named after case 2, and becomes the first case of "b",
    // which turns that name into "B". One edit thus renames the category a case enters and changes
    // the first case of the one it leaves.
    data->SetCaseValue(0, g, Text("B"));
    expectAsRebuilt("moved again");
    // Cases written again as their categories are named, the one a category is named after among them,
    // and as their category's name in other letters.
    data->SetCaseValue(2, g, Text("a"));
    data->SetCaseValue(4, g, Text("c"));
    expectAsRebuilt("written as named");
    data->SetCaseValue(3, g, Text("B"));
    // Case 0 is the first of its category, so the name goes back from "B" to "b". The edit of case
    // 3 before it had no effect on the name.
    data->SetCaseValue(0, g, Text("b"));
    expectAsRebuilt("written in other letters");
    EXPECT_EQ(Categories(mEngine), "a:2 b:2 c:2");
}

TEST_F(NominalEngine, ChiSquare) {
    CTestCollection data(60);
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i)
        names.push_back(i < 10 ? "a" : i < 30 ? "b" : "c");
    // Without this case "c" keeps 29 cases, and the expected count falls from 20 to 59 / 3, about
    // 19.67. The result is then about 9.19.
    names[59] = "";
    Attach(data, data.AddTexts("g", names));
    // Counts 10, 20, 29 and one empty case: the expected counts use the 59 counted cases.
    EXPECT_NEAR(mEngine.GetChiSquare(),
                (std::pow(10 - 59 / 3.0, 2) + std::pow(20 - 59 / 3.0, 2) + std::pow(29 - 59 / 3.0, 2)) /
                    (59 / 3.0),
                1e-12);
}

TEST_F(NominalEngine, ChiSquareOfEvenCounts) {
    CTestCollection data(60);
    std::vector<std::string> names;
    for (int i = 0; i < 60; ++i)
        names.push_back(i < 10 ? "a" : i < 30 ? "b" : "c");
    Attach(data, data.AddTexts("g", names));
    // With 20 expected in each category, the counts 10, 20 and 30 give (100 + 0 + 100) / 20 = 10.
    // These numbers are exact in a double, so no tolerance is needed.
    EXPECT_EQ(mEngine.GetChiSquare(), 10.0);
    // The given proportions replace the equal shares. They make the expected counts 10, 20 and 30,
    // the same as those found, so the statistic falls to 0 within rounding.
    const std::vector<double> proportions = {1 / 6.0, 2 / 6.0, 3 / 6.0};
    EXPECT_NEAR(mEngine.GetChiSquare(&proportions), 0.0, 1e-12);

    CTestCollection one(3);
    zo_CNominalAnalysisEngine single(0);
    single.SetSource(one.Get());
    single.SetCategoryAttribute(one.AddTexts("g", {"x", "x", "x"}));
    // One category leaves no degree of freedom, and the result is NaN instead of 0. Callers have
    // to check for it, as NaN compares false with any limit.
    EXPECT_TRUE(std::isnan(single.GetChiSquare()));
}

TEST_F(NominalEngine, SelectingACategory) {
    CTestCollection data(5);
    Attach(data, data.AddTexts("g", {"a", "b", "a", "b", "a"}));
    data->SetCasesSelected(1, true, 1);
    CTrace trace(*data, {"NSbg", "NSen"});
    mEngine.SelectCategory(0, true, false);
    // One begin and one end for the whole category: three cases are selected and case 1 is dropped
    // without a notification for each.
    EXPECT_EQ(trace.Joined(), "NSbg NSen");
    for (int32_t c = 0; c < 5; ++c)
        EXPECT_EQ(data->IsCaseSelected(c), c % 2 == 0) << c;

    data->ClearSelection();
    data->SetCasesSelected(0, true, 2);
    // With the last argument true, each case of the category is switched over and the others are
    // left alone. Cases 0 and 1 were selected; case 0 goes off, 2 and 4 come on, and case 1 stays.
    mEngine.SelectCategory(0, false, true);
    EXPECT_TRUE(!data->IsCaseSelected(0) && data->IsCaseSelected(1) && data->IsCaseSelected(2));
    // Switching a second time restores the selection of cases 0 and 1. The count of 2 below also
    // shows that case 4 went off again.
    mEngine.SelectCategory(0, false, true);
    EXPECT_TRUE(data->IsCaseSelected(0) && data->IsCaseSelected(1) && !data->IsCaseSelected(2));
    EXPECT_EQ(data->GetSelectedCount(), 2);
}

TEST_F(NominalEngine, ACellNodeShowsItsCategoryToFormulas) {
    CTestCollection data(6);
    const zo_CAttributeReference g = data.AddTexts("g", {"a", "b", "a", "b", "a", "b"});
    data.AddNumbers("x", {1, 10, 2, 20, 3, 30});
    Attach(data, g);
    std::unique_ptr<zo_CNominalCellNode> node = mEngine.NewCellNode();
    CTrace trace(*node, {"Csin", "Csrm", "Ccvl", "NSbg", "NSen"});
    std::unique_ptr<zo_CFunctionNamespace> space = node->CreateFunctionNamespace();
    // The formula is handed the namespace released here. It is declared after the node, so it is
    // destroyed before the node its names refer to.
    zo_CFormula mean(space.release());
    mean.SetText(zan_CString(Call("mean", {Id("x")})));

    EXPECT_TRUE(node->PassesAllCases());
    EXPECT_EQ(node->GetCaseCount(), 6);
    // A new node has no category yet and passes all six cases: 66 / 6 = 11.
    EXPECT_EQ(mean.EvaluateAsDouble(0), 11.0);
    node->SetCategory(1);
    EXPECT_EQ(node->GetCaseCount(), 3);
    EXPECT_EQ(node->ToSourceIndex(2), 5);
    EXPECT_EQ(node->ToSourceIndex(3), -1);
    // Category 1 holds the source cases 1, 3 and 5, so source case 3 is the node's case 1. In both
    // directions a case outside the category answers -1.
    EXPECT_EQ(node->FromSourceIndex(3), 1);
    EXPECT_EQ(node->FromSourceIndex(2), -1);
    EXPECT_EQ(node->GetParentCaseCount(), 6);
    // Aggregate results stay with the formula until its owner lets them go, as over any node.
    mean.InvalidateCachedResults();
    // The mean of 10, 20 and 30. Without the call above, the formula would still give the 11 it
    // found over all cases.
    EXPECT_EQ(mean.EvaluateAsDouble(0), 20.0);
    node->SetCategory(0);
    mean.InvalidateCachedResults();
    EXPECT_EQ(mean.EvaluateAsDouble(0), 2.0);
    data->SetCasesSelected(0, true, 2);
    // Cases 0 and 1 are selected in the collection, but only case 0 belongs to category 0.
    EXPECT_EQ(node->GetSelectedCount(), 1);

    data->SetCaseValue(0, g, Text("b"));
    EXPECT_TRUE(trace.mCodes.empty()) << "a cell node passes nothing of its source on";

    CTestCollection other(2);
    // The node follows its engine to the new source, and its receivers learn of the removal before
    // the arrival.
    mEngine.SetSource(other.Get());
    EXPECT_EQ(trace.Joined(), "Csrm Csin");
    EXPECT_EQ(node->GetSource(), other.Get());
}

TEST(NominalCellNode, ForgetsAnEngineOrSourceThatGoes) {
    // Collection and engine are held by pointers so that the test can destroy them in a chosen
    // order while the node lives on.
    auto data = std::make_unique<CTestCollection>(3);
    const zo_CAttributeReference g = data->AddTexts("g", {"a", "b", "a"});
    auto engine = std::make_unique<zo_CNominalAnalysisEngine>(0);
    engine->SetSource(data->Get());
    engine->SetCategoryAttribute(g);
    std::unique_ptr<zo_CNominalCellNode> node = engine->NewCellNode();
    node->SetCategory(0);
    EXPECT_EQ(node->GetCaseCount(), 2);
    // The collection goes first. Both the engine and the node must drop their pointers to it, and
    // the node's count falls from 2 to 0.
    data.reset();
    EXPECT_EQ(node->GetSource(), nullptr);
    EXPECT_EQ(node->GetCaseCount(), 0);
    EXPECT_EQ(engine->GetSource(), nullptr);
    EXPECT_EQ(engine->GetCategoryCount(), 0);
    engine.reset();
    // Without an engine the node no longer has a category to filter by, so it passes all cases
    // again, although category 0 was set before.
    EXPECT_EQ(node->GetEngine(), nullptr);
    EXPECT_TRUE(node->PassesAllCases());
    EXPECT_EQ(node->GetParentCaseCount(), 0);
}

TEST(FormulaList, DefaultsOfTheMixIn) {
    EnsureRegistered();
    class CList : public zo_MFormulaList {
    public:
        // The count is left to the mix-in, whose default is 0, so no index is in range and the
        // member formula is not reached.
        zo_CFormula* GetFormula(int16_t iIndex) override {
            return IsInRange(iIndex, CountFormulas()) ? &mFormula : nullptr;
        }
        void SetFormula(int16_t, const zo_CFormula&, bool) override {}
        zo_CFormula mFormula;
    } list;
    EXPECT_EQ(list.GetLastSetIndex(), -2);
    EXPECT_EQ(list.CountFormulas(), 0);
    EXPECT_EQ(list.GetFormula(zo_MFormulaList::kNoFormula), nullptr);
    // The index starts at 5 so that the check below can tell an untouched argument from one that
    // was written.
    int16_t index = 5;
    EXPECT_EQ(list.AddFormula(index), nullptr);
    EXPECT_EQ(index, 5);
    zan_CString prompt;
    list.GetFormulaPrompt(0, prompt);
    EXPECT_EQ(prompt.ToStdString(), "Expression for value");
}

TEST_F(NominalEngine, ValueChangesOfOtherAttributesLeaveWhatARebuildFinds) {
    CTestCollection data(5);
    const zo_CAttributeReference g = data.AddTexts("g", {"a", "b", "a", "c", "b"});
    const zo_CAttributeReference x = data.AddNumbers("x", {1, 2, 3, 4, 5});
    // Categories computed from x: a change of x alone moves their cases.
    const zo_CAttributeReference big = data.AddFormula("big", "x > 2");
    // The formula engine is the counterpart to the fixture's engine: the same edit of x must leave
    // one alone and move cases in the other.
    zo_CNominalAnalysisEngine byFormula(0);
    byFormula.SetSource(data.Get());
    byFormula.SetCategoryAttribute(big);
    Attach(data, g);
    // A fresh engine finds its attribute by name.
    std::string name = "g";
    const auto expectAsRebuilt = [&](const char* iStep) {
        SCOPED_TRACE(iStep);
        // The attribute of the fixture's engine is taken from the variable at each call, so the
        // comparison still finds it after the renaming, once the variable is changed to "h".
        for (auto [engine, attribute] :
             {std::pair{&mEngine, name}, std::pair{&byFormula, std::string("big")}}) {
            zo_CNominalAnalysisEngine rebuilt(0);
            rebuilt.SetSource(data.Get());
            rebuilt.SetCategoryAttribute(zo_CAttributeReference(zan_CString(attribute.c_str())));
            ASSERT_EQ(Categories(*engine), Categories(rebuilt));
            for (int32_t c = 0; c < 5; ++c)
                EXPECT_EQ(engine->GetCaseCategory(c), rebuilt.GetCaseCategory(c)) << c;
        }
    };
    expectAsRebuilt("first");
    // For the formula these edits turn case 1 from false to true and case 4 from true to false.
    // Its counts stay at 2 and 3, so only the comparison of each case's category can reveal old
    // results.
    data->SetCaseValue(1, x, Num(7));
    data->SetCaseValue(4, x, Num(0));
    expectAsRebuilt("other attribute");
    EXPECT_EQ(Categories(mEngine), "a:2 b:2 c:1");
    // A category appears, then goes, with changes of x between.
    data->SetCaseValue(0, g, Text("d"));
    data->SetCaseValue(2, x, Num(-1));
    expectAsRebuilt("category appears");
    data->SetCaseValue(0, g, Text("a"));
    data->SetCaseValue(3, x, Num(9));
    expectAsRebuilt("category goes");
    EXPECT_EQ(Categories(mEngine), "a:2 b:2 c:1");
    // Renamed, the attribute is still the engine's: its changes move cases, those of x do not.
    data->RenameAttribute(g, zan_CString("h"));
    name = "h";
    // Case 3 was the last "c", so that category goes and "b" rises to 3. The engine must know the
    // attribute under its new name to notice the edit.
    data->SetCaseValue(3, g, Text("b"));
    data->SetCaseValue(0, x, Num(4));
    expectAsRebuilt("renamed");
    EXPECT_EQ(Categories(mEngine), "a:2 b:3");
    // Deleted, the attribute leaves no categories that a change of x could keep; one of its name brings its
    // own.
    data->DeleteAttribute(g);
    // An edit of x by itself gives no cause for a rebuild of this engine. After the deletion it
    // must still not bring back the categories "a" and "b".
    data->SetCaseValue(1, x, Num(3));
    expectAsRebuilt("deleted");
    EXPECT_EQ(Categories(mEngine), "");
    // The engine has not been given a reference again. It finds the new attribute by the name it
    // last knew, "h".
    data.AddTexts("h", {"p", "q", "p", "p", "q"});
    data->SetCaseValue(2, x, Num(8));
    expectAsRebuilt("made again");
    EXPECT_EQ(Categories(mEngine), "p:3 q:2");
}
