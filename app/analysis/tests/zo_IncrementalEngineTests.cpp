// Engines kept up to date through edits equal engines built afresh, over collections behind a filter.
#include "AnalysisTestSupport.h"

#include "app/analysis/zo_CCellCountAnalysisEngine.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_CPercentAnalysisEngine.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/formula/zo_CFormula.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>

using namespace analysis_test;
using formula_test::Call;
using formula_test::Id;
using formula_test::N;
using formula_test::Node;

namespace {

// "%a" writes the bits of a double exactly, so equal texts mean equal numbers to the last bit,
// where std::to_string would hide differences past six decimals. It also tells -0.0 from 0.0 and
// lets NaN match NaN, which == would not.
std::string Hex(double iValue) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", iValue);
    return text;
}

// Writes both directions of the mapping, from category to cases and from case to category, so that
// the two cannot drift apart unnoticed. Cases 0 to 2 with g = u, v, u and no selection give
// "u:2/0[0,2,] v:1/0[1,] |0,1,0,". The order of categories and of the cases in them is part of the
// comparison.
std::string DumpNominal(zo_CNominalAnalysisEngine& iEngine) {
    std::string text;
    for (int32_t i = 0; i < iEngine.GetCategoryCount(); ++i) {
        zan_CString name;
        iEngine.GetCategoryName(i, name);
        text += name.ToStdString() + ":" + std::to_string(iEngine.GetCellCount(i)) + "/" +
                std::to_string(iEngine.GetSelectedCount(i)) + "[";
        for (int32_t j = 0; iEngine.GetCategoryCase(i, j) != -1; ++j)
            text += std::to_string(iEngine.GetCategoryCase(i, j)) + ",";
        text += "] ";
    }
    text += "|";
    for (int32_t c = 0; c < iEngine.GetCaseCount(); ++c)
        text += std::to_string(iEngine.GetCaseCategory(c)) + ",";
    return text;
}

// The values are written in the order the cell stores them, with case index and selection mark. As
// the sums go through Hex, a kept cell must match a fresh one to the last bit, so even a different
// order of additions can show. GetPercentile is asked as well, since it is worked out apart from
// the cell's own fields.
std::string DumpPercent(zo_CPercentAnalysisEngine& iEngine) {
    std::string text;
    for (int32_t i = 0; i < iEngine.GetCellCount(); ++i) {
        const zo_CPercentAnalysisEngine::CCell* cell = iEngine.GetCell(i);
        text += "{";
        for (const zo_CPercentAnalysisEngine::CValue& value : cell->mValues)
            text += std::to_string(value.mCaseIndex) + "=" + Hex(value.mValue) +
                    (value.mSelected ? "*" : "") + " ";
        text += "sum " + Hex(cell->mSum) + " sq " + Hex(cell->mSumOfSquaredValues) + " mean " +
                Hex(cell->mMean) + " sd " + Hex(cell->mStdDev) + " median " +
                Hex(iEngine.GetPercentile(i, 0.5)) + "} ";
    }
    return text;
}

// iRole is the attribute's position in the list given to SetAttributes. The sums are filled in by
// the engine and compared exactly, as in the other dumps.
std::string DumpStats(zo_CAnalysisEngine& iEngine, int32_t iRole) {
    zo_UAnalysis::CUnivariateSums sums;
    iEngine.ComputeAttributeStats(iRole, sums);
    return std::to_string(sums.mCount) + " " + Hex(sums.mSum) + " " + Hex(sums.mSumOfSquares) + " " +
           Hex(sums.mLow) + " " + Hex(sums.mHigh);
}

/** The engines a graph of x (and z) by g would hold, on one source. */
struct SEngines {
    // Declared first and so destroyed last: three of the other engines are given a pointer to it.
    zo_CNominalAnalysisEngine mCells{0};
    zo_CPercentAnalysisEngine mPercentX{0};
    zo_CPercentAnalysisEngine mPercentZ{0};
    zo_CAnalysisEngine mBase{0};
    zo_CCellCountAnalysisEngine mCounts{0};

