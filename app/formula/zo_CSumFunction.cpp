// The sum aggregate.
#include "zo_CSumFunction.h"

#include "zo_UFunctionLibrary.h"

// Accumulate sums the whole range between Begin and End, while Begin followed by AddCase builds
// the total in mResult one case at a time. Empty values are skipped, so 3, empty and 4 add up to
// 7, and the total starts from 0.
void zo_CSumFunction::Accumulate(const zo_CCaseRange& iRange) {
    Begin(iRange);
    zo_UFunctionLibrary::ForEachArgumentValue(
        iRange, 0,
        [this](int32_t, const zo_CAttributeValue& iValue) {
            if (!iValue.IsEmpty())
                zo_UFunctionLibrary::AddNumber(mResult, iValue);
            return true;
        },
        mResult);
    End();
}

void zo_CSumFunction::Begin(const zo_CCaseRange& /*iRange*/) {
    mResult.SetDouble(0.0);
}

void zo_CSumFunction::AddCase(const zo_CCaseRange& iRange, int32_t iCase) {
    zo_CAttributeValue value;
    zo_UFunctionLibrary::EvaluateGuarded(iRange, 0, iCase, value, mResult);
    if (!value.IsEmpty())
        zo_UFunctionLibrary::AddNumber(mResult, value);
}
