// The running statistics: filling, the statistics read from them, and the function library's sums.
#include "app/analysis/zo_UAnalysis.h"

#include "app/formula/functions/zo_UFunctionLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace {

// For comparisons that == cannot make: a NaN is unequal even to itself, and -0.0 equals 0.0.
uint64_t Bits(double iValue) {
    return std::bit_cast<uint64_t>(iValue);
}

zo_UAnalysis::CUnivariateSums Filled(const std::vector<double>& iValues) {
    zo_UAnalysis::CUnivariateSums sums;
    sums.Fill(iValues.data(), static_cast<int64_t>(iValues.size()));
    return sums;
}

// The count comes from iX alone, so iY must be at least as long. Empty vectors are allowed and
// give a count of 0.
zo_UAnalysis::CBivariateSums Pairs(const std::vector<double>& iX, const std::vector<double>& iY) {
    zo_UAnalysis::CBivariateSums sums;
    sums.Fill(iX.data(), iY.data(), static_cast<int64_t>(iX.size()));
    return sums;
}

} // namespace

TEST(UnivariateSums, ClearedRecordIsMissingEverywhereButCountAndSum) {
    zo_UAnalysis::CUnivariateSums sums;
    EXPECT_EQ(sums.mCount, 0);
    EXPECT_EQ(sums.mSum, 0.0);
    EXPECT_FALSE(sums.HasLowHigh());
    // The pattern has an all-ones exponent and a non-zero fraction, so it is a NaN. Comparing bits
    // pins down this one NaN, where isnan would accept any.
    EXPECT_EQ(Bits(sums.GetMean()), 0x7FFFFFFFE0000000u);
    for (double statistic : {sums.GetPopulationVariance(), sums.GetVariance(), sums.GetPopulationStdDev(),
                             sums.GetStdDev(), sums.GetStdError()})
        EXPECT_TRUE(std::isnan(statistic));
    sums.SetSumOfSquares(5.0);
    EXPECT_TRUE(std::isnan(sums.mSumOfSquares)) << "no sum of squares without a count";
}

TEST(UnivariateSums, TwoPassFillAndStatistics) {
    // The mean is 40 / 8 = 5 and the squared deviations 9 + 1 + 1 + 1 + 0 + 0 + 4 + 16 make 32.
    // Dividing by 8 gives the population variance 4, dividing by 7 the sample variance.
    const zo_UAnalysis::CUnivariateSums sums = Filled({2, 4, 4, 4, 5, 5, 7, 9});
    EXPECT_EQ(sums.mCount, 8);
    EXPECT_EQ(sums.mSum, 40.0);
    EXPECT_EQ(sums.mSumOfSquares, 32.0);
    EXPECT_EQ(sums.GetPopulationVariance(), 4.0);
    EXPECT_EQ(sums.GetPopulationStdDev(), 2.0);
    EXPECT_EQ(sums.GetVariance(), 32.0 / 7.0);
    // Written as a quotient of two roots because the check is for exact equality; another
    // arrangement of the same formula could round differently.
    EXPECT_EQ(sums.GetStdError(), std::sqrt(32.0 / 7.0) / std::sqrt(8.0));
    EXPECT_EQ(sums.mLow, 2.0);
    EXPECT_EQ(sums.mHigh, 9.0);

    zo_UAnalysis::CUnivariateSums again = sums;
    // Even the same count and sum drop the squares, but the bounds stay. Whoever sets the parts
    // one by one has to set the sum of squares after this call.
    again.SetCountAndSum(8, 40.0);
    EXPECT_TRUE(std::isnan(again.mSumOfSquares)) << "setting count and sum drops the sum of squares";
    EXPECT_EQ(again.mLow, 2.0);

    // One value has no deviation, so the population variance is 0 / 1 = 0. The sample figures
    // would divide by n - 1 = 0 and are missing instead.
    const zo_UAnalysis::CUnivariateSums one = Filled({3.5});
    EXPECT_EQ(one.mSumOfSquares, 0.0);
    EXPECT_EQ(one.GetPopulationVariance(), 0.0);
    EXPECT_TRUE(std::isnan(one.GetVariance()));
    EXPECT_EQ(Bits(one.GetStdDev()), 0x7FFFFFFFE0000000u);
    EXPECT_EQ(Bits(one.GetStdError()), 0x7FFFFFFFE0000000u);

    // Large values close together: the corrected two-pass sum is exact.
    EXPECT_EQ(Filled({1e9 + 1, 1e9 + 2, 1e9 + 3}).mSumOfSquares, 2.0);
}

