// Base of the aggregates computed from the list of numbers in range.
#include "zo_CBufferedFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"
#include "app/data/zo_UNumberBlocks.h"

#include <cmath>

void zo_CBufferedFunction::Accumulate(const zo_CCaseRange& iRange) {
    std::vector<double> numbers;
    numbers.reserve(static_cast<size_t>(iRange.GetCount()));
    // The numbers appended so far added one by one in list order, as the sums of the list begin.
    double sum = 0.0;
    zo_CAttributeValue failure;
    zo_UFunctionLibrary::ForEachArgumentNumberRunTrying(
        iRange, 0,
        // A piece is copied and added while it is still in the cache; a sum that is not finite sends the
        // piece the careful way (it held a NaN or an infinity, or the sum overflowed).
        [&numbers, &sum](int32_t, const double* iNumbers, int32_t iCount) {
            const size_t at = numbers.size();
            numbers.insert(numbers.end(), iNumbers, iNumbers + iCount);
            const double total = zo_UFunctionLibrary::AddInOrder(sum, numbers.data() + at, iCount);
            if (std::isfinite(total)) {
                sum = total;
                return true;
            }
            numbers.resize(at);
            return false;
        },
        [&numbers, &sum](int32_t, const double* iNumbers, int32_t iCount) {
            numbers.insert(numbers.end(), iNumbers, iNumbers + iCount);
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
    if (!failure.IsEmpty())
        mResult = failure;
    else if (numbers.empty())
        mResult.SetDouble(zo_EvaluationErrorValue());
    else {
        mSummedData = numbers.data();
        mSummedCount = numbers.size();
        mSummedTotal = sum;
        mResult.SetDouble(ComputeFromValues(numbers));
        mSummedData = nullptr;
        mSummedCount = 0;
    }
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
