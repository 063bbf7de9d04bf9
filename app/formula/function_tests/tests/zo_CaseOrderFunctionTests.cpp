// Bivariate aggregates, ranks and unique values, and the neighbouring-case functions.
#include "FunctionTestSupport.h"

#include "app/formula/functions/zo_UFunctionLibrary.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace function_test;

namespace {

// GoogleTest builds a new fixture object for each test, so a test sets up the columns it reads.
class CaseOrder : public FunctionTest {};

// The position in the list becomes the case index. Columns that mix in text, errors or missing
// values are written out in the tests.
std::vector<zo_CAttributeValue> Numbers(std::initializer_list<double> iNumbers) {
    std::vector<zo_CAttributeValue> values;
    for (double x : iNumbers)
        values.push_back(Num(x));
    return values;
}

// The order is fixed as x, then y. It matters for the regression functions, so tests that want the
// roles swapped build the call themselves.
std::string Pair(const char* iFunction) {
    return Call(iFunction, {Id("x"), Id("y")});
}

} // namespace

TEST_F(CaseOrder, Bivariate) {
    SetColumn("x", Numbers({1, 2, 3}));
    mColumns.mValues["y"] = Numbers({2, 4, 6});
    // The sum of products of deviations is 2 + 0 + 2 = 4, divided by the number of pairs, 3, and
    // not by 3 - 1.
    EXPECT_EQ(Eval(Pair("covariance")), "1.333333333");
    EXPECT_EQ(Eval(Pair("linRegrSlope")), "2");
    EXPECT_EQ(Eval(Pair("linRegrIntercept")), "0");
    EXPECT_EQ(Eval(Pair("correlation")), "1");
    EXPECT_EQ(Eval(Pair("rSquared")), "1");
    // The first argument is the independent variable: 4/2 = 2 for x then y, but 4/8 = 0.5 for y
    // then x.
    EXPECT_EQ(Eval(Call("linRegrSlope", {Id("y"), Id("x")})), "0.5") << "not symmetric";

    // A pair counts only if both sides are present. Case 1 lacks x and case 2 lacks y, which
    // leaves the pair (1, 1): its covariance is 0/1, while slope and correlation would divide by a
    // zero spread and give an error.
    SetColumn("x", {Num(1), Missing(), Num(3)});
    mColumns.mValues["y"] = {Num(1), Num(7), Missing()};
    EXPECT_EQ(Eval(Pair("covariance")), "0") << "one pair is left";
    EXPECT_EQ(Eval(Pair("correlation")), "E0");
    EXPECT_EQ(Eval(Pair("linRegrSlope")), "E0");
    // The filter shuts out case 0, the one complete pair, so even covariance has nothing to divide
    // by.
    mColumns.mValues["f"] = {Bool(false), Bool(true), Bool(true)};
    EXPECT_EQ(Eval(Call("covariance", {Id("x"), Id("y"), Id("f")})), "E0") << "no pair passes";

    // With a constant x the covariance is still defined, but no line can be fitted over x.
    // Swapped, the constant is the dependent side, which gives a flat line at 2.
    SetColumn("x", Numbers({2, 2, 2}));
    mColumns.mValues["y"] = Numbers({1, 5, 6});
    EXPECT_EQ(Eval(Pair("covariance")), "0");
    EXPECT_EQ(Eval(Pair("linRegrIntercept")), "E0");
    EXPECT_EQ(Eval(Call("linRegrSlope", {Id("y"), Id("x")})), "0");
    EXPECT_EQ(Eval(Call("linRegrIntercept", {Id("y"), Id("x")})), "2");

    // Text in y at case 3 comes before the error in x at case 7.
    std::vector<zo_CAttributeValue> x = Numbers({1, 2, 3, 4, 5, 6, 7, 8});
    std::vector<zo_CAttributeValue> y = Numbers({1, 3, 2, 5, 4, 6, 8, 7});
    // With two faults in the columns, the result shows which is met first: cases are taken in
    // ascending order and the first fault decides the answer.
    y[3] = Text("t");
    x[7] = Error(7);
    SetColumn("x", x);
    mColumns.mValues["y"] = y;
    EXPECT_EQ(Eval(Pair("correlation")), "E4");
    // With the text gone, the error value in x is reached and comes through with its own code.
    y[3] = Num(5);
    mColumns.mValues["y"] = y;
    EXPECT_EQ(Eval(Pair("correlation")), "E7");
    // Where x is missing, y is not looked at.
    x[7] = Missing();
    y[7] = Error(9);
    SetColumn("x", x);
    mColumns.mValues["y"] = y;
    // This is the correlation of the seven pairs before case 7: 29 / sqrt(28 * 34.857), about
    // 0.928.
    EXPECT_EQ(Eval(Pair("correlation")), "0.9282673795");
}

