// Tests of the number texts and number reading: one table of cases, run in the "C" locale and again under
// a locale with a decimal comma.
#include "framework/core/zan_CGeneralFormat.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_LProperty.h"
#include "framework/core/zan_UNumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// A quiet NaN for use as input. The library's own failure value is told apart from it by its bits
// in Real.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string Text(const zan_CString& iText) {
    return iText.ToStdString();
}

// The cases fix how ties go: 0.125 at two digits gives 0.12, and 999999.5 at six gives 999999, so
// an exact half goes down even when that leaves an odd digit. Non-finite values become "NAN", and
// values as small as 1e-17 become "0" without a sign.
std::string Significant(double x, int digits) {
    zan_CString out;
    zan_RealToSignificantText(x, digits, out);
    return Text(out);
}
// Whole numbers in the 32-bit range ignore the digit count: 2147483647 with 3 digits is written in
// full. Other values use it, so 0.5 gives "0.50" with 2 and "0.5" with 1.
std::string Number(double x, int digits) {
    zan_CString out;
    zan_NumberToText(x, digits, out);
    return Text(out);
}
// Negative decimals count as 0, so 2.7 with -3 gives "3". Large counts are capped: -1.7e308 with
// 5000 decimals has 1411 characters, which are the sign, 309 digits, the point and 1100 decimals.
// A value that rounds to zero keeps its minus, "-0.00", while negative zero itself has none.
std::string Fixed(double x, int decimals) {
    zan_CString out;
    zan_RealToFixedText(x, decimals, out);
    return Text(out);
}
// The sign counts towards the width, so -5 at width 4 is "-005". A number wider than the field is
// not cut. A negative width aligns to the left and fills with spaces even when zeros are asked
// for, as in 42 at -4.
std::string Pad(int value, int width, bool zero) {
    zan_CString out;
    zan_PadInteger(value, out, width, zero);
    return Text(out);
}
std::string Integer(int value) {
    zan_CString out;
    zan_IntegerToText(value, out);
    return Text(out);
}

// A real as text for the table: the failure NaN by name, other values by the shortest round trip.
std::string Real(double x) {
    // Compares bits because a NaN is unequal even to itself, and isnan could not tell the failure
    // value from an ordinary NaN. This test has to come before the general one below.
    if (std::bit_cast<std::uint64_t>(x) == zan_kRealFailureBits) {
        return "failure-nan";
    }
    if (std::isnan(x)) {
        return "other-nan";
    }
    char buffer[64];
    // to_chars ignores the locale, so the expected texts in the table hold under a decimal comma
    // too. The shortest form of a double fits easily in 64 characters, which is why the error code
    // is not looked at.
    char* end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    return std::string(buffer, end);
}

// Shows the flag and the value together, since a failed conversion still stores something. "12ab"
// is false with 12, the part that could be read, while empty or overflowing text is false with
// INT32_MIN. The text "-2147483648" stores that same number with true, so callers have to look at
// the flag.
std::string ToInteger(const char* text) {
    std::int32_t value = 0;
    bool ok = zan_TextToInteger(zan_CString(text), &value);
    return (ok ? "true " : "false ") + std::to_string(value);
}
// Trailing characters give false but keep the number before them, as in "2.5x". An incomplete
// exponent or an overflow stores the failure NaN instead. Underflow is no failure: "1e-400" is
// true with 0.
std::string ToReal(const char* text) {
    double value = 0;
    bool ok = zan_TextToReal(zan_CString(text), &value);
    return (ok ? "true " : "false ") + Real(value);
}
// The position is a parameter by value, so the scan moves this local copy, and the text ends with
// the place where it stopped. For "1,234,56" that is 5: the second comma has two digits after it,
// so it ends the number. A failed scan leaves the position where it was.
std::string Scan(const char* text, std::int32_t position) {
    double value = 0;
    // Scanning is more lenient than whole-text reading: "2e+" is true with 2, stopping before the
    // exponent, and "1e999" is true with infinity. Failures differ as well: letters store 0, while
    // a position at the end of the text or below 0 stores the failure NaN.
    bool ok = zan_ScanNumber(zan_CString(text), &position, &value);
    return (ok ? "true " : "false ") + Real(value) + " @" + std::to_string(position);
}
std::string Round(double x, int digits) {
    double value = 0;
    // Starts at -1, which no case expects, so a rounding call that failed to store the decimals
    // would show up as "d-1".
    std::int32_t decimals = -1;
    // Delivers the rounded value and the decimals needed to print it: 999.6 at three digits
    // carries over to 1000 with 0 decimals, and 0.5 at one digit needs 1.
    zan_RoundToSignificant(x, digits, &value, &decimals);
    return Real(value) + " d" + std::to_string(decimals);
}
std::string FourCC(const char* text) {
    std::uint32_t code = 0;
    bool ok = zan_TextToFourCC(zan_CString(text), &code);
    char hex[16];
    // Eight hex digits make the byte order visible. "Attribute" gives 41747472, its first four
    // characters with the first in the highest byte. "abc" is refused, yet its three bytes are
    // still stored at the low end.
    std::snprintf(hex, sizeof hex, "%08X", code);
    return (ok ? "true " : "false ") + std::string(hex);
}
std::string Binomial(int n, int k) {
    // The result goes through double so that Real can print it. A coefficient too large to
    // represent is expected as "inf", and a k below 0 or above n as 0.
    return Real(static_cast<double>(zan_BinomialCoefficient(n, k)));
}

