// Counting, summing, spread, standardising and order-statistics aggregates, filters and the case range.
#include "FunctionTestSupport.h"

#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_MFormula.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_UFunctionLibrary.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

using namespace function_test;

namespace {

std::vector<zo_CAttributeValue> Numbers(std::initializer_list<double> iNumbers) {
    std::vector<zo_CAttributeValue> values;
    for (double x : iNumbers)
        values.push_back(Num(x));
    return values;
}

// One row of the table: the function's name, the values of its single argument column, and the
// result in the notation of Show.
struct SCase {
    const char* mFunction;
    std::vector<zo_CAttributeValue> mValues;
    const char* mExpected;
};

class Aggregates : public FunctionTest {};

} // namespace

TEST_F(Aggregates, OneAttributeTable) {
    // Mean 5 and squared deviations adding up to 32, so the population variance is 32 / 8 = 4 and
    // the sample variance 32 / 7 = 4.571428571.
    const std::vector<zo_CAttributeValue> spread = Numbers({2, 4, 4, 4, 5, 5, 7, 9});
    // Shuffled on purpose to show that the quartiles sort. A quarter of 8 is the whole rank 2, so
    // Q1 is the mean of the 2nd and 3rd values, 2.5.
    const std::vector<zo_CAttributeValue> oneToEight = Numbers({8, 1, 7, 2, 6, 3, 5, 4});
    // A quarter of 7 is 1.75, which rounds up to rank 2, so Q1 is a value of the list and no mean
    // of two.
    const std::vector<zo_CAttributeValue> oneToSeven = Numbers({1, 2, 3, 4, 5, 6, 7});
    // The rows also fix how unusable values act. In mean, sum and the spread functions the first
    // one in case order decides: an error 7 before a text gives E7, a text before an error gives
    // E4. The functions max and min pass over texts, booleans and errors. For count, being present
    // isn't enough: five of the six values are present and the result is 3. A single number has
    // population variance 0 but no sample variance, hence E0.
    const SCase cases[] = {
        {"mean", {Num(1), Num(2), Missing(), Num(3)}, "2"},
        {"mean", {Missing()}, "E0"},
        {"mean", {Num(1), Error(7), Text("a")}, "E7"},
        {"mean", {Bool(true), Bool(false)}, "E4"},
        {"mean", {Int(2), Num(3)}, "2.5"},
        {"sum", {Num(1), Missing(), Num(2.5)}, "3.5"},
        {"sum", {Missing(), Missing()}, "0"},
        {"sum", {Text("a"), Error(7)}, "E4"},
        {"max", {Num(3), Text("a"), Missing(), Num(5)}, "5"},
        {"max", {Num(-2), Num(-7)}, "-2"},
        {"max", {Text("a"), Text("b")}, "E0"},
        {"min", {Num(3), Error(7), Num(-1), Bool(true)}, "-1"},
        {"min", {Text("a"), Missing()}, "E0"},
        {"count", {Num(0), Missing(), Text("t"), Bool(true), Bool(false), Error(7)}, "3"},
        {"first", {Missing(), Num(2)}, "M"},
        {"last", {Num(1), Missing(), Text("z")}, "T:z"},
        {"popVariance", spread, "4"},
        {"variance", spread, "4.571428571"},
        {"sampleVariance", spread, "4.571428571"},
        {"popStdDev", spread, "2"},
        {"stdDev", spread, "2.138089935"},
        {"sampleStdDev", spread, "2.138089935"},
        {"s", spread, "2.138089935"},
        {"stdError", spread, "0.755928946"},
        {"variance", {Num(1), Num(2), Missing(), Num(3), Num(4)}, "1.666666667"},
        {"stdError", Numbers({1, 2, 3, 4}), "0.6454972244"},
        {"variance", {Num(1), Num(2), Text("x"), Num(4)}, "E4"},
        {"stdDev", {Num(1), Error(7), Text("x")}, "E7"},
        {"variance", Numbers({5}), "E0"},
        {"popVariance", Numbers({5}), "0"},
        {"stdDev", Numbers({3, 3, 3}), "0"},
        {"median", Numbers({1, 2, 3, 4}), "2.5"},
        {"median", Numbers({3, 1, 2}), "2"},
        {"Q1", oneToEight, "2.5"},
        {"Q3", oneToEight, "6.5"},
        {"iqr", oneToEight, "4"},
        {"Q1", oneToSeven, "2"},
        {"Q3", oneToSeven, "6"},
        {"iqr", oneToSeven, "4"},
        {"iqr", Numbers({5}), "0"},
        {"median", {Missing(), Text("a")}, "E4"},
        {"median", {Missing()}, "E0"},
    };
    for (const SCase& c : cases) {
        // The inner parentheses build a std::string first; without them two character pointers
        // would be added, which doesn't compile.
        SCOPED_TRACE(c.mFunction + (" over " + std::to_string(c.mValues.size()) + " values"));
        // Replaces the column and the case count together, so rows may differ in length. Eval then
        // builds a new formula, which holds no result of an earlier row.
        SetColumn("x", c.mValues);
        EXPECT_EQ(Eval(Call(c.mFunction, {Id("x")})), c.mExpected);
    }
}

