// The count aggregate.
#include "zo_CCountFunction.h"

#include "app/formula/namespaces/zo_CNamespace.h"
#include "zo_SAggregateContext.h"
#include "zo_UFunctionLibrary.h"

// Counts cases in one pass over a range, through Accumulate, or one case at a time, through Begin
// and AddCase; both ways leave the total in mResult and weigh single values by CountOf. A call
// without arguments uses neither and takes the namespace's case count, or 0 without a namespace.
zo_CAttributeValue zo_CCountFunction::EvaluateAggregate(const zo_SAggregateContext& iContext) {
    if (iContext.mArgCount == 0)
        return zo_UFunctionLibrary::MakeNumber(iContext.mNamespace ? iContext.mNamespace->GetCaseCount() : 0);
    return zo_CAggregateFunction::EvaluateAggregate(iContext);
}

void zo_CCountFunction::Accumulate(const zo_CCaseRange& iRange) {
    Begin(iRange);
    double count = 0.0;
    // Whole counts stay exact as doubles: a stretch of numbers adds its length at once.
    zo_UFunctionLibrary::ForEachArgumentNumberRun(
        iRange, 0,
        [&count](int32_t, const double*, int32_t iCount) {
            count += iCount;
            return true;
        },
        [&count](int32_t, const zo_CAttributeValue& iValue) {
            count += CountOf(iValue);
            return true;
        },
        mResult);
    // The total stays in a local until the scan, which is handed mResult too, has finished.
    mResult.SetDouble(count);
    End();
}

void zo_CCountFunction::Begin(const zo_CCaseRange& /*iRange*/) {
    mResult.SetDouble(0.0);
}

void zo_CCountFunction::AddCase(const zo_CCaseRange& iRange, int32_t iCase) {
    zo_CAttributeValue value;
    zo_UFunctionLibrary::EvaluateGuarded(iRange, 0, iCase, value, mResult);
    mResult.SetDouble(mResult.GetDouble() + CountOf(value));
}

// Booleans are tested first, so that a false, though present, adds 0: 7, true, false and a missing
// value give 1 + 1 + 0 + 0 = 2.
int32_t zo_CCountFunction::CountOf(const zo_CAttributeValue& iValue) {
    if (iValue.IsBoolean())
        return iValue.GetBoolean() ? 1 : 0;
    return zo_UFunctionLibrary::IsMissingOrError(iValue) ? 0 : 1;
}
