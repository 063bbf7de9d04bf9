// ME_Number.h: the number record that a "num" node owns, and the library's number texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Maximum length of a number's typed text, without its terminating NUL.
constexpr int ME_kTypedLength = 24;

/// The character of the decimal point in typed texts.
constexpr char ME_decimalChar = '.';

/// Significant digits with which the library turns a value into its typed text.
constexpr int ME_displayPrecision = 8;

/// The number of one "num" node: its value, the text as typed or last formatted, and whether it is a
/// special number (1 or 2 Infinity, 3 NaN; a special number has value 0 and typed text "NaN").
struct ME_Number {
    double value = 0.0;
    char typed[ME_kTypedLength + 1] = {};
    std::uint8_t special = 0;

    /// Records come from the library's pool (see ME_RecordPool).
    [[nodiscard]] static void* operator new(std::size_t iSize);
    static void operator delete(void* iRecord, std::size_t iSize) noexcept;
};

/// Sets the typed text, cut to ME_kTypedLength characters.
void ME_SetTyped(ME_Number& ioNumber, std::string_view iText);

/// The value formatted as "%.*g" with the precision ('.' as decimal point, locale-free).
[[nodiscard]] std::string ME_FormatGeneral(double iValue, int iPrecision);

/// The display text of a value: "Infinity" for either infinity, "NaN" for NaN, otherwise "%.*g" with
/// ME_displayPrecision and ME_decimalChar.
[[nodiscard]] std::string ME_FormatDisplayValue(double iValue);

/// Reads the longest plain decimal number at the start of [iBegin, iEnd): optional sign, digits, optional
/// '.' and fraction, optional exponent. Gives the end of what was read (iBegin when no digit was read, with
/// oValue 0) and sets oInRange to false when the number is beyond the double range.
const char* ME_ScanDecimal(const char* iBegin, const char* iEnd, double& oValue, bool& oInRange);

/// The value of a typed text: leading blanks, tabs, carriage returns and line feeds skipped; "Infinity"
/// gives +infinity and "NaN" NaN; otherwise the decimal number at its start (0 without one).
[[nodiscard]] double ME_ValueOfTyped(std::string_view iTyped);
