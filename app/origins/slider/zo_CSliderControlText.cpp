// The one-line text of a slider: its name, " = " and its value.
#include "zo_CSliderControlText.h"

#include "app/formula/namespaces/zo_CGlobalNameNugget.h"
#include "app/formula/namespaces/zo_CGlobalValueNugget.h"

#include <memory>

zo_CSliderControlText::zo_CSliderControlText(uint32_t iDocumentKey, zo_CGlobalValue* iValue) {
    auto name = std::make_unique<zo_CGlobalNameNugget>(iValue);
    // Global-value nuggets are made disabled; the slider's text is typed in.
    name->Enable();
    name->SetDocumentKey(iDocumentKey);
    auto value = std::make_unique<zo_CGlobalValueNugget>(iValue);
    value->Enable();
    mNameNugget = name.get();
    mValueNugget = value.get();
    AppendNugget(std::move(name));
    AppendStaticText(zan_CString(" = "));
    AppendNugget(std::move(value));
}

zo_CSliderControlText::~zo_CSliderControlText() = default;

void zo_CSliderControlText::SetValueDecimals(int16_t iDecimals) {
    if (mValueNugget->GetPrecision() == iDecimals)
        return;
    mValueNugget->SetPrecision(iDecimals);
    BroadcastCode(zan_kControlTextChanged);
}