constexpr std::uint32_t kFix = zan_CGeneralFormat::kFixed;
constexpr std::uint32_t kSci = zan_CGeneralFormat::kScientific;
constexpr std::uint32_t kEng = zan_CGeneralFormat::kEngineering;
// Marks "leave the key out" and must differ from any digit count under test. Small negative counts
// such as -5 are real inputs here, so -1 would be a poor marker.
constexpr int kNoDigits = -1000;

// The text of the number format for a list holding the keys given (a base of 0 and kNoDigits leave
// 'BsFr' and '#dig' out).
std::string Formatted(double x, std::uint32_t base = 0, int digits = kNoDigits, bool parentheses = false) {
    // Keys are set just when asked for, so a call with the value alone checks the formatter's own
    // defaults for an empty list and not defaults repeated in this test.
    zan_CSimplePropertyList list;
    if (base != 0) {
        zan_CGeneralFormat::SetBaseFormat(list, base);
    }
    if (digits != kNoDigits) {
        // The count is stored unchecked, so the cases reach the formatter's own limits: fixed
        // notation with -5 digits prints none, and with 1000000 it stops at 100, giving 102
        // characters for 0.5. General notation with 0 digits behaves like 1 and prints 1234.5 as
        // "1e+03".
        zan_CGeneralFormat::SetDigits(list, digits);
    }
    if (parentheses) {
        // Parentheses take the place of the minus sign: -5 becomes "(5)" and negative infinity
        // "(inf)". A positive number is left as it is.
        list.SetProperty(zan_CGeneralFormat::kNegativeInParenthesesKey,
                         std::make_unique<zan_CBolFProperty>(true));
    }
    zan_CString out;
    // In engineering notation the exponent is a multiple of 3 at or below the true one. 12345 with
    // 3 digits gives "12.3e+03", and 1.5e-100 gives "150e-102", because -102 is the nearest
    // multiple of 3 below -100.
    zan_CNumericFormat::FormatWithList(list, x, out);
    return Text(out);
}

// The text is produced by a callable and not stored, so the same row can be evaluated again under
// another locale.
struct SCase {
    const char* mName;
    std::function<std::string()> mRun;
    const char* mExpected;
};

