// The runLength aggregate.
#include "zo_CRunLengthFunction.h"

#include "zo_UFunctionLibrary.h"
#include "app/formula/evaluation/zo_UValue.h"

#include <vector>

// Walks the cases once in order, collecting a run length for each, then stores them all and leaves
// that of the context's case in mResult.
void zo_CRunLengthFunction::Accumulate(const zo_CCaseRange& iRange) {
    const int32_t current = iRange.GetContext().mCase;
    zo_CAttributeValue repeated;
    int32_t run = 0;
    mResult.Clear();
    std::vector<zo_CAttributeValue> results;
    results.reserve(static_cast<size_t>(zo_UFunctionLibrary::GetCaseCount(iRange)));
    zo_UFunctionLibrary::ForEachCaseValue(
        iRange, 0,
        [&](int32_t iCase, const zo_CAttributeValue& iValue) {
            const bool present = !zo_UFunctionLibrary::IsMissingOrError(iValue);
            int32_t length = 0;
            // Values 4, 4, 7 give the lengths 1, 2, 1.
            if (present)
                length = zo_UValue::EqualsValue(repeated, iValue) ? run + 1 : 1;
            // Only a case in the filter moves the run on. A case outside it still gets the length
            // it would have as the next case, but leaves run and repeated alone. A missing or
            // error value in the filter sets run back to 0.
            if (zo_UFunctionLibrary::Contains(iRange, iCase)) {
                run = length;
                repeated = iValue;
            }
            // The position in results serves as the case number below, so every visited case must
            // push exactly one value.
            results.push_back(present ? zo_UFunctionLibrary::MakeNumber(length) : iValue);
            return true;
        },
        mResult);
    for (size_t i = 0; i < results.size(); ++i) {
        iRange.SetValue(static_cast<int32_t>(i), results[i]);
        if (static_cast<int32_t>(i) == current)
            mResult = results[i];
    }
}
