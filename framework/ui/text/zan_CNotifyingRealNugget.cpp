// zan_CNotifyingRealNugget: a nugget that shows a real value to a number of significant digits.
#include "zan_CNotifyingRealNugget.h"

#include "framework/core/zan_UNumberText.h"

zan_CNotifyingRealNugget::zan_CNotifyingRealNugget(zan_LNotifyingValue<double>* iValue, bool iEditable)
    : zan_LNotifyingValueNugget<double>(iValue, iEditable) {
    zan_CNotifyingRealNugget::UpdateTextFromValue();
}

void zan_CNotifyingRealNugget::UpdateTextFromValue() {
    zan_CString text;
    if (GetBoundValue() != nullptr)
        zan_RealToSignificantText(GetBoundValue()->GetValue(), GetPrecision(), text);
    SetText(text);
}

void zan_CNotifyingRealNugget::UpdateValueFromText() {
    PrivSetValue(zan_TextToRealValue(PeekText()));
}
