// zan_UNumberText: numbers to text and text to numbers, independent of the process locale.
#include "zan_UNumberText.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr std::int32_t kMaxFixedDecimals = 1100;

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void AssignText(zan_CString& oText, const char* iBegin, const char* iEnd) {
    oText.Clear();
    oText.AppendBytes(iBegin, static_cast<std::int32_t>(iEnd - iBegin));
}

const char* SkipSpace(const char* p, const char* iEnd) {
    while (p < iEnd && IsSpace(*p)) {
        ++p;
    }
    return p;
}

// Writes x in fixed notation with the decimals into [iBuffer, ...) and gives the end. NaN is "nan",
// infinities "inf" and "-inf". The buffer holds at least 330 + decimals characters.
char* WriteFixed(char* iBuffer, char* iLimit, double x, std::int32_t iDecimals) {
    if (std::isnan(x)) {
        return std::copy_n("nan", 3, iBuffer);
    }
    if (std::isinf(x)) {
        return x < 0 ? std::copy_n("-inf", 4, iBuffer) : std::copy_n("inf", 3, iBuffer);
    }
    return std::to_chars(iBuffer, iLimit, x, std::chars_format::fixed, iDecimals).ptr;
}

// The value of a validated decimal [iBegin, iEnd) without sign, as strtod gives it: an infinity when it
// is too large for a double, zero when it is too small.
double DecimalValue(const char* iBegin, const char* iEnd) {
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(iBegin, iEnd, value, std::chars_format::general);
    if (ec != std::errc::result_out_of_range) {
        return value;
    }
    // Out of range: the decimal exponent of the first significant digit tells overflow from underflow.
    std::int64_t exponent = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    const char* p = iBegin;
    for (; p < iEnd && *p != 'e' && *p != 'E'; ++p) {
        if (*p == '.') {
            seenPoint = true;
        } else if (!seenDigit && *p == '0') {
            exponent -= seenPoint ? 1 : 0;
        } else {
            seenDigit = true;
            exponent += seenPoint ? 0 : 1;
        }
    }
    if (p < iEnd) {
        ++p;
        bool negative = *p == '-';
        p += (*p == '-' || *p == '+') ? 1 : 0;
        std::int64_t e = 0;
        for (; p < iEnd; ++p) {
            e = std::min<std::int64_t>(e * 10 + (*p - '0'), 1000000000);
        }
        exponent += negative ? -e : e;
    }
    return exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// Reads a real at p (no white space): [sign](digits[.digits] | .digits)[(e|E)[sign]digits]. With
// iStrictExponent an exponent mark without digits fails the read (as stream extraction does); without it
// the number ends before the mark (as strtod does). Gives the end, p itself when nothing was read or the
// read failed (oFailed then set for a strict read).
const char* ReadReal(const char* p, const char* iEnd, bool iStrictExponent, double& oValue, bool& oFailed) {
    oFailed = false;
    const char* start = p;
    bool negative = false;
    if (p < iEnd && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    const char* mantissa = p;
    std::size_t digits = 0;
    while (p < iEnd && IsDigit(*p)) {
        ++p;
        ++digits;
    }
    if (p < iEnd && *p == '.') {
        ++p;
        while (p < iEnd && IsDigit(*p)) {
            ++p;
            ++digits;
        }
    }
    if (digits == 0) {
        oFailed = true;
        return start;
    }
    if (p < iEnd && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < iEnd && (*q == '+' || *q == '-')) {
            ++q;
        }
        if (q < iEnd && IsDigit(*q)) {
            while (q < iEnd && IsDigit(*q)) {
                ++q;
            }
            p = q;
        } else if (iStrictExponent) {
            oFailed = true;
            return start;
        }
    }
    double value = DecimalValue(mantissa, p);
    oValue = negative ? -value : value;
    return p;
}

// The number at p whose digits before iComma stand in front of a comma, read with digit grouping: 1 to 3
// digits, then groups of a comma and exactly 3 digits, then any fraction and exponent. Gives the end,
// with ioValue the grouped number, or iComma with ioValue untouched when the digits and commas do not
// have that form: any other comma ends the number.
const char* ReadGrouped(const char* p, const char* iComma, const char* iEnd, double& ioValue) {
    const char* digits = p < iComma && (*p == '+' || *p == '-') ? p + 1 : p;
    const std::ptrdiff_t leading = iComma - digits;
    if (leading < 1 || leading > 3 || !std::all_of(digits, iComma, IsDigit)) {
        return iComma;
    }
    const char* groups = iComma;
    while (iEnd - groups >= 4 && groups[0] == ',' && IsDigit(groups[1]) && IsDigit(groups[2]) &&
           IsDigit(groups[3]) && (iEnd - groups == 4 || !IsDigit(groups[4]))) {
        groups += 4;
    }
    if (groups == iComma) {
        return iComma;
    }
    std::string copy(static_cast<std::size_t>(groups - p), '\0');
    char* out = std::copy(p, iComma, copy.data());
    for (const char* q = iComma; q < groups; q += 4) {
        out = std::copy(q + 1, q + 4, out);
    }
    copy.resize(static_cast<std::size_t>(out - copy.data()));
    const std::size_t grouped = copy.size();
    const char* tail = groups;
    if (tail < iEnd && *tail == '.') {
        for (++tail; tail < iEnd && IsDigit(*tail); ++tail) {
        }
    }
    if (tail < iEnd && (*tail == 'e' || *tail == 'E')) {
        const char* q = tail + 1;
        if (q < iEnd && (*q == '+' || *q == '-')) {
            ++q;
        }
        if (q < iEnd && IsDigit(*q)) {
            for (; q < iEnd && IsDigit(*q); ++q) {
            }
            tail = q;
        }
    }
    copy.append(groups, tail);
    double value = 0.0;
    bool failed = false;
    const char* copyEnd = ReadReal(copy.data(), copy.data() + copy.size(), false, value, failed);
    if (failed || copyEnd < copy.data() + grouped) {
        return iComma;
    }
    ioValue = value;
    return groups + (copyEnd - copy.data() - static_cast<std::ptrdiff_t>(grouped));
}

// strtol in base 10 with a 32-bit long: gives the end (p itself when no digits), the value clamped to
// the 32-bit range.
const char* ReadLong(const char* p, const char* iEnd, std::int32_t& oValue) {
    const char* start = p;
    p = SkipSpace(p, iEnd);
    bool negative = false;
    if (p < iEnd && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == iEnd || !IsDigit(*p)) {
        oValue = 0;
        return start;
    }
    std::int64_t value = 0;
    for (; p < iEnd && IsDigit(*p); ++p) {
        value = std::min<std::int64_t>(value * 10 + (*p - '0'), std::int64_t{INT32_MAX} + 1);
    }
    value = negative ? -value : value;
    oValue = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
    return p;
}

} // namespace

