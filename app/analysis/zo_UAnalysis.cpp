// zo_UAnalysis: the running-statistics records and the value visitors of the analysis engines.
#include "zo_UAnalysis.h"

#include <cmath>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Computes counts, sums, bounds, squared deviations and cross products, and derives means,
// correlations and fitted lines from them. Long inputs are cut into blocks of kBlockValues; each
// block gets its own two passes, and the blocks are then joined by adding the spread within them
// to the spread between their means. All blocks of one input must use the same shift, its first
// value, because joining adds up their shifted sums. The setters depend on order: the count and
// sum go in first, then the squared deviations, then the cross products.
double zo_UAnalysis::Sqrt(double iValue) {
    if (std::isnan(iValue) || iValue < 0.0)
        return kMissing;
    return std::sqrt(iValue);
}

// Corrected second pass: the deviations would add up to zero around the exact mean, so their sum
// measures the error of iMean and is taken out. For 1, 2, 4 with a mean given as 2, the deviations
// -1, 0, 2 give 5 - 1 * 1 / 3 = 4.667, the same as around the true mean 7/3.
double zo_UAnalysis::SumSquaredDeviations(const double* iValues, int64_t iCount, double iMean) {
    double sum = 0.0;
    double squares = 0.0;
    for (int64_t i = 0; i < iCount; ++i) {
        const double d = iValues[i] - iMean;
        sum += d;
        squares += d * d;
    }
    if (iCount > 0)
        squares -= sum * sum / static_cast<double>(iCount);
    return squares;
}

// As the two-argument-shorter overload, and in the same loop sums the values less iShift, which
// saves GaugeBlock a third pass.
double zo_UAnalysis::SumSquaredDeviations(const double* iValues, int64_t iCount, double iMean, double iShift,
                                          double& oShiftedSum) {
    double sum = 0.0;
    double squares = 0.0;
    double shifted = 0.0;
    for (int64_t i = 0; i < iCount; ++i) {
        const double d = iValues[i] - iMean;
        sum += d;
        squares += d * d;
        shifted += iValues[i] - iShift;
    }
    if (iCount > 0)
        squares -= sum * sum / static_cast<double>(iCount);
    oShiftedSum = shifted;
    return squares;
}

// The first pass finds the sum, bounds and wholeness; the squared deviations need the mean and so
// wait for a second pass.
zo_UAnalysis::CBlock zo_UAnalysis::GaugeBlock(const double* iValues, int64_t iCount, double iShift) {
    CBlock block;
    if (iCount <= 0)
        return block;
    double sum = 0.0;
    double low = iValues[0];
    double high = iValues[0];
    bool whole = true;
    for (int64_t i = 0; i < iCount; ++i) {
        const double x = iValues[i];
        sum += x;
        low = x < low ? x : low;
        high = x > high ? x : high;
        // A NaN differs from its own truncation and so clears the flag, while an infinity equals
        // its truncation and leaves it set. Once cleared, the flag spares the remaining values the
        // truncation.
        if (whole && x != std::trunc(x))
            whole = false;
    }
    block.mLow = low;
    block.mHigh = high;
    block.mSum = sum;
    block.mCount = static_cast<int32_t>(iCount);
    block.mAllWhole = whole;
    block.mSquares =
        SumSquaredDeviations(iValues, iCount, sum / static_cast<double>(iCount), iShift, block.mShiftedSum);
    return block;
}

// The block's sum of deviations from the overall mean, with a single rounding. Values 5 and 7 with
// shift 1 have a shifted sum of 10; against a shifted mean of 4 the offset is 10 - 2 * 4 = 2.
double zo_UAnalysis::BlockOffset(const CBlock& iBlock, double iShiftedMean) {
    return std::fma(-static_cast<double>(iBlock.mCount), iShiftedMean, iBlock.mShiftedSum);
}

// Compensated summation: the part of each addition lost to rounding is collected and added at the
// end. The terms 1e16, 1, -1e16 sum to 0 plainly, but the compensation holds the lost 1, so the
// answer is 1.
double zo_UAnalysis::ShiftedSum(const CBlock* iBlocks, size_t iCount) {
    double sum = 0.0;
    double compensation = 0.0;
    for (size_t b = 0; b < iCount; ++b) {
        const double term = iBlocks[b].mShiftedSum;
        const double next = sum + term;
        // The smaller operand is the one that loses digits, so the larger is subtracted from
        // first.
        compensation += std::fabs(sum) >= std::fabs(term) ? (sum - next) + term : (term - next) + sum;
        sum = next;
    }
    // With an infinite sum the compensation becomes NaN through infinity minus infinity, so it is
    // left out.
    return std::isfinite(sum) ? sum + compensation : sum;
}

