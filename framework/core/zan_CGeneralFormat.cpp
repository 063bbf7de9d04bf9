// zan_CGeneralFormat: the number format of fixed, scientific, engineering and general notation.
#include "zan_CGeneralFormat.h"

#include "zan_CPropertyList.h"
#include "zan_CSimplePropertyList.h"
#include "zan_LProperty.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <typeinfo>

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

// 10^n as the nearest double (exact up to 1e22; glibc's std::pow gives the same doubles); beyond, std::pow.
double PowerOfTen(int n) {
    static constexpr double kPowers[] = {1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14,
                                         1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,
                                         1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,
                                         1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
                                         1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};
    return n >= -22 && n <= 22 ? kPowers[n + 22] : std::pow(10.0, n);
}

// floor(log10(a)) for a finite a > 0. Away from the powers of ten the exponent is found from the table,
// which gives the same answer; within a relative 1e-12 of one, log10 itself decides, as rounding may.
int DecimalExponent(double a) {
    if (a >= 1e-20 && a < 1e22) {
        int binary = 0;
        (void)std::frexp(a, &binary);
        int k = static_cast<int>(std::floor((binary - 1) * 0.30102999566398120)); // log10(2^(binary-1))
        if (a >= PowerOfTen(k + 1)) {
            ++k;
        }
        if (a > PowerOfTen(k) * (1 + 1e-12) && a < PowerOfTen(k + 1) * (1 - 1e-12)) {
            return k;
        }
    }
    return static_cast<int>(std::floor(std::log10(a)));
}

// The general format's settings, read in one pass over a simple list (the kind every owner holds) and
// through the list's interface otherwise. Formatting runs once per value shown, so kinds are told by
// their archive ids, not by casts.
struct SSettings {
    std::uint32_t mBase = 0;
    std::int32_t mDigits = Int6::GetDefault();
    bool mParentheses = false;

    void Take(std::uint32_t iKey, const zan_CProperty* iProperty) {
        if (iProperty == nullptr) {
            return;
        }
        const std::uint32_t kind = iProperty->GetArchiveID();
        if (iKey == zan_CGeneralFormat::kBaseFormatKey && kind == Int0::Property::kClassID) {
            mBase = static_cast<std::uint32_t>(static_cast<const Int0::Property*>(iProperty)->GetValue());
        } else if (iKey == zan_CGeneralFormat::kDigitsKey && kind == Int6::Property::kClassID) {
            mDigits = static_cast<const Int6::Property*>(iProperty)->GetValue();
        } else if (iKey == zan_CGeneralFormat::kNegativeInParenthesesKey &&
                   kind == BolF::Property::kClassID) {
            mParentheses = static_cast<const BolF::Property*>(iProperty)->GetValue();
        }
    }

    explicit SSettings(const zan_CPropertyList& iList) {
        if (typeid(iList) == typeid(zan_CSimplePropertyList)) {
            for (const auto& [key, property] :
                 static_cast<const zan_CSimplePropertyList&>(iList).GetEntries()) {
                Take(key, property.get());
            }
            return;
        }
        for (std::uint32_t key : {zan_CGeneralFormat::kBaseFormatKey, zan_CGeneralFormat::kDigitsKey,
                                  zan_CGeneralFormat::kNegativeInParenthesesKey}) {
            Take(key, iList.GetProperty(key));
        }
    }
};

// Room for the longest text: 309 integer digits, a point, kMaxDigits decimals, an exponent, parentheses.
constexpr std::size_t kBufferSize = zan_CGeneralFormat::kMaxTextSize;

struct SText {
    char mChars[kBufferSize];
    char* mEnd = mChars;

    SText() = default;
    SText(const SText&) = delete;
    SText& operator=(const SText&) = delete;

    void Append(const char* iText, std::size_t iCount) { mEnd = std::copy_n(iText, iCount, mEnd); }
    [[nodiscard]] char* Limit() { return mChars + kBufferSize; }
};

enum class ENotation { kFixed, kScientific, kGeneral };

// True when the digits of the number's text, before any exponent, are a one among zeros.
bool IsPowerOfTenText(const char* iBegin, const char* iEnd) {
    bool one = false;
    for (const char* c = iBegin; c < iEnd && *c != 'e'; ++c) {
        if (*c == '1' && !one) {
            one = true;
        } else if (*c >= '1' && *c <= '9') {
            return false;
        }
    }
    return one;
}

