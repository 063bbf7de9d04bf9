// The faster evaluation paths against the per-case interpreter: a corpus of formulas over a collection with
// missing, text, boolean, error, integer and computed values, through blocks, numbers, filters and formula
// columns, compared case by case.
#include "app/formula/function_tests/tests/FunctionTestSupport.h"
#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/formula/evaluation/zo_CReferenceEvaluationScope.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/evaluation/zo_UValue.h"

#include "app/distributions/zan_CRandomGenerator.h"
#include "app/distributions/zo_RegisterDistributions.h"

#include "app/data/attributes/zo_CAttrFormulaRegistry.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using namespace function_test;

namespace {

// More cases than a block of the interpreter and a formula column's stretch, not a multiple of either; the
// long collection also spans several blocks of an aggregate's argument runs.
constexpr int32_t kCases = 1100;
// FormulaColumnReadWholeAfterEdits writes to cases 6000 and 8192 by fixed number, so this must
// stay above 8192.
constexpr int32_t kLongCases = 9000;
// One seed drives the case data, the random formulas, the edits and the program's generator, so a
// failure can be repeated; changing it changes all of them together.
constexpr uint32_t kSeed = 20261219;

// SetUp calls this for each test, but the initialiser of the local static runs once per process,
// so the registrations are not repeated.
void RegisterAll() {
    static const bool sRegistered = [] {
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterDistributions();
        return true;
    }();
    (void)sRegistered;
}

// Gives the formula source of a string literal, whereas formula_test::Text gives a case value. The
// text goes in unescaped, so it must not contain a double quote.
std::string Text(const std::string& iText) {
    return "string[(**)q\"" + iText + "\"]";
}

/** The value exactly: flag word, extra word and the bits of a number, or the text. */
std::string Describe(const zo_CAttributeValue& iValue) {
    // The two words come first so that values that look alike but differ in kind, such as an
    // integer and a real, still compare as different when their flags differ.
    std::string text =
        std::to_string(iValue.GetFlagWord()) + "/" + std::to_string(iValue.GetExtraWord()) + ":";
    if (iValue.IsNumber()) {
        const double number = iValue.GetDouble();
        // The bits tell 0.0 from -0.0 and one NaN from another, which a decimal would hide. The
        // decimal after them is for the reader of a failure: 1.0 gives
        // 4607182418800017408=1.000000.
        text += std::to_string(std::bit_cast<uint64_t>(number));
        if (!std::isnan(number))
            text += "=" + std::to_string(number);
    } else if (iValue.IsString()) {
        zan_CString string;
        iValue.GetText(string);
        text += string.ToStdString();
    } else if (iValue.IsBoolean()) {
        text += iValue.GetBoolean() ? "true" : "false";
    }
    // A value of none of the three kinds ends at the colon, so just its two words tell it apart.
    return text;
}

// Unlike Describe, this treats all NaNs as equal, since a path that delivers plain doubles is
// compared by number and not by error code. Other numbers must still match bit for bit, so 0.0 and
// -0.0 differ.
std::string DescribeNumber(double iNumber) {
    return std::isnan(iNumber) ? "NaN" : std::to_string(std::bit_cast<uint64_t>(iNumber));
}

/** A formula tree drawn at random from the arithmetic, comparisons, if and a few aggregates. */
class CFormulaMaker {
public:
    // The same seed gives the same formulas within one build. The C++ standard does not fix the
    // algorithm of uniform_int_distribution, so another standard library may draw others.
    explicit CFormulaMaker(uint32_t iSeed) : mRandom(iSeed) {}

    // Every recursive call lowers the depth by one, so the tree ends in leaves at depth 0 at the
    // latest. Draws 10 and 11 of the twelve fall to the default and end a branch early.
    std::string Number(int iDepth) {
        if (iDepth <= 0)
            return Leaf();
        switch (Below(12)) {
        case 0:
            return Node("plus", {Number(iDepth - 1), Number(iDepth - 1)});
        case 1:
            return Node("times", {Number(iDepth - 1), Number(iDepth - 1)});
        case 2:
            return Node("over", {Number(iDepth - 1), Number(iDepth - 1)});
        case 3:
            return Node("minus", {Number(iDepth - 1)});
        case 4:
            // A difference is written as the sum with a minus node, the same shape the fixed
            // corpus uses.
            return Node("plus", {Number(iDepth - 1), Node("minus", {Number(iDepth - 1)})});
        case 5:
            return Node("if", {Condition(iDepth - 1), Number(iDepth - 1), Number(iDepth - 1)});
        // The argument is again a random tree, so aggregates can nest inside aggregates.
        case 6:
            return Call(kSummaries[Below(std::size(kSummaries))], {Number(iDepth - 1)});
        case 7:
            return Call("mean", {Number(iDepth - 1), Condition(iDepth - 1)});
        case 8:
            return Call(Below(2) ? "abs" : "round", {Number(iDepth - 1)});
        case 9:
            return Node("power", {Number(iDepth - 1), N(Below(3))});
        default:
            return Leaf();
        }
    }
    // Gives a truth value at every depth: with no depth left it still compares two leaves. Above
    // depth 1, one draw in four joins two conditions instead.
    std::string Condition(int iDepth) {
        static const char* const kComparisons[] = {"greaterthan", "lessthan", "equal",
                                                   "notequal",    "leq",      "geq"};
        if (iDepth > 1 && Below(4) == 0)
            return Node(Below(2) ? "wedge" : "vee", {Condition(iDepth - 1), Condition(iDepth - 1)});
        return Node(kComparisons[Below(std::size(kComparisons))],
                    {Number(std::max(iDepth - 1, 0)), Number(std::max(iDepth - 1, 0))});
    }

private:
    static constexpr const char* kSummaries[] = {"mean",     "sum",    "count", "min", "max",      "stdDev",
                                                 "variance", "median", "Q1",    "Q3",  "popStdDev"};
    std::string Leaf() {
        // Listing y twice makes it two draws in ten. The names t, b and x bring texts, booleans
        // and errors into arithmetic, while f and g are columns computed from other formulas.
        static const char* const kNames[] = {"x", "y", "y", "i", "z", "t", "b", "f", "g", "caseIndex"};
        // Two factors of 1e300 overflow to infinity, and 0 as a divisor or factor leads on to
        // infinities and NaNs, so the paths must agree on those as well.
        static const double kNumbers[] = {0, 1, 2, 2.5, -3, 50, 1e300};
        if (Below(3) == 0)
            return N(kNumbers[Below(std::size(kNumbers))]);
        return Id(kNames[Below(std::size(kNames))]);
    }
    // Both bounds of the distribution are inclusive, hence the minus 1. iCount must be at least 1,
    // because 0 would wrap to the largest size_t.
    size_t Below(size_t iCount) { return std::uniform_int_distribution<size_t>(0, iCount - 1)(mRandom); }

