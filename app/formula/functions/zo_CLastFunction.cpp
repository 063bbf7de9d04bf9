// The last aggregate.
#include "zo_CLastFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"

// Evaluates the argument at a single case, the last in range, into a local, since EvaluateGuarded
// is handed mResult as well.
void zo_CLastFunction::Accumulate(const zo_CCaseRange& iRange) {
    if (iRange.GetCount() <= 0) {
        mResult.SetDouble(zo_EvaluationErrorValue());
        return;
    }
    zo_CAttributeValue value;
    zo_UFunctionLibrary::EvaluateGuarded(iRange, 0, zo_UFunctionLibrary::GetLast(iRange), value, mResult);
    mResult = value;
}
