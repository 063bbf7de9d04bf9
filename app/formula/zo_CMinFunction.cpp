// The min aggregate.
#include "zo_CMinFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"

// Keeps the smallest number met so far in mResult, which Begin sets to an error value. Accumulate
// and AddCase both pass their values through PrivTake, so a range without numbers ends with that
// error.
void zo_CMinFunction::Accumulate(const zo_CCaseRange& iRange) {
    Begin(iRange);
    zo_UFunctionLibrary::ForEachArgumentValue(
        iRange, 0,
        [this](int32_t, const zo_CAttributeValue& iValue) {
            PrivTake(iValue);
            return true;
        },
        mResult);
    End();
}

void zo_CMinFunction::Begin(const zo_CCaseRange& /*iRange*/) {
    mResult.SetDouble(zo_EvaluationErrorValue());
}

void zo_CMinFunction::AddCase(const zo_CCaseRange& iRange, int32_t iCase) {
    zo_CAttributeValue value;
    zo_UFunctionLibrary::EvaluateGuarded(iRange, 0, iCase, value, mResult);
    PrivTake(value);
}

void zo_CMinFunction::PrivTake(const zo_CAttributeValue& iValue) {
    double x = 0.0;
    if (!zo_UFunctionLibrary::GetNumber(iValue, x))
        return;
    double current = 0.0;
    // GetNumber has to refuse the starting error value, so that the first number is taken without
    // a comparison. For 7, 3, 5 the result becomes 7, then 3, and stays 3.
    if (!zo_UFunctionLibrary::GetNumber(mResult, current) || x < current)
        mResult.SetDouble(x);
}