    std::mt19937 mRandom;
};

/** The fixed corpus: every aggregate with and without a filter, text and distribution functions. */
std::vector<std::string> FixedCorpus() {
    const std::string x = Id("x");
    const std::string i = Id("i");
    const std::string t = Id("t");
    const std::string z = Id("z");
    const std::string y = Id("y");
    // y holds reals from 0 to 100 or is missing, so as a filter this passes somewhat under half of
    // the cases and meets missing values too.
    const std::string big = Node("greaterthan", {y, N(50)});
    std::vector<std::string> corpus = {
        y,
        Node("plus", {y, Node("minus", {Call("mean", {y})})}),
        Node("over", {Node("plus", {y, Node("minus", {Call("mean", {y})})}), Call("stdDev", {y})}),
        Node("times", {Call("median", {y, Node("lessthan", {i, N(9)})}), Node("plus", {z, N(1)})}),
        Node("lessthan", {Call("mean", {y}), y}),
        x,
        i,
        t,
        Id("b"),
        Id("f"),
        Id("g"),
        N(4),
        Node("plus", {Node("times", {x, N(2)}), N(1)}),
        Node("plus", {Node("times", {i, N(2)}), N(1)}),
        Node("over", {x, z}),
        Node("over", {i, N(0)}),
        Node("power", {z, N(0.5)}),
        Node("plus", {x, t}),
        Node("plus", {x, Id("b")}),
        Node("minus", {i}),
        Node("greaterthan", {x, N(50)}),
        Node("lessthan", {Call("mean", {x}), x}),
        Node("equal", {i, N(3)}),
        Node("equal", {t, Text("apple")}),
        Node("wedge", {big, Node("lessthan", {i, N(10)})}),
        Node("vee", {Id("b"), Node("geq", {z, N(0)})}),
        Node("if", {big, x, Node("minus", {x})}),
        Node("if", {Id("b"), t, i}),
        Node("plus", {x, Node("minus", {Call("mean", {x})})}),
        Node("plus", {Id("f"), Node("minus", {Call("mean", {Id("f")})})}),
        Call("mean", {Node("plus", {x, Call("mean", {x})})}),
        Call("sum", {Call("mean", {x, Node("lessthan", {x, i})})}),
        Call("concat", {t, x}),
        Call("stringLength", {t}),
        Call("beginsWith", {t, Text("b")}),
        Call("includes", {t, Text("an")}),
        Call("stringToNumber", {t}),
        Call("round", {x, N(1)}),
        Call("sqrt", {z}),
        Call("abs", {z}),
        Call("modulo", {i, N(3)}),
        Call("exists", {x}),
        Call("isNumber", {t}),
        Call("inRange", {x, N(20), N(60)}),
        Call("bin", {x, N(10)}),
        Call("normalCumulative", {x, N(50), N(20)}),
        Call("normalDensity", {z, N(0), N(2)}),
        Call("normalQuantile", {Node("over", {x, N(100)})}),
        Call("binomialProbability", {i, N(20), N(0.3)}),
        Call("poissonCumulative", {i, N(4)}),
        Call("tCumulative", {z, N(5)}),
        Call("chiSquareQuantile", {Node("over", {x, N(101)}), N(3)}),
        Call("uniformDensity", {x, N(0), N(100)}),
        // Aggregates with a value per case under arithmetic, alone and two in one formula.
        Node("plus", {Node("times", {Call("rank", {y}), N(2)}), x}),
        Node("plus", {x, Node("minus", {Call("prev", {x, N(0)})})}),
        Node("over", {Call("next", {y, big}), Call("mean", {y})}),
        Node("plus", {Call("rank", {y}), Call("uniqueRank", {x})}),
        Node("lessthan", {Call("zScore", {y}), N(0.5)}),
        // Two arithmetic steps with constants, the constant on either side of the first.
        Node("times", {Node("over", {N(2), x}), N(3)}),
        Node("times", {Node("plus", {x, N(1e300)}), N(1e300)}),
        Node("plus", {Node("over", {z, N(0)}), N(1)}),
        Node("over", {Node("plus", {i, Node("minus", {N(3)})}), N(2)}),
        // Sums over infinities of both signs (a NaN sum without a NaN among the numbers) and over computed
        // arguments.
        Call("sum", {Node("times", {Node("times", {Node("plus", {y, N(-50)}), N(1e300)}), N(1e300)})}),
        Call("mean", {Node("times", {Node("times", {y, N(1e300)}), N(1e300)}), big}),
        Call("mean", {Node("times", {Node("times", {x, N(1e300)}), N(1e300)})}),
        Node("plus",
             {y, Node("minus", {Call("sum", {Node("times", {z, N(2)}), Node("lessthan", {z, N(1)})})})}),
        Call("mean", {Call("prev", {y, N(0)})}),
        Call("rank", {Call("next", {x}), big}),
        Call("sum", {Call("rank", {Call("rank", {y})}), Node("lessthan", {x, y})}),
        // Neighbouring cases with a default and a filter, over empties, texts and formula columns.
        Call("prev", {x, N(-1), big}),
        Call("next", {x, N(-1), Id("b")}),
        Call("prev", {t, Text("none"), Id("b")}),
        Call("next", {t, Text("none")}),
        Call("prev", {i, t}),
        Call("next", {Id("f"), N(0), Node("greaterthan", {x, N(50)})}),
        Call("prev", {Id("g"), Call("mean", {y}), big}),
        Node("plus", {Call("prev", {x}), Call("next", {x})}),
        // Neighbouring cases over packed doubles among exact zeros, integers and whole reals.
        Call("prev", {z}),
        Call("next", {z, N(-1)}),
        Call("prev", {Id("n"), N(-1)}),
        Call("next", {Id("n")}),
        Node("plus", {Call("prev", {Id("n")}), N(1)}),
    };
    static const char* const kOneArgument[] = {"mean",         "sum",
                                               "count",        "min",
                                               "max",          "first",
                                               "last",         "popVariance",
                                               "variance",     "sampleVariance",
                                               "popStdDev",    "stdDev",
                                               "sampleStdDev", "s",
                                               "stdError",     "popZScore",
                                               "zScore",       "sampleZScore",
                                               "uniqueValues", "rank",
                                               "uniqueRank",   "prev",
                                               "next",         "median",
                                               "Q1",           "Q3",
                                               "iqr",          "runLength",
                                               "proportion"};
    // 29 names by 6 arguments, plain and with a second argument, make 348 formulas. For most
    // functions the second argument is the filter; for prev and next it is the default, so there
    // big supplies a boolean default and filters nothing.
    for (const char* name : kOneArgument) {
        for (const std::string& argument : {x, y, i, t, Id("f"), Node("plus", {y, z})}) {
            corpus.push_back(Call(name, {argument}));
            corpus.push_back(Call(name, {argument, big}));
        }
    }
    static const char* const kTwoArguments[] = {"correlation", "covariance", "rSquared", "linRegrSlope",
                                                "linRegrIntercept"};
    // These take a pair of values first, so a filter is the third argument. The pair of t and x
    // puts texts into a numeric statistic.
    for (const char* name : kTwoArguments) {
        corpus.push_back(Call(name, {x, z}));
        corpus.push_back(Call(name, {y, z}));
        corpus.push_back(Call(name, {i, y, big}));
        corpus.push_back(Call(name, {t, x}));
    }
    // The percentage comes first, then the values, then the filter. The third form sets the
    // aggregate beside its own argument, so one result for the collection is compared with a value
    // per case.
    for (const std::string& argument : {y, i, Id("g")}) {
        corpus.push_back(Call("percentile", {N(70), argument}));
        corpus.push_back(Call("percentile", {N(58), argument, big}));
        corpus.push_back(Node("lessthan", {Call("percentile", {N(30), argument}), argument}));
    }
    return corpus;
}

// Builds the same seeded collection for each test and offers the two halves of the comparison:
// Reference runs the interpreter case by case, and Compare runs the faster paths against it.
// Derived fixtures change the number of cases through CaseCount alone.
class BlockEquivalence : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAll();
        // The virtual call is made here and not in a constructor, where an override in a derived
        // fixture would not be reached.
        mCases = CaseCount();
        mCollection = std::make_unique<zo_CCollection>(0);
        // The order fixes the indices used throughout the tests: 0 is x, 1 i, 2 z, 3 t, 4 b, 5 y
        // and 6 n. A new column belongs at the end.
        for (const char* name : {"x", "i", "z", "t", "b", "y", "n"}) {
            zo_CAttributeReference reference;
            mCollection->AddAttribute(reference, zan_CString(name), 0);
            mColumns.push_back(reference);
        }
        mCollection->AppendCases(mCases);
        std::mt19937 random(kSeed);
        std::uniform_real_distribution<double> uniform(0, 100);
        // Each call draws anew, so the chances in an else-if chain apply to what the earlier ones
        // left: the 0.02 for texts in x holds for the remaining 92 percent, about 1.84 percent of
        // the cases.
        const auto chance = [&](double iP) { return uniform(random) < iP * 100; };
        // The text "12.5" reads as a number, which gives stringToNumber something to convert
        // beside the plain words.
        static const char* const kTexts[] = {"apple", "banana", "a", "", "12.5", "cherry pie with cream"};
        // The values are drawn case after case from one engine, so an extra draw for one column
        // shifts everything drawn after it. The ranges suit the constants in the corpus: i runs
        // from -2 to 17 (a draw of 99 gives 19 after the division by 5, then 17), and z from -5 to
        // just under 5.
        for (int32_t c = 0; c < mCases; ++c) {
            // x: reals, with missing values, texts, booleans and error values among them.
            if (chance(0.08))
                mCollection->SetCaseValue(c, mColumns[0], {});
            else if (chance(0.02))
                mCollection->SetCaseValue(c, mColumns[0], formula_test::Text("n/a"));
            else if (chance(0.01))
                mCollection->SetCaseValue(c, mColumns[0], Bool(true));
            else if (chance(0.005))
                mCollection->SetCaseValue(c, mColumns[0], Error(7));
            else
                mCollection->SetCaseValue(c, mColumns[0], Num(uniform(random)));
            // i: integers, some missing.
            if (chance(0.05))
                mCollection->SetCaseValue(c, mColumns[1], {});
            else
                mCollection->SetCaseValue(c, mColumns[1], Int(static_cast<int32_t>(uniform(random) / 5) - 2));
            // z: reals around zero, many exact zeros.
            mCollection->SetCaseValue(c, mColumns[2], Num(chance(0.2) ? 0.0 : uniform(random) / 10 - 5));
            // t: texts, numbers and missing values.
            if (chance(0.1))
                mCollection->SetCaseValue(c, mColumns[3], {});
            else if (chance(0.1))
                mCollection->SetCaseValue(c, mColumns[3], Num(uniform(random)));
            else
                mCollection->SetCaseValue(
                    c, mColumns[3],
                    formula_test::Text(kTexts[static_cast<size_t>(uniform(random)) % std::size(kTexts)]));
            mCollection->SetCaseValue(c, mColumns[4], Bool(chance(0.5)));
            // y: reals and missing values only, so that its aggregates are numbers.
            if (chance(0.08))
                mCollection->SetCaseValue(c, mColumns[5], {});
            else
                mCollection->SetCaseValue(c, mColumns[5], Num(uniform(random)));
        }
        // n: reals, integers and whole reals together, a few missing (packed doubles beside integers).
        std::mt19937 numbers(kSeed + 1);
        // n has an engine of its own, so its draws leave the sequence behind the other columns as
        // it is.
        std::uniform_real_distribution<double> draw(0, 100);
        for (int32_t c = 0; c < mCases; ++c) {
            // One draw picks the kind: about 5 percent are missing, 20 percent integers from -50
            // to 49, 10 percent whole numbers stored as reals, and the rest reals from -50 to 50.
            const double p = draw(numbers);
            if (p < 5)
                mCollection->SetCaseValue(c, mColumns[6], {});
            else if (p < 25)
                mCollection->SetCaseValue(c, mColumns[6], Int(static_cast<int32_t>(draw(numbers)) - 50));
            else if (p < 35)
                mCollection->SetCaseValue(c, mColumns[6], Num(std::floor(draw(numbers))));
            else
                mCollection->SetCaseValue(c, mColumns[6], Num(draw(numbers) - 50));
        }
        // Columns of other formulas, one with an aggregate.
        AddFormulaColumn("f", Node("plus", {Node("times", {Id("x"), N(2)}), Id("i")}));
        // g subtracts the median of y, so an edit to a single y can change the whole column and
        // not just its own case.
        AddFormulaColumn("g", Node("plus", {Id("y"), Node("minus", {Call("median", {Id("y")})})}));
    }
    void TearDown() override { mCollection.reset(); }
    [[nodiscard]] virtual int32_t CaseCount() const { return kCases; }

    // The attribute is added before its formula is attached, so a formula may name its own column,
    // as the running totals do.
    zo_CAttributeReference AddFormulaColumn(const char* iName, const std::string& iText) {
        zo_CAttributeReference reference;
        mCollection->AddAttribute(reference, zan_CString(iName), 0);
        auto formula = zo_MFormula::New();
        formula->SetText(zan_CString(iText));
        mCollection->SetAttributeFormula(reference, std::move(formula));
        return reference;
    }
    // Each call gives a new formula with its own namespace, so no result is carried from one path
    // to the next. The namespace gets a raw pointer to the collection, so the formula must be gone
    // before TearDown.
    std::unique_ptr<zo_CFormula> Make(const std::string& iText) {
        auto formula = std::make_unique<zo_CFormula>(new zo_CCaseDataNamespace(0, mCollection.get()));
        formula->SetText(zan_CString(iText));
        return formula;
    }
    // The program's generator, which every random function draws from.
    static void Reseed() { zan_GetRandomGenerator().Seed(kSeed, 12345); }

    /** Every case of the formula run alone by the interpreter, from a fresh seed and fresh results. */
    std::vector<zo_CAttributeValue> Reference(const std::string& iText) {
        // The scope lasts until the function returns, so formula columns read by iText are
        // evaluated under it as well, not just the formula itself.
        zo_CReferenceEvaluationScope reference;
        mCollection->GetFormulaRegistry()->RecomputeAll();
        // Seeding comes after the recompute request and directly before the evaluation, so that
        // the draws start from the same point as in the paths of Compare.
        Reseed();
        auto formula = Make(iText);
        std::vector<zo_CAttributeValue> values(mCases);
        // Cases run in ascending order because random functions take their numbers from one shared
        // sequence; another order would hand them to other cases.
        for (int32_t c = 0; c < mCases; ++c)
            formula->Evaluate(values[static_cast<size_t>(c)], c);
        // Requested again so that the compared paths do not start from column results obtained for
        // the reference.
        mCollection->GetFormulaRegistry()->RecomputeAll();
        return values;
    }

    /** Every path's first difference from the reference, one line each; empty when all agree. */
    std::string Compare(const std::string& iText) {
        const std::vector<zo_CAttributeValue> expected = Reference(iText);
        std::string differences;
        const auto note = [&](const char* iPath, int32_t iCase, const std::string& iWant,
                              const std::string& iGot) {
            differences +=
                std::string(iPath) + " case " + std::to_string(iCase) + ": " + iGot + " for " + iWant + "\n";
        };
        {
            // Every path starts with a new seed, since the reference and the paths before it have
            // already drawn from the same generator. Without it random formulas would differ for
            // no fault of the path.
            Reseed();
            std::vector<zo_CAttributeValue> values(mCases);
            Make(iText)->EvaluateBlock(0, mCases, values.data());
            for (int32_t c = 0; c < mCases; ++c)
                if (Describe(values[static_cast<size_t>(c)]) != Describe(expected[static_cast<size_t>(c)])) {
                    note("block", c, Describe(expected[static_cast<size_t>(c)]),
                         Describe(values[static_cast<size_t>(c)]));
                    break;
                }
        }
        {
            Reseed();
            std::vector<double> numbers(mCases);
            Make(iText)->EvaluateNumbers(0, mCases, numbers.data());
            for (int32_t c = 0; c < mCases; ++c) {
                // The return value is ignored on purpose: for an expected value without a number,
                // the comparison uses what want holds after the call, starting from 0.
                double want = 0;
                (void)zo_UValue::GetDoubleChecked(expected[static_cast<size_t>(c)], want);
                if (DescribeNumber(numbers[static_cast<size_t>(c)]) != DescribeNumber(want)) {
                    note("numbers", c, DescribeNumber(want), DescribeNumber(numbers[static_cast<size_t>(c)]));
                    break;
                }
            }
        }
        {
            Reseed();
            std::vector<uint8_t> passing(mCases);
            Make(iText)->IsTrueForBlock(0, mCases, passing.data());
            for (int32_t c = 0; c < mCases; ++c) {
                const zo_CAttributeValue& want = expected[static_cast<size_t>(c)];
                // A case passes for a boolean true alone. A number, a text or an error in the
                // reference must therefore come out as not passing.
                if ((passing[static_cast<size_t>(c)] != 0) != (want.IsBoolean() && want.GetBoolean())) {
                    note("filter", c, Describe(want), std::to_string(passing[static_cast<size_t>(c)]));
                    break;
                }
            }
        }
        {
            Reseed();
            // Here the formula becomes a real column, so its results are also stored and read
            // back. The whole range is read first and the single cases after it, which checks what
            // the column kept.
            const zo_CAttributeReference column = AddFormulaColumn("column", iText);
            std::vector<double> numbers(mCases);
            mCollection->GetCaseDoubles(0, mCases, column, numbers.data());
            for (int32_t c = 0; c < mCases; ++c) {
                zo_CAttributeValue value;
                mCollection->GetCaseValue(c, column, value);
                if (Describe(value) != Describe(expected[static_cast<size_t>(c)])) {
                    note("column", c, Describe(expected[static_cast<size_t>(c)]), Describe(value));
                    break;
                }
                // The value has just matched the reference, so this compares the two ways of
                // reading a number from the column with each other.
                const double number = mCollection->GetCaseDouble(c, column);
                if (DescribeNumber(numbers[static_cast<size_t>(c)]) != DescribeNumber(number)) {
                    note("column numbers", c, DescribeNumber(number),
                         DescribeNumber(numbers[static_cast<size_t>(c)]));
                    break;
                }
            }
            // Removing the column frees its name for the next formula and keeps later recomputes
            // from including it.
            mCollection->DeleteAttribute(column);
        }
        return differences;
    }

    int32_t mCases = 0;
    std::unique_ptr<zo_CCollection> mCollection;
    // Holds the seven data columns in the order of SetUp; f, g and the columns added by tests are
    // not in it.
    std::vector<zo_CAttributeReference> mColumns;
};

