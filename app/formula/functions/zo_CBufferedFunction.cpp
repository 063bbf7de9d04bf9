// Base of the aggregates computed from the list of numbers in range.
#include "zo_CBufferedFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"
#include "app/data/cases/zo_UNumberBlocks.h"

#include <algorithm>
#include <cmath>

void zo_CBufferedFunction::Accumulate(const zo_CCaseRange& iRange) {
    std::vector<double> numbers;
    numbers.reserve(static_cast<size_t>(iRange.GetCount()));
    // The sum of a whole plain column may be kept from another aggregate over it; else the numbers appended
    // are added one by one in list order, as the sums of the list begin.
    int32_t column = -1;
    zo_CSummaryResultCache* cache = zo_UFunctionLibrary::GetWholeColumnCache(iRange, 0, column);
    double keptSum = 0.0;
    int32_t keptNumbers = 0;
    if (cache && IsComputedFromSums() && PrivComputeInPlace(iRange, *cache, column))
        return;
    const bool kept = cache && cache->LookupColumnSum(column, iRange.GetCount(), keptSum, keptNumbers);
    const bool summing = !kept;
    double sum = 0.0;
    zo_CAttributeValue failure;
    zo_UFunctionLibrary::ForEachArgumentNumberRunTrying(
        iRange, 0,
        // A piece is copied and added while it is still in the cache; a sum that is not finite sends the
        // piece the careful way (it held a NaN or an infinity, or the sum overflowed).
        [&numbers, &sum, summing](int32_t, const double* iNumbers, int32_t iCount) {
            const size_t at = numbers.size();
            numbers.insert(numbers.end(), iNumbers, iNumbers + iCount);
            if (!summing) {
                if (!zo_AnyNotFinite(numbers.data() + at, iCount))
                    return true;
            } else if (const double total = zo_UFunctionLibrary::AddInOrder(sum, numbers.data() + at, iCount);
                       std::isfinite(total)) {
                sum = total;
                return true;
            }
            numbers.resize(at);
            return false;
        },
        [&numbers, &sum, summing](int32_t, const double* iNumbers, int32_t iCount) {
            numbers.insert(numbers.end(), iNumbers, iNumbers + iCount);
            if (summing)
                sum = zo_UFunctionLibrary::AddInOrder(sum, iNumbers, iCount);
            return true;
        },
        [&numbers, &sum, &failure](int32_t, const zo_CAttributeValue& iValue) {
            double x = 0.0;
            if (zo_UFunctionLibrary::GetNumber(iValue, x)) {
                numbers.push_back(x);
                sum += x;
                return true;
            }
            if (iValue.IsEmpty())
                return true;
            if (zo_UFunctionLibrary::IsError(iValue))
                failure = iValue;
            else
                failure.SetDouble(zo_TypeErrorValue());
            return false;
        },
        mResult, mParameter);
    if (!failure.IsEmpty()) {
        mResult = failure;
        return;
    }
    if (kept)
        sum =
            keptNumbers == static_cast<int32_t>(numbers.size())
                ? keptSum
                : zo_UFunctionLibrary::AddInOrder(0.0, numbers.data(), static_cast<int32_t>(numbers.size()));
    else if (cache)
        cache->StoreColumnSum(column, iRange.GetCount(), sum, static_cast<int32_t>(numbers.size()));
    if (numbers.empty()) {
        mResult.SetDouble(zo_EvaluationErrorValue());
        return;
    }
    mSummedData = numbers.data();
    mSummedCount = numbers.size();
    mSummedTotal = sum;
    mResult.SetDouble(ComputeFromValues(numbers));
    mSummedData = nullptr;
    mSummedCount = 0;
}

bool zo_CBufferedFunction::PrivComputeInPlace(const zo_CCaseRange& iRange, zo_CSummaryResultCache& ioCache,
                                              int32_t iColumn) {
    const zo_SAggregateContext& context = iRange.GetContext();
    const int32_t count = iRange.GetCount();
    if (count <= 0)
        return false;
    constexpr int32_t kBlock = zo_UFunctionLibrary::kBlockSize;
    std::vector<const double*> blocks;
    blocks.reserve(static_cast<size_t>(count / kBlock + 1));
    for (int32_t first = 0; first < count; first += kBlock) {
        const double* numbers = zo_ViewPlainNumbers(context.mArguments[0], context.mNamespace, first,
                                                    std::min(kBlock, count - first));
        if (!numbers)
            return false;
        blocks.push_back(numbers);
    }
    const auto blockCount = [&](size_t iBlock) {
        return std::min(kBlock, count - static_cast<int32_t>(iBlock) * kBlock);
    };
    // A NaN (a case that is not a plain number) or an infinity anywhere makes a sum that is not finite: such
    // columns are gathered case by case.
    double sum = 0.0;
    int32_t kept = 0;
    double deviations = 0.0;
    double squares = 0.0;
    if (!ioCache.LookupColumnSum(iColumn, count, sum, kept) || kept != count) {
        // With the column's mean of before as a guess, the deviations from it are added in the same pass;
        // they stand when the mean turns out the same.
        double guess = 0.0;
        const bool deviating = ioCache.LookupColumnMeanGuess(iColumn, guess);
        sum = 0.0;
        for (size_t b = 0; b < blocks.size(); ++b)
            sum = deviating ? zo_UFunctionLibrary::AddInOrderWithDeviations(sum, blocks[b], blockCount(b),
                                                                            guess, deviations, squares)
                            : zo_UFunctionLibrary::AddInOrder(sum, blocks[b], blockCount(b));
        if (!std::isfinite(sum))
            return false;
        ioCache.StoreColumnSum(iColumn, count, sum, count);
        if (deviating && std::isfinite(deviations) && std::isfinite(squares))
            ioCache.StoreColumnDeviations(iColumn, count, guess, deviations, squares);
    }
    zo_UFunctionLibrary::SUnivariateSums sums;
    sums.mCount = count;
    sums.mSum = sum;
    sums.mMean = sum / count;
    if (!ioCache.LookupColumnDeviations(iColumn, count, sums.mMean, deviations, squares)) {
        deviations = 0.0;
        squares = 0.0;
        for (size_t b = 0; b < blocks.size(); ++b)
            zo_UFunctionLibrary::AddDeviationsInOrder(blocks[b], blockCount(b), sums.mMean, deviations,
                                                      squares);
        if (!std::isfinite(deviations) || !std::isfinite(squares))
            return false;
        ioCache.StoreColumnDeviations(iColumn, count, sums.mMean, deviations, squares);
    }
    sums.mSquares = squares - deviations * deviations / sums.mCount;
    mResult.SetDouble(ComputeFromSums(sums));
    return true;
}

double zo_CBufferedFunction::ComputeFromSums(const zo_UFunctionLibrary::SUnivariateSums& /*iSums*/) const {
    return zo_EvaluationErrorValue();
}

double zo_CBufferedFunction::SumInOrder(const std::vector<double>& iValues) const {
    if (mSummedData != nullptr && iValues.data() == mSummedData && iValues.size() == mSummedCount)
        return mSummedTotal;
    return zo_UFunctionLibrary::AddInOrder(0.0, iValues.data(), static_cast<int32_t>(iValues.size()));
}

zo_UFunctionLibrary::SUnivariateSums
zo_CBufferedFunction::ComputeSums(const std::vector<double>& iValues) const {
    return zo_UFunctionLibrary::ComputeUnivariateSums(iValues, SumInOrder(iValues));
}

double zo_CBufferedFunction::ComputeFromValues(std::vector<double>& /*ioValues*/) {
    return zo_EvaluationErrorValue();
}
