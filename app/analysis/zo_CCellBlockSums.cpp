// The sums of a stored column over the cases of each breakdown cell, kept per block of case indices.
#include "zo_CCellBlockSums.h"

#include <cmath>

// The functions one edited value goes through are marked hot: the linker keeps them together, so that an
// edit after other work reads few cold pages of code.
[[gnu::hot]] void zo_CCellBlockSums::Refresh(size_t iCell, int32_t iCase, const zo_CCellCaseList& iCases) {
    const size_t blocks = CountBlocks(mCount);
    const auto block = static_cast<size_t>(static_cast<uint32_t>(iCase)) >> kBlockBits;
    if (iCell + 1 >= mPlaces || block >= blocks)
        return;
    PrivAskForSums(iCell + 1, block);
    const size_t length = PrivPartLength();
    const size_t first = static_cast<size_t>(static_cast<uint32_t>(iCase)) / length * length;
    PrivStorePartSum(iCell + 1, block, (first >> kPartBits) & (mParts - 1),
                     PrivSumRange(iCases, first, first + length, mColumn));
}

[[gnu::hot]] double zo_CCellBlockSums::GetCellSum(size_t iCell) {
    if (iCell + 1 >= mPlaces)
        return 0.0;
    const size_t place = iCell + 1;
    if (!mTotalKnown[place]) {
        const size_t runs = CountRuns(CountBlocks(mCount));
        mTotals[place] = PrivAddBlockSums(mRunSums.data() + place * runs, runs);
        mTotalKnown[place] = 1;
    }
    return mTotals[place];
}

double zo_CCellBlockSums::GetLineSum(size_t iFirst, size_t iCount, size_t iStride) const {
    const size_t blocks = CountBlocks(mCount);
    std::vector<double> sums(blocks, 0.0);
    for (size_t k = 0; k < iCount; ++k) {
        const size_t place = iFirst + k * iStride + 1;
        if (place >= mPlaces)
            break;
        const double* cell = mSums.data() + place * blocks;
        for (size_t b = 0; b < blocks; ++b)
            sums[b] += cell[b];
    }
    return PrivAddBlockSums(sums.data(), blocks);
}

[[gnu::hot]] void zo_CCellBlockSums::Clear() {
    mColumn = nullptr;
    mCount = 0;
    mPlaces = 0;
    mParts = 1;
    mSums.clear();
    mPartSums.clear();
    mRunSums.clear();
    mTotals.clear();
    mTotalKnown.clear();
}

double zo_CCellBlockSums::SumCell(const zo_CCellCaseList& iCases, const double* iColumn, size_t iCount,
                                  size_t iPlaces) {
    const size_t blocks = CountBlocks(iCount);
    const size_t parts = CountParts(iPlaces);
    const size_t length = (size_t{1} << kBlockBits) / parts;
    std::vector<double> sums(blocks);
    std::vector<double> partSums(parts);
    for (size_t b = 0; b < blocks; ++b) {
        for (size_t k = 0; k < parts; ++k) {
            const size_t first = (b << kBlockBits) + k * length;
            partSums[k] = PrivSumRange(iCases, first, first + length, iColumn);
        }
        sums[b] = PrivAddParts(partSums.data(), parts, 1);
    }
    std::vector<double> runSums(CountRuns(blocks));
    for (size_t r = 0; r < runSums.size(); ++r)
        runSums[r] = PrivAddRun(sums.data(), blocks, r);
    return PrivAddBlockSums(runSums.data(), runSums.size());
}

[[gnu::hot]] double zo_CCellBlockSums::PrivSumRange(const zo_CCellCaseList& iCases, size_t iFirst,
                                                    size_t iEnd, const double* iColumn) {
    double sum = 0.0;
    // The cases lie a cache line apart or more: each value is asked for well ahead.
    constexpr int32_t kAhead = 32;
    iCases.ForEachCaseInRangeAhead(static_cast<int32_t>(iFirst), static_cast<int32_t>(iEnd), kAhead,
                                   [&](int32_t iCase, int32_t iLater) {
                                       if (iLater >= 0)
                                           __builtin_prefetch(iColumn + iLater);
                                       sum += iColumn[iCase];
                                   });
    return sum;
}

[[gnu::hot]] double zo_CCellBlockSums::PrivAddBlockSums(const double* iFirst, size_t iBlocks) {
    // Neumaier's summation: the part of each addition that rounding drops is added back at the end. A NaN
    // or an infinity among the sums, or a sum past the largest double, leaves the result non-finite.
    double sum = 0.0;
    double lost = 0.0;
    for (size_t b = 0; b < iBlocks; ++b)
        AddCompensated(sum, lost, iFirst[b]);
    return sum + lost;
}