/** The same over enough cases for several blocks of an aggregate's argument runs. */
class LongBlockEquivalence : public BlockEquivalence {
protected:
    // Data is drawn case by case from the same seeds, so the first 1100 cases hold the same x to n
    // as in the shorter collection. A formula that fails here and passes there points at length,
    // or at an aggregate over the longer data.
    [[nodiscard]] int32_t CaseCount() const override { return kLongCases; }
};

} // namespace

TEST_F(BlockEquivalence, FixedCorpusAgreesCaseByCase) {
    for (const std::string& text : FixedCorpus()) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Compare(text), "");
    }
}

TEST_F(BlockEquivalence, RandomFormulasAgreeCaseByCase) {
    CFormulaMaker maker(kSeed);
    for (int k = 0; k < 120; ++k) {
        // Three formulas in four are numbers of depth 1 to 3 and every fourth is a condition: k =
        // 0, 1, 2 give depths 1, 2, 3, and k = 3 gives a condition. The maker is shared, so a
        // formula depends on the draws of all those before it.
        const std::string text = k % 4 == 3 ? maker.Condition(3) : maker.Number(1 + k % 3);
        SCOPED_TRACE(text);
        EXPECT_EQ(Compare(text), "");
    }
}

// A seeded run draws the same numbers whichever path evaluates it, from the same distributions.
TEST_F(BlockEquivalence, SeededRandomFunctionsRepeat) {
    const std::string x = Id("x");
    // Agreement needs each path to draw equally often and in the same case order. The column path
    // also reads its results more than once, so the later reads must return kept values; drawing
    // again would give other numbers.
    for (const std::string& text :
         {Call("random", {}), Call("randomInteger", {N(1), N(6)}), Call("randomNormal", {N(50), N(10)}),
          Call("randomBinomial", {N(10), N(0.4)}), Call("randomPick", {x, Id("t")}),
          Node("plus", {x, Call("randomExponential", {N(2)})}), Call("mean", {Call("random", {N(100)})}),
          Call("median", {Call("randomPoisson", {N(3)}), Node("greaterthan", {x, N(50)})})}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Compare(text), "");
    }
}

