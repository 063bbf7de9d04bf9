// zo_UAnalysis: the running-statistics records and the value visitors of the analysis engines.
#pragma once

#include "app/formula/functions/zo_UFunctionLibrary.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

/**
 * The sums every summary statistic is read from, the missing marker, and the visitor interfaces that
 * engines call once per value. The records are plain values, copied whole into and out of caches.
 */
class zo_UAnalysis {
public:
    /** The missing marker: the quiet NaN with the bits 0x7FFFFFFFE0000000. */
    static constexpr double kMissing = std::bit_cast<double>(uint64_t{0x7FFFFFFFE0000000});

    /** The square root of the running statistics: missing for a negative or NaN radicand. */
    [[nodiscard]] static double Sqrt(double iValue);

    /**
     * The quantile at proportion iP of n >= 1 values sorted ascending (each with an `mValue`), by the
     * function library's quantile rank: x(k), or the mean of x(k) and x(k + 1) for a rank ending in .5.
     */
    template <typename TValue>
    [[nodiscard]] static double QuantileOfSorted(const std::vector<TValue>& iSorted, double iP) {
        const auto n = static_cast<int32_t>(iSorted.size());
        const double rank = zo_UFunctionLibrary::GetQuantileRank(n, iP);
        const auto k = std::clamp(static_cast<int32_t>(rank), 1, n);
        const double value = iSorted[static_cast<size_t>(k - 1)].mValue;
        if (rank - k >= 0.5 && k < n)
            return (value + iSorted[static_cast<size_t>(k)].mValue) * 0.5;
        return value;
    }

    /** The corrected two-pass sum of squared deviations from the mean, in the order of the values. */
    [[nodiscard]] static double SumSquaredDeviations(const double* iValues, int64_t iCount, double iMean);
    /** The same, and the sum of the values less iShift, in order, into oShiftedSum. */
    [[nodiscard]] static double SumSquaredDeviations(const double* iValues, int64_t iCount, double iMean,
                                                     double iShift, double& oShiftedSum);
    [[nodiscard]] static double SumSquaredDeviations(const std::vector<double>& iValues, double iMean) {
        return SumSquaredDeviations(iValues.data(), static_cast<int64_t>(iValues.size()), iMean);
    }

    /**
     * Statistics are gathered in blocks of this many values, in order, and joined: the blocks' figures are
     * kept, so that a change of values computes again only the blocks that hold them.
     */
    static constexpr int64_t kBlockValues = 4096;

    struct CUnivariateSums;

    /** The statistics of one block of values: count, sum, range, wholeness and squared deviations. */
    struct CBlock {
        double mLow = kMissing;
        double mHigh = kMissing;
        double mSum = 0.0;
        /** The corrected two-pass squared deviations from the block's own mean. */
        double mSquares = 0.0;
        /** The sum of the values less the shift of all the blocks, in order. */
        double mShiftedSum = 0.0;
        int32_t mCount = 0;
        bool mAllWhole = true;
    };

    /**
     * A block of values in order, all counted: the range starts at the first, the sum at 0; the shift is
     * the first value of all the blocks.
     */
    [[nodiscard]] static CBlock GaugeBlock(const double* iValues, int64_t iCount, double iShift);
    /**
     * The record of the blocks' values, in order (empty blocks add nothing), iShift the first value. One
     * block gives its own figures; over several, the sum is the shift's multiple and the compensated sum of
     * the shifted sums, and the squared deviations add each block's own to its weighted squared distance
     * from the whole mean, both taken on the shifted values (so that a large offset loses nothing), the
     * distance corrected as the two-pass rule corrects for a mean off by its rounding. oAllWhole: every
     * block's values are whole. False (the record clear) for no value.
     */
    static bool JoinBlocks(const CBlock* iBlocks, size_t iCount, double iShift, CUnivariateSums& oSums,
                           bool& oAllWhole);
    /** The compensated sum of the blocks' shifted sums. */
    [[nodiscard]] static double ShiftedSum(const CBlock* iBlocks, size_t iCount);
    /** n (shifted mean of the block - iShiftedMean), with one rounding. */
    [[nodiscard]] static double BlockOffset(const CBlock& iBlock, double iShiftedMean);

    /** sqrt((n T - S^2) / (n (n - 1))) of the count, sum and sum of squares; missing for n below 2. */
    [[nodiscard]] static double StdDevFromSums(int32_t iCount, double iSum, double iSumOfSquares);

    /** Count, sum, sum of squared deviations, low and high of one numeric variable. */
    struct CUnivariateSums {
        int32_t mCount = 0;
        double mSum = 0.0;
        double mSumOfSquares = kMissing;
        double mLow = kMissing;
        double mHigh = kMissing;

