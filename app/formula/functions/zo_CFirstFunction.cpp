// The first aggregate.
#include "zo_CFirstFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"

// Evaluates argument 0 at the first case of the range alone and replaces mResult with it; an empty
// range returns before GetFirst is asked for a case.
void zo_CFirstFunction::Accumulate(const zo_CCaseRange& iRange) {
    if (iRange.GetCount() <= 0) {
        mResult.SetDouble(zo_EvaluationErrorValue());
        return;
    }
    zo_CAttributeValue value;
    zo_UFunctionLibrary::EvaluateGuarded(iRange, 0, zo_UFunctionLibrary::GetFirst(iRange), value, mResult);
    mResult = value;
}
