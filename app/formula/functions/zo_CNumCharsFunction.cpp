// The stringLength function.
#include "zo_CNumCharsFunction.h"

#include "zo_UFunctionLibrary.h"

zo_CAttributeValue zo_CNumCharsFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    (void)iCount;
    zan_CString text;
    GetArgumentText(iArguments[0], text);
    // Characters, not bytes: UTF-8 continuation bytes do not count.
    int32_t characters = 0;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        characters += (static_cast<unsigned char>(text.CStr()[i]) & 0xC0) != 0x80;
    return zo_UFunctionLibrary::MakeNumber(characters);
}
