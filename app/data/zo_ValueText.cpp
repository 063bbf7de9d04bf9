// Text forms of values: what a user sees, and what a typed text becomes.
#include "zo_ValueText.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "zo_ErrorValues.h"

#include "framework/core/zan_CNumericFormat.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_StringTable.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/core/zan_UTextUtilities.h"

#include <cmath>
#include <cstring>

namespace {

int32_t TruncateToInt32(double iValue) {
    // The test is written so that NaN fails it and gives INT32_MIN as well. The limits lie one
    // beyond the int32 range at the bottom because -2147483648.5 still truncates to a valid value.
    if (!(iValue > -2147483649.0 && iValue < 2147483648.0))
        return INT32_MIN;
    return static_cast<int32_t>(std::trunc(iValue));
}

} // namespace

void zo_ErrorText(double iErrorValue, zan_CString& oText) {
    int32_t code = zo_ErrorCodeOf(iErrorValue);
    // The string list has the ten items 0 to 9, so a higher code must be replaced before the
    // lookup.
    if (code > 9)
        code = 0;
    static_assert(zan_UsesStringItems(1182, 0, 9));
    oText = zan_CString::LoadListItem(1182, code);
}

void zo_ValueToText(const zan_CSimplePropertyList& iFormat, const zo_CAttributeValue& iValue,
                    zan_CString& oText) {
    if (iValue.IsNumber()) {
        const double x = iValue.GetDouble();
        // An error travels as a NaN inside a number value, so it has to be caught before the
        // number format sees it.
        if (std::isnan(x))
            zo_ErrorText(x, oText);
        else
            zan_CNumericFormat::FormatWithList(iFormat, x, oText);
    } else if (iValue.IsBoolean()) {
        oText = zan_CString(iValue.GetBoolean() ? "true" : "false");
    } else if (iValue.IsString()) {
        iValue.GetText(oText);
    } else {
        oText.Clear();
    }
}

void zo_ValueToTextDefault(const zo_CAttributeValue& iValue, zan_CString& oText) {
    const zan_CSimplePropertyList format;
    zo_ValueToText(format, iValue, oText);
}

bool zo_TextEquals(const zan_CString& iText, const char* iCText) {
    const size_t n = std::strlen(iCText);
    // The lengths are compared first, which keeps memcmp within both texts, and an empty text
    // never reaches CharAt(0).
    return static_cast<size_t>(iText.GetLength()) == n &&
           (n == 0 || std::memcmp(iText.CharAt(0), iCText, n) == 0);
}

void zo_TextToValue(const zan_CString& iText, zo_CAttributeValue& oValue) {
    // This tests the text before trimming. A text of spaces alone passes on, is trimmed to nothing
    // and ends up as an empty string, not as the empty value.
    if (iText.IsEmpty()) {
        oValue.Clear();
        return;
    }
    zan_CString text = iText;
    zan_TrimSpace(text);
    int32_t position = 0;
    double x = 0;
    // The scan must use up the whole text, so a number with other characters after it, such as 12
    // kg, stays a string.
    if (!text.IsEmpty() && zan_ScanNumber(text, &position, &x) && position > 0 &&
        position == text.GetLength()) {
        const int32_t n = TruncateToInt32(x);
        // Only a value that survives the round trip becomes an integer. 3.0 gives 3, while 2.5
        // truncates to 2 and stays a double. 3e9 is out of range, comes back as INT32_MIN, differs
        // and stays a double too.
        if (static_cast<double>(n) == x)
            oValue.SetInteger(n);
        else
            oValue.SetDouble(x);
        return;
    }
    // Other mixtures of case, such as tRUE, are kept as strings.
    if (zo_TextEquals(text, "true") || zo_TextEquals(text, "True") || zo_TextEquals(text, "TRUE"))
        oValue.SetBoolean(true);
    else if (zo_TextEquals(text, "false") || zo_TextEquals(text, "False") || zo_TextEquals(text, "FALSE"))
        oValue.SetBoolean(false);
    else
        oValue.SetText(text);
}
