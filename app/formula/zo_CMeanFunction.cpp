// The mean aggregate.
#include "zo_CMeanFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"

// Uses mResult as the running sum and mCount as the number of values taken, so mResult is the mean
// only after End. Accumulate handles a whole range in one call; a caller going case by case uses
// Begin, then AddCase, then End.
void zo_CMeanFunction::Accumulate(const zo_CCaseRange& iRange) {
    Begin(iRange);
    zo_UFunctionLibrary::ForEachArgumentValue(
        iRange, 0,
        [this](int32_t, const zo_CAttributeValue& iValue) {
            PrivTake(iValue);
            return true;
        },
        mResult, mCount);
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
    // Without any value the result is the error value, not 0 / 0. An error already in the sum is
    // kept undivided.
    if (mCount == 0)
        mResult.SetDouble(zo_EvaluationErrorValue());
    else if (!zo_UFunctionLibrary::IsError(mResult))
        mResult.SetDouble(mResult.GetDouble() / mCount);
}

void zo_CMeanFunction::PrivTake(const zo_CAttributeValue& iValue) {
    // Empty values do not count: 2, empty, 4 gives 6 / 2 = 3.
    if (iValue.IsEmpty())
        return;
    zo_UFunctionLibrary::AddNumber(mResult, iValue);
    ++mCount;
}
