// The sums of a stored column over the cases of each breakdown cell, kept per block of case indices.
#pragma once

#include "zo_CCellCaseList.h"
#include "zo_LUnsetAllocator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

/**
 * For one column of packed doubles, each place's sum of values in every block of 8192 case indices (place 0
 * takes the cases in no cell, place p cell p - 1). With few places a block is four parts of 2048 cases,
 * each part's values added in case order from 0 and the block's sum their sums added in part order; with
 * many, the block is one part. A cell's sum adds the sums of its runs of 16 blocks, each their block sums
 * added in block order, in run order, both compensated. A changed case then costs the sum of its cell's
 * cases in its part and of its run's blocks, and sums kept through edits equal those made afresh bit for
 * bit. The engine owns one per formula value that is a stored column's mean; it reads the column
 * but never keeps it alive.
 */
class zo_CCellBlockSums {
public:
    static constexpr int32_t kBlockBits = 13;
    static constexpr int32_t kPartBits = 11;
    static_assert(kBlockBits <= zo_CCellCaseList::kBlockBits && kPartBits <= kBlockBits);
    /** Past this many places a block is one part: the parts' sums would take four times the room of the
        blocks'. */
    static constexpr size_t kMostPartedPlaces = 256;
    /** The blocks of a run whose compensated sum is kept. */
    static constexpr size_t kRunBlocks = 16;