double zan_RealFailureValue() {
    return std::bit_cast<double>(zan_kRealFailureBits);
}

void zan_IntegerToText(std::int32_t iValue, zan_CString& oText) {
    char buffer[16];
    AssignText(oText, buffer, std::to_chars(buffer, buffer + sizeof buffer, iValue).ptr);
}

void zan_PadInteger(std::int32_t iValue, zan_CString& oText, std::int32_t iWidth, bool iZeroPad) {
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits, iValue).ptr;
    auto length = static_cast<std::int32_t>(end - digits);
    bool left = iWidth < 0;
    std::int32_t width = std::min<std::int32_t>(left ? (iWidth == INT32_MIN ? 31 : -iWidth) : iWidth, 31);
    std::int32_t fill = std::max<std::int32_t>(width - length, 0);
    char buffer[48];
    char* p = buffer;
    if (left) {
        p = std::copy(digits, end, p);
        p = std::fill_n(p, fill, ' ');
    } else if (iZeroPad) {
        const char* first = digits;
        if (*first == '-') {
            *p++ = *first++;
        }
        p = std::fill_n(p, fill, '0');
        p = std::copy(first, static_cast<const char*>(end), p);
    } else {
        p = std::fill_n(p, fill, ' ');
        p = std::copy(digits, end, p);
    }
    AssignText(oText, buffer, p);
}

void zan_RealToFixedText(double x, std::int32_t iDecimals, zan_CString& oText) {
    if (std::fabs(x) < zan_kTinyValue) {
        x = 0.0;
    }
    std::int32_t decimals = std::clamp(iDecimals, 0, kMaxFixedDecimals);
    char buffer[kMaxFixedDecimals + 340];
    AssignText(oText, buffer, WriteFixed(buffer, buffer + sizeof buffer, x, decimals));
}

void zan_RoundToSignificant(double x, std::int32_t iDigits, double* oValue, std::int32_t* oDecimals) {
    if (!std::isfinite(x)) {
        *oValue = x;
        *oDecimals = 0;
        return;
    }
    if (x == 0.0) {
        *oValue = 0.0;
        *oDecimals = 0;
        return;
    }
    const int digits = std::clamp(iDigits, 1, 17);
    double sign = 1.0;
    if (x < 0) {
        sign = -1.0;
        x = -x;
    }
    const double low = std::pow(10.0, digits - 1);
    const double high = 10.0 * low;
    int n = 0;
    while (x > high) {
        x /= 10.0;
        ++n;
    }
    while (x < low) {
        x *= 10.0;
        --n;
    }
    double m = std::floor(x);
    if (x - m > 0.5) {
        m += 1.0;
    }
    *oValue = sign * (m * std::pow(10.0, n));
    *oDecimals = n > 0 ? 0 : -n;
}

void zan_RealToSignificantText(double x, std::int32_t iDigits, zan_CString& oText) {
    if (std::fabs(x) < zan_kTinyValue) {
        x = 0.0;
    }
    if (!std::isfinite(x)) {
        oText = "NAN";
        return;
    }
    double rounded = 0.0;
    std::int32_t decimals = 0;
    zan_RoundToSignificant(x, iDigits, &rounded, &decimals);
    zan_RealToFixedText(rounded, decimals, oText);
}