const std::vector<SCase>& Cases() {
    // Built on the first call and kept for later ones. Building it formats nothing; the callables
    // do that when RunCases invokes them, under the locale in force at that moment.
    static const std::vector<SCase> cases = {
        // Significant digits: tiny values and both zeros give 0, non-finite values NAN.
        {"sig 1e-17", [] { return Significant(1e-17, 3); }, "0"},
        {"sig -1e-17", [] { return Significant(-1e-17, 3); }, "0"},
        {"sig -0", [] { return Significant(-0.0, 3); }, "0"},
        {"sig nan", [] { return Significant(kNaN, 3); }, "NAN"},
        {"sig inf", [] { return Significant(kInf, 3); }, "NAN"},
        {"sig -inf", [] { return Significant(-kInf, 3); }, "NAN"},
        {"sig 0.0123456", [] { return Significant(0.0123456, 3); }, "0.0123"},
        {"sig 987/2", [] { return Significant(987, 2); }, "990"},
        {"sig half down", [] { return Significant(0.125, 2); }, "0.12"},
        {"sig -1234.5", [] { return Significant(-1234.5, 3); }, "-1230"},
        {"sig 2.125", [] { return Significant(2.125, 3); }, "2.12"},
        {"sig 999999.5", [] { return Significant(999999.5, 6); }, "999999"},
        // Number texts: whole numbers within 32 bits in full.
        {"num 3", [] { return Number(3.0, 2); }, "3"},
        {"num int max", [] { return Number(2147483647.0, 3); }, "2147483647"},
        {"num int min", [] { return Number(-2147483648.0, 3); }, "-2147483648"},
        {"num 3e9", [] { return Number(3e9, 3); }, "3000000000"},
        {"num 0.5/2", [] { return Number(0.5, 2); }, "0.50"},
        {"num 0.5/1", [] { return Number(0.5, 1); }, "0.5"},
        {"num nan", [] { return Number(kNaN, 3); }, "NAN"},
        {"num -0", [] { return Number(-0.0, 3); }, "0"},
        // Fixed decimals.
        {"fix 1e-20", [] { return Fixed(1e-20, 2); }, "0.00"},
        {"fix -0", [] { return Fixed(-0.0, 1); }, "0.0"},
        {"fix pi/0", [] { return Fixed(3.14159, 0); }, "3"},
        {"fix -0.004", [] { return Fixed(-0.004, 2); }, "-0.00"},
        {"fix 1234.5678", [] { return Fixed(1234.5678, 2); }, "1234.57"},
        {"fix negative decimals", [] { return Fixed(2.7, -3); }, "3"},
        {"fix nan", [] { return Fixed(-kNaN, 2); }, "nan"},
        {"fix widest", [] { return std::to_string(Fixed(-1.7e308, 5000).size()); }, "1411"},
        {"fix -inf", [] { return Fixed(-kInf, 2); }, "-inf"},
        // Integers.
        {"int -17", [] { return Integer(-17); }, "-17"},
        {"int min", [] { return Integer(INT32_MIN); }, "-2147483648"},
        {"pad 7 zero", [] { return Pad(7, 3, true); }, "007"},
        {"pad 7 space", [] { return Pad(7, 3, false); }, "  7"},
        {"pad -5 zero", [] { return Pad(-5, 4, true); }, "-005"},
        {"pad wide", [] { return Pad(12345, 3, true); }, "12345"},
        {"pad left", [] { return Pad(42, -4, true); }, "42  "},
        // Whole-text integers.
        {"toint empty", [] { return ToInteger(""); }, "false -2147483648"},
        {"toint spaces", [] { return ToInteger("  "); }, "false -2147483648"},
        {"toint lead space", [] { return ToInteger(" 42"); }, "true 42"},
        {"toint trail space", [] { return ToInteger("42 "); }, "false 42"},
        {"toint 4.5", [] { return ToInteger("4.5"); }, "false 4"},
        {"toint 12ab", [] { return ToInteger("12ab"); }, "false 12"},
        {"toint eleven digits", [] { return ToInteger("12345678901"); }, "false -2147483648"},
        {"toint plus", [] { return ToInteger("+5"); }, "true 5"},
        {"toint min", [] { return ToInteger("-2147483648"); }, "true -2147483648"},
        {"toint beyond max", [] { return ToInteger("2147483648"); }, "false -2147483648"},
        {"toint hex", [] { return ToInteger("0x10"); }, "false 0"},
        {"toint value", [] { return std::to_string(zan_TextToIntegerValue(zan_CString("x"))); }, "0"},
        // Whole-text reals.
        {"toreal 1e3", [] { return ToReal("1e3"); }, "true 1000"},
        {"toreal letters", [] { return ToReal("abc"); }, "false failure-nan"},
        {"toreal value", [] { return Real(zan_TextToRealValue(zan_CString("abc"))); }, "0"},
        {"toreal empty", [] { return ToReal(""); }, "false failure-nan"},
        {"toreal lead space", [] { return ToReal(" -2.5"); }, "true -2.5"},
        {"toreal trail", [] { return ToReal("2.5x"); }, "false 2.5"},
        {"toreal .5", [] { return ToReal(".5"); }, "true 0.5"},
        {"toreal 5.", [] { return ToReal("5."); }, "true 5"},
        {"toreal plus", [] { return ToReal("+5"); }, "true 5"},
        {"toreal 1e", [] { return ToReal("1e"); }, "false failure-nan"},
        {"toreal 1e400", [] { return ToReal("1e400"); }, "false failure-nan"},
        {"toreal 1e-400", [] { return ToReal("1e-400"); }, "true 0"},
        {"toreal inf", [] { return ToReal("inf"); }, "false failure-nan"},
        {"toreal nan", [] { return ToReal("nan"); }, "false failure-nan"},
        {"toreal hex", [] { return ToReal("0x10"); }, "false 0"},
        {"toreal comma", [] { return ToReal("1,5"); }, "false 1"},
        // Scanning inside a text.
        {"scan grouped", [] { return Scan("x 1,234", 2); }, "true 1234 @7"},
        {"scan grouped from space", [] { return Scan("x 1,234", 1); }, "true 1234 @7"},
        {"scan grouped real", [] { return Scan("1,234.5", 0); }, "true 1234.5 @7"},
        {"scan comma after", [] { return Scan("12, 13", 0); }, "true 12 @2"},
        // A comma groups digits only as 1 to 3 digits then groups of exactly 3; any other comma ends
        // the number.
        {"scan groups of one", [] { return Scan("1,2,3;", 0); }, "true 1 @1"},
        {"scan decimal comma", [] { return Scan("72,5", 0); }, "true 72 @2"},
        {"scan group of four", [] { return Scan("1,2345", 0); }, "true 1 @1"},
        {"scan four leading digits", [] { return Scan("1234,567", 0); }, "true 1234 @4"},
        {"scan group of two", [] { return Scan("12,34", 0); }, "true 12 @2"},
        {"scan groups", [] { return Scan("1,234,567", 0); }, "true 1234567 @9"},
        {"scan groups then a short one", [] { return Scan("1,234,56", 0); }, "true 1234 @5"},
        {"scan groups then comma", [] { return Scan("1,234,", 0); }, "true 1234 @5"},
        {"scan negative groups", [] { return Scan("-12,345.5e1", 0); }, "true -123455 @11"},
        {"scan signed groups", [] { return Scan(" +123,456 ", 0); }, "true 123456 @9"},
        {"scan group after a fraction", [] { return Scan("1.5,000", 0); }, "true 1.5 @3"},
        {"scan group then point", [] { return Scan("1,000.", 0); }, "true 1000 @6"},
        {"scan group then incomplete exponent", [] { return Scan("1,000e", 0); }, "true 1000 @5"},
        {"scan comma first", [] { return Scan(",123", 0); }, "false 0 @0"},
        {"scan 12ab", [] { return Scan("12ab", 0); }, "true 12 @2"},
        {"scan real", [] { return Scan("12.5", 0); }, "true 12.5 @4"},
        {"scan integer", [] { return Scan("42", 0); }, "true 42 @2"},
        {"scan letters", [] { return Scan("abc", 0); }, "false 0 @0"},
        {"scan at end", [] { return Scan("abc", 3); }, "false failure-nan @3"},
        {"scan negative position", [] { return Scan("12", -1); }, "false failure-nan @-1"},
        {"scan inf", [] { return Scan("inf", 0); }, "false 0 @0"},
        {"scan nan", [] { return Scan("nan", 0); }, "false 0 @0"},
        {"scan hex", [] { return Scan("0x10", 0); }, "true 0 @1"},
        {"scan incomplete exponent", [] { return Scan("2e+", 0); }, "true 2 @1"},
        {"scan exponent", [] { return Scan("-2.5e-3 m", 0); }, "true -0.0025 @7"},
        {"scan overflowing integer", [] { return Scan("99999999999", 0); }, "true 99999999999 @11"},
        {"scan huge", [] { return Scan("1e999", 0); }, "true inf @5"},
        // Codes, rounding, binomials and the predicates.
        {"fourcc Attribute", [] { return FourCC("Attribute"); }, "true 41747472"},
        {"fourcc empty", [] { return FourCC(""); }, "false 00000000"},
        {"fourcc three", [] { return FourCC("abc"); }, "false 00616263"},
        {"fourcc value", [] { return std::to_string(zan_TextToFourCCValue(zan_CString("Coll"))); },
         "1131375724"},
        {"round 999.6", [] { return Round(999.6, 3); }, "1000 d0"},
        {"round 1234.5678", [] { return Round(1234.5678, 3); }, "1230 d0"},
        {"round 2.5/1", [] { return Round(2.5, 1); }, "2 d0"},
        {"round 2.51/1", [] { return Round(2.51, 1); }, "3 d0"},
        {"round 0.5/1", [] { return Round(0.5, 1); }, "0.5 d1"},
        {"round -0", [] { return Round(-0.0, 3); }, "0 d0"},
        {"binomial 5 2", [] { return Binomial(5, 2); }, "10"},
        {"binomial 0 0", [] { return Binomial(0, 0); }, "1"},
        {"binomial 3 5", [] { return Binomial(3, 5); }, "0"},
        {"binomial 6 0", [] { return Binomial(6, 0); }, "1"},
        {"binomial 6 -1", [] { return Binomial(6, -1); }, "0"},
        {"binomial 52 5", [] { return Binomial(52, 5); }, "2598960"},
        {"binomial huge", [] { return Binomial(2000000000, 1000000000); }, "inf"},
        {"first 0.0004", [] { return std::to_string(zan_FirstSignificantDecimal(0.0004)); }, "4"},
        {"first 0.001", [] { return std::to_string(zan_FirstSignificantDecimal(0.001)); }, "3"},
        {"first 0.5", [] { return std::to_string(zan_FirstSignificantDecimal(-0.5)); }, "1"},
        {"first 2", [] { return std::to_string(zan_FirstSignificantDecimal(2.0)); }, "0"},
        {"first 1e-20", [] { return std::to_string(zan_FirstSignificantDecimal(1e-20)); }, "12"},
        {"first nan", [] { return std::to_string(zan_FirstSignificantDecimal(kNaN)); }, "0"},
        {"whole 3", [] { return std::to_string(zan_ClassifyReal(3.0)); }, "1"},
        {"whole 3.5", [] { return std::to_string(zan_ClassifyReal(3.5)); }, "0"},
        {"whole inf", [] { return std::to_string(zan_ClassifyReal(kInf)); }, "0"},
        {"whole subnormal", [] { return std::to_string(zan_ClassifyReal(5e-324)); }, "0"},
        // Number formats: a list without keys is general notation with 6 digits.
        {"fmt 1234.5678", [] { return Formatted(1234.5678); }, "1234.57"},
        {"fmt 0.000012345", [] { return Formatted(0.000012345); }, "1.2345e-05"},
        {"fmt whole 1234567", [] { return Formatted(1234567); }, "1234567"},
        {"fmt whole 1e13", [] { return Formatted(1e13); }, "1e+13"},
        {"fmt 1.2345678901234e13", [] { return Formatted(1.2345678901234e13); }, "1.23457e+13"},
        {"fmt -2.5", [] { return Formatted(-2.5); }, "-2.5"},
        {"fmt 999999.5", [] { return Formatted(999999.5); }, "1000000"},
        {"fmt 0", [] { return Formatted(0.0); }, "0"},
        {"fmt -0", [] { return Formatted(-0.0); }, "0"},
        {"fmt 0.0001", [] { return Formatted(0.0001); }, "0.0001"},
        {"fmt 0.00001", [] { return Formatted(0.00001); }, "1e-05"},
        {"fmt 0 digits", [] { return Formatted(1234.5, 0, 0); }, "1e+03"},
        {"fmt 2 digits whole", [] { return Formatted(1234, 0, 2); }, "1234"},
        {"fmt 2 digits", [] { return Formatted(1234.5, 0, 2); }, "1.2e+03"},
        {"fmt 2 digits 0.5", [] { return Formatted(0.5, 0, 2); }, "0.5"},
        {"fmt fix pi", [] { return Formatted(3.14159, kFix, 2); }, "3.14"},
        {"fmt fix 2", [] { return Formatted(2, kFix, 2); }, "2.00"},
        {"fmt fix -0.004", [] { return Formatted(-0.004, kFix, 2); }, "-0.00"},
        {"fmt fix negative digits", [] { return Formatted(3.14159, kFix, -5); }, "3"},
        {"fmt fix huge digits", [] { return std::to_string(Formatted(0.5, kFix, 1000000).size()); }, "102"},
        {"fmt sci 12345", [] { return Formatted(12345, kSci, 3); }, "1.23e+04"},
        {"fmt sci 0", [] { return Formatted(0, kSci, 3); }, "0.00e+00"},
        {"fmt sci -0", [] { return Formatted(-0.0, kSci, 3); }, "0.00e+00"},
        {"fmt sci 1e-300", [] { return Formatted(1e-300, kSci, 2); }, "1.0e-300"},
        {"fmt eng 12345", [] { return Formatted(12345, kEng, 3); }, "12.3e+03"},
        {"fmt eng 0.00012345", [] { return Formatted(0.00012345, kEng, 3); }, "123e-06"},
        {"fmt eng 1234.5", [] { return Formatted(1234.5, kEng, 3); }, "1.23e+03"},
        {"fmt eng 12", [] { return Formatted(12, kEng, 3); }, "12.0e+00"},
        {"fmt eng -12345", [] { return Formatted(-12345, kEng, 3); }, "-12.3e+03"},
        {"fmt eng 1e100", [] { return Formatted(1e100, kEng, 3); }, "10.0e+99"},
        {"fmt eng 1e-100", [] { return Formatted(1.5e-100, kEng, 3); }, "150e-102"},
        {"fmt parens -5", [] { return Formatted(-5, 0, kNoDigits, true); }, "(5)"},
        {"fmt parens eng", [] { return Formatted(-12345, kEng, 3, true); }, "(12.3e+03)"},
        {"fmt parens 5", [] { return Formatted(5, 0, kNoDigits, true); }, "5"},
        {"fmt parens -inf", [] { return Formatted(-kInf, 0, kNoDigits, true); }, "(inf)"},
        {"fmt nan",
         [] {
             // Joins general, fixed, scientific and engineering notation into one text. The last
             // input is a negated NaN, so the case also shows that its sign is not printed.
             return Formatted(kNaN) + Formatted(kNaN, kFix, 2) + Formatted(kNaN, kSci, 2) +
                    Formatted(-kNaN, kEng, 2);
         },
         "nannannannan"},
        {"fmt inf", [] { return Formatted(kInf) + " " + Formatted(-kInf, kEng, 3); }, "inf -inf"},
    };
    return cases;
}

