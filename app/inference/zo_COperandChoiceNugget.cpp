// The base of the report nuggets that show an operand's value as one of a few choices.
#include "zo_COperandChoiceNugget.h"

#include "zo_COperandChoiceNuggetState.h"

#include "app/formula/evaluation/zo_COperand.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CNotifyingChoiceNugget.h"

#include <vector>

// Keeps the nugget's text and an operand's value in step. A pick replaces the text and is
// committed through the control, while a change in the operand arrives as a notification that
// refreshes the text and is broadcast onward. The operand is held by plain pointer, so its dying
// notification must clear mOperand, which the other methods test for null.
zo_COperandChoiceNugget::zo_COperandChoiceNugget() = default;

zo_COperandChoiceNugget::zo_COperandChoiceNugget(zo_COperand* iOperand, bool iEditable) : mOperand(iOperand)
{
    SetMode(iEditable ? kEditableValue : kReadOnlyValue);
    if (mOperand) {
        ListenTo(mOperand, zan_kNotifierDyingCode);
        ListenTo(mOperand, mOperand->GetValueChangeCode());
    }
}

zo_COperandChoiceNugget::~zo_COperandChoiceNugget() = default;

void zo_COperandChoiceNugget::Choose(zan_CControlText& ioText, int32_t iChoice)
{
    std::vector<zan_CString> choices;
    GetChoices(choices);
    // Choices count from 1: with three offered, 3 takes index 2, while 0 and 4 do nothing. Testing
    // for less than 1 first keeps a negative number out of the conversion to size_t.
    if (iChoice < 1 || static_cast<size_t>(iChoice) > choices.size())
        return;
    ReplaceText(0, PeekText().GetLength(), choices[static_cast<size_t>(iChoice - 1)]);
    ioText.CommitNugget(this);
}

uint32_t zo_COperandChoiceNugget::GetCursor() const
{
    return HasChoices() ? zan_CNotifyingChoiceNugget::kCursorId : zan_kIBeamCursorId;
}

std::unique_ptr<zan_CNuggetState> zo_COperandChoiceNugget::CreateState()
{
    if (!mOperand)
        return nullptr;
    return std::make_unique<zo_COperandChoiceNuggetState>(mOperand->GetValue(), this);
}

void zo_COperandChoiceNugget::ReceiveNotification(zan_CNotification& ioNotification)
{
    if (!mOperand || ioNotification.GetSender() != mOperand)
        return;
    if (ioNotification.GetCode() == zan_kNotifierDyingCode) {
        mOperand = nullptr;
        // The return that follows keeps the refresh below from replacing this text.
        SetText(zan_CString("<deleted>"));
        return;
    }
    UpdateTextFromValue();
    BroadcastCode(zan_kNuggetValueChanged);
    BroadcastCode(zan_kNuggetDisplayChanged);
}

void zo_COperandChoiceNugget::WriteLevel(zan_CWriteStream& ioStream) const
{
    ioStream.WriteInt32(mOperand ? mOperand->GetIntegerValue() : 0);
}

void zo_COperandChoiceNugget::ReadLevel(zan_CReadStream& ioStream)
{
    // Read even without an operand, so that the stream still moves past this level's four bytes.
    const int32_t value = ioStream.ReadInt32();
    if (mOperand)
        mOperand->SetIntegerValue(value);
}
