// zan_CGeneralFormat: the number format of fixed, scientific, engineering and general notation.
#pragma once

#include "zan_CNumericFormat.h"

#include <cstddef>

class zan_CSimplePropertyList;

/// The general number format (registry id 0). Its settings come from the list: 'BsFr' the base format
/// (`kFixed`, `kScientific`, `kEngineering`, anything else general notation), '#dig' the digits (decimal
/// places for fixed, significant digits otherwise; 6 by default) and '(-#)' whether negative values are
/// shown as their magnitude in parentheses. Texts are locale-free: "." as the point, no grouping; NaN is
/// "nan", infinities "inf" and "-inf", and a negative zero has no sign.
class zan_CGeneralFormat : public zan_CNumericFormat {
public:
    static constexpr std::uint32_t kBaseFormatKey = zan_FourCC("BsFr");
    static constexpr std::uint32_t kDigitsKey = zan_FourCC("#dig");
    static constexpr std::uint32_t kNegativeInParenthesesKey = zan_FourCC("(-#)");
    static constexpr std::uint32_t kFixed = zan_FourCC("fFix");
    static constexpr std::uint32_t kScientific = zan_FourCC("fSci");
    static constexpr std::uint32_t kEngineering = zan_FourCC("fEng");
    /// Digit counts from a list are used within 0 to this (a negative count counts as 0).
    static constexpr std::int32_t kMaxDigits = 100;

    void Format(const zan_CPropertyList& iList, double iValue, zan_CString& oText) const override;

    /// Room for the longest text any setting writes.
    static constexpr std::size_t kMaxTextSize = 512;

    /// The list's three settings, read in one pass, for formatting many values alike.
    static void ReadSettings(const zan_CPropertyList& iList, std::uint32_t& oBaseFormat,
                             std::int32_t& oDigits, bool& oNegativeInParentheses);
    /// `FormatValue` into a character buffer; the text's length.
    static std::size_t FormatValueChars(std::uint32_t iBaseFormat, std::int32_t iDigits,
                                        bool iNegativeInParentheses, double iValue,
                                        char (&oText)[kMaxTextSize]);
    /// The text `Format` writes for these settings.
    static void FormatValue(std::uint32_t iBaseFormat, std::int32_t iDigits, bool iNegativeInParentheses,
                            double iValue, zan_CString& oText);

    [[nodiscard]] static std::uint32_t GetBaseFormat(const zan_CPropertyList& iList);
    [[nodiscard]] static std::int32_t GetDigits(const zan_CPropertyList& iList);
    [[nodiscard]] static bool GetNegativeInParentheses(const zan_CPropertyList& iList);
    /// Sets 'BsFr' in place, or stores a new integer property (default 0) holding the code.
    static void SetBaseFormat(zan_CSimplePropertyList& ioList, std::uint32_t iCode);
    /// Sets '#dig' in place, or stores a new integer property (default 6) holding the count.
    static void SetDigits(zan_CSimplePropertyList& ioList, std::int32_t iDigits);

    /// Rewrites a scientific text whose exponent is not a multiple of 3 so that it is, with the mantissa
    /// written again from iValue: 1.23e+04 becomes 12.3e+03. Other texts stay.
    static void ToEngineering(const zan_CPropertyList& iList, double iValue, zan_CString& ioText);
    /// Puts the text in parentheses when the list's '(-#)' is true.
    static void WrapNegative(const zan_CPropertyList& iList, zan_CString& ioText);
};