TEST(UnivariateSums, InfiniteBoundsArePresentNaNIsNot) {
    zo_UAnalysis::CUnivariateSums sums;
    const double inf = std::numeric_limits<double>::infinity();
    // Presence is decided by NaN and not by being finite, and one NaN bound is enough to make the
    // pair absent.
    sums.SetLowHigh(-inf, inf);
    EXPECT_TRUE(sums.HasLowHigh());
    sums.SetLowHigh(std::nan(""), inf);
    EXPECT_FALSE(sums.HasLowHigh());
}

TEST(BivariateSums, LinesAndCorrelation) {
    // The means are 2 and 4, so the deviations are 1 and 2 in size: squares 4 and 16, cross
    // products 8. The covariance divides by n, 8 / 4 = 2, and not by n - 1. The slope is 8 / 4 = 2
    // and the intercept 4 - 2 * 2 = 0.
    const zo_UAnalysis::CBivariateSums sums = Pairs({1, 1, 3, 3}, {2, 2, 6, 6});
    EXPECT_EQ(sums.mX.mSumOfSquares, 4.0);
    EXPECT_EQ(sums.mY.mSumOfSquares, 16.0);
    EXPECT_EQ(sums.mCrossProducts, 8.0);
    EXPECT_EQ(sums.GetCovariance(), 2.0);
    EXPECT_EQ(sums.GetCorrelation(), 1.0);
    double slope = 0;
    double intercept = 0;
    EXPECT_TRUE(sums.GetLeastSquaresLine(slope, intercept));
    EXPECT_EQ(slope, 2.0);
    EXPECT_EQ(intercept, 0.0);
    // Here raw products are used and not deviations: 40 / 20 = 2.
    sums.GetSlopeThroughOrigin(slope);
    EXPECT_EQ(slope, 2.0);
    // Starts at -1 so that the expected 0 can only come from the call.
    double residuals = -1;
    EXPECT_TRUE(sums.GetSumOfSquaredResiduals(residuals));
    EXPECT_EQ(residuals, 0.0);
}

TEST(BivariateSums, DegenerateCases) {
    zo_UAnalysis::CBivariateSums none;
    double slope = 0;
    double intercept = 0;
    double residuals = 0;
    // With no pairs the call returns false and still overwrites both outputs with NaN.
    EXPECT_FALSE(none.GetLeastSquaresLine(slope, intercept));
    EXPECT_TRUE(std::isnan(slope) && std::isnan(intercept));
    EXPECT_TRUE(std::isnan(none.GetCovariance()) && std::isnan(none.GetCorrelation()));
    none.GetSlopeThroughOrigin(slope);
    EXPECT_TRUE(std::isnan(slope));
    EXPECT_FALSE(none.GetSumOfSquaredResiduals(residuals));
    EXPECT_TRUE(std::isnan(residuals));
    none.SetCrossProducts(3.0);
    EXPECT_TRUE(std::isnan(none.mCrossProducts));

    // For a single pair the covariance is 0 / 1 = 0, while the correlation would be 0 / 0 and is
    // missing. The line through the origin needs only one point: 2 * 5 / (2 * 2) = 2.5.
    const zo_UAnalysis::CBivariateSums one = Pairs({2}, {5});
    EXPECT_EQ(one.GetCovariance(), 0.0);
    EXPECT_TRUE(std::isnan(one.GetCorrelation()));
    one.GetSlopeThroughOrigin(slope);
    EXPECT_EQ(slope, 2.5);

    const zo_UAnalysis::CBivariateSums equalX = Pairs({2, 2, 2}, {1, 2, 4});
    // True comes back although equal x values allow no slope, so a caller has to test the slope
    // for NaN as well as the return value.
    EXPECT_TRUE(equalX.GetLeastSquaresLine(slope, intercept));
    EXPECT_TRUE(std::isnan(slope));
    EXPECT_TRUE(std::isnan(intercept));
    EXPECT_TRUE(std::isnan(equalX.GetCorrelation()));
}