void RunCases() {
    for (const SCase& c : Cases()) {
        // EXPECT rather than ASSERT lets the run go on after a mismatch, so one pass lists all
        // differing rows by name.
        EXPECT_EQ(c.mRun(), c.mExpected) << c.mName;
    }
}

// Sets a locale whose decimal separator is a comma for the life of the object, if one is installed.
class CCommaLocale {
public:
    // setlocale with a null name just reports the current locale. The string it returns may be
    // overwritten by the next setlocale call, so it is copied into mSaved before the loop changes
    // anything.
    CCommaLocale() : mSaved(std::setlocale(LC_ALL, nullptr)) {
        // Systems spell and install locales differently, so several names are tried and the first
        // that works is kept.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8",
                                 "es_ES.UTF-8", "it_IT.UTF-8", "de_DE"}) {
            // The name being accepted is not enough; the decimal point actually in force is
            // checked too. The order matters, because localeconv describes the locale that
            // setlocale has just selected.
            if (std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point[0] == ',') {
                mActive = true;
                return;
            }
        }
        // Reached when no candidate fits. One of them may have been accepted without having a
        // comma, so the saved locale is put back here.
        std::setlocale(LC_ALL, mSaved.c_str());
    }
    // The locale belongs to the whole process. Restoring it in the destructor also covers a test
    // that returns early through a failed ASSERT or a skip; otherwise later tests would run with
    // the comma.
    ~CCommaLocale() { std::setlocale(LC_ALL, mSaved.c_str()); }
    [[nodiscard]] bool IsActive() const { return mActive; }

