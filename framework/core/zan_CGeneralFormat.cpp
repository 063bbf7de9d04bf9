// zan_CGeneralFormat: the number format of fixed, scientific, engineering and general notation.
#include "zan_CGeneralFormat.h"

#include "zan_CPropertyList.h"
#include "zan_CSimplePropertyList.h"
#include "zan_LProperty.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

using Int0 = zan_LPropTraits<std::int32_t, zan_FourCC("Int0")>;
using Int6 = zan_LPropTraits<std::int32_t, zan_FourCC("Int6")>;
using BolF = zan_LPropTraits<bool, zan_FourCC("BolF")>;

// The value of the list's property under the key when it is of the kind the traits name, else the kind's
// default. Formatting runs once per value shown, so the kind is told by its archive id, not a cast.
template <class Traits> auto ValueOf(const zan_CPropertyList& iList, std::uint32_t iKey) {
    const zan_CProperty* property = iList.GetProperty(iKey);
    if (property != nullptr && property->GetArchiveID() == Traits::Property::kClassID) {
        return static_cast<const typename Traits::Property*>(property)->GetValue();
    }
    return Traits::GetDefault();
}

// 10^n for the exponents a double holds exactly; others from pow.
double PowerOfTen(int n) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return n >= 0 && n <= 22 ? kPowers[n] : std::pow(10.0, n);
}

// Room for the longest text: 309 integer digits, a point, kMaxDigits decimals, an exponent, parentheses.
constexpr std::size_t kBufferSize = 512;

struct SText {
    char mChars[kBufferSize];
    char* mEnd = mChars;

    void Append(const char* iText, std::size_t iCount) { mEnd = std::copy_n(iText, iCount, mEnd); }
    [[nodiscard]] std::size_t Size() const { return static_cast<std::size_t>(mEnd - mChars); }
};

enum class ENotation { kFixed, kScientific, kGeneral };

// Writes x as the stream would with the notation and precision.
void WriteNumber(SText& ioText, double x, ENotation iNotation, int iPrecision) {
    char* limit = ioText.mChars + kBufferSize;
    if (std::isnan(x)) {
        ioText.Append("nan", 3);
        return;
    }
    if (std::isinf(x)) {
        x < 0 ? ioText.Append("-inf", 4) : ioText.Append("inf", 3);
        return;
    }
    if (x == 0) {
        x = 0.0; // no sign for a negative zero
    }
    if (iNotation == ENotation::kFixed) {
        ioText.mEnd = std::to_chars(ioText.mEnd, limit, x, std::chars_format::fixed, iPrecision).ptr;
        return;
    }
    if (iNotation == ENotation::kScientific) {
        ioText.mEnd = std::to_chars(ioText.mEnd, limit, x, std::chars_format::scientific, iPrecision).ptr;
        return;
    }
    // General notation, with the exponent taken from the value before rounding.
    const int p = iPrecision == 0 ? 1 : iPrecision;
    char* start = ioText.mEnd;
    if (x == 0) {
        ioText.mEnd = std::to_chars(start, limit, x, std::chars_format::fixed, p - 1).ptr;
    } else {
        const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(x))));
        if (exponent < -4 || exponent >= p) {
            ioText.mEnd = std::to_chars(start, limit, x, std::chars_format::scientific, p - 1).ptr;
        } else {
            ioText.mEnd = std::to_chars(start, limit, x, std::chars_format::fixed, p - 1 - exponent).ptr;
        }
    }
    char* point = std::find(start, ioText.mEnd, '.');
    if (point == ioText.mEnd) {
        return;
    }
    char* exponentMark = std::find(point, ioText.mEnd, 'e');
    char* last = exponentMark;
    while (last[-1] == '0') {
        --last;
    }
    if (last[-1] == '.') {
        --last;
    }
    ioText.mEnd = std::copy(exponentMark, ioText.mEnd, last);
}

// The engineering rewrite of a scientific text, with iDigits the list's digits; false when the text stays.
bool RewriteEngineering(SText& ioText, double x, std::int32_t iDigits) {
    char* mark = std::find(ioText.mChars, ioText.mEnd, 'e');
    if (mark == ioText.mEnd) {
        mark = std::find(ioText.mChars, ioText.mEnd, 'E');
    }
    if (mark == ioText.mEnd || mark == ioText.mChars || mark + 1 == ioText.mEnd) {
        return false;
    }
    const char* digits = mark + 1;
    if (*digits == '+') {
        ++digits;
        if (digits == ioText.mEnd) {
            return false;
        }
    }
    int exponent = 0;
    auto [ptr, ec] = std::from_chars(digits, static_cast<const char*>(ioText.mEnd), exponent);
    if (ec != std::errc() || exponent % 3 == 0) {
        return false;
    }
    int d = iDigits > 0 ? iDigits - 1 : std::max(iDigits, 0);
    while (exponent % 3 != 0) {
        --exponent;
        if (d > 0) {
            --d;
        }
    }
    if (exponent != 0) {
        x = x / PowerOfTen(exponent);
    }
    const char letter = *mark;
    SText text;
    WriteNumber(text, x, ENotation::kFixed, d);
    *text.mEnd++ = letter;
    *text.mEnd++ = exponent >= 0 ? '+' : '-';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        *text.mEnd++ = '0';
    }
    text.mEnd = std::to_chars(text.mEnd, text.mChars + kBufferSize, magnitude).ptr;
    std::copy(text.mChars, text.mEnd, ioText.mChars);
    ioText.mEnd = ioText.mChars + text.Size();
    return true;
}

