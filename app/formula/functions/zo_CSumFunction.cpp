// The sum aggregate.
#include "zo_CSumFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"

// Sums x over the range in one of two ways: Accumulate takes whole runs of numbers, while Begin
// followed by AddCase for each case folds one value at a time into mResult. Accumulate itself
// starts with Begin and finishes with End.
void zo_CSumFunction::Accumulate(const zo_CCaseRange& iRange) {
    Begin(iRange);
    // The fold of AddNumber with the running sum kept as a double until the end.
    double sum = mResult.GetDouble();
    // Empty until the first error or non-number is met; from then on it, and not sum, is the
    // result.
    zo_CAttributeValue failure;
    zo_UFunctionLibrary::ForEachArgumentNumberRunTrying(
        iRange, 0,
        [&](int32_t, const double* iNumbers, int32_t iCount) {
            if (!failure.IsEmpty())
                return false;
            const double total = zo_UFunctionLibrary::AddInOrder(sum, iNumbers, iCount);
            // Only NaN differs from itself. Such a run is refused before sum changes, so sum still
            // holds the total of what came before it.
            if (total != total)
                return false;
            sum = total;
            return true;
        },
        [&](int32_t, const double* iNumbers, int32_t iCount) {
            if (failure.IsEmpty())
                sum = zo_UFunctionLibrary::AddInOrder(sum, iNumbers, iCount);
            return true;
        },
        [&](int32_t, const zo_CAttributeValue& iValue) {
            // Missing values add nothing, and a later error cannot replace the first.
            if (iValue.IsEmpty() || !failure.IsEmpty())
                return true;
            if (zo_UFunctionLibrary::IsError(iValue))
                failure = iValue;
            else if (!iValue.IsNumber())
                failure.SetDouble(zo_TypeErrorValue());
            else
                sum += iValue.GetDouble();
            return true;
        },
        mResult);
    if (failure.IsEmpty())
        mResult.SetDouble(sum);
    else
        mResult = failure;
    End();
}

void zo_CSumFunction::Begin(const zo_CCaseRange& /*iRange*/) {
    mResult.SetDouble(0.0);
}

// mResult carries the running sum from call to call, so Begin must have set it to 0 before the
// first case.
void zo_CSumFunction::AddCase(const zo_CCaseRange& iRange, int32_t iCase) {
    zo_CAttributeValue value;
    zo_UFunctionLibrary::EvaluateGuarded(iRange, 0, iCase, value, mResult);
    if (!value.IsEmpty())
        zo_UFunctionLibrary::AddNumber(mResult, value);
}
