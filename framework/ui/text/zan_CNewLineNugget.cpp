// zan_CNewLineNugget: a line break in a control text.
#include "zan_CNewLineNugget.h"

zan_CNewLineNugget::zan_CNewLineNugget() {
    SetMode(kFixedText);
    SetText(zan_CString("\r\n"));
}
