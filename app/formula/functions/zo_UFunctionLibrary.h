// Shared steps of the built-in functions: value tests, guarded argument runs, sums and quantiles.
#pragma once

#include "app/formula/evaluation/zo_CCaseRange.h"
#include "app/formula/namespaces/zo_CNamespace.h"
#include "app/formula/evaluation/zo_RunFormula.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_UNumberBlocks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

/**
 *  Helpers of the function library. An aggregate's singleton may be re-entered by a call of the same function
 * inside its argument; every argument run made during a computation therefore goes through EvaluateGuarded or
 * ForEachArgumentValue, which save the named fields before the run and put them back after it.
 */
class zo_UFunctionLibrary {
public:
    /** Cases evaluated together when an argument is run over a stretch of consecutive cases. */
    static constexpr int32_t kBlockSize = 4096;

    /** A number (integer or double) that is not an error value: true and its double. */
    [[nodiscard]] static bool GetNumber(const zo_CAttributeValue& iValue, double& oNumber) {
        if (!iValue.IsNumber())
            return false;
        oNumber = iValue.GetDouble();
        return !std::isnan(oNumber);
    }
    [[nodiscard]] static bool IsError(const zo_CAttributeValue& iValue) {
        return iValue.IsNumber() && std::isnan(iValue.GetDouble());
    }
    [[nodiscard]] static bool IsMissingOrError(const zo_CAttributeValue& iValue) {
        return iValue.IsEmpty() || IsError(iValue);
    }
    [[nodiscard]] static zo_CAttributeValue MakeNumber(double iNumber) {
        zo_CAttributeValue value;
        value.SetDouble(iNumber);
        return value;
    }
    /** A double without an extra word: stored as a number it reads back the same. */
    [[nodiscard]] static bool IsPlainDouble(const zo_CAttributeValue& iValue) {
        static const uint16_t sFlags = MakeNumber(0.0).GetFlagWord();
        return iValue.GetFlagWord() == sFlags;
    }
    /**
     * Whether a number read from a column of packed doubles is known to be the double the case holds: one
     * with a fractional part, or too large for an integer (integers and missing values are packed as doubles
     * too).
     */
    [[nodiscard]] static bool IsFractional(double iX) {
        return iX == iX && !(std::abs(iX) < 2147483648.0 && iX == std::trunc(iX));
    }
    /** How many of the iCount numbers from iNumbers on are IsFractional before the first that is not. */
    [[nodiscard]] static int32_t FractionalRun(const double* iNumbers, int32_t iCount);
    /** FractionalRun, copying the numbers of the run to oRun. */
    [[nodiscard]] static int32_t CopyFractionalRun(const double* iNumbers, int32_t iCount, double* oRun);
    /** The same, clearing ioFinite when a number of the run may be infinite. */
    [[nodiscard]] static int32_t CopyFractionalRun(const double* iNumbers, int32_t iCount, double* oRun,
                                                   bool& ioFinite);
    /**
     * Stores the results of cases iFirstCase ... from the run of IsFractional numbers at iNumbers (at most
     * iCount of them), straight into the store where it can; the length of the run.
     */
    static int32_t StoreFractionalRun(const zo_CCaseRange& iRange, int32_t iFirstCase, const double* iNumbers,
                                      int32_t iCount);
    [[nodiscard]] static zo_CAttributeValue MakeBoolean(bool iValue) {
        zo_CAttributeValue value;
        value.SetBoolean(iValue);
        return value;
    }

    /**
     * Adds a value to a running result: an error result stays; an error value is taken over; a result or
     * value that is not a number gives the type error; otherwise the double sum.
     */
    static void AddNumber(zo_CAttributeValue& ioResult, const zo_CAttributeValue& iValue);

    /** Runs argument iArgument for the case, restoring ioState... afterwards. */
    template <typename... TState>
    static void EvaluateGuarded(const zo_CCaseRange& iRange, int32_t iArgument, int32_t iCase,
                                zo_CAttributeValue& oValue, TState&... ioState) {
        const std::tuple<TState...> saved(ioState...);
        zo_EvaluateCaseArgument(iRange, iArgument, iCase, oValue);
        std::tie(ioState...) = saved;
    }

