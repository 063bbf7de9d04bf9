// The mean aggregate.
#include "zo_CMeanFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"

#include <bit>
#include <cmath>
#include <cstdint>

// Keeps a running sum in mResult and the count of values that are not missing in mCount; End turns
// them into the mean, so it must run last. Begin, AddCase and End serve one case at a time through
// PrivTake, while Accumulate does a range at once and can reuse a column's cached sum. In
// Accumulate the first error is kept, and later values still count.
void zo_CMeanFunction::Accumulate(const zo_CCaseRange& iRange) {
    Begin(iRange);
    // Over a whole plain column, another aggregate may have kept its sum: the same numbers added in order.
    int32_t column = -1;
    zo_CSummaryResultCache* cache = zo_UFunctionLibrary::GetWholeColumnCache(iRange, 0, column);
    if (double keptSum = 0.0; cache && cache->LookupColumnSum(column, iRange.GetCount(), keptSum, mCount)) {
        // LookupColumnSum is given mCount to fill as well, so End divides the kept sum just as it
        // would a fresh one.
        mResult.SetDouble(keptSum);
        End();
        return;
    }
    // The fold of PrivTake on local copies: the sum stays a double until the end.
    double sum = 0.0;
    int32_t count = 0;
    zo_CAttributeValue failure;
    // With the column's mean of before as a guess, the same pass adds the deviations from it, which a
    // standard deviation of the column takes when the mean turns out the same.
    double guess = 0.0;
    // deviating holds only while the first callback takes the numbers; the other two clear it,
    // since deviations and squares would miss what they add.
    bool deviating = cache && cache->LookupColumnMeanGuess(column, guess);
    double deviations = 0.0;
    double squares = 0.0;
    zo_UFunctionLibrary::ForEachArgumentNumberRunTrying(
        iRange, 0,
        [&](int32_t, const double* iNumbers, int32_t iCount) {
            if (!failure.IsEmpty())
                return false;
            double d = deviations;
            double q = squares;
            const double total =
                deviating ? zo_UFunctionLibrary::AddInOrderWithDeviations(sum, iNumbers, iCount, guess, d, q)
                          : zo_UFunctionLibrary::AddInOrder(sum, iNumbers, iCount);
            // A NaN total refuses the run before sum, deviations, squares or count change, which
            // is why d and q are copies.
            if (total != total)
                return false;
            sum = total;
            deviations = d;
            squares = q;
            count += iCount;
            return true;
        },
        [&](int32_t, const double* iNumbers, int32_t iCount) {
            deviating = false;
            count += iCount;
            if (failure.IsEmpty())
                sum = zo_UFunctionLibrary::AddInOrder(sum, iNumbers, iCount);
            return true;
        },
        [&](int32_t, const zo_CAttributeValue& iValue) {
            deviating = false;
            if (iValue.IsEmpty())
                return true;
            // An error or a non-number counts too: were it the only value, a count of 0 would make
            // End replace the failure with the evaluation error.
            ++count;
            if (!failure.IsEmpty())
                return true;
            if (!iValue.IsNumber())
                failure.SetDouble(zo_TypeErrorValue());
            else if (const double x = iValue.GetDouble(); std::isnan(x))
                failure = iValue;
            else
                sum += x;
            return true;
        },
        mResult, mCount);
    mCount = count;
    if (failure.IsEmpty()) {
        mResult.SetDouble(sum);
        if (cache) {
            cache->StoreColumnSum(column, iRange.GetCount(), sum, count);
            // Deviations are stored only when they cover every case, are finite and were taken
            // from the exact mean: for a sum of 12 over 4 cases, the guess must be 3 bit for bit.
            if (deviating && count == iRange.GetCount() && std::isfinite(sum) && std::isfinite(deviations) &&
                std::isfinite(squares) &&
                std::bit_cast<uint64_t>(sum / count) == std::bit_cast<uint64_t>(guess))
                cache->StoreColumnDeviations(column, count, guess, deviations, squares);
        }
    } else
        mResult = failure;
    End();
}

void zo_CMeanFunction::Begin(const zo_CCaseRange& /*iRange*/) {
    mCount = 0;
    mResult.SetDouble(0.0);
}

void zo_CMeanFunction::AddCase(const zo_CCaseRange& iRange, int32_t iCase) {
    zo_CAttributeValue value;
    zo_UFunctionLibrary::EvaluateGuarded(iRange, 0, iCase, value, mResult, mCount);
    PrivTake(value);
}

void zo_CMeanFunction::End() {
    // With nothing counted, the evaluation error replaces the starting 0 before any division.
    if (mCount == 0)
        mResult.SetDouble(zo_EvaluationErrorValue());
    else if (!zo_UFunctionLibrary::IsError(mResult))
        mResult.SetDouble(mResult.GetDouble() / mCount);
}

void zo_CMeanFunction::PrivTake(const zo_CAttributeValue& iValue) {
    if (iValue.IsEmpty())
        return;
    zo_UFunctionLibrary::AddNumber(mResult, iValue);
    ++mCount;
}