TEST_F(Aggregates, Percentile) {
    // Sorted, these are 10 to 50. With five values 20 % is the whole rank 1, giving the mean of 10
    // and 20, while 30 % is 1.5 and rounds up to rank 2, the value 20. Percentages outside 0 to
    // 100 give the domain error.
    SetColumn("x", Numbers({50, 10, 40, 20, 30}));
    const std::pair<double, const char*> cases[] = {{20, "15"}, {30, "20"},  {0, "10"}, {100, "50"},
                                                    {50, "30"}, {101, "E7"}, {-1, "E7"}};
    for (const auto& [p, expected] : cases) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Eval(Call("percentile", {N(p), Id("x")})), expected);
    }
    EXPECT_EQ(Eval(Call("percentile", {N(25), Id("x")})), Eval(Call("Q1", {Id("x")})));
    EXPECT_EQ(Eval(Call("percentile", {N(75), Id("x")})), Eval(Call("Q3", {Id("x")})));

    // The percentage is read at the first case in range only; the filter is the third argument.
    mColumns.mValues["p"] = {Num(20), Num(100), Num(100), Num(100), Num(100)};
    EXPECT_EQ(Eval(Call("percentile", {Id("p"), Id("x")})), "15");
    // The filter drops the first case, where x is 50, so the percentage comes from the second
    // case: 100 % of 10, 20, 30 and 40 is 40. Read at the first case it would be 20 % and the
    // result 10.
    EXPECT_EQ(Eval(Call("percentile", {Id("p"), Id("x"), Node("lessthan", {Id("x"), N(45)})})), "40");
    EXPECT_EQ(Eval(Call("percentile", {N(50), Id("x"), Node("greaterthan", {Id("x"), N(99)})})), "E0");
    // The text stands at the case where the percentage is read, so the numbers after it don't
    // help.
    mColumns.mValues["t"] = {Text("a"), Num(1), Num(1), Num(1), Num(1)};
    EXPECT_EQ(Eval(Call("percentile", {Id("t"), Id("x")})), "E0");
}

// Over the values 1 … n the quantile equals its rank, which integer arithmetic gives exactly: p·n/100 when
// whole is the mean of x(k) and x(k + 1), otherwise the next whole number. 70 % of 10 and 58 % of 50 are
// products that floating point does not give as whole numbers.
TEST_F(Aggregates, PercentileRanksAgreeWithExactArithmetic) {
    SetColumn("x", {});
    std::vector<std::unique_ptr<zo_CFormula>> formulas;
    // The 101 formulas are built once and evaluated again for each column length, which avoids
    // building 20200 of them.
    for (int32_t p = 0; p <= 100; ++p)
        formulas.push_back(Make(Call("percentile", {N(p), Id("x")})));
    std::string mismatches;
    for (int32_t n = 1; n <= 200; ++n) {
        std::vector<zo_CAttributeValue> values;
        // A permutation of 1 to n: 211 is a prime above 200 and so shares no factor with n. For n
        // = 4 the order is 1, 4, 3, 2. The function must sort to find the ranks.
        for (int32_t i = 0; i < n; ++i)
            values.push_back(Num((i * 211) % n + 1));
        SetColumn("x", values);
        for (int32_t p = 0; p <= 100; ++p) {
            // Whole-number arithmetic decides whether the rank is whole: 70 * 10 = 700 divides by
            // 100 and gives 7.5, while 25 * 10 = 250 doesn't and rounds up to (250 + 99) / 100 =
            // 3.
            const int32_t product = p * n;
            double expected = 0;
            if (p == 0)
                expected = 1;
            else if (p == 100)
                expected = n;
            else if (product % 100 == 0)
                expected = product / 100 + 0.5;
            else
                expected = (product + 99) / 100;
            zo_CAttributeValue value;
            // The column has changed under the formula since its last run, so results kept from
            // the previous length must go before it is evaluated again.
            formulas[static_cast<size_t>(p)]->InvalidateCachedResults();
            formulas[static_cast<size_t>(p)]->Evaluate(value, 0);
            // Differences are gathered into one text, so a failure lists each wrong pair of
            // percentage and length instead of stopping at the first.
            if (!value.IsNumber() || value.GetDouble() != expected)
                mismatches += " " + std::to_string(p) + "% of " + std::to_string(n) + ": " + Show(value);
        }
    }
    EXPECT_EQ(mismatches, "");
}