// A filter over formulas keeps the passing cases of the per-case interpreter after every edit.
TEST_F(BlockEquivalence, FiltersFollowARecordedSequenceOfEdits) {
    const std::string x = Id("x");
    const std::string y = Id("y");
    // The filters differ in how far an edit reaches: the first depends on its own case, those with
    // a mean can change for every case, and the last two read formula columns, one with a median
    // filtered by b.
    const std::vector<std::string> filters = {
        Node("greaterthan", {x, N(50)}), Node("lessthan", {Call("mean", {x}), x}),
        Node("lessthan", {Call("mean", {y}), y}), Node("greaterthan", {Id("g"), N(0)}),
        Node("lessthan", {Id("f"), Call("median", {Id("f"), Id("b")})})};
    // The views live through all the edits, so they must follow the changes themselves, while
    // check builds its expected list from nothing each time.
    std::vector<std::unique_ptr<zo_CCaseDataFilter>> views;
    for (const std::string& text : filters) {
        auto filter = std::make_unique<zo_CCaseDataFilter>();
        filter->SetSource(mCollection.get());
        filter->SetFilterFormula(Make(text));
        views.push_back(std::move(filter));
    }
    const auto check = [&](const std::string& iEdit) {
        SCOPED_TRACE(iEdit);
        for (size_t k = 0; k < filters.size(); ++k) {
            SCOPED_TRACE(filters[k]);
            std::vector<int32_t> expected;
            {
                // The inner block ends the scope before the views are read, so that they answer by
                // their usual path and not by the interpreter.
                zo_CReferenceEvaluationScope reference;
                mCollection->GetFormulaRegistry()->RecomputeAll();
                auto formula = Make(filters[k]);
                for (int32_t c = 0; c < mCollection->GetCaseCount(); ++c)
                    if (formula->IsTrueFor(c))
                        expected.push_back(c);
                mCollection->GetFormulaRegistry()->RecomputeAll();
            }
            std::vector<int32_t> passing;
            // ToSourceIndex turns a position in the view into a case of the collection. The lists
            // are compared in order, so a view with the right cases in another order fails too.
            for (int32_t c = 0; c < views[k]->GetCaseCount(); ++c)
                passing.push_back(views[k]->ToSourceIndex(c));
            EXPECT_EQ(passing, expected);
        }
    };
    check("none");
    std::mt19937 random(kSeed);
    for (int step = 0; step < 24; ++step) {
        // The count is read again at each step because insertions and removals change it. Over 24
        // steps each kind of edit comes four times, adding 12 cases and removing at most 20, so at
        // least 1092 remain and count - 1 is a valid bound.
        const int32_t count = mCollection->GetCaseCount();
        const auto c = static_cast<int32_t>(std::uniform_int_distribution<int32_t>(0, count - 1)(random));
        std::string edit;
        switch (step % 6) {
        case 0:
            mCollection->SetCaseValue(c, mColumns[0], Num(99.5));
            mCollection->SetCaseValue(c, mColumns[5], Num(99.5));
            edit = "x and y of " + std::to_string(c) + " to 99.5";
            break;
        case 1:
            mCollection->SetCaseValue(c, mColumns[0], {});
            edit = "x of " + std::to_string(c) + " cleared";
            break;
        case 2:
            mCollection->SetCaseValue(c, mColumns[0], Num(-1000));
            mCollection->SetCaseValue(c, mColumns[5], {});
            edit = "x of " + std::to_string(c) + " to -1000, y cleared";
            break;
        case 3:
            // The new cases get no values here, so the filters and aggregates meet cases that are
            // empty in every data column.
            mCollection->InsertCases(c, 3);
            edit = "3 cases inserted at " + std::to_string(c);
            break;
        case 4:
            // The minimum keeps the range inside the collection: at the second last case it
            // removes 2 and not 5.
            mCollection->RemoveCases(c, std::min(5, count - c));
            edit = "cases removed from " + std::to_string(c);
            break;
        default:
            // Neither x nor y changes: i reaches the last filter through f, and b through the
            // filter of its median.
            mCollection->SetCaseValue(c, mColumns[4], Bool(false));
            mCollection->SetCaseValue(c, mColumns[1], Int(40));
            edit = "b and i of " + std::to_string(c);
            break;
        }
        check(edit);
    }
    for (auto& view : views)
        view->SetSource(nullptr);
}