    /**
     * Calls iVisit(case, value) for every case of the range in ascending order with the value of argument
     * iArgument, until iVisit answers false. Consecutive cases are run as blocks (the same values as one
     * run per case); ioState... is restored after each block.
     */
    template <typename TVisit, typename... TState>
    static void ForEachArgumentValue(const zo_CCaseRange& iRange, int32_t iArgument, TVisit&& iVisit,
                                     TState&... ioState) {
        const int32_t count = iRange.GetCount();
        std::vector<zo_CAttributeValue> values(static_cast<size_t>(std::min(count, kBlockSize)));
        int32_t i = 0;
        while (i < count) {
            const int32_t first = iRange.GetCase(i);
            const int32_t n = PrivStretchAt(iRange, i);
            PrivRunBlock(iRange, iArgument, first, n, values.data(), ioState...);
            for (int32_t k = 0; k < n; ++k) {
                if (!iVisit(first + k, values[static_cast<size_t>(k)]))
                    return;
            }
            i += n;
        }
    }

    /**
     * As ForEachArgumentValue, reading plain numbers without boxing them: iNumbers(i, numbers, n) for each
     * stretch of the range's cases i .. i + n - 1 (positions in the range) whose values are numbers that are
     * not errors, iValue(case, value) for any other case, in ascending case order until one answers false. A
     * number handed over may have been an integer: only its double is given.
     */
    template <typename TNumbers, typename TValue, typename... TState>
    static void ForEachArgumentNumberRun(const zo_CCaseRange& iRange, int32_t iArgument, TNumbers&& iNumbers,
                                         TValue&& iValue, TState&... ioState) {
        PrivForEachNumberRun<false>(
            iRange, iArgument, [](int32_t, const double*, int32_t) { return false; }, iNumbers, iValue,
            ioState...);
    }

    /**
     * ForEachArgumentNumberRun where each piece of numbers is first offered whole, NaNs and all, to
     * iTry(i, numbers, n): it takes them and answers true when none is a NaN, or answers false having changed
     * nothing, and the piece is then handed over as ForEachArgumentNumberRun hands it. A fold that reads
     * every number anyway (a sum that is not a NaN had no NaN) so saves the pass that looks for NaNs first.
     * After a refusal the rest of the stretch is not offered; its pieces are looked through for NaNs and
     * handed over one by one, each while it is still in the cache.
     */
    template <typename TTry, typename TNumbers, typename TValue, typename... TState>
    static void ForEachArgumentNumberRunTrying(const zo_CCaseRange& iRange, int32_t iArgument, TTry&& iTry,
                                               TNumbers&& iNumbers, TValue&& iValue, TState&... ioState) {
        PrivForEachNumberRun<true>(iRange, iArgument, iTry, iNumbers, iValue, ioState...);
    }

    /** ForEachArgumentNumberRun with iNumber(case, x) called for each plain number. */
    template <typename TNumber, typename TValue, typename... TState>
    static void ForEachArgumentNumber(const zo_CCaseRange& iRange, int32_t iArgument, TNumber&& iNumber,
                                      TValue&& iValue, TState&... ioState) {
        ForEachArgumentNumberRun(
            iRange, iArgument,
            [&iRange, &iNumber](int32_t iFirst, const double* iNumbers, int32_t iCount) {
                for (int32_t k = 0; k < iCount; ++k)
                    if (!iNumber(iRange.GetCase(iFirst + k), iNumbers[k]))
                        return false;
                return true;
            },
            iValue, ioState...);
    }

    /**
     * Calls iVisit(case, value) for every case 0 .. case count - 1 of the range's namespace, in range or
     * not, with the value of argument iArgument, until iVisit answers false.
     */
    template <typename TVisit, typename... TState>
    static void ForEachCaseValue(const zo_CCaseRange& iRange, int32_t iArgument, TVisit&& iVisit,
                                 TState&... ioState) {
        const int32_t count = GetCaseCount(iRange);
        std::vector<zo_CAttributeValue> values(static_cast<size_t>(std::min(count, kBlockSize)));
        for (int32_t first = 0; first < count; first += kBlockSize) {
            const int32_t n = std::min(kBlockSize, count - first);
            PrivRunBlock(iRange, iArgument, first, n, values.data(), ioState...);
            for (int32_t k = 0; k < n; ++k) {
                if (!iVisit(first + k, values[static_cast<size_t>(k)]))
                    return;
            }
        }
    }

