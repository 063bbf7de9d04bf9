// Base of the aggregates computed from the list of numbers in range.
#include "zo_CBufferedFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"
#include "app/data/zo_UNumberBlocks.h"

void zo_CBufferedFunction::Accumulate(const zo_CCaseRange& iRange) {
    std::vector<double> numbers;
    numbers.reserve(static_cast<size_t>(iRange.GetCount()));
    zo_CAttributeValue failure;
    zo_UFunctionLibrary::ForEachArgumentNumberRunTrying(
        iRange, 0,
        // A piece is copied, then looked through for NaNs while it is still in the cache.
        [&numbers](int32_t, const double* iNumbers, int32_t iCount) {
            const size_t at = numbers.size();
            numbers.insert(numbers.end(), iNumbers, iNumbers + iCount);
            if (!zo_AnyNotFinite(numbers.data() + at, iCount))
                return true;
            numbers.resize(at);
            return false;
        },
        [&numbers](int32_t, const double* iNumbers, int32_t iCount) {
            numbers.insert(numbers.end(), iNumbers, iNumbers + iCount);
            return true;
        },
        [&numbers, &failure](int32_t, const zo_CAttributeValue& iValue) {
            double x = 0.0;
            if (zo_UFunctionLibrary::GetNumber(iValue, x)) {
                numbers.push_back(x);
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
    if (!failure.IsEmpty())
        mResult = failure;
    else if (numbers.empty())
        mResult.SetDouble(zo_EvaluationErrorValue());
    else
        mResult.SetDouble(ComputeFromValues(numbers));
}

double zo_CBufferedFunction::ComputeFromValues(std::vector<double>& /*ioValues*/) {
    return zo_EvaluationErrorValue();
}
