// A choice nugget whose possibilities are consecutive items of a string list.
#include "zo_CResourceChoiceNugget.h"

#include "app/formula/evaluation/zo_COperand.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

// Translates between an operand's integer, taken as a zero-based offset into a run of string-list
// items, and the text shown for it. One direction adds the offset to the first item, the other
// searches the run for the text. A default-constructed nugget has an empty run until ReadLevel
// fills it.
zo_CResourceChoiceNugget::zo_CResourceChoiceNugget() = default;

zo_CResourceChoiceNugget::zo_CResourceChoiceNugget(zo_COperand* iOperand, int32_t iList, int32_t iFirstItem,
                                                   int32_t iItemCount, bool iEditable)
    : zo_COperandChoiceNugget(iOperand, iEditable), mList(static_cast<uint16_t>(iList)), mFirstItem(iFirstItem),
      mItemCount(iItemCount)
{
    UpdateTextFromValue();
}

void zo_CResourceChoiceNugget::UpdateTextFromValue()
{
    zan_CString text;
    if (zo_COperand* operand = GetOperand()) {
        // First item 5 and value 2 look up item 7. The sum is made in 64 bits so that a large
        // operand value cannot wrap; outside the int32_t range the text stays empty.
        const int64_t item = int64_t{mFirstItem} + operand->GetIntegerValue();
        if (item >= 0 && item <= INT32_MAX)
            (void)zan_CStringList(mList).TryGetItem(static_cast<int32_t>(item), text);
    }
    SetText(text);
}

void zo_CResourceChoiceNugget::UpdateValueFromText()
{
    zo_COperand* operand = GetOperand();
    if (!operand)
        return;
    const zan_CStringList list(mList);
    int32_t position = 0;
    for (int32_t i = 0; i < mItemCount; ++i) {
        zan_CString item;
        (void)list.TryGetItem(mFirstItem + i, item);
        if (item == PeekText()) {
            position = i;
            break;
        }
    }
    operand->SetIntegerValue(position);
}

void zo_CResourceChoiceNugget::GetChoices(std::vector<zan_CString>& ioChoices) const
{
    const zan_CStringList list(mList);
    for (int32_t i = 0; i < mItemCount; ++i) {
        zan_CString item;
        // A missing item is skipped, so an index into ioChoices can differ from the operand's
        // value; UpdateValueFromText therefore matches by text over the whole run.
        if (list.TryGetItem(mFirstItem + i, item))
            ioChoices.push_back(item);
    }
}

void zo_CResourceChoiceNugget::WriteLevel(zan_CWriteStream& ioStream) const
{
    // Field order and widths must match ReadLevel and the size GetLevelSize returns.
    ioStream.WriteUInt16(mList);
    ioStream.WriteInt32(mFirstItem);
    ioStream.WriteInt32(mItemCount);
}

void zo_CResourceChoiceNugget::ReadLevel(zan_CReadStream& ioStream)
{
    const uint16_t list = ioStream.ReadUInt16();
    const int32_t first = ioStream.ReadInt32();
    const int32_t count = ioStream.ReadInt32();
    // The sign of count is tested before the subtraction, which therefore cannot overflow, and the
    // last test keeps mFirstItem + i in range. The members are assigned only after all tests pass,
    // so a bad record leaves them unchanged.
    if (first < 0 || count < 0 || count > kMaxItemCount || first > INT32_MAX - count)
        throw zan_XFormatError("zo_CResourceChoiceNugget: bad item run");
    mList = list;
    mFirstItem = first;
    mItemCount = count;
}
