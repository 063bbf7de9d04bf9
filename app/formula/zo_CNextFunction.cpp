// The next aggregate.
#include "zo_CNextFunction.h"

#include "zo_UFunctionLibrary.h"

#include <vector>

// Computes the result of every case in one pass from the back, stores them all through SetValue
// and leaves the current case's result in mResult. The default, when given, is evaluated once, at
// the last case of the range.
void zo_CNextFunction::Accumulate(const zo_CCaseRange& iRange) {
    const int32_t caseCount = zo_UFunctionLibrary::GetCaseCount(iRange);
    int32_t last = zo_UFunctionLibrary::GetLast(iRange);
    if (last < 0)
        last = caseCount - 1;
    zo_CAttributeValue value = zo_UFunctionLibrary::MakeNumber(0.0);
    if (iRange.GetArgCount() >= 2 && caseCount > 0)
        zo_UFunctionLibrary::EvaluateGuarded(iRange, 1, last, value, mResult);
    // The values in range, then each case's result from the back; stored in case order.
    std::vector<zo_CAttributeValue> results(static_cast<size_t>(caseCount));
    std::vector<int32_t> cases;
    std::vector<zo_CAttributeValue> values;
    cases.reserve(static_cast<size_t>(iRange.GetCount()));
    values.reserve(static_cast<size_t>(iRange.GetCount()));
    zo_UFunctionLibrary::ForEachArgumentValue(
        iRange, 0,
        [&](int32_t iCase, const zo_CAttributeValue& iValue) {
            cases.push_back(iCase);
            values.push_back(iValue);
            return true;
        },
        mResult);
    // Each case stores value before its own x replaces it, so it never sees itself. With x = 4, 7,
    // 9 and default 0 the results are 7, 9, 0. The walk needs cases in ascending order.
    auto inRange = static_cast<int32_t>(cases.size()) - 1;
    for (int32_t i = caseCount - 1; i >= 0; --i) {
        results[static_cast<size_t>(i)] = value;
        if (inRange >= 0 && cases[static_cast<size_t>(inRange)] == i)
            value = values[static_cast<size_t>(inRange--)];
    }
    const int32_t current = iRange.GetContext().mCase;
    // This stands only when the current case is not among the cases, such as -1; value is then the
    // first x in range, or the default if there was none.
    mResult = value;
    for (int32_t i = 0; i < caseCount; ++i) {
        iRange.SetValue(i, results[static_cast<size_t>(i)]);
        if (i == current)
            mResult = results[static_cast<size_t>(i)];
    }
}
