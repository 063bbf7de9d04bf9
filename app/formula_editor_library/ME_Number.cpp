// ME_Number.cpp: the library's number texts.
#include "ME_Number.h"

#include "ME_RecordPool.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <system_error>

namespace {

// Supplies storage for number records from one shared pool and converts between doubles and their
// text. Formatting a display value handles the non-finite cases, then goes through the general
// formatter; reading a typed text handles the same words, then goes through the decimal scanner.
// Both directions rest on to_chars and from_chars, so the locale has no effect. Display keeps
// ME_displayPrecision digits, so formatting and reading back can give a different value:
// 0.123456789 returns as 0.12345679.
constinit ME_RecordPool sNumberPool(sizeof(ME_Number));

bool PrivIsDigit(char iChar) {
    return iChar >= '0' && iChar <= '9';
}

} // namespace

void* ME_Number::operator new(std::size_t iSize) {
    if (!ME_kRecordPoolsInUse || iSize != sizeof(ME_Number))
        return ::operator new(iSize);
    return sNumberPool.Allocate();
}

void ME_Number::operator delete(void* iRecord, std::size_t iSize) noexcept {
    // This test must mirror the one in operator new, so that each record returns to the allocator
    // it came from.
    if (!ME_kRecordPoolsInUse || iSize != sizeof(ME_Number))
        ::operator delete(iRecord);
    else
        sNumberPool.Release(iRecord);
}

void ME_SetTyped(ME_Number& ioNumber, std::string_view iText) {
    // A 30-character text keeps its first 24; the array's extra element holds the NUL. The text
    // must not overlap the record's own array, since memcpy forbids overlap.
    const std::size_t length = std::min(iText.size(), static_cast<std::size_t>(ME_kTypedLength));
    std::memcpy(ioNumber.typed, iText.data(), length);
    ioNumber.typed[length] = '\0';
}

std::string ME_FormatGeneral(double iValue, int iPrecision) {
    // A whole number of at most iPrecision digits is written as its digits alone, the way "%g" writes it,
    // without the slower general conversion.
    static constexpr double kPowersOfTen[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                              1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
    const int digits = std::max(iPrecision, 1);
    // With precision 8, 12345678 passes and 100000000 does not, becoming "1e+08" below. NaN and
    // infinities fail the comparison, and the limit of 1e17 keeps the integer cast in range.
    if (digits < static_cast<int>(std::size(kPowersOfTen)) && std::abs(iValue) < kPowersOfTen[digits] &&
        iValue == std::trunc(iValue)) {
        // The integer cast would lose the sign of negative zero.
        if (iValue == 0.0)
            return std::signbit(iValue) ? "-0" : "0";
        char whole[24];
        const auto written = std::to_chars(whole, whole + sizeof whole, static_cast<std::int64_t>(iValue));
        return std::string(whole, written.ptr);
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, iValue, std::chars_format::general, iPrecision);
    return std::string(buffer, result.ptr);
}

std::string ME_FormatDisplayValue(double iValue) {
    if (std::isinf(iValue))
        return "Infinity";
    if (std::isnan(iValue))
        return "NaN";
    std::string text = ME_FormatGeneral(iValue, ME_displayPrecision);
    std::replace(text.begin(), text.end(), '.', ME_decimalChar);
    return text;
}

const char* ME_ScanDecimal(const char* iBegin, const char* iEnd, double& oValue, bool& oInRange) {
    oValue = 0.0;
    oInRange = true;
    const char* p = iBegin;
    bool negative = false;
    if (p < iEnd && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    const char* digitsBegin = p;
    int digits = 0;
    while (p < iEnd && PrivIsDigit(*p)) {
        ++p;
        ++digits;
    }
    if (p < iEnd && *p == '.') {
        ++p;
        while (p < iEnd && PrivIsDigit(*p)) {
            ++p;
            ++digits;
        }
    }
    if (digits == 0)
        return iBegin;
    // The exponent counts only if a digit follows it: "2e+" reads as 2 and the result points at
    // the 'e'.
    if (p < iEnd && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < iEnd && (*q == '+' || *q == '-'))
            ++q;
        if (q < iEnd && PrivIsDigit(*q)) {
            while (q < iEnd && PrivIsDigit(*q))
                ++q;
            p = q;
        }
    }
    // from_chars takes no '+' sign; the sign is applied here.
    double value = 0.0;
    const auto result = std::from_chars(digitsBegin, p, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        oInRange = false;
        value = 0.0;
    }
    oValue = negative ? -value : value;
    return p;
}

double ME_ValueOfTyped(std::string_view iTyped) {
    std::size_t start = 0;
    while (start < iTyped.size() &&
           (iTyped[start] == ' ' || iTyped[start] == '\t' || iTyped[start] == '\r' || iTyped[start] == '\n'))
        ++start;
    const std::string_view rest = iTyped.substr(start);
    // Display text drops an infinity's sign, so a formatted negative infinity reads back as
    // positive.
    if (rest.starts_with("Infinity"))
        return std::numeric_limits<double>::infinity();
    if (rest.starts_with("NaN"))
        return std::numeric_limits<double>::quiet_NaN();
    std::string text(rest);
    std::replace(text.begin(), text.end(), ME_decimalChar, '.');
    double value = 0.0;
    bool inRange = true;
    ME_ScanDecimal(text.data(), text.data() + text.size(), value, inRange);
    return value;
}