TEST_F(Aggregates, FiltersAndTheCaseRange) {
    // A condition true for cases 2, 5 and 7 of ten.
    std::vector<zo_CAttributeValue> index;
    std::vector<zo_CAttributeValue> condition;
    for (int32_t i = 0; i < 10; ++i) {
        index.push_back(Num(i));
        condition.push_back(Bool(i == 2 || i == 5 || i == 7));
    }
    SetColumn("i", index);
    // Set directly, so the case count of ten from the column above stays in force.
    mColumns.mValues["c"] = condition;
    mColumns.mValues["one"] = std::vector<zo_CAttributeValue>(10, Num(1));
    EXPECT_EQ(Eval(Call("count", {Id("i")})), "10");
    EXPECT_EQ(Eval(Call("mean", {Id("i")})), "4.5") << "no condition: cases 0 to 9";
    EXPECT_EQ(Eval(Call("count", {Id("i"), Id("c")})), "3");
    EXPECT_EQ(Eval(Call("first", {Id("i"), Id("c")})), "2");
    EXPECT_EQ(Eval(Call("last", {Id("i"), Id("c")})), "7");
    // (2 + 5 + 7) / 3, the mean of the three cases that pass.
    EXPECT_EQ(Eval(Call("mean", {Id("i"), Id("c")})), "4.666666667");
    EXPECT_EQ(Eval(Call("count", {Id("i"), Id("one")})), "0") << "a number is no condition";
    EXPECT_EQ(Eval(Call("mean", {Id("i"), Id("one")})), "E0");
    // With no case passing, first gives E0. A missing value would instead mean that the first case
    // exists and is empty.
    EXPECT_EQ(Eval(Call("first", {Id("i"), Id("one")})), "E0");
    // The squared deviations from 4.667 add up to 12.667, divided by 3 - 1.
    EXPECT_EQ(Eval(Call("variance", {Id("i"), Id("c")})), "6.333333333");
    EXPECT_EQ(Eval(Call("median", {Id("i"), Id("c")})), "5");
    EXPECT_EQ(Eval(Call("max", {Id("i"), Id("c")})), "7");
    EXPECT_EQ(Eval(Call("min", {Id("i"), Id("c")})), "2");
    EXPECT_EQ(Eval(Call("min", {Id("i"), Id("one")})), "E0") << "no case passes: no number";

    // Without arguments count and proportion work on the cases themselves, whereas mean needs an
    // expression and gives E5 below.
    EXPECT_EQ(Eval(Call("count", {})), "10");
    EXPECT_EQ(Eval(Call("proportion", {})), "1");
    EXPECT_EQ(Eval(Call("proportion", {Id("c")})), "0.3");
    // The filter narrows the count, not the base: 2 of the 3 cases above 4, over the 10 cases.
    EXPECT_EQ(Eval(Call("proportion", {Id("c"), Node("greaterthan", {Id("i"), N(4)})})), "0.2");

    // Too few arguments, too many, and a percentile without its second argument all give the
    // argument count error.
    EXPECT_EQ(Eval(Call("mean", {})), "E5");
    EXPECT_EQ(Eval(Call("mean", {Id("i"), Id("c"), Id("c")})), "E5");
    EXPECT_EQ(Eval(Call("percentile", {Id("i")})), "E5");
}

