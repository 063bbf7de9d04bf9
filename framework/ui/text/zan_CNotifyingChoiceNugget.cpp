// zan_CNotifyingChoiceNugget: a nugget that shows an index as an item of a string list.
#include "zan_CNotifyingChoiceNugget.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <limits>

zan_CNotifyingChoiceNugget::zan_CNotifyingChoiceNugget(zan_LNotifyingValue<std::int32_t>* iValue,
                                                       std::uint16_t iList, std::int32_t iFirst,
                                                       std::int32_t iCount)
    : zan_LNotifyingValueNugget<std::int32_t>(iValue, false), mList(iList), mFirst(iFirst), mCount(iCount) {
    zan_CNotifyingChoiceNugget::UpdateTextFromValue();
}

bool zan_CNotifyingChoiceNugget::PrivGetItem(std::int32_t iIndex, zan_CString& oText) const {
    const std::int64_t item = std::int64_t{mFirst} + iIndex;
    if (item < 0 || item > std::numeric_limits<std::int32_t>::max())
        return false;
    return zan_CStringList(mList).TryGetItem(static_cast<std::int32_t>(item), oText);
}

void zan_CNotifyingChoiceNugget::UpdateTextFromValue() {
    zan_CString text;
    if (GetBoundValue() != nullptr && !PrivGetItem(GetBoundValue()->GetValue(), text))
        text.Clear();
    SetText(text);
}

void zan_CNotifyingChoiceNugget::UpdateValueFromText() {
    std::int32_t index = -1;
    zan_CString item;
    for (std::int32_t i = 0; i < mCount; ++i) {
        if (PrivGetItem(i, item) && item == PeekText()) {
            index = i;
            break;
        }
    }
    PrivSetValue(index < 0 ? 0 : index);
}

void zan_CNotifyingChoiceNugget::GetChoices(std::vector<zan_CString>& ioChoices) const {
    zan_CString item;
    for (std::int32_t i = 0; i < mCount; ++i)
        if (PrivGetItem(i, item))
            ioChoices.push_back(item);
}

void zan_CNotifyingChoiceNugget::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteUInt16(mList);
    ioStream.WriteInt32(mFirst);
    ioStream.WriteInt32(mCount);
}

void zan_CNotifyingChoiceNugget::ReadLevel(zan_CReadStream& ioStream) {
    const std::uint16_t list = ioStream.ReadUInt16();
    const std::int32_t first = ioStream.ReadInt32();
    const std::int32_t count = ioStream.ReadInt32();
    if (first < 0 || count < 0 || count > kMaxStoredCount || first > std::numeric_limits<std::int32_t>::max() - count)
        throw zan_XFormatError("zan_CNotifyingChoiceNugget: bad item run");
    mList = list;
    mFirst = first;
    mCount = count;
}