TEST_F(CaseOrder, RanksAndUniqueValues) {
    SetColumn("x", Numbers({10, 20, 20, 30}));
    // The two 20s fill places 2 and 3 and share (2 + 3) / 2 = 2.5; 30 still gets place 4.
    EXPECT_EQ(EvalColumn(Call("rank", {Id("x")})), "1 2.5 2.5 4");
    EXPECT_EQ(EvalColumn(Call("uniqueRank", {Id("x")})), "1 2 3 4");
    // Missing and text cases get no rank and take up no place, so the two 5s share places 1 and 2.
    SetColumn("x", {Num(5), Missing(), Text("x"), Num(5)});
    EXPECT_EQ(EvalColumn(Call("rank", {Id("x")})), "1.5 M M 1.5");
    EXPECT_EQ(EvalColumn(Call("uniqueRank", {Id("x")})), "1 M M 2");
    SetColumn("x", Numbers({7, 7, 7}));
    EXPECT_EQ(EvalColumn(Call("rank", {Id("x")})), "2 2 2");
    // Ties (0 and -0 among them) share their mean rank; unique ranks keep tied cases in case order.
    SetColumn("x", Numbers({2, 0, -0.0, 2, 1, 0}));
    EXPECT_EQ(EvalColumn(Call("rank", {Id("x")})), "5.5 2 2 5.5 4 2");
    EXPECT_EQ(EvalColumn(Call("uniqueRank", {Id("x")})), "5 1 2 6 4 3");
    SetColumn("x", Numbers({3, -1, 2, 0, 1}));
    // Cases that fail the filter get a missing rank and don't push the others up: 3, 2 and 1 are
    // ranked among themselves.
    EXPECT_EQ(EvalColumn(Call("rank", {Id("x"), Node("greaterthan", {Id("x"), N(0)})})), "3 M 2 M 1");

    // Evaluated for case 2 first, one run serves all cases.
    SetColumn("x", Numbers({4, 1, 3, 2}));
    // A computed column makes the reads countable. The lambda looks x up when called, so it
    // follows whatever mValues holds then.
    mColumns.mComputed["c"] = [this](int32_t iCase) {
        return mColumns.mValues["x"][static_cast<size_t>(iCase)];
    };
    auto rank = Make(Call("rank", {Id("c")}));
    const int readsBefore = mColumns.mReads;
    EXPECT_EQ(rank->EvaluateAsDouble(2), 3);
    EXPECT_EQ(rank->EvaluateAsDouble(0), 4);
    EXPECT_EQ(rank->EvaluateAsDouble(1), 1);
    // Three answers cost four reads: the first request reads all four cases, including case 3,
    // which is not asked for, and the later two add none.
    EXPECT_EQ(mColumns.mReads - readsBefore, 4);

    // Text differing only in case counts as two values, 1 and 1.0 as one, and the missing case is
    // left out: "a", "A", 1 and true make 4.
    SetColumn("x", {Text("a"), Text("A"), Num(1), Num(1.0), Bool(true), Missing()});
    EXPECT_EQ(Eval(Call("uniqueValues", {Id("x")})), "4");
    // Values are told apart by type as well: 3, 0, "3", true and 1 make 5. The integer 3 equals
    // 3.0, and 0 equals -0. The error is neither counted nor passed on.
    SetColumn("x", {Int(3), Num(3.0), Num(0), Num(-0.0), Text("3"), Bool(true), Num(1), Error(7)});
    EXPECT_EQ(Eval(Call("uniqueValues", {Id("x")})), "5");
    EXPECT_EQ(Eval(Call("uniqueValues", {Id("x"), Node("greaterthan", {Id("x"), N(1000)})})), "0")
        << "no case passes";
}