        void Clear() { *this = CUnivariateSums(); }
        /** Stores both; the sum of squares becomes missing. */
        void SetCountAndSum(int32_t iCount, double iSum);
        /** Adds to the count and sum; the rest stays. */
        void AddCountAndSum(int32_t iCount, double iSum) {
            mCount += iCount;
            mSum += iSum;
        }
        /** Stored only when the count is above 0. */
        void SetSumOfSquares(double iSumOfSquares) {
            if (mCount > 0)
                mSumOfSquares = iSumOfSquares;
        }
        void SetLowHigh(double iLow, double iHigh) {
            mLow = iLow;
            mHigh = iHigh;
        }
        /** Neither bound is NaN (infinite bounds count). */
        [[nodiscard]] bool HasLowHigh() const;
        [[nodiscard]] double GetMean() const;
        [[nodiscard]] double GetPopulationVariance() const { return mSumOfSquares / mCount; }
        [[nodiscard]] double GetPopulationStdDev() const { return Sqrt(GetPopulationVariance()); }
        [[nodiscard]] double GetVariance() const { return mSumOfSquares / (mCount - 1); }
        [[nodiscard]] double GetStdDev() const { return Sqrt(GetVariance()); }
        [[nodiscard]] double GetStdError() const;
        /**
         * Fills the record from the values by the two-pass rule (count, sum, low, high, squares), block by
         * block (JoinBlocks).
         */
        void Fill(const double* iValues, int64_t iCount);
    };

    /** The sums of paired values: x, y and the cross products of deviations. */
    struct CBivariateSums {
        CUnivariateSums mX;
        CUnivariateSums mY;
        double mCrossProducts = kMissing;

        void Clear() { *this = CBivariateSums(); }
        /** Stored when there are pairs, else the missing marker. */
        void SetCrossProducts(double iCrossProducts);
        [[nodiscard]] int32_t GetCount() const { return mX.mCount; }
        [[nodiscard]] double GetCovariance() const { return mCrossProducts / mX.mCount; }
        [[nodiscard]] double GetCorrelation() const;
        /** Writes slope and intercept in every case; true when there are pairs. */
        bool GetLeastSquaresLine(double& oSlope, double& oIntercept) const;
        void GetSlopeThroughOrigin(double& oSlope) const;
        /** Writes the residual sum of squares in every case; true when the y count is not 0. */
        bool GetSumOfSquaredResiduals(double& oSum) const;
        /**
         * Fills the record from paired values by the two-pass rule, block by block: each variable's figures
         * are those CUnivariateSums::Fill gives its values, to the bit.
         */
        void Fill(const double* iX, const double* iY, int64_t iCount);
        /**
         * Fill with the lows and highs left missing, when the sum of neither variable is NaN (no NaN
         * among the values); otherwise false, with the record clear.
         */
        bool FillWithoutBounds(const double* iX, const double* iY, int64_t iCount);
    };

    /** Called once per value: (value, cell, legend category, case index, selected). */
    class CDoToEachValueFunc {
    public:
        virtual ~CDoToEachValueFunc() = default;
        virtual void operator()(double iValue, int32_t iCell, int32_t iLegend, int32_t iCase,
                                bool iSelected) = 0;
    };
    /** A test of one value: (value, cell, case index, selected); true stops the walk. */
    class CTestEachValueFunc {
    public:
        virtual ~CTestEachValueFunc() = default;
        virtual bool operator()(double iValue, int32_t iCell, int32_t iCase, bool iSelected) = 0;
    };
    /** Called once per pair: (x or value, y or position, cell, legend category, case index, selected). */
    class CDoToEachPairedValueFunc {
    public:
        virtual ~CDoToEachPairedValueFunc() = default;
        virtual void operator()(double iX, double iY, int32_t iCell, int32_t iLegend, int32_t iCase,
                                bool iSelected) = 0;
    };
    /** A test of one pair: (x or value, y or position, case index or cell, selected). */
    class CTestEachPairedValueFunc {
    public:
        virtual ~CTestEachPairedValueFunc() = default;
        virtual bool operator()(double iX, double iY, int32_t iIndex, bool iSelected) = 0;
    };
    /** Called once per triplet: (x, y, z, case index, selected). */
    class CDoToEachTripletValueFunc {
    public:
        virtual ~CDoToEachTripletValueFunc() = default;
        virtual void operator()(double iX, double iY, double iZ, int32_t iCase, bool iSelected) = 0;
    };
};