void FormatInto(SText& oText, std::uint32_t iBase, std::int32_t iDigits, bool iParentheses, double x) {
    const std::int32_t d = std::clamp<std::int32_t>(iDigits, 0, zan_CGeneralFormat::kMaxDigits);
    bool negative = false;
    if (x < 0) {
        negative = iParentheses;
        if (negative) {
            x = -x;
        }
    }
    if (negative) {
        oText.Append("(", 1);
    }
    SText number;
    if (iBase == zan_CGeneralFormat::kFixed) {
        WriteNumber(number, x, ENotation::kFixed, d);
    } else if (iBase == zan_CGeneralFormat::kScientific || iBase == zan_CGeneralFormat::kEngineering) {
        WriteNumber(number, x, ENotation::kScientific, d > 0 ? d - 1 : d);
        if (iBase == zan_CGeneralFormat::kEngineering) {
            (void)RewriteEngineering(number, x, d);
        }
    } else {
        int precision = d <= 0 ? 1 : d;
        if (std::fabs(x) < 1e13 && std::trunc(x) == x) {
            precision = 13;
        }
        WriteNumber(number, x, ENotation::kGeneral, precision);
    }
    oText.Append(number.mChars, number.Size());
    if (negative) {
        oText.Append(")", 1);
    }
}

void AssignText(const SText& iText, zan_CString& oText) {
    oText.Clear();
    oText.AppendBytes(iText.mChars, static_cast<std::int32_t>(iText.Size()));
}

} // namespace

void zan_CGeneralFormat::Format(const zan_CPropertyList& iList, double iValue, zan_CString& oText) const {
    FormatValue(static_cast<std::uint32_t>(ValueOf<Int0>(iList, kBaseFormatKey)),
                ValueOf<Int6>(iList, kDigitsKey), ValueOf<BolF>(iList, kNegativeInParenthesesKey), iValue,
                oText);
}

void zan_CGeneralFormat::FormatValue(std::uint32_t iBaseFormat, std::int32_t iDigits,
                                     bool iNegativeInParentheses, double iValue, zan_CString& oText) {
    SText text;
    FormatInto(text, iBaseFormat, iDigits, iNegativeInParentheses, iValue);
    AssignText(text, oText);
}

std::uint32_t zan_CGeneralFormat::GetBaseFormat(const zan_CPropertyList& iList) {
    return static_cast<std::uint32_t>(ValueOf<Int0>(iList, kBaseFormatKey));
}

std::int32_t zan_CGeneralFormat::GetDigits(const zan_CPropertyList& iList) {
    return ValueOf<Int6>(iList, kDigitsKey);
}

bool zan_CGeneralFormat::GetNegativeInParentheses(const zan_CPropertyList& iList) {
    return ValueOf<BolF>(iList, kNegativeInParenthesesKey);
}

void zan_CGeneralFormat::SetBaseFormat(zan_CSimplePropertyList& ioList, std::uint32_t iCode) {
    auto value = static_cast<std::int32_t>(iCode);
    // A stored property of another kind would ignore the assignment: replace it.
    if (auto* property = dynamic_cast<Int0::Property*>(ioList.FindProperty(kBaseFormatKey))) {
        property->SetValue(value);
    } else {
        ioList.SetProperty(kBaseFormatKey, std::make_unique<Int0::Property>(value));
    }
}

void zan_CGeneralFormat::SetDigits(zan_CSimplePropertyList& ioList, std::int32_t iDigits) {
    if (auto* property = dynamic_cast<Int6::Property*>(ioList.FindProperty(kDigitsKey))) {
        property->SetValue(iDigits);
    } else {
        ioList.SetProperty(kDigitsKey, std::make_unique<Int6::Property>(iDigits));
    }
}

void zan_CGeneralFormat::ToEngineering(const zan_CPropertyList& iList, double iValue, zan_CString& ioText) {
    // A scientific text is short; a longer one has nothing to rewrite.
    const auto length = static_cast<std::size_t>(ioText.GetLength());
    if (length >= kBufferSize / 2) {
        return;
    }
    SText text;
    text.Append(ioText.CStr(), length);
    if (RewriteEngineering(text, iValue, std::clamp<std::int32_t>(GetDigits(iList), 0, kMaxDigits))) {
        AssignText(text, ioText);
    }
}

void zan_CGeneralFormat::WrapNegative(const zan_CPropertyList& iList, zan_CString& ioText) {
    if (GetNegativeInParentheses(iList)) {
        zan_CString wrapped("(");
        wrapped.Append(ioText);
        wrapped.Append(')');
        ioText = wrapped;
    }
}