    // g is role 1 for the two percent engines but role 0 for mCounts, which has no numeric
    // attribute. All three share mCells, so one change of category has to reach each of them.
    // mBase takes no categories and covers plain statistics of x and z.
    void Attach(zo_CCaseDataNode* iSource, const zo_CAttributeReference& iX, const zo_CAttributeReference& iG,
                const zo_CAttributeReference& iZ) {
        mCells.SetSource(iSource);
        mCells.SetCategoryAttribute(iG);
        mPercentX.SetSource(iSource);
        mPercentX.SetAttributes({iX, iG}, {false, true});
        mPercentX.SetCategoryEngine(1, &mCells);
        mPercentZ.SetSource(iSource);
        mPercentZ.SetAttributes({iZ, iG}, {false, true});
        mPercentZ.SetCategoryEngine(1, &mCells);
        mBase.SetSource(iSource);
        mBase.SetAttributes({iX, iZ}, {false, false});
        mCounts.SetSource(iSource);
        mCounts.SetAttributes({iG}, {true});
        mCounts.SetCategoryEngine(0, &mCells);
    }

    std::string Dump() {
        double low = 0;
        double high = 0;
        bool whole = false;
        // Only high enters the text; low and whole are there because the call fills in all three.
        mCounts.GetRange(0, low, high, whole);
        return DumpNominal(mCells) + "\nx " + DumpPercent(mPercentX) + "\nz " + DumpPercent(mPercentZ) +
               "\nstats " + DumpStats(mBase, 0) + " / " + DumpStats(mBase, 1) + "\ncounts " + Hex(high);
    }
};

/** A collection of x and g with or without z = x - mean(x), seen through the filter x > 0. */
class IncrementalEngines : public ::testing::TestWithParam<bool> {
protected:
    IncrementalEngines() : mData(0) {}

    void SetUp() override {
        std::mt19937 random(20261219);
        mData->AppendCases(200);
        mX = mData.Add("x");
        mG = mData.Add("g");
        for (int32_t c = 0; c < 200; ++c) {
            // Quarters from -5.0 to 20.0, which a double holds exactly. 21 of the 101 possible
            // values are zero or less, so about a fifth of the cases start out hidden by the
            // filter.
            mData->SetCaseValue(c, mX, Num(std::uniform_int_distribution<int>(-20, 80)(random) / 4.0));
            mData->SetCaseValue(c, mG, Text(kNames[std::uniform_int_distribution<int>(0, 3)(random)]));
        }
        // With the parameter set, z depends on the mean, so an edit of one x changes z in every
        // case. Otherwise z = 2x changes in the edited case alone.
        if (GetParam())
            mZ = mData.AddFormula("z", Node("plus", {Id("x"), Node("minus", {Call("mean", {Id("x")})})}));
        else
            mZ = mData.AddFormula("z", Node("times", {Id("x"), N(2)}));
        mFilter.SetSource(mData.Get());
        auto formula = std::make_unique<zo_CFormula>(new zo_CCaseDataNamespace(0, mData.Get()));
        formula->SetText(zan_CString(Node("greaterthan", {Id("x"), N(0)})));
        mFilter.SetFilterFormula(std::move(formula));
        // The engines are attached to the filter, not to the collection, so their case indices
        // count visible cases, while the edits in the tests use indices of the collection.
        mKept.Attach(&mFilter, mX, mG, mZ);
    }

    // Runs before the members are destroyed, so the filter lets go of the collection while both
    // still exist.
    void TearDown() override { mFilter.SetSource(nullptr); }

    // The fresh engines live for this call only and read the same filter as the kept ones. A
    // failed ASSERT_EQ returns from this helper, not from the test, so later steps still run and
    // report too.
    void ExpectEqualsFresh(const std::string& iStep) {
        SEngines fresh;
        fresh.Attach(&mFilter, mX, mG, mZ);
        ASSERT_EQ(mKept.Dump(), fresh.Dump()) << iStep;
    }

    // "a" and "A" differ in letter case only, so kept and fresh engines must also agree on how
    // such names are grouped.
    static constexpr const char* kNames[] = {"a", "b", "A", "c"};

    CTestCollection mData;
    zo_CAttributeReference mX;
    zo_CAttributeReference mG;
    zo_CAttributeReference mZ;
    zo_CCaseDataFilter mFilter;
    SEngines mKept;
};

} // namespace