void zan_NumberToText(double x, std::int32_t iDigits, zan_CString& oText) {
    double nearest = std::nearbyint(x);
    std::int32_t i = INT32_MIN;
    if (nearest >= -2147483648.0 && nearest <= 2147483647.0) {
        i = static_cast<std::int32_t>(nearest);
    }
    if (static_cast<double>(i) == x) {
        zan_IntegerToText(i, oText);
    } else {
        zan_RealToSignificantText(x, iDigits, oText);
    }
}

bool zan_TextToInteger(const zan_CString& iText, std::int32_t* oValue) {
    *oValue = zan_kIntegerFailure;
    const char* p = iText.CStr();
    const char* end = p + iText.GetLength();
    p = SkipSpace(p, end);
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end || !IsDigit(*p)) {
        return false;
    }
    std::int64_t value = 0;
    for (; p < end && IsDigit(*p); ++p) {
        value = value * 10 + (*p - '0');
        if (value > std::int64_t{INT32_MAX} + 1) {
            return false;
        }
    }
    value = negative ? -value : value;
    if (value > INT32_MAX) {
        return false;
    }
    *oValue = static_cast<std::int32_t>(value);
    return p == end;
}

std::int32_t zan_TextToIntegerValue(const zan_CString& iText) {
    std::int32_t value = 0;
    return zan_TextToInteger(iText, &value) ? value : 0;
}

bool zan_TextToReal(const zan_CString& iText, double* oValue) {
    *oValue = zan_RealFailureValue();
    const char* begin = iText.CStr();
    const char* end = begin + iText.GetLength();
    const char* p = SkipSpace(begin, end);
    double value = 0.0;
    bool failed = false;
    const char* stop = ReadReal(p, end, true, value, failed);
    if (failed || std::isinf(value)) {
        return false;
    }
    *oValue = value;
    return stop == end;
}

double zan_TextToRealValue(const zan_CString& iText) {
    double value = 0.0;
    return zan_TextToReal(iText, &value) ? value : 0.0;
}

bool zan_ScanNumber(const zan_CString& iText, std::int32_t* ioPosition, double* oValue) {
    *oValue = zan_RealFailureValue();
    const std::int32_t length = iText.GetLength();
    if (*ioPosition < 0 || *ioPosition >= length) {
        return false;
    }
    const char* text = iText.CStr();
    const char* end = text + length;
    const char* start = text + *ioPosition;

    std::int32_t integer = 0;
    const char* integerEnd = ReadLong(start, end, integer);
    const bool overflow = integer == INT32_MIN || integer == INT32_MAX;

    double real = 0.0;
    const char* realEnd = start;
    if (integerEnd != end || overflow) {
        bool failed = false;
        const char* numberStart = SkipSpace(start, end);
        realEnd = ReadReal(numberStart, end, false, real, failed);
        if (failed) {
            realEnd = start;
        }
        if (realEnd != start && realEnd < end && *realEnd == ',') {
            realEnd = ReadGrouped(numberStart, realEnd, end, real);
        }
    }

    const char* stop = integerEnd;
    if (realEnd > integerEnd || overflow) {
        *oValue = real;
        stop = realEnd;
    } else {
        *oValue = integer;
    }
    *ioPosition = static_cast<std::int32_t>(stop - text);
    return stop > start;
}

bool zan_TextToFourCC(const zan_CString& iText, std::uint32_t* oCode) {
    std::uint32_t code = 0;
    const std::int32_t count = std::min<std::int32_t>(iText.GetLength(), 4);
    for (std::int32_t i = 0; i < count; ++i) {
        code = (code << 8) | static_cast<unsigned char>(*iText.CharAt(i));
    }
    *oCode = code;
    return count == 4;
}

std::uint32_t zan_TextToFourCCValue(const zan_CString& iText) {
    std::uint32_t code = 0;
    (void)zan_TextToFourCC(iText, &code);
    return code;
}

long double zan_BinomialCoefficient(std::int32_t n, std::int32_t k) {
    if (n < 0 || k < 0 || k > n) {
        return 0.0L;
    }
    const std::int32_t small = std::min(k, n - k);
    const std::int32_t large = std::max(k, n - k);
    long double r = 1.0L;
    for (std::int64_t factor = std::int64_t{large} + 1; factor <= n; ++factor) {
        r *= static_cast<long double>(factor);
        if (std::isinf(r)) {
            return r; // no division brings it back
        }
    }
    for (std::int32_t divisor = 1; divisor <= small; ++divisor) {
        r /= static_cast<long double>(divisor);
    }
    return r;
}

bool zan_ClassifyReal(double x) {
    return std::isfinite(x) && std::trunc(x) == x;
}

std::int32_t zan_FirstSignificantDecimal(double x) {
    const double a = std::fabs(x);
    if (!(a < 1.0)) {
        return 0;
    }
    double p = 1.0;
    std::int32_t n = 0;
    do {
        ++n;
        if (n == 12) {
            break;
        }
        p /= 10.0;
    } while (p > a);
    return n;
}