TEST_F(Aggregates, NamespaceWithoutCases) {
    // An empty column sets the case count to 0, so the aggregates have nothing to run over. Counts
    // and sums start from 0 and stay there, but a mean would divide by zero.
    SetColumn("x", {});
    EXPECT_EQ(Eval(Call("count", {})), "0");
    EXPECT_EQ(Eval(Call("sum", {Id("x")})), "0");
    EXPECT_EQ(Eval(Call("mean", {Id("x")})), "E0");
    EXPECT_EQ(Eval(Call("proportion", {})), "E0") << "0 / 0";
    EXPECT_EQ(Eval(Call("zScore", {Id("x")})), "M");
}

TEST_F(Aggregates, NestedCallOfTheSameFunction) {
    // The sum is 12 and the mean 3, so the outer mean runs over 4, 5, 6 and 9 and gives 24 / 4 =
    // 6. State of the inner run leaking into the outer one would change these results.
    SetColumn("x", Numbers({1, 2, 3, 6}));
    // Each inner call runs on the same singleton while the outer run is under way.
    EXPECT_EQ(Eval(Call("mean", {Node("plus", {Id("x"), Call("mean", {Id("x")})})})), "6");
    EXPECT_EQ(Eval(Call("count", {Node("plus", {Id("x"), Call("count", {Id("x")})})})), "4");
    EXPECT_EQ(Eval(Call("max", {Node("plus", {Id("x"), Call("min", {Id("x")})})})), "7");
    // The inner call gives the maximum, 6, so the outer values are 7, 8, 9 and 12. Half of four is
    // the whole rank 2, hence the mean of 8 and 9.
    EXPECT_EQ(
        Eval(Call("percentile", {N(50), Node("plus", {Id("x"), Call("percentile", {N(100), Id("x")})})})),
        "8.5");
}

// The spread statistics over long columns give the very bits of the literal computation: the sum added in
// list order, then the corrected two-pass sum of squared deviations in list order.
TEST_F(Aggregates, SpreadStatisticsKeepTheirSumsBitForBit) {
    // The fixed seed makes a run repeatable on the same standard library, so a failing value can
    // be found again.
    std::mt19937 random(11);
    std::normal_distribution<double> normal(1.0e6, 3.0e5);
    std::uniform_int_distribution<int> pick(0, 999);
    // The reference computation. In exact arithmetic a would be 0; what rounding leaves in it
    // corrects the squares through a * a / n. The order of the operations matters, because the
    // results are compared bit by bit.
    const auto literal = [](const std::vector<double>& iNumbers) {
        double sum = 0.0;
        for (double x : iNumbers)
            sum += x;
        const double n = static_cast<double>(iNumbers.size());
        const double mean = sum / n;
        double a = 0.0;
        double b = 0.0;
        for (double x : iNumbers) {
            const double d = x - mean;
            a += d;
            b += d * d;
        }
        const double ss = b - a * a / n;
        return std::vector<double>{ss / n, ss / (n - 1), std::sqrt(ss / n), std::sqrt(ss / (n - 1)),
                                   std::sqrt(ss / (n - 1)) / std::sqrt(n)};
    };
    // In the order of the list that the reference returns, since both are read with the same
    // index.
    const char* const functions[] = {"popVariance", "variance", "popStdDev", "stdDev", "stdError"};
    // Plain numbers, numbers among missing values, an infinity part-way, and sums that overflow.
    for (int variant = 0; variant < 4; ++variant) {
        SCOPED_TRACE(variant);
        std::vector<zo_CAttributeValue> values;
        std::vector<double> numbers;
        for (int i = 0; i < 20000; ++i) {
            // About 3 in 100 values are missing. They go into the column but not into the
            // reference list, so n there counts numbers and not cases.
            if (variant == 1 && pick(random) < 30) {
                values.push_back(Missing());
                continue;
            }
            double x = normal(random);
            // One infinity makes the mean infinite and its own deviation infinity minus infinity,
            // so a NaN is expected from all five functions.
            if (variant == 2 && i == 12345)
                x = std::numeric_limits<double>::infinity();
            // Values near 1e308 overflow the sum within a few cases, which again leads to a NaN in
            // the reference.
            if (variant == 3)
                x *= 1.0e302;
            values.push_back(Num(x));
            numbers.push_back(x);
        }
        SetColumn("x", values);
        const std::vector<double> expected = literal(numbers);
        for (size_t f = 0; f < std::size(functions); ++f) {
            auto formula = Make(Call(functions[f], {Id("x")}));
            zo_CAttributeValue value;
            formula->Evaluate(value, 0);
            ASSERT_TRUE(value.IsNumber()) << functions[f];
            const double got = value.GetDouble();
            // A NaN has many bit patterns, so here it is enough that both are NaN. Other results
            // are compared as bits, which also tells 0 from negative zero.
            if (std::isnan(expected[f]))
                EXPECT_TRUE(std::isnan(got)) << functions[f];
            else
                EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected[f]))
                    << functions[f] << " " << got << " " << expected[f];
        }
    }
}

