// Error values: NaNs that carry an error code in their lowest byte.
#pragma once

#include <cstdint>

class zo_CAttributeValue;

/** The double whose bits are 0x7FFFFFFFE0000000 with the low byte replaced by iCode. */
[[nodiscard]] double zo_MakeErrorValue(uint8_t iCode);
/** The lowest byte of the value's bit pattern, 0 to 255; callers test for NaN first. */
[[nodiscard]] int32_t zo_ErrorCodeOf(double iValue);

[[nodiscard]] double zo_EvaluationErrorValue();
[[nodiscard]] double zo_NameErrorValue();
[[nodiscard]] double zo_FormatErrorValue();
[[nodiscard]] double zo_TypeErrorValue();
[[nodiscard]] double zo_ArgCountErrorValue();
[[nodiscard]] double zo_DomainErrorValue();
[[nodiscard]] double zo_CircularErrorValue();

/** True for the empty value and for a number whose double is NaN (an error value). */
[[nodiscard]] bool zo_IsMissingOrErrorValue(const zo_CAttributeValue& iValue);
/** Missing or error values before any other; two such compare by error code (0 for empty). */
[[nodiscard]] int32_t zo_CompareErrorValues(const zo_CAttributeValue& iA, const zo_CAttributeValue& iB);
