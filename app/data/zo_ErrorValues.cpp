// Error values: NaNs that carry an error code in their lowest byte.
#include "zo_ErrorValues.h"

#include "app/data/attributes/zo_CAttributeValue.h"

#include <bit>
#include <cmath>

// Packs an error code into a NaN's bits, reads it back, and orders values by it. The exponent bits
// are all ones and the fraction is never zero, so even code 0 is a NaN. Code 4 gives
// 0x7FFFFFFFE0000004, whose low byte is 4 again.
double zo_MakeErrorValue(uint8_t iCode) {
    return std::bit_cast<double>(uint64_t{0x7FFFFFFFE0000000} | iCode);
}

int32_t zo_ErrorCodeOf(double iValue) {
    return static_cast<int32_t>(std::bit_cast<uint64_t>(iValue) & 0xFF);
}

double zo_EvaluationErrorValue() {
    return zo_MakeErrorValue(0);
}
double zo_NameErrorValue() {
    return zo_MakeErrorValue(1);
}
double zo_FormatErrorValue() {
    return zo_MakeErrorValue(3);
}
double zo_TypeErrorValue() {
    return zo_MakeErrorValue(4);
}
double zo_ArgCountErrorValue() {
    return zo_MakeErrorValue(5);
}
double zo_DomainErrorValue() {
    return zo_MakeErrorValue(7);
}
double zo_CircularErrorValue() {
    return zo_MakeErrorValue(9);
}

bool zo_IsMissingOrErrorValue(const zo_CAttributeValue& iValue) {
    // The type is tested first, so that a text is not asked for its double.
    return iValue.IsEmpty() || (iValue.IsNumber() && std::isnan(iValue.GetDouble()));
}

int32_t zo_CompareErrorValues(const zo_CAttributeValue& iA, const zo_CAttributeValue& iB) {
    const bool a = zo_IsMissingOrErrorValue(iA);
    const bool b = zo_IsMissingOrErrorValue(iB);
    if (a && !b)
        return -1;
    if (b && !a)
        return 1;
    // Here a equals b, so this means two ordinary values; 0 leaves their order to the caller.
    if (!a)
        return 0;
    // An empty value ties with the evaluation error, both being 0; codes 4 and 9 give -1.
    const int32_t ca = iA.IsEmpty() ? 0 : zo_ErrorCodeOf(iA.GetDouble());
    const int32_t cb = iB.IsEmpty() ? 0 : zo_ErrorCodeOf(iB.GetDouble());
    return ca < cb ? -1 : ca > cb ? 1 : 0;
}