// Joins blocks made with the same iShift; empty ones are skipped, and without a filled one the
// record stays cleared and the answer is false. Blocks {1, 3} and {5, 7} with shift 1 have shifted
// sums 2 and 10 and a shifted mean of 3. The offsets -4 and 4 give 16/2 + 16/2 = 16 between the
// blocks, plus 2 + 2 within them: 20, as one pass around the mean 4 gives.
bool zo_UAnalysis::JoinBlocks(const CBlock* iBlocks, size_t iCount, double iShift, CUnivariateSums& oSums,
                              bool& oAllWhole) {
    oSums.Clear();
    oAllWhole = true;
    const CBlock* first = nullptr;
    double low = kMissing;
    double high = kMissing;
    double plain = 0.0;
    int64_t count = 0;
    int32_t filled = 0;
    for (size_t b = 0; b < iCount; ++b) {
        const CBlock& block = iBlocks[b];
        if (block.mCount == 0)
            continue;
        if (!first) {
            first = &block;
            low = block.mLow;
            high = block.mHigh;
        } else {
            low = block.mLow < low ? block.mLow : low;
            high = block.mHigh > high ? block.mHigh : high;
        }
        oAllWhole = oAllWhole && block.mAllWhole;
        count += block.mCount;
        plain += block.mSum;
        ++filled;
    }
    if (!first)
        return false;
    // A lone filled block is copied as it stands, so a short input keeps its plain sum and takes
    // no rounding from the join.
    if (filled == 1) {
        oSums.SetCountAndSum(first->mCount, first->mSum);
        oSums.SetLowHigh(first->mLow, first->mHigh);
        oSums.SetSumOfSquares(first->mSquares);
        return true;
    }
    const auto n = static_cast<double>(count);
    const double shifted = ShiftedSum(iBlocks, iCount);
    const double shiftedMean = shifted / n;
    double within = 0.0;
    double between = 0.0;
    double offsets = 0.0;
    for (size_t b = 0; b < iCount; ++b) {
        const CBlock& block = iBlocks[b];
        if (block.mCount == 0)
            continue;
        const double offset = BlockOffset(block, shiftedMean);
        within += block.mSquares;
        between += offset * offset / static_cast<double>(block.mCount);
        offsets += offset;
    }
    // The offsets should cancel out; what remains is rounding in the mean, removed as in
    // SumSquaredDeviations.
    between -= offsets * offsets / n;
    // An infinite value leaves the plain sum, as one pass gives it.
    oSums.SetCountAndSum(static_cast<int32_t>(count),
                         std::isfinite(plain) ? std::fma(iShift, n, shifted) : plain);
    oSums.SetLowHigh(low, high);
    oSums.SetSumOfSquares(within + between);
    return true;
}

// Takes the sum of the raw squares, not of the squared deviations that the records hold. For 1, 2,
// 3 that is 14 with a sum of 6: (3 * 14 - 36) / (3 * 2) = 1, whose root is 1. Fewer than two
// values have no deviation, and a numerator rounded below zero gives kMissing through Sqrt.
double zo_UAnalysis::StdDevFromSums(int32_t iCount, double iSum, double iSumOfSquares) {
    if (iCount < 2)
        return kMissing;
    const double n = iCount;
    return Sqrt((n * iSumOfSquares - iSum * iSum) / (n * (n - 1.0)));
}

void zo_UAnalysis::CUnivariateSums::SetCountAndSum(int32_t iCount, double iSum) {
    mCount = iCount;
    mSum = iSum;
    // The old squared deviations belong to other values, so SetSumOfSquares must come after this
    // call, not before it.
    mSumOfSquares = kMissing;
}

bool zo_UAnalysis::CUnivariateSums::HasLowHigh() const {
    return !std::isnan(mLow) && !std::isnan(mHigh);
}

double zo_UAnalysis::CUnivariateSums::GetMean() const {
    return mCount == 0 ? kMissing : mSum / mCount;
}

// Standard deviation over the root of the count: a deviation of 6 over 9 values gives 2.
double zo_UAnalysis::CUnivariateSums::GetStdError() const {
    const double root = std::sqrt(static_cast<double>(mCount));
    return GetStdDev() / root;
}