TEST_F(CaseOrder, PrevAndNext) {
    SetColumn("x", Numbers({5, 7, 9}));
    mColumns.mValues["d"] = Numbers({-1, -1, -1});
    EXPECT_EQ(EvalColumn(Call("prev", {Id("x")})), "0 5 7");
    EXPECT_EQ(EvalColumn(Call("prev", {Id("x"), N(100)})), "100 5 7");
    EXPECT_EQ(EvalColumn(Call("next", {Id("x")})), "7 9 0");
    // The fallback may be an expression such as a column, not just a constant.
    EXPECT_EQ(EvalColumn(Call("next", {Id("x"), Id("d")})), "7 9 -1");

    SetColumn("x", Numbers({5, 7, 9, 4}));
    const std::string above6 = Node("greaterthan", {Id("x"), N(6)});
    // The filter applies to the neighbour searched for, not to the case asked about. Case 3 holds
    // 4 and fails, yet gets 9 from case 2; case 1 finds only the failing 5 before it and gets the
    // fallback.
    EXPECT_EQ(EvalColumn(Call("prev", {Id("x"), N(0), above6})), "0 0 7 9");
    EXPECT_EQ(EvalColumn(Call("next", {Id("x"), N(0), above6})), "7 9 0 0");
    const std::string never = Node("greaterthan", {Id("x"), N(60)});
    EXPECT_EQ(EvalColumn(Call("prev", {Id("x"), N(3), never})), "3 3 3 3");
    EXPECT_EQ(EvalColumn(Call("next", {Id("x"), N(3), never})), "3 3 3 3");

    SetColumn("x", {Num(5), Missing(), Num(9)});
    // A missing neighbour is an answer in itself: it is neither skipped in search of an older
    // value nor replaced by the fallback.
    EXPECT_EQ(EvalColumn(Call("prev", {Id("x")})), "0 5 M");
    EXPECT_EQ(EvalColumn(Call("next", {Id("x")})), "M 9 0");

    // In ascending case order prev resumes from the stored results: each case is read once.
    std::vector<zo_CAttributeValue> many;
    for (int32_t i = 0; i < 50; ++i)
        many.push_back(Num(i));
    SetColumn("x", many);
    auto prev = Make(Call("prev", {Id("x")}));
    const int readsBefore = mColumns.mReads;
    for (int32_t i = 0; i < 50; ++i)
        EXPECT_EQ(prev->EvaluateAsDouble(i), i == 0 ? 0 : i - 1);
    // Case i needs only case i - 1, so the last case, 49, is never read.
    EXPECT_EQ(mColumns.mReads - readsBefore, 49);
    EXPECT_EQ(prev->EvaluateAsDouble(10), 9) << "answered from the store";
    EXPECT_EQ(mColumns.mReads - readsBefore, 49);

    // A column of packed doubles is read ahead in place: only a missing case and a whole number are run
    // alone, and every later case is answered from the store.
    mColumns.mCaseCount = 5;
    // This column holds bare doubles rather than attribute values, with NaN standing for a missing
    // case.
    mColumns.mNumbers["p"] = {0.5, std::nan(""), 2.0, 3.25, 4.5};
    auto ahead = Make(Call("prev", {Id("p")}));
    const int aheadBefore = mColumns.mReads;
    EXPECT_EQ(ahead->EvaluateAsDouble(1), 0.5);
    // Asking for case 1 already costs both counted reads, one for the NaN and one for 2.0. The
    // fractional numbers are taken from the array without being counted.
    EXPECT_EQ(mColumns.mReads - aheadBefore, 2);
    // Entry 2 is a placeholder: that case's neighbour is missing, so it is checked with IsEmpty
    // instead of by number.
    const double expected[] = {0, 0.5, 0, 2, 3.25};
    for (int32_t i = 0; i < 5; ++i) {
        zo_CAttributeValue value;
        ahead->Evaluate(value, i);
        EXPECT_EQ(value.IsEmpty(), i == 2) << i;
        if (i != 2) {
            EXPECT_EQ(value.GetDouble(), expected[i]) << i;
        }
    }
    EXPECT_EQ(mColumns.mReads - aheadBefore, 2);

    // next reads such a column in place the same way.
    auto following = Make(Call("next", {Id("p"), N(9)}));
    const int followingBefore = mColumns.mReads;
    // Here the placeholder is entry 0, whose next case is the NaN. The last case has no successor
    // and gets the fallback 9.
    const double followingExpected[] = {0, 2, 3.25, 4.5, 9};
    for (int32_t i = 0; i < 5; ++i) {
        zo_CAttributeValue value;
        following->Evaluate(value, i);
        EXPECT_EQ(value.IsEmpty(), i == 0) << i;
        if (i != 0) {
            EXPECT_EQ(value.GetDouble(), followingExpected[i]) << i;
        }
    }
    EXPECT_EQ(mColumns.mReads - followingBefore, 2);
}