    [[nodiscard]] static size_t CountBlocks(size_t iCount) {
        return (iCount + (size_t{1} << kBlockBits) - 1) >> kBlockBits;
    }
    [[nodiscard]] static size_t CountRuns(size_t iBlocks) { return (iBlocks + kRunBlocks - 1) / kRunBlocks; }
    /** The parts of a block, for sums over iPlaces places. */
    [[nodiscard]] static size_t CountParts(size_t iPlaces) {
        return iPlaces <= kMostPartedPlaces ? size_t{1} << (kBlockBits - kPartBits) : 1;
    }
    /** The sums of every place and block over the iCount cases, whose places (below iPlaces) iPlaceOf gives,
        in one pass in case order. */
    template <class TPlace>
    void Fill(const double* iColumn, const TPlace* iPlaceOf, size_t iCount, size_t iPlaces) {
        mColumn = iColumn;
        mCount = iCount;
        mPlaces = iPlaces;
        mParts = CountParts(iPlaces);
        const size_t blocks = CountBlocks(iCount);
        const size_t parts = mParts;
        const size_t partLength = (size_t{1} << kBlockBits) / parts;
        mSums.resize(blocks * iPlaces);
        // Left unset: each block's part sums are cleared where they are summed.
        mPartSums.resize(parts > 1 ? blocks * iPlaces * parts : 0);
        // Each part is summed into places side by side (part k of place p at k * places + p), where the
        // parts' sums are kept; at the block's end its sums go to where the places keep them.
        std::vector<double> block(parts > 1 ? 0 : iPlaces);
        for (size_t b = 0; b < blocks; ++b) {
            double* const sums = parts > 1 ? mPartSums.data() + b * parts * iPlaces : block.data();
            std::fill(sums, sums + parts * iPlaces, 0.0);
            for (size_t k = 0; k < parts; ++k) {
                // Locals, so that no store of a sum can change them.
                double* const sum = sums + k * iPlaces;
                const TPlace* const placeOf = iPlaceOf;
                const double* const column = iColumn;
                const size_t first = (b << kBlockBits) + k * partLength;
                const size_t end = std::min(iCount, first + partLength);
                for (size_t c = first; c < end; ++c)
                    sum[placeOf[c]] += column[c];
            }
            for (size_t p = 0; p < iPlaces; ++p)
                mSums[p * blocks + b] = PrivAddParts(sums + p, parts, iPlaces);
        }
        // Then each place's runs and total, as GetCellSum adds them.
        const size_t runs = CountRuns(blocks);
        mRunSums.resize(runs * iPlaces);
        mTotals.resize(iPlaces);
        for (size_t p = 0; p < iPlaces; ++p) {
            for (size_t r = 0; r < runs; ++r)
                mRunSums[p * runs + r] = PrivAddRun(mSums.data() + p * blocks, blocks, r);
            mTotals[p] = PrivAddBlockSums(mRunSums.data() + p * runs, runs);
        }
        mTotalKnown.assign(iPlaces, 1);
    }
    /** Whether the sums are those of the column over iCount cases in iPlaces places. */
    [[nodiscard]] bool Holds(const double* iColumn, size_t iCount, size_t iPlaces) const {
        return mColumn != nullptr && mColumn == iColumn && mCount == iCount && mPlaces == iPlaces;
    }
    /** Sums the cases of the cell (0 <= iCell < places - 1) in the part of the case again; they must
        ascend. */
    void Refresh(size_t iCell, int32_t iCase, const zo_CCellCaseList& iCases);
    /** As Refresh, for a cell whose cases are not listed: its cases in the part are those that iPlaceOf,
        the places of all cases, puts in its place. */
    template <class TPlace>
    [[gnu::hot]] void RefreshFromPlaces(size_t iCell, int32_t iCase, const TPlace* iPlaceOf) {
        const size_t blocks = CountBlocks(mCount);
        const auto block = static_cast<size_t>(static_cast<uint32_t>(iCase)) >> kBlockBits;
        if (iCell + 1 >= mPlaces || block >= blocks)
            return;
        const auto place = static_cast<TPlace>(iCell + 1);
        double sum = 0.0;
        PrivAskForSums(iCell + 1, block);
        const size_t length = PrivPartLength();
        const size_t first = static_cast<size_t>(static_cast<uint32_t>(iCase)) / length * length;
        size_t c = first;
        const size_t end = std::min(mCount, first + length);
        // Every line of the part's places is asked for at once: a cold part comes in one wait, not many.
        for (size_t at = first; at < end; at += 64 / sizeof(TPlace))
            __builtin_prefetch(iPlaceOf + at);
#if defined(__SSE2__)
        if constexpr (sizeof(TPlace) <= 2) {
            // The offsets of the cell's cases are noted first, 64 places to a step, and their values added
            // after, in case order: no read of a value waits for a mispredicted branch, nor for another.
            const __m128i pattern = sizeof(TPlace) == 1 ? _mm_set1_epi8(static_cast<char>(place))
                                                        : _mm_set1_epi16(static_cast<short>(place));
            const auto matches16 = [&](size_t iAt) -> uint64_t {
                const auto* at = reinterpret_cast<const __m128i*>(iPlaceOf + iAt);
                if constexpr (sizeof(TPlace) == 1) {
                    return static_cast<uint16_t>(
                        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(at), pattern)));
                } else {
                    // Each comparison's lanes are 0 or -1, which the packing keeps.
                    return static_cast<uint16_t>(_mm_movemask_epi8(
                        _mm_packs_epi16(_mm_cmpeq_epi16(_mm_loadu_si128(at), pattern),
                                        _mm_cmpeq_epi16(_mm_loadu_si128(at + 1), pattern))));
                }
            };
            // A stretch of the block at a time, so that the offsets stay on the stack's warm pages. An offset
            // past the last noted one may be written and is then written over: room for one more.
            constexpr size_t kStretch = 1024;
            uint16_t offsets[kStretch + 1];
            const double* const values = mColumn;
            while (c < end) {
                const size_t stretchEnd = std::min(end, c + kStretch);
                size_t found = 0;
                for (; c + 64 <= stretchEnd; c += 64) {
                    uint64_t equal = matches16(c) | matches16(c + 16) << 16 | matches16(c + 32) << 32 |
                                     matches16(c + 48) << 48;
                    const auto offset = static_cast<uint16_t>(c - first);
                    // Most steps of a small cell hold none of its cases or one: two are noted without a
                    // branch.
                    for (int32_t k = 0; k < 2; ++k) {
                        offsets[found] = static_cast<uint16_t>(offset + std::countr_zero(equal));
                        // Each value is asked for once found. With none left the offset is the next step's,
                        // whose line is asked for instead: the block's pages are mapped ahead of the reads.
                        __builtin_prefetch(values + first + offsets[found]);
                        found += equal != 0 ? 1 : 0;
                        equal &= equal - 1;
                    }
                    for (; equal != 0; equal &= equal - 1)
                        offsets[found++] = static_cast<uint16_t>(offset + std::countr_zero(equal));
                }
                for (; c < stretchEnd; ++c)
                    if (iPlaceOf[c] == place)
                        offsets[found++] = static_cast<uint16_t>(c - first);
                for (size_t k = 0; k < found; ++k)
                    sum += values[first + offsets[k]];
            }
        }
#endif
        for (; c < end; ++c)
            if (iPlaceOf[c] == place)
                sum += mColumn[c];
        PrivStorePartSum(iCell + 1, block, (first >> kPartBits) & (mParts - 1), sum);
    }
    /** The cell's sum: its runs' sums added in order, compensated. */
    [[nodiscard]] double GetCellSum(size_t iCell);
    /** The sum of iCount cells iStride apart from iFirst on: per block the cells' sums added in that order,
        then the blocks' added in block order, compensated. */
    [[nodiscard]] double GetLineSum(size_t iFirst, size_t iCount, size_t iStride) const;
    /** Forgets the sums; Holds is false until the next Fill. */
    void Clear();
    /** The sum GetCellSum gives after Fill, from the cell's ascending cases alone, of a column of iCount
        cases in iPlaces places. */
    [[nodiscard]] static double SumCell(const zo_CCellCaseList& iCases, const double* iColumn, size_t iCount,
                                        size_t iPlaces);