TEST(FunctionLibrary, SumsOfDeviationsAreThoseOfTheLiteralPassesBitForBit) {
    std::mt19937 random(3);
    std::normal_distribution<double> normal(40.0, 15.0);
    // 1037 is no multiple of 4 or 8, so code that takes numbers in groups would have some left
    // over at the end.
    std::vector<double> numbers(1037);
    for (double& x : numbers)
        x = normal(random);
    // Signed zeros about a zero mean, a subnormal, and an infinity and a NaN that the sums carry.
    const double specials[] = {-0.0, 0.0, 5e-324, -std::numeric_limits<double>::infinity(), std::nan("")};
    // The mean is a parameter and need not be that of the numbers. With 1.0e300 the squared
    // deviations overflow to infinity, and the two zeros test the sign of zero differences.
    for (const double mean : {40.0, 0.0, -0.0, 1.0e300}) {
        // Lengths just below, at and just above 4 and 8 test the edges of grouped processing, and
        // 0 tests that the starting sums come back unchanged.
        for (const int32_t count : {0, 1, 3, 4, 5, 7, 8, 9, 64, 1037}) {
            // The round with -1 leaves the numbers plain; the others put one special value in the
            // middle, at index 4 of 9.
            for (int special = -1; special < static_cast<int>(std::size(specials)); ++special) {
                SCOPED_TRACE(::testing::Message()
                             << "mean " << mean << ", " << count << " numbers, special " << special);
                std::vector<double> list(numbers.begin(), numbers.begin() + count);
                if (special >= 0 && count > 0)
                    list[static_cast<size_t>(count / 2)] = specials[special];
                // The starting values are not zero, so a function that overwrote its sums instead
                // of adding to them would fail.
                double deviations = 0.25;
                double squares = 0.5;
                const double sum = zo_UFunctionLibrary::AddInOrderWithDeviations(1.5, list.data(), count,
                                                                                 mean, deviations, squares);
                // The literal passes, one number at a time.
                double expectedSum = 1.5;
                double expectedDeviations = 0.25;
                double expectedSquares = 0.5;
                for (const double x : list) {
                    expectedSum += x;
                    const double d = x - mean;
                    expectedDeviations += d;
                    expectedSquares += d * d;
                }
                // Separate sums for the function that adds deviations alone: it must agree with
                // the literal pass and so with the combined function.
                double alone = 0.25;
                double aloneSquares = 0.5;
                zo_UFunctionLibrary::AddDeviationsInOrder(list.data(), count, mean, alone, aloneSquares);
                const auto same = [](double iGot, double iExpected) {
                    return std::isnan(iExpected) ? std::isnan(iGot)
                                                 : std::bit_cast<std::uint64_t>(iGot) ==
                                                       std::bit_cast<std::uint64_t>(iExpected);
                };
                EXPECT_TRUE(same(sum, expectedSum)) << sum << " " << expectedSum;
                EXPECT_TRUE(same(deviations, expectedDeviations)) << deviations << " " << expectedDeviations;
                EXPECT_TRUE(same(squares, expectedSquares)) << squares << " " << expectedSquares;
                EXPECT_TRUE(same(zo_UFunctionLibrary::AddInOrder(1.5, list.data(), count), expectedSum));
                EXPECT_TRUE(same(alone, expectedDeviations)) << alone << " " << expectedDeviations;
                EXPECT_TRUE(same(aloneSquares, expectedSquares)) << aloneSquares << " " << expectedSquares;
            }
        }
    }
}