// The scan prev and next make over packed doubles, four at a time: a run ends at the first number that may be
// an integer's or a missing value's, wherever it lies.
TEST(FractionalRun, EndsAtTheFirstNumberThatMayBeWhole) {
    // Whole numbers may be in a run if they lie outside -2147483647 to 2147483647, so -2147483648
    // runs on as well, as do infinities.
    const double kRunOn[] = {0.5,          -1e-300, 2147483648.0, -2147483648.0,
                             2147483647.5, 1e300,   HUGE_VAL,     -HUGE_VAL};
    const double kStop[] = {3.0, -0.0, 0.0, std::nan(""), 2147483647.0, -2147483647.0, -7.0};
    // Lengths up to 11 cover the empty run, runs shorter than four, exact multiples of four, and
    // two groups of four with one to three left over.
    for (int32_t length = 0; length <= 11; ++length) {
        std::vector<double> numbers(static_cast<size_t>(length));
        for (int32_t k = 0; k < length; ++k)
            numbers[static_cast<size_t>(k)] = kRunOn[static_cast<size_t>(k) % std::size(kRunOn)];
        EXPECT_EQ(zo_UFunctionLibrary::FractionalRun(numbers.data(), length), length);
        bool whole = true;
        std::vector<double> all(static_cast<size_t>(length));
        ASSERT_EQ(zo_UFunctionLibrary::CopyFractionalRun(numbers.data(), length, all.data(), whole), length);
        EXPECT_EQ(all, numbers);
        // The infinities sit at indexes 6 and 7 of the pattern, so the flag survives up to length
        // 6 and is cleared from length 7 on.
        EXPECT_EQ(whole, length <= 6) << length;
        for (int32_t at = 0; at < length; ++at) {
            for (double stop : kStop) {
                std::vector<double> stopped = numbers;
                stopped[static_cast<size_t>(at)] = stop;
                SCOPED_TRACE(std::to_string(length) + " " + std::to_string(at) + " " + std::to_string(stop));
                EXPECT_EQ(zo_UFunctionLibrary::FractionalRun(stopped.data(), length), at);
                // The 42s are markers, with one slot beyond the length. They show that neither the
                // stopping number nor anything after it is written to the target.
                std::vector<double> copy(static_cast<size_t>(length) + 1, 42.0);
                ASSERT_EQ(zo_UFunctionLibrary::CopyFractionalRun(stopped.data(), length, copy.data()), at);
                for (int32_t k = 0; k <= length; ++k)
                    EXPECT_EQ(copy[static_cast<size_t>(k)], k < at ? stopped[static_cast<size_t>(k)] : 42.0)
                        << k;
                // The flag is cleared by an infinity in the run, and kept where all the numbers are finite.
                const auto unbounded = [&](int32_t iEnd) {
                    return std::any_of(stopped.begin(), stopped.begin() + iEnd,
                                       [](double x) { return !std::isfinite(x); });
                };
                bool finite = true;
                std::vector<double> checked(static_cast<size_t>(length) + 1, 42.0);
                ASSERT_EQ(
                    zo_UFunctionLibrary::CopyFractionalRun(stopped.data(), length, checked.data(), finite),
                    at);
                EXPECT_EQ(checked, copy);
                // Nothing is asserted when the non-finite number lies only at or after the stop.
                // With length 8 and a stop at 2, the infinities at 6 and 7 may or may not be
                // noticed, so callers can't rely on either outcome.
                if (unbounded(at)) {
                    EXPECT_FALSE(finite);
                }
                if (!unbounded(length)) {
                    EXPECT_TRUE(finite);
                }
                // The flag is only ever cleared, never set, so a caller must start it as true and
                // can carry one flag through several calls.
                bool cleared = false;
                ASSERT_EQ(
                    zo_UFunctionLibrary::CopyFractionalRun(stopped.data(), length, checked.data(), cleared),
                    at);
                EXPECT_FALSE(cleared);
            }
        }
    }
}

TEST_F(CaseOrder, RunLength) {
    struct SRun {
        std::vector<zo_CAttributeValue> mValues;
        const char* mExpected;
    };
    // A result is the case's position in its run so far, not the run's full length. Text is
    // matched without regard to case, unlike in uniqueValues, and the number 3 differs from the
    // text "3". A missing or error case shows itself and breaks the run, so the equal value after
    // it starts again at 1.
    const SRun runs[] = {
        {Numbers({1, 0, 0, 1}), "1 1 2 1"},
        {{Text("a"), Text("A"), Missing(), Text("a")}, "1 2 M 1"},
        {{Int(3), Num(3.0)}, "1 2"},
        {{Num(3), Text("3")}, "1 1"},
        {{Num(2), Error(7), Num(2)}, "1 E7 1"},
    };
    for (const SRun& run : runs) {
        SetColumn("x", run.mValues);
        EXPECT_EQ(EvalColumn(Call("runLength", {Id("x")})), run.mExpected);
    }
    SetColumn("x", Numbers({1, 1, 1}));
    mColumns.mValues["f"] = {Bool(true), Bool(false), Bool(true)};
    // Case 1 fails the filter but is still answered, as the run before it plus itself: 1 + 1 = 2.
    // It does not lengthen the run for others, so case 2 also gets 2.
    EXPECT_EQ(EvalColumn(Call("runLength", {Id("x"), Id("f")})), "1 2 2");
}