private:
    /** One step of Neumaier's summation: the part of the addition that rounding drops goes to ioLost. */
    static void AddCompensated(double& ioSum, double& ioLost, double iValue) {
        const double t = ioSum + iValue;
        ioLost += std::fabs(ioSum) >= std::fabs(iValue) ? (ioSum - t) + iValue : (iValue - t) + ioSum;
        ioSum = t;
    }
    /** The values of the cell's cases from iFirst below iEnd, in one block, added in case order from 0. */
    [[nodiscard]] static double PrivSumRange(const zo_CCellCaseList& iCases, size_t iFirst, size_t iEnd,
                                             const double* iColumn);
    /** A block's sum from its parts' sums: added in part order. A part's sum starts at +0, so it is never
        -0, and parts past the last case add nothing. */
    [[nodiscard]] static double PrivAddParts(const double* iParts, size_t iCount, size_t iStride) {
        double sum = iParts[0];
        for (size_t k = 1; k < iCount; ++k)
            sum += iParts[k * iStride];
        return sum;
    }
    /** The cases of a part. */
    [[nodiscard]] size_t PrivPartLength() const {
        return (size_t{1} << kBlockBits) / mParts;
    }
    /** Asks for the lines PrivStorePartSum reads and writes and GetCellSum reads ahead, so that they come
        while the part is summed. */
    void PrivAskForSums(size_t iPlace, size_t iBlock) const {
        const size_t blocks = CountBlocks(mCount);
        if (mParts > 1)
            for (size_t k = 0; k < mParts; ++k)
                __builtin_prefetch(mPartSums.data() + (iBlock * mParts + k) * mPlaces + iPlace);
        // The block sums of the block's run, one line apart and the last.
        constexpr size_t kLine = 64 / sizeof(double);
        const double* const row = mSums.data() + iPlace * blocks;
        const size_t runFirst = iBlock / kRunBlocks * kRunBlocks;
        const size_t runLast = std::min(runFirst + kRunBlocks, blocks) - 1;
        for (size_t b = runFirst; b < runLast; b += kLine)
            __builtin_prefetch(row + b);
        __builtin_prefetch(row + runLast);
        // The place's run sums: for a million cases, 8 of them, in a line or two.
        const size_t runs = CountRuns(blocks);
        __builtin_prefetch(mRunSums.data() + iPlace * runs);
        __builtin_prefetch(mRunSums.data() + iPlace * runs + runs - 1);
        __builtin_prefetch(mTotals.data() + iPlace);
        __builtin_prefetch(mTotalKnown.data() + iPlace);
    }
    /** Keeps part k's new sum of the place in block b, and the block's sum made from its parts. */
    void PrivStorePartSum(size_t iPlace, size_t iBlock, size_t iPart, double iSum) {
        const size_t blocks = CountBlocks(mCount);
        double sum = iSum;
        if (mParts > 1) {
            double* const kept = mPartSums.data() + iBlock * mParts * mPlaces + iPlace;
            kept[iPart * mPlaces] = iSum;
            sum = PrivAddParts(kept, mParts, mPlaces);
        }
        mSums[iPlace * blocks + iBlock] = sum;
        const size_t runs = CountRuns(blocks);
        const size_t run = iBlock / kRunBlocks;
        mRunSums[iPlace * runs + run] = PrivAddRun(mSums.data() + iPlace * blocks, blocks, run);
        mTotalKnown[iPlace] = 0;
    }
    /** The iBlocks sums from iFirst on, added in order with a running compensation. */
    [[nodiscard]] static double PrivAddBlockSums(const double* iFirst, size_t iBlocks);
    /** Run r's sum of the iBlocks block sums of a place from iRow on. */
    [[nodiscard]] static double PrivAddRun(const double* iRow, size_t iBlocks, size_t iRun) {
        const size_t first = iRun * kRunBlocks;
        return PrivAddBlockSums(iRow + first, std::min(kRunBlocks, iBlocks - first));
    }

    const double* mColumn = nullptr;
    size_t mCount = 0;
    size_t mPlaces = 0;
    size_t mParts = 1;
    // Place p's sum of block b at p * block count + b.
    std::vector<double> mSums;
    // With parts, part k of place p's block b at (b * parts + k) * places + p.
    std::vector<double, zo_LUnsetAllocator<double>> mPartSums;
    // Place p's sum of run r at p * run count + r.
    std::vector<double> mRunSums;
    // Each place's sum of its runs, where mTotalKnown says it is still that.
    std::vector<double> mTotals;
    std::vector<uint8_t> mTotalKnown;
};