// Over a collection's column of packed numbers: each spread statistic alone, each after a mean of the same
// column in one formula and a mean after one, all bit for bit the literal computation, also after an edit
// and with a missing value or an infinity among the numbers.
TEST_F(Aggregates, SpreadStatisticsOverACollectionColumnKeepTheirSums) {
    // The fixture registers the function library; the collection and the formulas read from
    // keystrokes below rely on these two as well.
    zo_RegisterDataModel();
    zo_RegisterFormulaLanguage();
    constexpr int32_t kCases = 30000;
    zo_CCollection collection(0);
    zo_CAttributeReference x;
    collection.AddAttribute(x, zan_CString("x"), 0);
    collection.AppendCases(kCases);
    std::mt19937 random(5);
    std::normal_distribution<double> normal(5.0e4, 2.0e4);
    std::vector<double> numbers(kCases);
    for (int32_t i = 0; i < kCases; ++i) {
        numbers[static_cast<size_t>(i)] = normal(random);
        collection.SetCaseDouble(i, x, numbers[static_cast<size_t>(i)]);
    }
    // The same reference computation, with the mean as sixth entry. The order of the entries must
    // match the enumeration below, whose constants index this list.
    const auto sums = [](const std::vector<double>& iNumbers) {
        double sum = 0.0;
        for (double v : iNumbers)
            sum += v;
        const double n = static_cast<double>(iNumbers.size());
        const double mean = sum / n;
        double a = 0.0;
        double b = 0.0;
        for (double v : iNumbers) {
            const double d = v - mean;
            a += d;
            b += d * d;
        }
        const double ss = b - a * a / n;
        return std::vector<double>{ss / n,
                                   ss / (n - 1),
                                   std::sqrt(ss / n),
                                   std::sqrt(ss / (n - 1)),
                                   std::sqrt(ss / (n - 1)) / std::sqrt(n),
                                   mean};
    };
    // Each formula with the statistic it gives, and the one a multiple by 0 of which it adds first.
    struct SFormula {
        const char* mText;
        int mGives;
        int mAfter;
    };
    enum { kPopVariance, kVariance, kPopStdDev, kStdDev, kStdError, kMean };
    // The last three put two aggregates of the same column into one formula. The factor 0 removes
    // the first from a finite result, though it still has to be computed, so sums shared between
    // the two would show if they were wrong.
    const SFormula formulas[] = {
        {"popVariance(x)", kPopVariance, -1},
        {"variance(x)", kVariance, -1},
        {"popStdDev(x)", kPopStdDev, -1},
        {"stdDev(x)", kStdDev, -1},
        {"stdError(x)", kStdError, -1},
        {"mean(x)", kMean, -1},
        {"0 * mean(x) + s(x)", kStdDev, kMean},
        {"0 * mean(x) + stdError(x)", kStdError, kMean},
        {"0 * variance(x) + mean(x)", kMean, kVariance},
    };
    std::vector<zo_CAttributeReference> columns(std::size(formulas));
    // The formulas are all attached before the first check, so each later edit of x has to reach
    // the results of existing formulas.
    for (size_t f = 0; f < std::size(formulas); ++f) {
        collection.AddAttribute(columns[f], zan_CString(("f" + std::to_string(f)).c_str()), 0);
        auto formula = zo_MFormula::New();
        formula->SetFromKeystrokes(zan_CString(formulas[f].mText));
        collection.SetAttributeFormula(columns[f], std::move(formula));
    }
    const auto check = [&](const std::vector<double>& iNumbers) {
        const std::vector<double> statistics = sums(iNumbers);
        for (size_t f = 0; f < std::size(formulas); ++f) {
            const SFormula& formula = formulas[f];
            const double gives = statistics[static_cast<size_t>(formula.mGives)];
            // The product with 0 is kept in the expected value because 0 times an infinity or a
            // NaN is NaN, which the infinity step at the end relies on.
            const double expected =
                formula.mAfter < 0 ? gives : 0.0 * statistics[static_cast<size_t>(formula.mAfter)] + gives;
            zo_CAttributeValue value;
            collection.GetCaseValue(kCases - 1, columns[f], value);
            if (!value.IsNumber()) {
                ADD_FAILURE() << formula.mText << " gives " << Show(value);
                // Goes on with the next formula, so a single failure doesn't hide the others and
                // GetDouble is not called on a value of another kind.
                continue;
            }
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(value.GetDouble())) << formula.mText;
            else
                EXPECT_EQ(std::bit_cast<std::uint64_t>(value.GetDouble()),
                          std::bit_cast<std::uint64_t>(expected))
                    << formula.mText << " " << value.GetDouble() << " " << expected;
        }
    };
    {
        SCOPED_TRACE("plain");
        check(numbers);
    }
    {
        SCOPED_TRACE("edited");
        // The reference list and the collection are changed together; check compares the two and
        // would fail if just one were edited.
        numbers[777] = 3.0e5;
        collection.SetCaseDouble(777, x, numbers[777]);
        check(numbers);
    }
    {
        // The mean keeps its bits: the deviations added with the sum about the mean of before stand.
        SCOPED_TRACE("an edit by one ulp");
        const double before = sums(numbers)[kMean];
        // A step of about 1e-11 in a value near 5e4 is usually lost in a sum near 1.5e9, whose own
        // spacing is about 2e-7. The assertion after it confirms that the mean really kept its
        // bits, without which this step would test nothing.
        numbers[0] = std::nextafter(numbers[0], 0.0);
        collection.SetCaseDouble(0, x, numbers[0]);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(sums(numbers)[kMean]), std::bit_cast<std::uint64_t>(before));
        check(numbers);
        // Now the mean does move, so deviations kept from the previous step would be about the
        // wrong mean.
        numbers[1] = 1.0e5;
        collection.SetCaseDouble(1, x, numbers[1]);
        check(numbers);
    }
    {
        SCOPED_TRACE("a missing value");
        collection.SetCaseValue(4321, x, zo_CAttributeValue());
        // Erasing the entry keeps the others in order, which matters because the sums are compared
        // bit for bit.
        std::vector<double> rest = numbers;
        rest.erase(rest.begin() + 4321);
        check(rest);
        // Puts the number back, and the second check shows that the results return as well.
        collection.SetCaseDouble(4321, x, numbers[4321]);
        check(numbers);
    }
    {
        SCOPED_TRACE("an infinity");
        // Comes last because the infinity is not taken out again; from here on the expected
        // statistics are NaN, apart from the mean where it stands alone.
        numbers[9000] = std::numeric_limits<double>::infinity();
        collection.SetCaseDouble(9000, x, numbers[9000]);
        check(numbers);
    }
}