private:
    std::string mSaved;
    bool mActive = false;
};

TEST(zan_UNumberText, CaseTable) {
    RunCases();
}

TEST(zan_UNumberText, CaseTableUnderDecimalCommaLocale) {
    CCommaLocale locale;
    // Without a suitable locale the table would just repeat the previous test, so the run is
    // reported as skipped and not as passed. GTEST_SKIP returns from the test body.
    if (!locale.IsActive()) {
        GTEST_SKIP()
            << "no locale with a decimal comma is installed (tried de_DE, fr_FR, nl_NL, es_ES, it_IT)";
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // The same expected texts apply, points included: neither writing nor reading numbers may
    // follow the decimal separator of the process.
    RunCases();
}

TEST(zan_UNumberText, TextRoundTripsThroughScan) {
    // A fixed text with enough decimals reads back as the same double, up to the end of the text.
    const double values[] = {0.1, 1.0 / 3.0, 123456.789, 3.7e-15, 6.02214076e23, -2.5e-7};
    for (double x : values) {
        zan_CString text;
        // These doubles need at most 100 decimals to be written exactly; 3.7e-15, the smallest in
        // size, is a multiple of 2^-100. So 330 places lose nothing and stay below the cap of 1100
        // seen in the "fix widest" case.
        zan_RealToFixedText(x, 330, text);
        std::int32_t position = 0;
        double back = 0;
        // Stops the test on failure, because position and back would then say nothing about a
        // round trip.
        ASSERT_TRUE(zan_ScanNumber(text, &position, &back)) << text.CStr();
        EXPECT_EQ(position, text.GetLength());
        // Exact equality is intended here: a tolerance would hide an error in the last bit.
        EXPECT_EQ(back, x);
    }
}

} // namespace

