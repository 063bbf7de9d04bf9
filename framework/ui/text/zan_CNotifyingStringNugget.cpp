// zan_CNotifyingStringNugget: a nugget that shows and edits a string value.
#include "zan_CNotifyingStringNugget.h"

// Carries a string unchanged between a bound value and the nugget's text: construction and
// UpdateTextFromValue pull it in, UpdateValueFromText pushes it back, and an unbound nugget shows
// an empty text.
zan_CNotifyingStringNugget::zan_CNotifyingStringNugget(zan_LNotifyingValue<zan_CString>* iValue,
                                                       bool iEditable)
    : zan_LNotifyingValueNugget<zan_CString>(iValue, iEditable) {
    zan_CNotifyingStringNugget::UpdateTextFromValue();
}

void zan_CNotifyingStringNugget::UpdateTextFromValue() {
    SetText(GetBoundValue() != nullptr ? GetBoundValue()->GetValue() : zan_CString());
}

void zan_CNotifyingStringNugget::UpdateValueFromText() {
    PrivSetValue(PeekText());
}