TEST_F(Aggregates, ZScoresPerCase) {
    // The mean is 5 and the population deviation 2, so the first score is (2 - 5) / 2 = -1.5.
    SetColumn("x", Numbers({2, 4, 4, 4, 5, 5, 7, 9}));
    EXPECT_EQ(EvalColumn(Call("popZScore", {Id("x")})), "-1.5 -0.5 -0.5 -0.5 0 0 1 2");
    // A computed column, whose reads the fixture counts; the difference in mReads below measures
    // the work of two evaluations.
    mColumns.mComputed["c"] = [this](int32_t iCase) {
        return mColumns.mValues["x"][static_cast<size_t>(iCase)];
    };
    auto zScore = Make(Call("zScore", {Id("c")}));
    const int readsBefore = mColumns.mReads;
    EXPECT_EQ(Show([&] {
                  zo_CAttributeValue value;
                  zScore->Evaluate(value, 7);
                  return value;
              }()),
              "1.870828693");
    EXPECT_NEAR(zScore->EvaluateAsDouble(0), -1.4031215200, 1e-9);
    // Eight reads for eight cases: the second evaluation, at case 0, took its score from what the
    // first had stored.
    EXPECT_EQ(mColumns.mReads - readsBefore, 8) << "one run stores every case";
    EXPECT_EQ(EvalColumn(Call("sampleZScore", {Id("x")})), EvalColumn(Call("zScore", {Id("x")})));

    // The mean 2 and the deviation 1 come from the three numbers. Unlike in mean, a text or an
    // error harms just its own case, which shows its own E4 or E7.
    SetColumn("x", {Num(1), Num(2), Text("a"), Missing(), Error(7), Num(3)});
    EXPECT_EQ(EvalColumn(Call("zScore", {Id("x")})), "-1 0 E4 M E7 1");
    mColumns.mValues["f"] = {Bool(true), Bool(true), Bool(false), Bool(false), Bool(false), Bool(false)};
    // Outside the filter too, with the mean 1.5 and the deviation of the filtered cases.
    EXPECT_EQ(EvalColumn(Call("popZScore", {Id("x"), Id("f")})), "-1 1 E4 M E7 3");
    // Equal numbers have deviation 0, so each score would be 0 / 0.
    SetColumn("x", Numbers({4, 4}));
    EXPECT_EQ(EvalColumn(Call("zScore", {Id("x")})), "E0 E0");
    SetColumn("x", {Bool(true), Bool(false)});
    EXPECT_EQ(EvalColumn(Call("zScore", {Id("x")})), "E4 E4");
}