    /** The case count of the range's namespace; 0 without one. */
    [[nodiscard]] static int32_t GetCaseCount(const zo_CCaseRange& iRange) {
        const zo_CNamespace* space = iRange.GetContext().mNamespace;
        return space ? space->GetCaseCount() : 0;
    }
    /** The range's first case: the first listed one, or 0 without a list. */
    [[nodiscard]] static int32_t GetFirst(const zo_CCaseRange& iRange) {
        return iRange.GetCount() > 0 ? iRange.GetCase(0) : 0;
    }
    /** The range's last case: the last listed one, or the case count - 1 without a list. */
    [[nodiscard]] static int32_t GetLast(const zo_CCaseRange& iRange) {
        return iRange.HasList() ? (iRange.GetCount() > 0 ? iRange.GetCase(iRange.GetCount() - 1) : -1)
                                : GetCaseCount(iRange) - 1;
    }
    /**
     * The result cache of the range's namespace, with the identifier that argument iArgument only reads,
     * when the range is every case of the namespace; null otherwise.
     */
    [[nodiscard]] static zo_CSummaryResultCache* GetWholeColumnCache(const zo_CCaseRange& iRange,
                                                                     int32_t iArgument, int32_t& oIdentifier);
    /** Whether the case is in the range (a binary search of the list). */
    [[nodiscard]] static bool Contains(const zo_CCaseRange& iRange, int32_t iCase);

    /** Adds d = x - iMean of each number in order to ioDeviations and d × d to ioSquares. */
    static void AddDeviationsInOrder(const double* iNumbers, int32_t iCount, double iMean,
                                     double& ioDeviations, double& ioSquares);
    /** iStart plus the numbers, added one by one in order. */
    [[nodiscard]] static double AddInOrder(double iStart, const double* iNumbers, int32_t iCount);
    /**
     * AddInOrder and AddDeviationsInOrder about iMean in one pass: the three sums are those the two give,
     * bit for bit.
     */
    [[nodiscard]] static double AddInOrderWithDeviations(double iStart, const double* iNumbers,
                                                         int32_t iCount, double iMean, double& ioDeviations,
                                                         double& ioSquares);

    /** Count, sum, mean and the corrected two-pass sum of squared deviations of a list of numbers. */
    struct SUnivariateSums {
        int32_t mCount = 0;
        double mSum = 0.0;
        double mMean = 0.0;
        double mSquares = 0.0;

        [[nodiscard]] double GetPopulationVariance() const { return mSquares / mCount; }
        [[nodiscard]] double GetVariance() const { return mSquares / (mCount - 1); }
        [[nodiscard]] double GetPopulationStdDev() const { return std::sqrt(GetPopulationVariance()); }
        [[nodiscard]] double GetStdDev() const { return std::sqrt(GetVariance()); }
        [[nodiscard]] double GetStdError() const {
            return GetStdDev() / std::sqrt(static_cast<double>(mCount));
        }
    };
    [[nodiscard]] static SUnivariateSums ComputeUnivariateSums(const std::vector<double>& iValues);
    /** ComputeUnivariateSums with the list's sum already known (its numbers added in order from 0.0). */
    [[nodiscard]] static SUnivariateSums ComputeUnivariateSums(const std::vector<double>& iValues,
                                                               double iSum);

    /** The sums of two paired lists: each list's sums and the cross products of the deviations. */
    struct SBivariateSums {
        SUnivariateSums mX;
        SUnivariateSums mY;
        double mCrossProducts = 0.0;

        [[nodiscard]] double GetCorrelation() const {
            return mCrossProducts / (std::sqrt(mY.mSquares) * std::sqrt(mX.mSquares));
        }
        [[nodiscard]] double GetCovariance() const { return mCrossProducts / mX.mCount; }
        [[nodiscard]] double GetSlope() const { return mCrossProducts / mX.mSquares; }
        [[nodiscard]] double GetIntercept() const { return mY.mMean - GetSlope() * mX.mMean; }
    };
    [[nodiscard]] static SBivariateSums ComputeBivariateSums(const std::vector<double>& iX,
                                                             const std::vector<double>& iY);

