// The sums of a stored column over the cases of each breakdown cell, kept per block of case indices.
#pragma once

#include "zo_CCellCaseList.h"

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
 * takes the cases in no cell, place p cell p - 1), each added in case order from 0. A cell's sum adds its
 * block sums in block order, compensated. A changed case then costs the sum of its cell's cases in its
 * block, and sums kept through edits equal those made afresh bit for bit. The engine owns one per formula
 * value that is a stored column's mean; it reads the column but never keeps it alive.
 */
class zo_CCellBlockSums {
public:
    static constexpr int32_t kBlockBits = 13;
    static_assert(kBlockBits <= zo_CCellCaseList::kBlockBits);

    [[nodiscard]] static size_t CountBlocks(size_t iCount) {
        return (iCount + (size_t{1} << kBlockBits) - 1) >> kBlockBits;
    }
    /** The sums of every place and block over the iCount cases, whose places (below iPlaces) iPlaceOf gives,
        in one pass in case order. */
    template <class TPlace>
    void Fill(const double* iColumn, const TPlace* iPlaceOf, size_t iCount, size_t iPlaces) {
        mColumn = iColumn;
        mCount = iCount;
        mPlaces = iPlaces;
        const size_t blocks = CountBlocks(iCount);
        mSums.resize(blocks * iPlaces);
        // Each block is summed into places side by side, then its sums go to where the places keep them and
        // into every place's total, as GetCellSum adds them.
        std::vector<double> block(iPlaces);
        std::vector<double> total(iPlaces, 0.0);
        std::vector<double> lost(iPlaces, 0.0);
        for (size_t b = 0; b < blocks; ++b) {
            std::fill(block.begin(), block.end(), 0.0);
            // Locals, so that no store of a sum can change them.
            double* const sum = block.data();
            const TPlace* const placeOf = iPlaceOf;
            const double* const column = iColumn;
            const size_t end = std::min(iCount, (b + 1) << kBlockBits);
            for (size_t c = b << kBlockBits; c < end; ++c)
                sum[placeOf[c]] += column[c];
            for (size_t p = 0; p < iPlaces; ++p) {
                mSums[p * blocks + b] = block[p];
                AddCompensated(total[p], lost[p], block[p]);
            }
        }
        mTotals.resize(iPlaces);
        for (size_t p = 0; p < iPlaces; ++p)
            mTotals[p] = total[p] + lost[p];
        mTotalKnown.assign(iPlaces, 1);
    }
    /** Whether the sums are those of the column over iCount cases in iPlaces places. */
    [[nodiscard]] bool Holds(const double* iColumn, size_t iCount, size_t iPlaces) const {
        return mColumn != nullptr && mColumn == iColumn && mCount == iCount && mPlaces == iPlaces;
    }
    /** Sums the cases of the cell (0 <= iCell < places - 1) in the block of the case again; they must
        ascend. */
    void Refresh(size_t iCell, int32_t iCase, const zo_CCellCaseList& iCases);
    /** As Refresh, for a cell whose cases are not listed: its cases in the block are those that iPlaceOf,
        the places of all cases, puts in its place. */
    template <class TPlace> void RefreshFromPlaces(size_t iCell, int32_t iCase, const TPlace* iPlaceOf) {
        const size_t blocks = CountBlocks(mCount);
        const auto block = static_cast<size_t>(static_cast<uint32_t>(iCase)) >> kBlockBits;
        if (iCell + 1 >= mPlaces || block >= blocks)
            return;
        const auto place = static_cast<TPlace>(iCell + 1);
        double sum = 0.0;
        const size_t first = block << kBlockBits;
        size_t c = first;
        const size_t end = std::min(mCount, (block + 1) << kBlockBits);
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
        mSums[(iCell + 1) * blocks + block] = sum;
        mTotalKnown[iCell + 1] = 0;
    }
    /** The cell's sum: its block sums added in block order, compensated. */
    [[nodiscard]] double GetCellSum(size_t iCell);
    /** The sum of iCount cells iStride apart from iFirst on: per block the cells' sums added in that order,
        then the blocks' added in block order, compensated. */
    [[nodiscard]] double GetLineSum(size_t iFirst, size_t iCount, size_t iStride) const;
    /** Forgets the sums; Holds is false until the next Fill. */
    void Clear();
    /** The sum GetCellSum gives after Fill, from the cell's ascending cases alone, of a column of iCount
        cases. */
    [[nodiscard]] static double SumCell(const zo_CCellCaseList& iCases, const double* iColumn, size_t iCount);

private:
    /** One step of Neumaier's summation: the part of the addition that rounding drops goes to ioLost. */
    static void AddCompensated(double& ioSum, double& ioLost, double iValue) {
        const double t = ioSum + iValue;
        ioLost += std::fabs(ioSum) >= std::fabs(iValue) ? (ioSum - t) + iValue : (iValue - t) + ioSum;
        ioSum = t;
    }
    /** The values of the cell's cases in block b, added in case order from 0. */
    [[nodiscard]] static double PrivSumBlock(const zo_CCellCaseList& iCases, size_t iBlock,
                                             const double* iColumn);
    /** The iBlocks sums from iFirst on, added in order with a running compensation. */
    [[nodiscard]] static double PrivAddBlockSums(const double* iFirst, size_t iBlocks);

    const double* mColumn = nullptr;
    size_t mCount = 0;
    size_t mPlaces = 0;
    // Place p's sum of block b at p * block count + b.
    std::vector<double> mSums;
    // Each place's sum of its blocks, where mTotalKnown says it is still that.
    std::vector<double> mTotals;
    std::vector<uint8_t> mTotalKnown;
};