void zo_UAnalysis::CUnivariateSums::Fill(const double* iValues, int64_t iCount) {
    Clear();
    if (iCount <= 0)
        return;
    bool whole = true;
    // Measuring from a value of the data keeps the shifted sums small when the values lie close
    // together far from zero, so fewer digits are lost.
    const double shift = iValues[0];
    if (iCount <= kBlockValues) {
        const CBlock block = GaugeBlock(iValues, iCount, shift);
        JoinBlocks(&block, 1, shift, *this, whole);
        return;
    }
    std::vector<CBlock> blocks;
    // Rounds up, so that a partly filled last block is counted and the vector does not grow in the
    // loop.
    blocks.reserve(static_cast<size_t>((iCount + kBlockValues - 1) / kBlockValues));
    for (int64_t first = 0; first < iCount; first += kBlockValues)
        blocks.push_back(GaugeBlock(iValues + first, std::min(kBlockValues, iCount - first), shift));
    JoinBlocks(blocks.data(), blocks.size(), shift, *this, whole);
}

void zo_UAnalysis::CBivariateSums::SetCrossProducts(double iCrossProducts) {
    // Reads the count of x, which must therefore be set before the cross products; a record
    // without pairs gets kMissing.
    mCrossProducts = mX.mCount > 0 ? iCrossProducts : kMissing;
}

double zo_UAnalysis::CBivariateSums::GetCorrelation() const {
    // The roots are taken separately, as the product of two large sums of squares could overflow
    // before its root is taken.
    const double roots = Sqrt(mX.mSumOfSquares) * Sqrt(mY.mSumOfSquares);
    return mCrossProducts / roots;
}

// Both outputs are written whatever the answer, which tells only whether there are pairs.
bool zo_UAnalysis::CBivariateSums::GetLeastSquaresLine(double& oSlope, double& oIntercept) const {
    oSlope = mCrossProducts / mX.mSumOfSquares;
    oIntercept = mY.GetMean() - oSlope * mX.GetMean();
    return mX.mCount != 0;
}

void zo_UAnalysis::CBivariateSums::GetSlopeThroughOrigin(double& oSlope) const {
    const double meanX = mX.GetMean();
    // Rebuilds the raw sums from the centred ones: the numerator is the sum of x * y, the
    // denominator that of x * x. For the pairs (1, 3) and (2, 5) this is (1.5 * 8 + 1) / (0.5 +
    // 1.5 * 3) = 13 / 5 = 2.6.
    oSlope = (meanX * mY.mSum + mCrossProducts) / (mX.mSumOfSquares + meanX * mX.mSum);
}

bool zo_UAnalysis::CBivariateSums::GetSumOfSquaredResiduals(double& oSum) const {
    double slope = 0.0;
    double intercept = 0.0;
    (void)GetLeastSquaresLine(slope, intercept);
    // In exact arithmetic the two middle terms cancel, leaving the squared deviations of y less
    // slope times cross products. For x 1, 2, 3 and y 1, 3, 2 the line is 0.5x + 1, and 2 + 2 * (6
    // - 3) - 6 - 0.5 = 1.5.
    oSum = mY.mSumOfSquares + mY.GetMean() * (mY.mSum - slope * mX.mSum) - intercept * mY.mSum -
           slope * mCrossProducts;
    return mY.mCount != 0;
}

