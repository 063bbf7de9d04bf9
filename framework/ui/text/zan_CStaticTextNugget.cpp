// zan_CStaticTextNugget: a fixed piece of text in a control text.
#include "zan_CStaticTextNugget.h"

#include "framework/core/zan_CStringList.h"

// Puts the nugget in fixed-text mode in every constructor, then sets the text from a given string
// or a string list item; the default constructor sets none.
zan_CStaticTextNugget::zan_CStaticTextNugget() {
    zan_CStaticTextNugget::SetMode(kFixedText);
}

zan_CStaticTextNugget::zan_CStaticTextNugget(const zan_CString& iText) {
    zan_CStaticTextNugget::SetMode(kFixedText);
    SetText(iText);
}

zan_CStaticTextNugget::zan_CStaticTextNugget(std::int32_t iList, std::int16_t iItem) {
    zan_CStaticTextNugget::SetMode(kFixedText);
    zan_CString text;
    zan_CStringList(iList).GetItem(iItem, text);
    SetText(text);
}