TEST(UnivariateSums, StdDevFromSums) {
    // The third argument is the sum of the raw squares: 232 - 40 * 40 / 8 = 32, then the root of
    // 32 / 7, as for the eight values above.
    EXPECT_EQ(zo_UAnalysis::StdDevFromSums(8, 40, 232), std::sqrt(32.0 / 7.0));
    EXPECT_TRUE(std::isnan(zo_UAnalysis::StdDevFromSums(1, 5, 25)));
    EXPECT_EQ(Bits(zo_UAnalysis::Sqrt(-1.0)), 0x7FFFFFFFE0000000u);
    // The root of -0.0 is -0.0 under IEEE rules, so negative zero must not be taken for a negative
    // number.
    EXPECT_TRUE(std::signbit(zo_UAnalysis::Sqrt(-0.0)));
}

TEST(UnivariateSums, AgreeWithTheFunctionLibrary) {
    const std::vector<std::vector<double>> samples = {
        {2, 4, 4, 4, 5, 5, 7, 9}, {1e9 + 1, 1e9 + 2, 1e9 + 3}, {-3.25, 0.5, 12.75, 1e-3}, {7}};
    for (const std::vector<double>& sample : samples) {
        const zo_UAnalysis::CUnivariateSums ours = Filled(sample);
        const zo_UFunctionLibrary::SUnivariateSums theirs =
            zo_UFunctionLibrary::ComputeUnivariateSums(sample);
        // The univariate figures must match exactly, not just closely, so the two implementations
        // have to round alike on these samples.
        EXPECT_EQ(ours.mCount, theirs.mCount);
        EXPECT_EQ(ours.mSum, theirs.mSum);
        EXPECT_EQ(ours.GetMean(), theirs.mMean);
        EXPECT_EQ(ours.mSumOfSquares, theirs.mSquares);
    }
    const std::vector<double> x = {1, 2, 4, 8};
    const std::vector<double> y = {3, 1, 5, 2};
    const zo_UAnalysis::CBivariateSums ours = Pairs(x, y);
    const zo_UFunctionLibrary::SBivariateSums theirs = zo_UFunctionLibrary::ComputeBivariateSums(x, y);
    // Allows a few units in the last place, unlike the checks above. The means are 3.75 and 2.75,
    // and the products add up to -0.25.
    EXPECT_DOUBLE_EQ(ours.mCrossProducts, theirs.mCrossProducts);
}

TEST(BivariateSums, SideBySidePassesEqualEachVariableFilledAlone) {
    // Against the two univariate fills and a separate cross-product pass, to the bit: sums that round,
    // a large offset, -0.0 and infinities, and too few pairs.
    std::mt19937 random(34);
    std::uniform_real_distribution<double> spread(-1e3, 1e3);
    std::vector<std::pair<std::vector<double>, std::vector<double>>> sets;
    std::vector<double> xs;
    std::vector<double> ys;
    for (int i = 0; i < 5000; ++i) {
        // Dividing by 7 leaves fractions that do not fit exactly beside 1e9, so the sums round.
        // Because y follows x, the two have clearly non-zero cross products.
        xs.push_back(1e9 + spread(random) / 7);
        ys.push_back(xs.back() * 0.1 + spread(random));
    }
    sets.emplace_back(xs, ys);
    sets.push_back({{-0.0, -0.0}, {-0.0, 1.0}});
    // The mean of x is infinite, and infinity minus infinity is NaN, so these results can only be
    // compared by their bits.
    sets.push_back({{1.0, std::numeric_limits<double>::infinity(), 2.0}, {3.0, 4.0, -5.0}});
    sets.push_back({{7.0}, {-7.0}});
    sets.push_back({{}, {}});
    for (const auto& [x, y] : sets) {
        const auto n = static_cast<int64_t>(x.size());
        const zo_UAnalysis::CBivariateSums sums = Pairs(x, y);
        zo_UAnalysis::CUnivariateSums alone[2];
        alone[0].Fill(x.data(), n);
        alone[1].Fill(y.data(), n);
        // Stays missing when there are no pairs, which is also what the filled sums must report
        // then.
        double cross = zo_UAnalysis::kMissing;
        long double exactCross = 0;
        if (n > 0) {
            cross = 0.0;
            // Adds in index order about the means of the separate fills, since bit equality
            // depends on the order of additions.
            for (int64_t i = 0; i < n; ++i)
                cross += (y[static_cast<size_t>(i)] - alone[1].GetMean()) *
                         (x[static_cast<size_t>(i)] - alone[0].GetMean());
            long double meanX = 0;
            long double meanY = 0;
            for (int64_t i = 0; i < n; ++i) {
                meanX += x[static_cast<size_t>(i)];
                meanY += y[static_cast<size_t>(i)];
            }
            meanX /= n;
            meanY /= n;
            // The reference for sums over several blocks, where the order of additions differs and
            // only closeness to 1e-12 of the value is asked.
            for (int64_t i = 0; i < n; ++i)
                exactCross += (y[static_cast<size_t>(i)] - meanY) * (x[static_cast<size_t>(i)] - meanX);
        }
        for (int k = 0; k < 2; ++k) {
            const zo_UAnalysis::CUnivariateSums& side = k == 0 ? sums.mX : sums.mY;
            EXPECT_EQ(side.mCount, alone[k].mCount) << n;
            for (auto [mine, theirs] :
                 {std::pair{side.mSum, alone[k].mSum}, std::pair{side.mSumOfSquares, alone[k].mSumOfSquares},
                  std::pair{side.mLow, alone[k].mLow}, std::pair{side.mHigh, alone[k].mHigh}})
                EXPECT_EQ(Bits(mine), Bits(theirs)) << n << " " << k;
        }
        // One block is one pass; over several blocks the cross products are joined as the squares are.
        if (n <= zo_UAnalysis::kBlockValues)
            EXPECT_EQ(Bits(sums.mCrossProducts), Bits(cross)) << n;
        else
            EXPECT_NEAR(sums.mCrossProducts, static_cast<double>(exactCross),
                        1e-12 * std::fabs(static_cast<double>(exactCross)))
                << n;
    }
}

