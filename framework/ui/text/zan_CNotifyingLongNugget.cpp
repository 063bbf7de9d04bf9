// zan_CNotifyingLongNugget: a nugget that shows a 32-bit integer value.
#include "zan_CNotifyingLongNugget.h"

#include "framework/core/zan_UNumberText.h"

void zan_CNotifyingLongNugget::UpdateTextFromValue() {
    zan_CString text;
    if (GetBoundValue() != nullptr)
        zan_IntegerToText(GetBoundValue()->GetValue(), text);
    SetText(text);
}

void zan_CNotifyingLongNugget::UpdateValueFromText() {
    PrivSetValue(zan_TextToIntegerValue(PeekText()));
}