namespace {

// The second pass of the two-pass rule over the pairs, both variables and their cross products at once;
// every sum adds its terms in the order of a pass of its own. The values less the shifts are summed too,
// into ioShifted (x, y).
[[gnu::noinline]] void FillDeviations(zo_UAnalysis::CBivariateSums& ioSums, const double* iX,
                                      const double* iY, int64_t iCount, double iSumX, double iSumY,
                                      const double (&iShifts)[2], double (&oShifted)[2]) {
    const auto n = static_cast<double>(iCount);
    const double meanX = iSumX / n;
    const double meanY = iSumY / n;
    double deviationsX = 0.0;
    double squaresX = 0.0;
    double deviationsY = 0.0;
    double squaresY = 0.0;
    double cross = 0.0;
    double shiftedX = 0.0;
    double shiftedY = 0.0;
    for (int64_t i = 0; i < iCount; ++i) {
        const double dx = iX[i] - meanX;
        const double dy = iY[i] - meanY;
        deviationsX += dx;
        squaresX += dx * dx;
        deviationsY += dy;
        squaresY += dy * dy;
        cross += dy * dx;
        shiftedX += iX[i] - iShifts[0];
        shiftedY += iY[i] - iShifts[1];
    }
    squaresX -= deviationsX * deviationsX / n;
    squaresY -= deviationsY * deviationsY / n;
    ioSums.mX.SetSumOfSquares(squaresX);
    ioSums.mY.SetSumOfSquares(squaresY);
    ioSums.SetCrossProducts(cross);
    oShifted[0] = shiftedX;
    oShifted[1] = shiftedY;
}

/** One block of pairs: each variable's figures and the cross products of its deviations. */
struct SPairBlock {
    zo_UAnalysis::CBlock mX;
    zo_UAnalysis::CBlock mY;
    double mCross = 0.0;
};

// Turns a filled record into the form JoinBlocks takes. The wholeness flags are not set, as the
// pair sums have no use for them.
SPairBlock PairBlockOf(const zo_UAnalysis::CBivariateSums& iSums, const double (&iShifted)[2]) {
    SPairBlock block;
    zo_UAnalysis::CBlock* sides[] = {&block.mX, &block.mY};
    const zo_UAnalysis::CUnivariateSums* sums[] = {&iSums.mX, &iSums.mY};
    for (int k = 0; k < 2; ++k) {
        sides[k]->mLow = sums[k]->mLow;
        sides[k]->mHigh = sums[k]->mHigh;
        sides[k]->mSum = sums[k]->mSum;
        sides[k]->mSquares = sums[k]->mSumOfSquares;
        sides[k]->mShiftedSum = iShifted[k];
        sides[k]->mCount = sums[k]->mCount;
    }
    block.mCross = iSums.mCrossProducts;
    return block;
}

// One block of pairs, into a cleared record.
void FillBlock(zo_UAnalysis::CBivariateSums& ioSums, const double* iX, const double* iY, int64_t iCount,
               const double (&iShifts)[2], double (&oShifted)[2]) {
    // Both variables' passes run side by side: every sum adds the same terms in the same order as
    // CUnivariateSums::Fill and the cross-product pass, so the results are the same to the bit.
    double sumX = 0.0;
    double sumY = 0.0;
    // The bounds start from the first pair, so iCount must be at least 1; Fill returns early
    // otherwise.
    double lowX = iX[0];
    double highX = iX[0];
    double lowY = iY[0];
    double highY = iY[0];
    for (int64_t i = 0; i < iCount; ++i) {
        const double x = iX[i];
        const double y = iY[i];
        sumX += x;
        sumY += y;
        lowX = x < lowX ? x : lowX;
        highX = x > highX ? x : highX;
        lowY = y < lowY ? y : lowY;
        highY = y > highY ? y : highY;
    }
    // Counts go in before FillDeviations runs, since SetCountAndSum wipes the squared deviations
    // and SetCrossProducts looks at the count of x.
    ioSums.mX.SetCountAndSum(static_cast<int32_t>(iCount), sumX);
    ioSums.mX.SetLowHigh(lowX, highX);
    ioSums.mY.SetCountAndSum(static_cast<int32_t>(iCount), sumY);
    ioSums.mY.SetLowHigh(lowY, highY);
    FillDeviations(ioSums, iX, iY, iCount, sumX, sumY, iShifts, oShifted);
}

// Both sums of a run of pairs, each in order.
std::pair<double, double> SumPairs(const double* iX, const double* iY, int64_t iCount) {
#if defined(__SSE2__)
    // x in the low lane, y in the high one, in a register: the compiler's own pairing keeps the sums in
    // memory between additions.
    __m128d sums = _mm_setzero_pd();
    for (int64_t i = 0; i < iCount; ++i)
        sums = _mm_add_pd(sums, _mm_loadh_pd(_mm_load_sd(iX + i), iY + i));
    return {_mm_cvtsd_f64(sums), _mm_cvtsd_f64(_mm_unpackhi_pd(sums, sums))};
#else
    double sumX = 0.0;
    double sumY = 0.0;
    for (int64_t i = 0; i < iCount; ++i) {
        sumX += iX[i];
        sumY += iY[i];
    }
    return {sumX, sumY};
#endif
}

// One block of pairs without their bounds, into a cleared record; false when a sum is NaN.
bool FillBlockWithoutBounds(zo_UAnalysis::CBivariateSums& ioSums, const double* iX, const double* iY,
                            int64_t iCount, const double (&iShifts)[2], double (&oShifted)[2]) {
    const auto [sumX, sumY] = SumPairs(iX, iY, iCount);
    // Tested before the second pass, so a rejected block costs one pass and leaves ioSums
    // untouched.
    if (std::isnan(sumX) || std::isnan(sumY))
        return false;
    ioSums.mX.SetCountAndSum(static_cast<int32_t>(iCount), sumX);
    ioSums.mY.SetCountAndSum(static_cast<int32_t>(iCount), sumY);
    FillDeviations(ioSums, iX, iY, iCount, sumX, sumY, iShifts, oShifted);
    return true;
}

// The pairs' blocks joined: each variable as JoinBlocks joins its blocks, the cross products as the squared
// deviations are joined.
void JoinPairBlocks(const std::vector<SPairBlock>& iBlocks, const double (&iShifts)[2],
                    zo_UAnalysis::CBivariateSums& oSums) {
    std::vector<zo_UAnalysis::CBlock> xs;
    std::vector<zo_UAnalysis::CBlock> ys;
    xs.reserve(iBlocks.size());
    ys.reserve(iBlocks.size());
    for (const SPairBlock& block : iBlocks) {
        xs.push_back(block.mX);
        ys.push_back(block.mY);
    }
    // JoinBlocks requires this output, but its value is not used here.
    bool whole = true;
    zo_UAnalysis::JoinBlocks(xs.data(), xs.size(), iShifts[0], oSums.mX, whole);
    zo_UAnalysis::JoinBlocks(ys.data(), ys.size(), iShifts[1], oSums.mY, whole);
    const auto n = static_cast<double>(oSums.mX.mCount);
    const double meanX = zo_UAnalysis::ShiftedSum(xs.data(), xs.size()) / n;
    const double meanY = zo_UAnalysis::ShiftedSum(ys.data(), ys.size()) / n;
    double within = 0.0;
    double between = 0.0;
    double offsetsX = 0.0;
    double offsetsY = 0.0;
    for (size_t b = 0; b < iBlocks.size(); ++b) {
        const double offsetX = zo_UAnalysis::BlockOffset(xs[b], meanX);
        const double offsetY = zo_UAnalysis::BlockOffset(ys[b], meanY);
        within += iBlocks[b].mCross;
        // No block is skipped, because the callers never make an empty one and the divisor is at
        // least 1. With x blocks {1, 3}, {5, 7} and y blocks {1, 3}, {7, 9}, the offsets -4, 4 and
        // -6, 6 give 12 + 12 = 24, plus 2 + 2 within: 28.
        between += offsetX * offsetY / static_cast<double>(xs[b].mCount);
        offsetsX += offsetX;
        offsetsY += offsetY;
    }
    between -= offsetsX * offsetsY / n;
    oSums.SetCrossProducts(within + between);
}

} // namespace