// Over a collection's column that is mostly empty, where runs of empty cases are passed over without running
// each: every aggregate gives what it gives over the same values with one empty case between them, run case
// by case (a column too short for blocks).
TEST_F(Aggregates, AMostlyEmptyColumnGivesWhatItsValuesGiveCaseByCase) {
    zo_RegisterDataModel();
    zo_RegisterFormulaLanguage();
    // Builds a collection of its own for each call, so no result can carry over from another
    // formula or layout.
    const auto resultOver = [](const std::vector<std::pair<int32_t, zo_CAttributeValue>>& iValues,
                               int32_t iCases, const char* iFormula) {
        zo_CCollection collection(0);
        zo_CAttributeReference x;
        collection.AddAttribute(x, zan_CString("x"), 0);
        collection.AppendCases(iCases);
        for (const auto& [at, value] : iValues)
            collection.SetCaseValue(at, x, value);
        zo_CAttributeReference f;
        collection.AddAttribute(f, zan_CString("f"), 0);
        auto formula = zo_MFormula::New();
        formula->SetFromKeystrokes(zan_CString(iFormula));
        collection.SetAttributeFormula(f, std::move(formula));
        zo_CAttributeValue value;
        collection.GetCaseValue(0, f, value);
        // Show rounds to ten digits, so the bits are added to the text to make a difference in the
        // last place visible.
        if (value.IsNumber())
            return Show(value) + "#" + std::to_string(std::bit_cast<std::uint64_t>(value.GetDouble()));
        return Show(value);
    };
    struct SPattern {
        const char* mName;
        std::vector<zo_CAttributeValue> mValues;
    };
    // Next to 1e16 small numbers such as 0.7 are lost in rounding, so the sum of the first pattern
    // depends on the order of adding. The text among numbers must give the same error in both
    // layouts, and the empty pattern compares results over no values.
    const SPattern patterns[] = {
        {"numbers", {Num(0.1), Num(1e16), Num(0.7), Num(-3)}},
        {"one number", {Num(42)}},
        {"nothing", {}},
        {"a text among them", {Num(2), Text("t"), Num(5)}},
        {"an integer and an infinity",
         {[] {
              zo_CAttributeValue seven;
              seven.SetInteger(7);
              return seven;
          }(),
          Num(std::numeric_limits<double>::infinity())}},
    };
    constexpr int32_t kCases = 20000;
    for (const SPattern& pattern : patterns) {
        // The values spread over the long column, each after a long run of empty cases, and packed into a
        // short one with one empty case before each.
        std::vector<std::pair<int32_t, zo_CAttributeValue>> spread;
        std::vector<std::pair<int32_t, zo_CAttributeValue>> packed;
        for (size_t k = 0; k < pattern.mValues.size(); ++k) {
            // Four values land on cases 4999, 9999, 14999 and 19999, the last being the final case
            // of the column; a fifth value would not fit.
            spread.emplace_back(static_cast<int32_t>(5000 * k + 4999), pattern.mValues[k]);
            packed.emplace_back(static_cast<int32_t>(2 * k + 1), pattern.mValues[k]);
        }
        // Four values on cases 1, 3, 5 and 7 make nine cases, ending with an empty one. Without
        // values one empty case remains, so case 0 can still be read.
        const auto shortCases = static_cast<int32_t>(2 * pattern.mValues.size() + 1);
        // Guards the comparison: a pattern with too many values would make the short column long
        // enough to lose its role as the case by case reference.
        ASSERT_LT(shortCases, 16);
        for (const char* formula : {"mean(x)", "sum(x)", "count(x)", "min(x)", "max(x)", "stdDev(x)"})
            EXPECT_EQ(resultOver(spread, kCases, formula), resultOver(packed, shortCases, formula))
                << pattern.mName << ": " << formula;
    }
}
