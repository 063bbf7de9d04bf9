// zan_UNumberText: numbers to text and text to numbers, independent of the process locale.
#pragma once

#include "zan_CString.h"

#include <cstdint>

// Every text here uses "." as the decimal point, "-" as the only sign written and no digit grouping,
// whatever the process locale says. Failures are reported by value, never by exception.

/// Output of `zan_TextToInteger` when no integer was read.
inline constexpr std::int32_t zan_kIntegerFailure = INT32_MIN;
/// Bits of the quiet NaN that `zan_TextToReal` and `zan_ScanNumber` give when no number was read.
inline constexpr std::uint64_t zan_kRealFailureBits = 0x7FFFFFFFE0000000ull;
/// Magnitudes below this (2^-52) are written as 0 by the fixed and significant-digit texts.
inline constexpr double zan_kTinyValue = 2.220446049250313e-16;

/// The NaN whose bits are `zan_kRealFailureBits`.
[[nodiscard]] double zan_RealFailureValue();

/// The decimal text of the value, "-" for negatives.
void zan_IntegerToText(std::int32_t iValue, zan_CString& oText);
/// The value right-aligned in iWidth characters, padded with zeros after the sign when iZeroPad, else with
/// spaces; never truncated. A negative width aligns left with spaces ("%-*d"); widths beyond 31 count as 31.
void zan_PadInteger(std::int32_t iValue, zan_CString& oText, std::int32_t iWidth, bool iZeroPad);
/// x in fixed notation with exactly iDecimals decimals (no point for 0; a negative count counts as 0;
/// at most 1100); magnitudes below `zan_kTinyValue` print as unsigned zero; "nan", "inf", "-inf".
void zan_RealToFixedText(double x, std::int32_t iDecimals, zan_CString& oText);
/// x rounded to iDigits significant digits (`zan_RoundToSignificant`) in fixed notation with the decimals
/// that needs; tiny magnitudes give "0", NaN and infinities "NAN".
void zan_RealToSignificantText(double x, std::int32_t iDigits, zan_CString& oText);
/// Whole values within 32 bits as integer text, others as `zan_RealToSignificantText`.
void zan_NumberToText(double x, std::int32_t iDigits, zan_CString& oText);

/// True when the whole text is one decimal integer within 32 bits (leading white space and a sign
/// allowed, nothing after). *oValue is `zan_kIntegerFailure` unless an integer was read, which it then
/// holds even when characters follow.
[[nodiscard]] bool zan_TextToInteger(const zan_CString& iText, std::int32_t* oValue);
/// The integer of `zan_TextToInteger`, or 0 when it fails.
[[nodiscard]] std::int32_t zan_TextToIntegerValue(const zan_CString& iText);
/// True when the whole text is one decimal real (leading white space, sign, digits with an optional point,
/// optional exponent; no "inf", "nan" or hexadecimal). *oValue is the failure NaN unless a real was read.
[[nodiscard]] bool zan_TextToReal(const zan_CString& iText, double* oValue);
/// The number of `zan_TextToReal`, or 0.0 when it fails.
[[nodiscard]] double zan_TextToRealValue(const zan_CString& iText);
/// Reads a plain decimal number at *ioPosition (white space skipped; "," is digit grouping only in the form
/// of 1 to 3 digits followed by groups of exactly 3, as in 1,234,567; any other comma ends the number) and
/// moves the position past it. Answers false with the position unchanged when
/// nothing numeric stands there (*oValue 0.0), or when the position is not inside the text (*oValue the
/// failure NaN). A number too large for a double reads as an infinity.
[[nodiscard]] bool zan_ScanNumber(const zan_CString& iText, std::int32_t* ioPosition, double* oValue);
/// The code of the first four bytes, the first in the high byte; true when four bytes were there.
[[nodiscard]] bool zan_TextToFourCC(const zan_CString& iText, std::uint32_t* oCode);
/// The code `zan_TextToFourCC` builds, whatever its result.
[[nodiscard]] std::uint32_t zan_TextToFourCCValue(const zan_CString& iText);
/// The character's code minus that of '0' (no range check).
[[nodiscard]] constexpr std::int32_t zan_DigitValue(char c) {
    return c - '0';
}

/// x rounded to iDigits significant digits (1 to 17; other counts are clamped), an exact half rounding
/// towards zero; *oDecimals is the count of decimals needed to show it. NaN and infinities pass unchanged
/// with 0 decimals; zero gives +0.0.
void zan_RoundToSignificant(double x, std::int32_t iDigits, double* oValue, std::int32_t* oDecimals);
/// n choose k in extended precision: 0 when k < 0, n < 0 or k > n; 1 for k = 0 and k = n.
[[nodiscard]] long double zan_BinomialCoefficient(std::int32_t n, std::int32_t k);
/// True when x is finite and has no fractional part.
[[nodiscard]] bool zan_ClassifyReal(double x);
/// For |x| below 1, the decimal place of its first significant digit (at most 12); 0 otherwise.
[[nodiscard]] std::int32_t zan_FirstSignificantDecimal(double x);