TEST(BlockedSums, BlocksJoinAsAccuratelyAsOnePassOverEveryValue) {
    // Up to one block the figures are those of one pass in order; past it, of blocks joined, against sums
    // in long double: plain values, a large offset with a small spread (where squares about a mean that is
    // off by its rounding lose most), and magnitudes that cancel.
    std::mt19937 random(20270104);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    struct SCase {
        const char* mName;
        int64_t mCount;
        double mOffset;
        double mSpread;
    };
    // The sizes sit on both sides of the block limit: exactly one block, one value more, several
    // blocks with a remainder, and four full blocks with none.
    const SCase cases[] = {{"one block", zo_UAnalysis::kBlockValues, 3.0, 10.0},
                           {"one past a block", zo_UAnalysis::kBlockValues + 1, 3.0, 10.0},
                           {"several blocks", 5 * zo_UAnalysis::kBlockValues + 77, -250.0, 1e3},
                           {"large offset", 3 * zo_UAnalysis::kBlockValues + 5, 1e9, 0.5},
                           {"cancelling", 4 * zo_UAnalysis::kBlockValues, 0.0, 1e15}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.mName);
        std::vector<double> values;
        for (int64_t i = 0; i < c.mCount; ++i)
            values.push_back(c.mOffset + c.mSpread * unit(random));
        zo_UAnalysis::CUnivariateSums sums;
        sums.Fill(values.data(), c.mCount);
        long double sum = 0;
        for (double v : values)
            sum += v;
        // The mean is kept in long double, so the squares below are not taken about a mean already
        // rounded to double.
        const long double mean = sum / c.mCount;
        long double squares = 0;
        for (double v : values)
            squares += (v - mean) * (v - mean);
        EXPECT_EQ(sums.mCount, c.mCount);
        // A plain sum within a block, compensated across them.
        double magnitudes = 0.0;
        // The tolerance grows with the sum of absolute values. In the cancelling case the sum is
        // small beside its terms of up to 1e15, so a tolerance relative to the sum would be too
        // tight.
        for (double v : values)
            magnitudes += std::fabs(v);
        EXPECT_NEAR(sums.mSum, static_cast<double>(sum), zo_UAnalysis::kBlockValues * 1.2e-16 * magnitudes);
        EXPECT_NEAR(sums.mSumOfSquares, static_cast<double>(squares), 1e-10 * static_cast<double>(squares));
        EXPECT_EQ(sums.mLow, *std::min_element(values.begin(), values.end()));
        EXPECT_EQ(sums.mHigh, *std::max_element(values.begin(), values.end()));
        // Within one block nothing is joined, so the sum must be that of a simple loop to the bit,
        // and the squares those about that sum divided by the count.
        if (c.mCount <= zo_UAnalysis::kBlockValues) {
            double plain = 0.0;
            for (double v : values)
                plain += v;
            EXPECT_EQ(Bits(sums.mSum), Bits(plain));
            EXPECT_EQ(Bits(sums.mSumOfSquares),
                      Bits(zo_UAnalysis::SumSquaredDeviations(values.data(), c.mCount, plain / c.mCount)));
        }
    }
}
