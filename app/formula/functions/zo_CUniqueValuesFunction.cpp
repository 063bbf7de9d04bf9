// The uniqueValues aggregate.
#include "zo_CUniqueValuesFunction.h"

#include "zo_UFunctionLibrary.h"

#include "framework/core/zan_CString.h"

#include <algorithm>
#include <vector>

void zo_CUniqueValuesFunction::Accumulate(const zo_CCaseRange& iRange) {
    // The distinct values are gathered in lists local to the run and counted after a sort.
    bool booleans[2] = {false, false};
    std::vector<double> numbers;
    std::vector<zan_CString> texts;
    // Plain numbers come in stretches without boxing (an integer as its double, which is what GetNumber
    // gives); every other value comes alone.
    zo_UFunctionLibrary::ForEachArgumentNumberRun(
        iRange, 0,
        [&](int32_t, const double* iNumbers, int32_t iCount) {
            for (int32_t k = 0; k < iCount; ++k)
                numbers.push_back(iNumbers[k] == 0.0 ? 0.0 : iNumbers[k]);
            return true;
        },
        [&](int32_t, const zo_CAttributeValue& iValue) {
            double x = 0.0;
            if (zo_UFunctionLibrary::GetNumber(iValue, x)) {
                numbers.push_back(x == 0.0 ? 0.0 : x);
            } else if (iValue.IsBoolean()) {
                booleans[iValue.GetBoolean() ? 1 : 0] = true;
            } else if (iValue.IsString()) {
                zan_CString text;
                iValue.GetText(text);
                texts.push_back(text);
            }
            return true;
        },
        mResult);
    std::sort(numbers.begin(), numbers.end());
    std::sort(texts.begin(), texts.end());
    const auto distinctNumbers = std::unique(numbers.begin(), numbers.end()) - numbers.begin();
    const auto distinctTexts = std::unique(texts.begin(), texts.end()) - texts.begin();
    mResult.SetDouble(static_cast<double>(booleans[0] + booleans[1] + distinctNumbers + distinctTexts));
}
