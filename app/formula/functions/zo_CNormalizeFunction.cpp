// Base of the per-case aggregates that standardise each value.
#include "zo_CNormalizeFunction.h"

#include "zo_UFunctionLibrary.h"

#include "app/data/zo_ErrorValues.h"

// Works in two passes, because no case can be transformed before all numbers in range are known.
// The first keeps each case's value and gathers the numbers in range; ComputeParameters derives
// scale and center from those, and the second transforms and stores every case, even one outside
// the range.
void zo_CNormalizeFunction::Accumulate(const zo_CCaseRange& iRange) {
    const int32_t caseCount = zo_UFunctionLibrary::GetCaseCount(iRange);
    std::vector<zo_CAttributeValue> values;
    values.reserve(static_cast<size_t>(caseCount));
    std::vector<double> numbers;
    numbers.reserve(static_cast<size_t>(iRange.GetCount()));
    zo_UFunctionLibrary::ForEachCaseValue(
        iRange, 0,
        [&](int32_t iCase, const zo_CAttributeValue& iValue) {
            // The second pass indexes values by case number, so an entry is pushed for each case
            // visited, number or not.
            values.push_back(iValue);
            double x = 0.0;
            if (zo_UFunctionLibrary::GetNumber(iValue, x) && zo_UFunctionLibrary::Contains(iRange, iCase))
                numbers.push_back(x);
            return true;
        },
        mResult);
    double scale = 1.0;
    double center = 0.0;
    ComputeParameters(numbers, scale, center);
    const int32_t current = iRange.GetContext().mCase;
    // Stays cleared when the current case is none of 0 to caseCount - 1.
    mResult.Clear();
    for (int32_t i = 0; i < caseCount; ++i) {
        zo_CAttributeValue& value = values[static_cast<size_t>(i)];
        double x = 0.0;
        if (zo_UFunctionLibrary::GetNumber(value, x))
            value.SetDouble(Transform(x, scale, center));
        else if (!zo_UFunctionLibrary::IsMissingOrError(value))
            value.SetDouble(zo_TypeErrorValue());
        iRange.SetValue(i, value);
        if (i == current)
            mResult = value;
    }
}

void zo_CNormalizeFunction::ComputeParameters(const std::vector<double>& /*iNumbers*/, double& oScale,
                                              double& oCenter) {
    oScale = 1.0;
    oCenter = 0.0;
}

// With scale 2 and center 10, 14 becomes (14 - 10) / 2 = 2.
double zo_CNormalizeFunction::Transform(double iX, double iScale, double iCenter) {
    return (iX - iCenter) / iScale;
}