TEST_F(LongBlockEquivalence, AggregatesOverManyBlocksAgree) {
    const std::string x = Id("x");
    const std::string y = Id("y");
    const std::string big = Node("greaterthan", {y, N(50)});
    // Aggregates with one result and functions with a value per case stand side by side, so both
    // the gathering of arguments and the delivery of results cross block borders.
    for (const std::string& text :
         {Call("mean", {y}), Call("mean", {x}), Call("sum", {Id("i"), big}), Call("count", {Id("t")}),
          Call("max", {Id("f"), big}), Call("min", {y, big}), Call("stdDev", {Node("plus", {y, Id("z")})}),
          Call("median", {y, Node("lessthan", {Id("i"), N(7)})}), Call("percentile", {N(58), Id("g")}),
          Node("plus", {y, Node("minus", {Call("mean", {y})})}), Call("rank", {y}), Call("prev", {y, big}),
          Call("prev", {x}), Call("next", {x}), Call("next", {Id("t"), N(0)}),
          Node("plus", {Call("prev", {Id("i")}), Call("next", {y})}), Call("prev", {Id("z")}),
          Call("next", {Id("n"), N(-1)})}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Compare(text), "");
    }
}

// A formula column read whole after edits here and there (single cases, a long run with missing and text
// values in it): the stale cases are computed among the current ones, and both what the read gives and what
// the column keeps agree with the interpreter.
TEST_F(LongBlockEquivalence, FormulaColumnReadWholeAfterEdits) {
    const std::string text = Node("plus", {Node("times", {Id("x"), N(2)}), N(1)});
    const zo_CAttributeReference column = AddFormulaColumn("twice", text);
    std::vector<double> numbers(static_cast<size_t>(mCases));
    const auto check = [&](const std::string& iStep) {
        SCOPED_TRACE(iStep);
        // The fill value cannot come from this column, as x is never negative enough for 2x + 1 to
        // reach it, so an entry the read leaves out shows up as a difference.
        std::fill(numbers.begin(), numbers.end(), -12345.0);
        // The whole read must come before the reads of single cases, which could otherwise compute
        // the stale cases first and leave this one nothing to do.
        mCollection->GetCaseDoubles(0, mCases, column, numbers.data());
        std::vector<std::string> kept;
        for (int32_t c = 0; c < mCases; ++c) {
            zo_CAttributeValue value;
            mCollection->GetCaseValue(c, column, value);
            kept.push_back(Describe(value) + " " +
                           std::to_string(std::bit_cast<uint64_t>(mCollection->GetCaseDouble(c, column))));
        }
        // Taken after the kept values are recorded, because Reference asks for a recompute of
        // every formula column, this one included.
        const std::vector<zo_CAttributeValue> expected = Reference(text);
        int32_t differences = 0;
        // Three reported cases are enough to show a pattern; one bad block would otherwise print
        // thousands of lines.
        for (int32_t c = 0; c < mCases && differences < 3; ++c) {
            const zo_CAttributeValue& want = expected[static_cast<size_t>(c)];
            double number = 0;
            (void)zo_UValue::GetDoubleChecked(want, number);
            // The read gives the very bits the column keeps, error codes of NaNs included.
            const double got = numbers[static_cast<size_t>(c)];
            const std::string read = std::to_string(std::bit_cast<uint64_t>(got));
            // Two conditions: the column's value must be the interpreter's with the same bits as
            // the whole read, and the number read must equal the interpreter's, where any NaN
            // matches any other.
            if (kept[static_cast<size_t>(c)] != Describe(want) + " " + read ||
                DescribeNumber(got) != DescribeNumber(number)) {
                ADD_FAILURE() << "case " << c << ": kept " << kept[static_cast<size_t>(c)] << ", read "
                              << read << ", want " << Describe(want);
                ++differences;
            }
        }
        // Every case current again, so that the next edits leave stale cases among current ones.
        mCollection->GetCaseDoubles(0, mCases, column, numbers.data());
    };
    check("fresh");
    // The first and last case, one near the start, and the pairs on either side of 2048 and 8192.
    // Case 5 becomes 1.25, so its column value is 3.5.
    for (int32_t c : {0, 5, 2047, 2048, 8191, 8192, mCases - 1})
        mCollection->SetCaseValue(c, mColumns[0], Num(c * 0.25));
    check("single cases");
    // These 3500 cases overwrite the earlier edits at 2047 and 2048. Case 1000 becomes 493 and its
    // column value 987; case 1067, a multiple of 97, becomes missing, and case 1068, a multiple of
    // 89, a text.
    for (int32_t c = 1000; c < 4500; ++c)
        mCollection->SetCaseValue(c, mColumns[0],
                                  c % 97 == 0   ? zo_CAttributeValue()
                                  : c % 89 == 0 ? formula_test::Text("n/a")
                                                : Num(c * 0.5 - 7));
    // A single stale case well past the run, with current cases on both sides of it.
    mCollection->SetCaseValue(6000, mColumns[0], Num(1.5));
    check("a long run and one more");
}