    /** The 1-based rank of the quantile at proportion iP among n sorted values (may end in .5). */
    [[nodiscard]] static double GetQuantileRank(int32_t iCount, double iP);
    /**
     * As GetQuantileRank for the percentage iPercent, from iPercent × n / 100: a product within a few ulps
     * of a whole number is taken as that number, as it is in exact arithmetic.
     */
    [[nodiscard]] static double GetPercentileRank(int32_t iCount, double iPercent);

private:
    // Shorter runs of consecutive cases are run case by case.
    static constexpr int32_t kMinNumberRun = 16;
    // The numbers of a stretch offered to a try at a time.
    static constexpr int32_t kTryPiece = 256;

    // ForEachArgumentNumberRun and ForEachArgumentNumberRunTrying: with kPieces, stretches go in pieces of
    // kTryPiece numbers, each offered to iTry first.
    template <bool kPieces, typename TTry, typename TNumbers, typename TValue, typename... TState>
    static void PrivForEachNumberRun(const zo_CCaseRange& iRange, int32_t iArgument, TTry&& iTry,
                                     TNumbers&& iNumbers, TValue&& iValue, TState&... ioState) {
        const int32_t count = iRange.GetCount();
        std::vector<double> numbers(static_cast<size_t>(std::min(count, kBlockSize)));
        zo_CAttributeValue value;
        // The case at position i run alone.
        const auto alone = [&](int32_t iPosition) {
            const int32_t c = iRange.GetCase(iPosition);
            EvaluateGuarded(iRange, iArgument, c, value, ioState...);
            return iValue(c, static_cast<const zo_CAttributeValue&>(value));
        };
        // How many cases from the stretch's position on are known to be empty without running them (only
        // for a stretch of consecutive cases).
        const zo_CAttributeValue empty;
        const auto emptyAt = [&](bool iConsecutive, int32_t iPosition, int32_t iMost) {
            if (!iConsecutive)
                return 0;
            const zo_SAggregateContext& context = iRange.GetContext();
            return zo_CountEmptyCases(context.mArguments[iArgument], context.mNamespace,
                                      iRange.GetCase(iPosition), iMost);
        };
        // The cases at positions i .. i + n - 1 with their numbers (NaN for a case to run alone), or all
        // alone; a run of empty cases among consecutive ones is visited as empty values without running them.
        const auto take = [&](int32_t iPosition, const double* iRun, int32_t iCount, bool iConsecutive) {
            if (!iRun) {
                for (int32_t k = 0; k < iCount; ++k)
                    if (!alone(iPosition + k))
                        return false;
                return true;
            }
            bool offer = kPieces;
            for (int32_t k = 0; k < iCount;) {
                const int32_t end = kPieces ? k + std::min(kTryPiece, iCount - k) : iCount;
                if (offer && iTry(iPosition + k, iRun + k, end - k)) {
                    k = end;
                    continue;
                }
                offer = false;
                if (!zo_AnyNotFinite(iRun + k, end - k)) {
                    if (!iNumbers(iPosition + k, iRun + k, end - k))
                        return false;
                    k = end;
                    continue;
                }
                while (k < end) {
                    int32_t stop = k;
                    while (stop < end && iRun[stop] == iRun[stop])
                        ++stop;
                    if (stop > k) {
                        if (!iNumbers(iPosition + k, iRun + k, stop - k))
                            return false;
                        k = stop;
                    } else if (const int32_t blank = emptyAt(iConsecutive, iPosition + k, end - k);
                               blank > 0) {
                        const int32_t c = iRange.GetCase(iPosition + k);
                        for (int32_t j = 0; j < blank; ++j)
                            if (!iValue(c + j, empty))
                                return false;
                        k += blank;
                    } else if (!alone(iPosition + k)) {
                        return false;
                    } else {
                        ++k;
                    }
                }
            }
            return true;
        };
        int32_t i = 0;
        while (i < count) {
            const int32_t first = iRange.GetCase(i);
            const int32_t n = PrivStretchAt(iRange, i);
            if (n < kMinNumberRun) {
                // Short stretches among cases out of range: numbers read in place are gathered from the cases
                // in range.
                const int32_t listed = PrivListedWithin(iRange, i, first + kBlockSize);
                const zo_SAggregateContext& context = iRange.GetContext();
                const double* view =
                    listed >= kMinNumberRun
                        ? zo_ViewPlainNumbers(context.mArguments[iArgument], context.mNamespace, first,
                                              iRange.GetCase(i + listed - 1) - first + 1)
                        : nullptr;
                if (view) {
                    double* gathered = numbers.data();
                    for (int32_t k = 0; k < listed; ++k)
                        gathered[k] = view[iRange.GetCase(i + k) - first];
                    if (!take(i, gathered, listed, false))
                        return;
                    i += listed;
                    continue;
                }
            }
            const double* run = numbers.data();
            const bool done = n >= kMinNumberRun &&
                              PrivRunNumbers(iRange, iArgument, first, n, numbers.data(), run, ioState...);
            if (!take(i, done ? run : nullptr, n, true))
                return;
            i += n;
        }
    }

