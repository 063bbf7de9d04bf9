// The text nugget that shows one operand in a report and stores what the user typed into it.
#include "zo_COperandNugget.h"

#include "zo_COperandNuggetState.h"

#include "app/formula/evaluation/zo_COperand.h"

#include "app/data/zo_ValueText.h"

#include "framework/core/zan_CGeneralFormat.h"
#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_UTextUtilities.h"

// Shows an operand's value as text through mFormat and turns typed text back into a value.
// UpdateTextFromValue goes from operand to text and UpdateValueFromText the other way; a change
// reported by the operand runs the first again and is then broadcast. After the operand dies
// mOperand is null, so typed text is stored nowhere and CreateState gives no undo state.
zo_COperandNugget::zo_COperandNugget() = default;

zo_COperandNugget::zo_COperandNugget(zo_COperand* iOperand, bool iEditable) : mOperand(iOperand)
{
    // During construction this call reaches this class's version even if a derived nugget
    // overrides it, so a derived class with its own display has to refresh again in its own
    // constructor.
    UpdateTextFromValue();
    SetMode(iEditable ? kEditableValue : kReadOnlyValue);
    if (mOperand) {
        ListenTo(mOperand, zan_kNotifierDyingCode);
        ListenTo(mOperand, mOperand->GetValueChangeCode());
    }
}

zo_COperandNugget::~zo_COperandNugget() = default;

void zo_COperandNugget::SetBaseFormat(uint32_t iFormat) { zan_CGeneralFormat::SetBaseFormat(mFormat, iFormat); }

void zo_COperandNugget::SetDigits(int32_t iDigits) { zan_CGeneralFormat::SetDigits(mFormat, iDigits); }

void zo_COperandNugget::UpdateTextFromValue()
{
    zan_CString text;
    if (mOperand)
        zo_ValueToText(mFormat, mOperand->GetValue(), text);
    SetText(text);
}

void zo_COperandNugget::UpdateValueFromText()
{
    if (!mOperand)
        return;
    zo_CAttributeValue value;
    zo_TextToValue(PeekText(), value);
    // Only plain decimal notation is a number here: "1,5" stays the text it is.
    if (value.IsNumber() && PeekText().View().find_first_not_of("0123456789+-.eE \t") != std::string_view::npos) {
        // The comma in "1,5" is outside the listed characters, so even if it was parsed as a
        // number the trimmed text is stored. "-2.5e3" uses listed characters only and keeps the
        // parsed number.
        zan_CString text = PeekText();
        zan_TrimSpace(text);
        value.SetText(text);
    }
    mOperand->SetValue(value);
}

std::unique_ptr<zan_CNuggetState> zo_COperandNugget::CreateState()
{
    if (!mOperand)
        return nullptr;
    return std::make_unique<zo_COperandNuggetState>(mOperand->GetValue(), this);
}

void zo_COperandNugget::ReceiveNotification(zan_CNotification& ioNotification)
{
    if (!mOperand || ioNotification.GetSender() != mOperand)
        return;
    if (ioNotification.GetCode() == zan_kNotifierDyingCode) {
        mOperand = nullptr;
        SetText(zan_CString("<deleted>"));
        return;
    }
    UpdateTextFromValue();
    BroadcastCode(zan_kNuggetValueChanged);
    BroadcastCode(zan_kNuggetDisplayChanged);
}
