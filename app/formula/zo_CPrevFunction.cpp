// The prev aggregate.
#include "zo_CPrevFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"

// Fills the stored results from the first missing case up to the current one, carrying the last
// value forward, so a case whose predecessor lies outside the range repeats the result before it.
void zo_CPrevFunction::Accumulate(const zo_CCaseRange& iRange) {
    const int32_t first = zo_UFunctionLibrary::GetFirst(iRange);
    const int32_t current = iRange.GetContext().mCase;
    zo_CAttributeValue value = zo_UFunctionLibrary::MakeNumber(0.0);
    if (iRange.GetArgCount() >= 2 && zo_UFunctionLibrary::GetCaseCount(iRange) > 0)
        zo_UFunctionLibrary::EvaluateGuarded(iRange, 1, first, value, mResult);
    const int32_t stored = iRange.GetValueCount();
    if (stored > current) {
        mResult.SetDouble(zo_CircularErrorValue());
        return;
    }
    // The last stored result replaces the default, because it already carries the value reached so
    // far.
    if (stored > 0) {
        zo_CAttributeValue previous;
        if (iRange.GetValue(stored - 1, previous))
            value = previous;
    }
    // With 3 results stored and case 5 current, this fills cases 3, 4 and 5 from x at cases 2, 3
    // and 4, where those are in range.
    for (int32_t i = stored; i <= current; ++i) {
        if (i > first && zo_UFunctionLibrary::Contains(iRange, i - 1))
            zo_UFunctionLibrary::EvaluateGuarded(iRange, 0, i - 1, value, mResult);
        iRange.SetValue(i, value);
    }
    mResult = value;
}