// Running totals: a column whose prev reads the column itself is computed case after case in ascending order.
TEST_F(BlockEquivalence, RunningTotalsAgree) {
    const std::string big = Node("greaterthan", {Id("y"), N(50)});
    // z has a number in every case, so this total never breaks off and a wrong order of evaluation
    // shows in all later cases.
    AddFormulaColumn("total", Node("plus", {Call("prev", {Id("total"), N(0)}), Id("z")}));
    // y has missing values, and a missing sum stays missing from there on, since each case adds to
    // the one before.
    AddFormulaColumn("gaps", Node("plus", {Call("prev", {Id("gaps"), N(0)}), Id("y")}));
    AddFormulaColumn("seen", Node("plus", {Call("prev", {Id("seen"), N(0), big}), N(1)}));
    for (const std::string& text :
         {Id("total"), Node("plus", {Id("total"), Node("minus", {Call("prev", {Id("total")})})}),
          Call("mean", {Id("total"), big}), Id("gaps"), Id("seen"), Call("next", {Id("seen")})}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Compare(text), "");
    }
}

/** A few cases whose running totals are worked out by hand. */
class SmallRunningTotals : public BlockEquivalence {
protected:
    [[nodiscard]] int32_t CaseCount() const override { return 6; }
};

// Each case continues from the one before; a missing increment makes its case missing, and a case whose
// predecessor fails the filter keeps the predecessor's own previous value.
TEST_F(SmallRunningTotals, FollowTheCasesInOrder) {
    const zo_CAttributeValue ys[] = {Num(10), Num(60), Num(70), Missing(), Num(80), Num(20)};
    // Just y is replaced; the other columns keep their seeded values, which gaps and seen do not
    // use.
    for (int32_t c = 0; c < 6; ++c)
        mCollection->SetCaseValue(c, mColumns[5], ys[c]);
    const std::string big = Node("greaterthan", {Id("y"), N(50)});
    const zo_CAttributeReference gaps =
        AddFormulaColumn("gaps", Node("plus", {Call("prev", {Id("gaps"), N(0)}), Id("y")}));
    // Case 1 follows a y of 10, which fails the filter, so it starts from the default 0 and gives
    // 1. Case 2 follows 60 and gives 2, case 3 follows 70 and gives 3. Case 4 follows a missing y,
    // so it goes back to the 2 of case 2 and gives 3 again.
    const zo_CAttributeReference seen =
        AddFormulaColumn("seen", Node("plus", {Call("prev", {Id("seen"), N(0), big}), N(1)}));
    const struct {
        std::string mText;
        std::string mWant;
    } kCases[] = {
        {Id("gaps"), "10 70 140 M M M"},
        {Id("seen"), "1 1 2 3 3 4"},
        {Call("next", {Id("seen")}), "1 2 3 3 4 0"},
        {Call("prev", {Id("seen"), N(-1), big}), "-1 -1 1 2 2 3"},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.mText);
        std::string shown;
        // The interpreter is checked against the hand-worked values first, so that the comparison
        // below does not merely show that all paths share one mistake.
        for (const zo_CAttributeValue& value : Reference(test.mText))
            shown += (shown.empty() ? "" : " ") + Show(value);
        EXPECT_EQ(shown, test.mWant);
        EXPECT_EQ(Compare(test.mText), "");
    }
    // The columns as the collection gives them, read in reverse, then after an edit that moves the first case
    // in range.
    const auto read = [&](const zo_CAttributeReference& iColumn) {
        std::vector<std::string> shown(6);
        // Reading from the last case down asks for a total before those it builds on have been
        // read, so the column has to see to the order itself.
        for (int32_t c = 5; c >= 0; --c) {
            zo_CAttributeValue value;
            mCollection->GetCaseValue(c, iColumn, value);
            shown[static_cast<size_t>(c)] = Show(value);
        }
        std::string joined;
        for (const std::string& text : shown)
            joined += (joined.empty() ? "" : " ") + text;
        return joined;
    };
    EXPECT_EQ(read(gaps), "10 70 140 M M M");
    EXPECT_EQ(read(seen), "1 1 2 3 3 4");
    // A y of 5 lowers the sums from case 1 on, 10 + 5 = 15 and 15 + 70 = 85. It also fails the
    // filter, so case 2 of seen no longer counts case 1 and falls from 2 to 1, and each later case
    // falls by one with it.
    mCollection->SetCaseValue(1, mColumns[5], Num(5));
    EXPECT_EQ(read(gaps), "10 15 85 M M M");
    EXPECT_EQ(read(seen), "1 1 1 2 2 3");
    EXPECT_EQ(Compare(Id("seen")), "");
}