TEST_P(IncrementalEngines, EveryEditKeepsTheEnginesEqualToFreshOnes) {
    std::mt19937 random(7);
    ExpectEqualsFresh("start");
    int moves = 0;
    for (int step = 0; step < 150; ++step) {
        // The upper bound needs at least one case. A step removes at most one, so 150 steps leave
        // 50 or more of the 200.
        const int32_t c = std::uniform_int_distribution<int32_t>(0, mData->GetCaseCount() - 1)(random);
        const int kind = std::uniform_int_distribution<int>(0, 9)(random);
        std::string what;
        // Kind 0 draws from -2.0 to 20.0 and can push a case out of the filter or bring one back;
        // kinds 1 to 3 start at 0.25 and so leave it visible.
        if (kind <= 3) {
            // Mostly values that keep the case in the filter.
            const double value = std::uniform_int_distribution<int>(kind == 0 ? -8 : 1, 80)(random) / 4.0;
            mData->SetCaseValue(c, mX, Num(value));
            what = "x of " + std::to_string(c);
        } else if (kind <= 6) {
            // Kinds 4 and 5 use the four starting names. Kind 6 can also draw an empty text or
            // "new", which can change the set of categories and not just the place of a case.
            const int name = std::uniform_int_distribution<int>(0, kind == 6 ? 5 : 3)(random);
            const char* text = name < 4 ? kNames[name] : name == 4 ? "" : "new";
            // The revision is taken before the edit, and the category count is then read and
            // dropped so that the engine has caught up before its move base is asked for. A move
            // base equal to the old revision counts as a move.
            const uint64_t before = mKept.mCells.GetRevision();
            mData->SetCaseValue(c, mG, Text(text));
            (void)mKept.mCells.GetCategoryCount();
            moves += mKept.mCells.GetLastMoveBase() == before ? 1 : 0;
            what = "g of " + std::to_string(c) + " to '" + text + "'";
        } else if (kind == 7) {
            mData->SetCasesSelected(c, !mData->IsCaseSelected(c), 1);
            what = "selection of " + std::to_string(c);
        } else if (kind == 8) {
            // Three edits without a read between them: the case exists first with no values, then
            // gets an x of 3, which passes the filter, and then its category.
            mData->AppendCases(1);
            mData->SetCaseValue(mData->GetCaseCount() - 1, mX, Num(3));
            mData->SetCaseValue(mData->GetCaseCount() - 1, mG, Text("b"));
            what = "a new case";
        } else {
            mData->RemoveCases(c, 1);
            what = "removing " + std::to_string(c);
        }
        // Comparing after each step means that the kept engines are read every time and have to
        // carry their state on from the step before.
        ExpectEqualsFresh("step " + std::to_string(step) + ": " + what);
    }
    if (!GetParam()) {
        EXPECT_GT(moves, 10) << "category changes that keep the names move cases without a rebuild";
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAnAggregate, IncrementalEngines, ::testing::Bool());

TEST(CategoryEngines, FollowEditsOfTheirAttributeAndOfTheFormulasItReads) {
    // Engines on a plain attribute g, on h = 2x and on x itself, kept through edits of each (one at a time,
    // two at once, missing values, selections, every case removed, g given a formula of x) on the collection
    // and behind a filter, with and without an aggregate formula in the collection: each equals an engine
    // built afresh. An edit of x leaves g's categories alone and moves h's.
    for (const bool filtered : {false, true})
        for (const bool aggregate : {false, true}) {
            SCOPED_TRACE(std::string(filtered ? "filtered" : "plain") + (aggregate ? ", aggregate" : ""));
            // Seeded anew inside the loops, so the four combinations draw from the same random
            // sequence.
            std::mt19937 random(20270105);
            CTestCollection data(60);
            const zo_CAttributeReference x = data.Add("x");
            const zo_CAttributeReference g = data.Add("g");
            for (int32_t c = 0; c < 60; ++c) {
                data->SetCaseValue(c, x, Num(std::uniform_int_distribution<int>(1, 4)(random)));
                data->SetCaseValue(c, g, Num(std::uniform_int_distribution<int>(1, 3)(random)));
            }
            const zo_CAttributeReference h = data.AddFormula("h", Node("times", {Id("x"), N(2)}));
            if (aggregate)
                data.AddFormula("z", Node("plus", {Id("x"), Node("minus", {Call("mean", {Id("x")})})}));
            zo_CCaseDataFilter filter;
            filter.SetSource(data.Get());
            auto formula = std::make_unique<zo_CFormula>(new zo_CCaseDataNamespace(0, data.Get()));
            // x starts between 1 and 4, so this filter hides the cases where x is 1.
            formula->SetText(zan_CString(Node("greaterthan", {Id("x"), N(1)})));
            filter.SetFilterFormula(std::move(formula));
            // The cast gives both arms of the conditional the base type, so that one variable can
            // hold either source.
            zo_CCaseDataNode* source = filtered ? static_cast<zo_CCaseDataNode*>(&filter) : data.Get();
            const std::vector<zo_CAttributeReference> attributes{g, h, x};
            // Held by pointer, so an engine stays at its address when the vector grows.
            std::vector<std::unique_ptr<zo_CNominalAnalysisEngine>> kept;
            for (const zo_CAttributeReference& attribute : attributes) {
                kept.push_back(std::make_unique<zo_CNominalAnalysisEngine>(0));
                kept.back()->SetSource(source);
                kept.back()->SetCategoryAttribute(attribute);
            }
            // The engine index in the message follows the list of attributes: 0 is g, 1 is h and 2
            // is x.
            const auto expectFresh = [&](const std::string& iStep) {
                for (size_t i = 0; i < attributes.size(); ++i) {
                    zo_CNominalAnalysisEngine fresh(0);
                    fresh.SetSource(source);
                    fresh.SetCategoryAttribute(attributes[i]);
                    ASSERT_EQ(DumpNominal(*kept[i]), DumpNominal(fresh)) << iStep << ", engine " << i;
                }
            };
            expectFresh("start");
            // Both dumps are taken before x alone is edited in every seventh case. 2 becomes 3,
            // while 3 and 4 become 2, so each value touched really changes but stays above 1 and
            // no case enters or leaves the filter.
            const std::string before = DumpNominal(*kept[0]);
            const std::string hBefore = DumpNominal(*kept[1]);
            // Values that keep the cases behind the filter.
            for (int32_t c = 0; c < 60; c += 7)
                if (const double now = data->GetCaseDouble(c, x); now > 1)
                    data->SetCaseValue(c, x, Num(now == 2 ? 3 : 2));
            expectFresh("x alone");
            EXPECT_EQ(DumpNominal(*kept[0]), before);
            // h is 2x, so an x going from 2 to 3 takes its case from category 4 to category 6.
            EXPECT_NE(DumpNominal(*kept[1]), hBefore);
            for (int step = 0; step < 120; ++step) {
                const int32_t c = std::uniform_int_distribution<int32_t>(0, data->GetCaseCount() - 1)(random);
                const int kind = std::uniform_int_distribution<int>(0, 5)(random);
                std::string what;
                if (kind <= 1) {
                    // A draw of 1 hides the case behind the filter, and 5 is a value that x did
                    // not have at the start, so categories of x and h can come and go.
                    data->SetCaseValue(c, x, Num(std::uniform_int_distribution<int>(1, 5)(random)));
                    what = "x of " + std::to_string(c);
                } else if (kind == 2) {
                    data->SetCaseValue(c, g, Num(std::uniform_int_distribution<int>(1, 4)(random)));
                    what = "g of " + std::to_string(c);
                } else if (kind == 3) {
                    // Both values change in one call, so an engine on either attribute has to
                    // notice a change that covers two attributes at once. x is at least 2 here,
                    // which leaves the case visible.
                    data->SetCaseDoublePair(c, x, std::uniform_int_distribution<int>(2, 5)(random), g,
                                            std::uniform_int_distribution<int>(1, 4)(random));
                    what = "x and g of " + std::to_string(c);
                } else if (kind == 4) {
                    // Even cases lose their x and odd ones their g; losing x affects h as well,
                    // through its formula.
                    data->SetCaseValue(c, c % 2 == 0 ? x : g, Text(""));
                    what = "a missing value in case " + std::to_string(c);
                } else {
                    // The run of cases from c takes the opposite of case c's state, whatever the
                    // state of the others was.
                    data->SetCasesSelected(c, !data->IsCaseSelected(c), 3);
                    what = "selection of " + std::to_string(c);
                }
                expectFresh("step " + std::to_string(step) + ": " + what);
            }
            // With every case selected, a case that changes category must take its share of the
            // selected counts along with it.
            data->SetCasesSelected(0, true, data->GetCaseCount());
            data->SetCaseValue(0, x, Num(5));
            expectFresh("all selected, then x");
            data->RemoveCases(0, data->GetCaseCount());
            expectFresh("every case removed");
            data->AppendCases(3);
            for (int32_t c = 0; c < 3; ++c) {
                // x becomes 2, 3 and 4, all above the filter's limit, so the three cases have the
                // same indices with and without the filter.
                data->SetCaseValue(c, x, Num(c + 2));
                data->SetCaseValue(c, g, Num(1));
            }
            expectFresh("three new cases");
            // g becomes a formula of x: an edit of x now moves g's cases.
            auto times = zo_MFormula::New();
            times->SetText(zan_CString(Node("times", {Id("x"), N(3)})));
            data->SetAttributeFormula(g, std::move(times));
            data->SetCaseValue(1, x, Num(4));
            expectFresh("x under g's formula");
            // g is now 3x and x is 2, 4, 4, so g is 6, 12, 12 and cases 1 and 2 share a category.
            // An engine that watched g alone and not the x its formula reads would still have them
            // apart.
            EXPECT_EQ(kept[0]->GetCaseCategory(1), kept[0]->GetCaseCategory(2));
            filter.SetSource(nullptr);
        }
}

TEST(EngineStatistics, KeptThroughEditsOfManyBlocksEqualFreshOnes) {
    // Statistics kept block by block over a plain column and a formula column of several blocks, on the
    // collection and behind a filter: every edit (a number, a missing value, a text in the numeric column and
    // its number again, new and removed cases, then every case removed) leaves them equal to an engine's
    // computed afresh, to the bit.
    constexpr int32_t kCases = 3 * static_cast<int32_t>(zo_UAnalysis::kBlockValues) + 123;
    std::mt19937 random(20270104);
    // Three full blocks and a last one that holds 123 values, so the edits also meet a partly
    // filled block.
    CTestCollection data(kCases);
    const zo_CAttributeReference x = data.Add("x");
    // Eighths between 999500 and 1000500 are exact in a double, but their squares, near 1e12 in
    // steps of 1/64, take up to 46 of its 53 bits. Past about 140 such squares a sum can round,
    // and then its last bits depend on the order of the additions.
    for (int32_t c = 0; c < kCases; ++c)
        data->SetCaseValue(c, x, Num(std::uniform_int_distribution<int>(-4000, 4000)(random) / 8.0 + 1e6));
    const zo_CAttributeReference f = data.AddFormula("f", Node("times", {Id("x"), N(3)}));
    zo_CCaseDataFilter filter;
    filter.SetSource(data.Get());
    auto formula = std::make_unique<zo_CFormula>(new zo_CCaseDataNamespace(0, data.Get()));
    // About three tenths of the values lie at or below 999800 and are hidden, so a case has a
    // different position, and often a different block, behind the filter than in the collection.
    formula->SetText(zan_CString(Node("greaterthan", {Id("x"), N(999800)})));
    filter.SetFilterFormula(std::move(formula));
    const auto attach = [&](zo_CAnalysisEngine& ioEngine, zo_CCaseDataNode* iSource) {
        ioEngine.SetSource(iSource);
        ioEngine.SetAttributes({x, f}, {false, false});
    };
    const auto dump = [](zo_CAnalysisEngine& ioEngine) {
        return DumpStats(ioEngine, 0) + " / " + DumpStats(ioEngine, 1);
    };
    // These two live through all the edits, while expectFresh builds its engines anew for each
    // comparison.
    zo_CAnalysisEngine onData(0);
    zo_CAnalysisEngine onFilter(0);
    attach(onData, data.Get());
    attach(onFilter, &filter);
    const auto expectFresh = [&](const std::string& iStep) {
        zo_CAnalysisEngine fresh(0);
        attach(fresh, data.Get());
        ASSERT_EQ(dump(onData), dump(fresh)) << iStep;
        zo_CAnalysisEngine freshFiltered(0);
        attach(freshFiltered, &filter);
        ASSERT_EQ(dump(onFilter), dump(freshFiltered)) << iStep;
    };
    expectFresh("start");
    for (int step = 0; step < 160; ++step) {
        const int32_t c = std::uniform_int_distribution<int32_t>(0, data->GetCaseCount() - 1)(random);
        const int kind = std::uniform_int_distribution<int>(0, 11)(random);
        std::string what;
        if (kind <= 5) {
            data->SetCaseValue(c, x,
                               Num(std::uniform_int_distribution<int>(-4000, 4000)(random) / 8.0 + 1e6));
            what = "x of " + std::to_string(c);
        } else if (kind == 6) {
            data->SetCaseValue(c, x, Text(""));
            what = "x of " + std::to_string(c) + " missing";
        } else if (kind == 7) {
            // A text in the numeric column is compared while it is there and once more after the
            // number is back, so that both changes of the column's content are covered. 2.5 is far
            // below the filter's limit.
            data->SetCaseValue(c, x, Text("abc"));
            what = "x of " + std::to_string(c) + " a text";
            expectFresh("step " + std::to_string(step) + ": " + what);
            data->SetCaseValue(c, x, Num(2.5));
            what += ", then a number";
        } else if (kind == 8) {
            // Cases at a block's end and the next one's start, together.
            const int32_t edge = static_cast<int32_t>(zo_UAnalysis::kBlockValues) - 1;
            // Both cases must exist, which removals could have changed. One edit falls in the
            // first block and one in the second, with no read between them.
            if (edge + 1 < data->GetCaseCount()) {
                data->SetCaseValue(edge, x, Num(-1.0));
                data->SetCaseValue(edge + 1, x, Text(""));
            }
            what = "the cases about a block's end";
        } else if (kind == 9) {
            // The new case lengthens the last block or starts another. Its 3 stays hidden, so
            // behind the filter the numbers remain the same.
            data->AppendCases(1);
            data->SetCaseValue(data->GetCaseCount() - 1, x, Num(3));
            what = "a new case";
        } else if (kind == 10) {
            // Every later case moves down by one, so the first value of each following block
            // passes into the block before it.
            data->RemoveCases(c, 1);
            what = "removing " + std::to_string(c);
        } else {
            // Reads between edits keep the blocks in use; several edits between reads mark several blocks.
            for (int k = 0; k < 5; ++k)
                data->SetCaseValue(
                    std::uniform_int_distribution<int32_t>(0, data->GetCaseCount() - 1)(random), x,
                    Num(k * 1e5));
            // The five values run from 0 to 400000, all below the filter's limit, so each edited
            // case that was visible drops out there.
            what = "five edits";
        }
        expectFresh("step " + std::to_string(step) + ": " + what);
    }
    data->RemoveCases(0, data->GetCaseCount());
    expectFresh("every case removed");
    // Case 0 is left without a value and case 1 gets 4, which the filter hides: the collection has
    // a single number to count and the filter has none.
    data->AppendCases(2);
    data->SetCaseValue(1, x, Num(4));
    expectFresh("two new cases");
    filter.SetSource(nullptr);
}

TEST(EnginesBehindAFilter, HearChangesOfHiddenCasesThatMoveAnAggregate) {
    CTestCollection data(4);
    const zo_CAttributeReference x = data.AddNumbers("x", {2, -4, 6, 8});
    const zo_CAttributeReference z =
        data.AddFormula("z", Node("plus", {Id("x"), Node("minus", {Call("mean", {Id("x")})})}));
    zo_CCaseDataFilter filter;
    filter.SetSource(data.Get());
    auto formula = std::make_unique<zo_CFormula>(new zo_CCaseDataNamespace(0, data.Get()));
    formula->SetText(zan_CString(Node("greaterthan", {Id("x"), N(0)})));
    filter.SetFilterFormula(std::move(formula));
    {
        // The inner scope destroys the trace and the engine before the filter is detached from the
        // collection.
        zo_CAnalysisEngine engine(0);
        engine.SetSource(&filter);
        engine.SetAttributes({z}, {false});
        CTrace owner(engine, {"Ccvl", "Ccrm"});
        zo_UAnalysis::CUnivariateSums sums;
        engine.ComputeAttributeStats(0, sums);
        // The mean covers hidden cases too: (2 - 4 + 6 + 8) / 4 = 3. The visible z are -1, 3 and
        // 5, with sum 7.
        EXPECT_EQ(sums.mSum, 2.0 + 6 + 8 - 3 * 3.0);
        // The hidden case -4 goes: every z changes though the filter shows no change.
        data->RemoveCases(1, 1);
        // No visible case went away, so a change of values is reported and no removal. Without
        // that message the owner would go on showing sums based on the old mean of 3.
        EXPECT_EQ(owner.Joined(), "Ccvl");
        engine.ComputeAttributeStats(0, sums);
        // The mean is now 16 / 3 over the same three cases that are visible, so their deviations
        // cancel, apart from rounding.
        EXPECT_NEAR(sums.mSum, 0.0, 1e-12);
        // This case falls behind the filter but still counts in the mean, which becomes (-1 + 6 +
        // 8) / 3 = 13 / 3. Two cases remain visible.
        data->SetCaseValue(0, x, Num(-1));
        engine.ComputeAttributeStats(0, sums);
        EXPECT_EQ(sums.mCount, 2);
        EXPECT_NEAR(sums.mSum, 6 + 8 - 2 * (13 / 3.0), 1e-12);
    }
    filter.SetSource(nullptr);
}

TEST(EnginesEndToEnd, EditingAddingAndSelectingCases) {
    CTestCollection data(4);
    const zo_CAttributeReference x = data.AddNumbers("x", {3, 1, 4, 1});
    const zo_CAttributeReference g = data.AddTexts("g", {"u", "v", "u", "v"});
    SEngines engines;
    engines.Attach(data.Get(), x, g, x);
    CTrace owner(engines.mPercentX, {"Ccvl", "Ccin", "Tslc", "NSbg", "NSen"});

    // Cell 0 is "u" with 3 and 4. The edit of case 2 turns them into 3 and 9, hence the median 6
    // below.
    EXPECT_EQ(engines.mPercentX.GetPercentile(0, 0.5), 3.5);
    data->SetCaseValue(2, x, Num(9));
    EXPECT_EQ(engines.mPercentX.GetPercentile(0, 0.5), 6.0);
    EXPECT_EQ(engines.mPercentX.GetUpperAdjacentValue(0, 100), 9.0);

    data->AppendCases(2);
    data->SetCaseValue(4, x, Num(5));
    data->SetCaseValue(4, g, Text("w"));
    data->SetCaseValue(5, x, Num(7));
    data->SetCaseValue(5, g, Text("v"));
    // "w" adds a third category, and the percent engine must gain a cell with it. The cells are
    // now u = {3, 9}, v = {1, 1, 7} and w = {5}, with sum 26 over 6 cases.
    EXPECT_EQ(engines.mCells.GetCategoryCount(), 3);
    EXPECT_EQ(engines.mPercentX.GetCellCount(), 3);
    EXPECT_EQ(engines.mPercentX.GetPercentile(1, 1.0), 7.0);
    EXPECT_EQ(engines.mPercentX.GetPercentile(2, 0.5), 5.0);
    zo_UAnalysis::CUnivariateSums sums;
    engines.mBase.ComputeAttributeStats(0, sums);
    EXPECT_EQ(sums.mCount, 6);
    EXPECT_EQ(sums.mSum, 26.0);

    // Cell 1 is "v" with cases 1, 3 and 5. Selecting them through mCounts changes the collection,
    // and the other engines have to learn of it from there.
    engines.mCounts.SelectCellCases(1);
    EXPECT_EQ(data->GetSelectedCount(), 3);
    EXPECT_TRUE(engines.mPercentX.HasSelectedValueInRange(1, 7, 7));
    EXPECT_FALSE(engines.mPercentX.HasSelectedValueInRange(0, 0, 100));
    EXPECT_EQ(engines.mCells.GetSelectedCount(1), 3);
    // The range covers both values of "u" and replaces the earlier selection, so the three cases
    // of "v" lose theirs.
    engines.mPercentX.SelectValueRange(0, 0, 100);
    EXPECT_EQ(data->GetSelectedCount(), 2);
    EXPECT_EQ(engines.mCells.GetSelectedCount(0), 2);
    EXPECT_EQ(engines.mCells.GetSelectedCount(1), 0);

    // Each of these codes must have been recorded at least once, in whatever order; the two other
    // traced codes are not required.
    for (const char* code : {"Ccvl", "Ccin", "Tslc"})
        EXPECT_NE(std::find(owner.mCodes.begin(), owner.mCodes.end(), code), owner.mCodes.end()) << code;
}