void zo_UAnalysis::CBivariateSums::Fill(const double* iX, const double* iY, int64_t iCount) {
    Clear();
    if (iCount <= 0)
        return;
    // Taken once for the whole input, not per block, so that JoinPairBlocks can add up the shifted
    // sums.
    const double shifts[2] = {iX[0], iY[0]};
    double shifted[2] = {0.0, 0.0};
    if (iCount <= kBlockValues) {
        FillBlock(*this, iX, iY, iCount, shifts, shifted);
        return;
    }
    std::vector<SPairBlock> blocks;
    for (int64_t first = 0; first < iCount; first += kBlockValues) {
        CBivariateSums block;
        FillBlock(block, iX + first, iY + first, std::min(kBlockValues, iCount - first), shifts, shifted);
        blocks.push_back(PairBlockOf(block, shifted));
    }
    JoinPairBlocks(blocks, shifts, *this);
}

bool zo_UAnalysis::CBivariateSums::FillWithoutBounds(const double* iX, const double* iY, int64_t iCount) {
    Clear();
    if (iCount <= 0)
        return true;
    // A NaN among the values makes its sum NaN; so do infinities of both signs, which are left to the
    // caller's walk as well.
    const double shifts[2] = {iX[0], iY[0]};
    double shifted[2] = {0.0, 0.0};
    if (iCount <= kBlockValues) {
        if (FillBlockWithoutBounds(*this, iX, iY, iCount, shifts, shifted))
            return true;
        Clear();
        return false;
    }
    std::vector<SPairBlock> blocks;
    for (int64_t first = 0; first < iCount; first += kBlockValues) {
        // Blocks are gathered in local records, so an early false leaves this record as cleared
        // above.
        CBivariateSums block;
        if (!FillBlockWithoutBounds(block, iX + first, iY + first, std::min(kBlockValues, iCount - first),
                                    shifts, shifted))
            return false;
        blocks.push_back(PairBlockOf(block, shifted));
    }
    JoinPairBlocks(blocks, shifts, *this);
    // Each block can pass its own test and the whole still fail: positive infinity in one block
    // and negative infinity in another make the joined sum NaN.
    if (std::isnan(mX.mSum) || std::isnan(mY.mSum)) {
        Clear();
        return false;
    }
    return true;
}