/** y of every case a number with a fractional part, over case counts about a block's. */
class ShiftedColumns : public BlockEquivalence, public ::testing::WithParamInterface<int32_t> {
protected:
    [[nodiscard]] int32_t CaseCount() const override { return GetParam(); }
};

// prev and next of a column of such numbers take them straight from the column, up to the first case and
// past the last, and around an integer among them.
TEST_P(ShiftedColumns, TakeTheNeighboursValues) {
    // The values are all different, so a neighbour off by one case is noticed, and a quarter is
    // exact in binary, so the numbers can be compared for equality.
    const auto fraction = [](int32_t iCase) { return iCase + 0.25; };
    for (const bool integer : {false, true}) {
        // -1 matches no case and so leaves the column without an integer. With a single case the
        // middle is case 0, and the integer is then the only value.
        const int32_t middle = integer ? mCases / 2 : -1;
        for (int32_t c = 0; c < mCases; ++c)
            mCollection->SetCaseValue(c, mColumns[5], c == middle ? Int(7) : Num(fraction(c)));
        const auto y = [&](int32_t iCase) { return iCase == middle ? 7.0 : fraction(iCase); };
        for (const bool next : {false, true}) {
            const std::string text = Call(next ? "next" : "prev", {Id("y")});
            SCOPED_TRACE(text + (integer ? " with an integer" : ""));
            std::vector<double> numbers(static_cast<size_t>(mCases));
            Make(text)->EvaluateNumbers(0, mCases, numbers.data());
            for (int32_t c = 0; c < mCases; ++c) {
                // The expected number is worked out from the case number, independently of the
                // interpreter. Outside the collection there is no neighbour, and without a default
                // argument the result is 0: with 1025 cases, next of case 1024 looks at 1025 and
                // gives 0.
                const int32_t from = next ? c + 1 : c - 1;
                ASSERT_EQ(numbers[static_cast<size_t>(c)], from < 0 || from >= mCases ? 0.0 : y(from)) << c;
            }
            EXPECT_EQ(Compare(text), "");
        }
    }
}

// 1 has no neighbours at all and 2 has one each way; 1024 and 1025 lie at and just past a power of
// two, and 2049 is one more than twice 1024, so its last case stands alone after two full runs of
// that length.
INSTANTIATE_TEST_SUITE_P(AboutABlock, ShiftedColumns, ::testing::Values(1, 2, 1024, 1025, 2049));
