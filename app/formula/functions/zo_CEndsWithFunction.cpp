// The endsWith function.
#include "zo_CEndsWithFunction.h"

#include "zo_UFunctionLibrary.h"

#include "framework/core/zan_UTextUtilities.h"

#include <string_view>

// Lower-cases both texts in locals and compares the tail, so "Report.TXT" ends with ".txt". An
// empty second text answers false first, because ends_with is true for an empty suffix. Call's
// count check makes both argument reads valid.
zo_CAttributeValue zo_CEndsWithFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    (void)iCount;
    zan_CString a;
    zan_CString b;
    GetArgumentText(iArguments[0], a);
    GetArgumentText(iArguments[1], b);
    if (b.IsEmpty())
        return zo_UFunctionLibrary::MakeBoolean(false);
    zan_LowerCaseInPlace(&a);
    zan_LowerCaseInPlace(&b);
    const std::string_view text(a.CStr(), static_cast<size_t>(a.GetLength()));
    const std::string_view part(b.CStr(), static_cast<size_t>(b.GetLength()));
    return zo_UFunctionLibrary::MakeBoolean(text.ends_with(part));
}