TEST(zan_UNumberText, LongGroupedNumbersScanWhole) {
    // 30 digits in groups read as the same number without commas; 10,000 digits read to their end as an
    // infinity, and one group of four anywhere ends the number before its comma.
    std::string digits = "123";
    std::string grouped = "123";
    // Nine rounds bring the plain text to 30 digits and the grouped one to 39 characters, with the
    // same digits in both.
    for (int i = 0; i < 9; ++i) {
        digits += "456";
        grouped += ",456";
    }
    double expected = 0;
    (void)std::from_chars(digits.data(), digits.data() + digits.size(), expected);
    std::int32_t position = 0;
    double value = 0;
    ASSERT_TRUE(zan_ScanNumber(zan_CString(grouped + ".5"), &position, &value));
    EXPECT_EQ(position, static_cast<std::int32_t>(grouped.size() + 2));
    // The scanned text has an extra ".5", but at about 1.2e29 neighbouring doubles lie far more
    // than 1 apart, so the fraction cannot change the result. It is there to show that scanning
    // goes on past the groups, two characters beyond their end.
    EXPECT_EQ(value, expected);

    std::string huge = "1";
    // Stops at exactly 13333 characters: the leading 1 and 3333 groups of four characters. That is
    // 10,000 digits, a value of 1e9999, far beyond the range of a double.
    while (huge.size() < 13333)
        huge += ",000";
    position = 0;
    ASSERT_TRUE(zan_ScanNumber(zan_CString(huge), &position, &value));
    EXPECT_EQ(position, static_cast<std::int32_t>(huge.size()));
    EXPECT_TRUE(std::isinf(value));
    // 6001 is 1 + 4 * 1500, so the cut falls right after the 1500th group, and the extra 0 turns
    // that group into four digits. All other groups stay valid.
    const std::string broken = huge.substr(0, 6001) + "0" + huge.substr(6001);
    position = 0;
    ASSERT_TRUE(zan_ScanNumber(zan_CString(broken), &position, &value));
    EXPECT_EQ(broken[static_cast<std::size_t>(position)], ',');
    // The comma of the 1500th group is at 1 + 4 * 1499 = 5997. The scan has to stop there, keeping
    // the 1499 good groups before it, and not at the extra digit four characters further on.
    EXPECT_EQ(position, 5997);
}