    // The number of consecutive cases from position iPosition of the range on, at most kBlockSize.
    [[nodiscard]] static int32_t PrivStretchAt(const zo_CCaseRange& iRange, int32_t iPosition) {
        const int32_t count = iRange.GetCount();
        if (!iRange.HasList())
            return std::min(kBlockSize, count - iPosition);
        const int32_t first = iRange.GetCase(iPosition);
        int32_t n = 1;
        while (n < kBlockSize && iPosition + n < count && iRange.GetCase(iPosition + n) == first + n)
            ++n;
        return n;
    }

    // The number of the range's cases from position iPosition on that lie below case iEnd (the cases ascend).
    [[nodiscard]] static int32_t PrivListedWithin(const zo_CCaseRange& iRange, int32_t iPosition,
                                                  int32_t iEnd) {
        int32_t low = iPosition;
        int32_t high = std::min(iRange.GetCount(), iPosition + std::max(iEnd - iRange.GetCase(iPosition), 0));
        while (low < high) {
            const int32_t middle = low + (high - low) / 2;
            if (iRange.GetCase(middle) < iEnd)
                low = middle + 1;
            else
                high = middle;
        }
        return low - iPosition;
    }

    // The argument's plain numbers for the stretch, at oNumbers: in ioBuffer (of iCount numbers) or where the
    // column keeps them.
    template <typename... TState>
    static bool PrivRunNumbers(const zo_CCaseRange& iRange, int32_t iArgument, int32_t iFirst, int32_t iCount,
                               double* ioBuffer, const double*& oNumbers, TState&... ioState) {
        const std::tuple<TState...> saved(ioState...);
        const zo_SAggregateContext& context = iRange.GetContext();
        bool done = false;
        try {
            done = zo_RunFormulaPlainNumberRun(context.mArguments[iArgument], context.mNamespace, iFirst,
                                               iCount, ioBuffer, oNumbers);
        } catch (...) {
            // Case by case, each failure becomes that case's error value.
            done = false;
        }
        std::tie(ioState...) = saved;
        return done;
    }

    template <typename... TState>
    static void PrivRunBlock(const zo_CCaseRange& iRange, int32_t iArgument, int32_t iFirst, int32_t iCount,
                             zo_CAttributeValue* oValues, TState&... ioState) {
        const std::tuple<TState...> saved(ioState...);
        const zo_SAggregateContext& context = iRange.GetContext();
        const ME_Program* program = context.mArguments[iArgument];
        try {
            zo_RunFormulaBlock(program, context.mNamespace->GetData(), context.mNamespace, iFirst, iCount,
                               oValues);
        } catch (...) {
            // Case by case, each failure becomes that case's error value.
            for (int32_t k = 0; k < iCount; ++k)
                oValues[k] =
                    zo_RunFormula(program, context.mNamespace->GetData(), context.mNamespace, iFirst + k);
        }
        std::tie(ioState...) = saved;
    }
};

/**
 * The quantile at proportion iP of n ≥ 1 values: x(k) or the mean of x(k) and x(k + 1) for the rank of
 * GetQuantileRank. The values need not be sorted: they are partly reordered by selection.
 */
[[nodiscard]] double zo_QuantileOfSorted(std::vector<double>& ioValues, double iP);

/** As zo_QuantileOfSorted for a rank of GetQuantileRank or GetPercentileRank. */
[[nodiscard]] double zo_QuantileAtRank(std::vector<double>& ioValues, double iRank);
