// The stringToNumber function.
#include "zo_CStringToNumberFunction.h"

#include "zo_UFunctionLibrary.h"

#include "framework/core/zan_UNumberText.h"

#include <string_view>

// Finds the first byte that can start a number and scans once from there; if that scan fails, the
// result stays missing.
zo_CAttributeValue zo_CStringToNumberFunction::Evaluate(const zo_CAttributeValue* iArguments,
                                                        int32_t iCount) {
    (void)iCount;
    if (!iArguments[0].IsString())
        return iArguments[0];
    zan_CString text;
    iArguments[0].GetText(text);
    // The view points into text, so text must stay unchanged while it is used.
    const std::string_view bytes(text.CStr(), static_cast<size_t>(text.GetLength()));
    // For "abc-12" the scan starts at byte 3, the minus sign. No later start is tried when the
    // scan fails there.
    const size_t start = bytes.find_first_of("0123456789-.");
    // npos has no meaning as a position, so a text without such a byte is scanned from 0.
    auto position = static_cast<int32_t>(start == std::string_view::npos ? 0 : start);
    double number = 0.0;
    zo_CAttributeValue result;
    if (zan_ScanNumber(text, &position, &number))
        result.SetDouble(number);
    return result;
}