// Appends x as the stream would write it with the notation and precision.
void WriteNumber(SText& ioText, double x, ENotation iNotation, int iPrecision) {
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
        ioText.mEnd = std::to_chars(ioText.mEnd, ioText.Limit(), x, std::chars_format::fixed, iPrecision).ptr;
        return;
    }
    if (iNotation == ENotation::kScientific) {
        ioText.mEnd =
            std::to_chars(ioText.mEnd, ioText.Limit(), x, std::chars_format::scientific, iPrecision).ptr;
        return;
    }
    // General notation, with the exponent taken from the value before rounding. That differs from printf's
    // %g, which takes it after rounding, only when rounding carries into a power of ten; up to 11 digits
    // (where the exponent search is exact) every other value is written by to_chars' general form.
    const int p = iPrecision == 0 ? 1 : iPrecision;
    char* start = ioText.mEnd;
    if (p <= 11) {
        char* end = std::to_chars(start, ioText.Limit(), x, std::chars_format::general, p).ptr;
        if (!IsPowerOfTenText(start, end)) {
            ioText.mEnd = end;
            return;
        }
    }
    if (x == 0) {
        ioText.mEnd = std::to_chars(start, ioText.Limit(), x, std::chars_format::fixed, p - 1).ptr;
    } else {
        const int exponent = DecimalExponent(std::fabs(x));
        if (exponent < -4 || exponent >= p) {
            ioText.mEnd = std::to_chars(start, ioText.Limit(), x, std::chars_format::scientific, p - 1).ptr;
        } else {
            ioText.mEnd =
                std::to_chars(start, ioText.Limit(), x, std::chars_format::fixed, p - 1 - exponent).ptr;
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

// The engineering rewrite of the scientific text from iStart to the end of ioText, with iDigits the
// list's digits; false when the text stays.
bool RewriteEngineering(SText& ioText, char* iStart, double x, std::int32_t iDigits) {
    char* mark = std::find(iStart, ioText.mEnd, 'e');
    if (mark == ioText.mEnd) {
        mark = std::find(iStart, ioText.mEnd, 'E');
    }
    if (mark == ioText.mEnd || mark == iStart || mark + 1 == ioText.mEnd) {
        return false;
    }
    const char* p = mark + 1;
    if (*p == '+') {
        ++p;
        if (p == ioText.mEnd) {
            return false;
        }
    }
    const bool negative = *p == '-';
    p += negative ? 1 : 0;
    if (p == ioText.mEnd || ioText.mEnd - p > 6) {
        return false;
    }
    int exponent = 0;
    for (; p < ioText.mEnd; ++p) {
        if (*p < '0' || *p > '9') {
            return false;
        }
        exponent = exponent * 10 + (*p - '0');
    }
    exponent = negative ? -exponent : exponent;
    if (exponent % 3 == 0) {
        return false;
    }
    int d = iDigits > 0 ? iDigits - 1 : 0;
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
    ioText.mEnd = iStart;
    WriteNumber(ioText, x, ENotation::kFixed, d);
    *ioText.mEnd++ = letter;
    *ioText.mEnd++ = exponent >= 0 ? '+' : '-';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        *ioText.mEnd++ = '0';
    }
    ioText.mEnd = std::to_chars(ioText.mEnd, ioText.Limit(), magnitude).ptr;
    return true;
}

void FormatInto(SText& oText, std::uint32_t iBase, std::int32_t iDigits, bool iParentheses, double x) {
    const std::int32_t d = std::clamp<std::int32_t>(iDigits, 0, zan_CGeneralFormat::kMaxDigits);
    const bool negative = x < 0 && iParentheses;
    if (negative) {
        x = -x;
        oText.Append("(", 1);
    }
    char* start = oText.mEnd;
    if (iBase == zan_CGeneralFormat::kFixed) {
        WriteNumber(oText, x, ENotation::kFixed, d);
    } else if (iBase == zan_CGeneralFormat::kScientific || iBase == zan_CGeneralFormat::kEngineering) {
        WriteNumber(oText, x, ENotation::kScientific, d > 0 ? d - 1 : d);
        if (iBase == zan_CGeneralFormat::kEngineering) {
            (void)RewriteEngineering(oText, start, x, d);
        }
    } else {
        if (std::fabs(x) < 1e13 && std::trunc(x) == x) {
            // Precision 13 shows every digit of such a whole number and no fraction: its integer text.
            oText.mEnd = std::to_chars(oText.mEnd, oText.Limit(), static_cast<std::int64_t>(x)).ptr;
        } else {
            WriteNumber(oText, x, ENotation::kGeneral, d <= 0 ? 1 : d);
        }
    }
    if (negative) {
        oText.Append(")", 1);
    }
}

void AssignText(const SText& iText, zan_CString& oText) {
    oText.Clear();
    oText.AppendBytes(iText.mChars, static_cast<std::int32_t>(iText.mEnd - iText.mChars));
}

} // namespace

void zan_CGeneralFormat::Format(const zan_CPropertyList& iList, double iValue, zan_CString& oText) const {
    const SSettings settings(iList);
    FormatValue(settings.mBase, settings.mDigits, settings.mParentheses, iValue, oText);
}

void zan_CGeneralFormat::ReadSettings(const zan_CPropertyList& iList, std::uint32_t& oBaseFormat,
                                      std::int32_t& oDigits, bool& oNegativeInParentheses) {
    const SSettings settings(iList);
    oBaseFormat = settings.mBase;
    oDigits = settings.mDigits;
    oNegativeInParentheses = settings.mParentheses;
}

std::size_t zan_CGeneralFormat::FormatValueChars(std::uint32_t iBaseFormat, std::int32_t iDigits,
                                                 bool iNegativeInParentheses, double iValue,
                                                 char (&oText)[kMaxTextSize]) {
    SText text;
    FormatInto(text, iBaseFormat, iDigits, iNegativeInParentheses, iValue);
    const auto length = static_cast<std::size_t>(text.mEnd - text.mChars);
    std::memcpy(oText, text.mChars, length);
    return length;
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
    if (RewriteEngineering(text, text.mChars, iValue,
                           std::clamp<std::int32_t>(GetDigits(iList), 0, kMaxDigits))) {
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
