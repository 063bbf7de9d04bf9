// The text nugget that shows and edits a global value's value.
#include "zo_CGlobalValueNugget.h"

#include "zo_CGlobalValue.h"
#include "zo_CGlobalValueNuggetState.h"

#include "app/data/zo_ValueText.h"

#include "framework/core/zan_UNumberText.h"

// Formats the bound value into the nugget's text and parses committed text back into the value,
// whose change notice then refreshes the text through the base class.
zo_CGlobalValueNugget::zo_CGlobalValueNugget(zo_CGlobalValue* iValue) { SetGlobalValue(iValue); }

void zo_CGlobalValueNugget::SetGlobalValue(zo_CGlobalValue* iValue)
{
    if (iValue)
        ListenTo(iValue, zan_kValueChangedCode);
    zo_CGlobalValueNuggetBase::SetGlobalValue(iValue);
}

void zo_CGlobalValueNugget::UpdateTextFromValue()
{
    zo_CGlobalValue* global = GetGlobalValue();
    if (!global)
        return;
    const zo_CAttributeValue& value = global->GetValue();
    zan_CString text;
    // With precision 2 the number 2.5 shows as 2.50; external numbers skip the fixed format and
    // take the default text.
    if (value.IsNumber() && !value.IsExternal())
        zan_RealToFixedText(value.GetDouble(), GetPrecision(), text);
    else
        zo_ValueToTextDefault(value, text);
    SetText(text);
}

void zo_CGlobalValueNugget::UpdateValueFromText()
{
    zo_CGlobalValue* global = GetGlobalValue();
    if (!global)
        return;
    zo_CAttributeValue value;
    zo_TextToValue(PeekText(), value);
    // A refused value still broadcasts its change code, so the rejected text is replaced by the
    // current value without further work here.
    global->SetValue(value);
}

std::unique_ptr<zan_CNuggetState> zo_CGlobalValueNugget::CreateState()
{
    return std::make_unique<zo_CGlobalValueNuggetState>(this);
}
