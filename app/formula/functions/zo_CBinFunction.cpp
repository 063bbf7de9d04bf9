// The bin function.
#include "zo_CBinFunction.h"

#include "zo_UFunctionLibrary.h"
#include "zo_USimpleFunctions.h"

#include "app/data/zo_ErrorValues.h"

#include <cmath>
#include <cstdio>

// Turns a number into a zero-padded bin label, taking width 1 and minimum 0 where those arguments
// are left out.
zo_CAttributeValue zo_CBinFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    zo_CAttributeValue result;
    double numbers[4] = {0.0, 1.0, 0.0, 0.0};
    if (!zo_USimpleFunctions::ScanNumbers(iArguments, iCount, numbers, result))
        return result;
    const double x = numbers[0];
    const double width = iCount > 1 ? numbers[1] : 1.0;
    const double min = iCount > 2 ? numbers[2] : 0.0;
    const bool hasMax = iCount > 3;
    const double max = numbers[3];
    // The negated comparisons also turn away a NaN width, min or max.
    if (!(width > 0) || (hasMax && !(min < max)))
        return zo_UFunctionLibrary::MakeNumber(zo_DomainErrorValue());
    int32_t digits = 5;
    double bins = 0.0;
    if (hasMax) {
        // With min 0, max 10 and width 2, bins is 6 and one digit is enough: x = 10 and x = 50
        // both give b6.
        bins = (max - min) / width + 1;
        digits = bins <= 9 ? 1 : bins <= 99 ? 2 : bins <= 999 ? 3 : 4;
    }
    double position = (x - min) / width + 1;
    if (hasMax && position > bins)
        position = bins;
    if (position < 0)
        position = 0;
    // Room for the longest finite double, about 309 digits.
    char label[400];
    std::snprintf(label, sizeof label, "b%0*.0f", digits, std::floor(position));
    result.SetText(zan_CString(label));
    return result;
}
