// The max aggregate.
#include "zo_CMaxFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"

// Finds the largest number by two routes: Accumulate folds a whole range in one pass, while Begin
// and AddCase take one case at a time through PrivTake. Both start from the evaluation error,
// which stays when no number turns up.
void zo_CMaxFunction::Accumulate(const zo_CCaseRange& iRange) {
    Begin(iRange);
    // The fold of PrivTake with the running extreme kept as a double until the end.
    bool any = false;
    double extreme = 0.0;
    const auto take = [&](double iNumber) {
        // any tells whether extreme holds a number yet; without it, the values -3 and -1 would
        // give the starting 0.
        if (!any || iNumber > extreme) {
            extreme = iNumber;
            any = true;
        }
        return true;
    };
    zo_UFunctionLibrary::ForEachArgumentNumber(
        iRange, 0, [&](int32_t, double iNumber) { return take(iNumber); },
        [&](int32_t, const zo_CAttributeValue& iValue) {
            double x = 0.0;
            return !zo_UFunctionLibrary::GetNumber(iValue, x) || take(x);
        },
        mResult);
    if (any)
        mResult.SetDouble(extreme);
    End();
}

void zo_CMaxFunction::Begin(const zo_CCaseRange& /*iRange*/) {
    mResult.SetDouble(zo_EvaluationErrorValue());
}

void zo_CMaxFunction::AddCase(const zo_CCaseRange& iRange, int32_t iCase) {
    zo_CAttributeValue value;
    zo_UFunctionLibrary::EvaluateGuarded(iRange, 0, iCase, value, mResult);
    PrivTake(value);
}

void zo_CMaxFunction::PrivTake(const zo_CAttributeValue& iValue) {
    double x = 0.0;
    if (!zo_UFunctionLibrary::GetNumber(iValue, x))
        return;
    double current = 0.0;
    // An mResult that is not a number is the starting error, so the first number replaces it.
    if (!zo_UFunctionLibrary::GetNumber(mResult, current) || x > current)
        mResult.SetDouble(x);
}
