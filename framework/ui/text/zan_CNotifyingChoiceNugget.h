// zan_CNotifyingChoiceNugget: a nugget that shows an index as an item of a string list.
#pragma once

#include "zan_LNotifyingValueNugget.h"

#include <cstdint>

/// Shows item (first item + value) of its string list and offers the items first … first + count − 1 as
/// choices; never editable by typing. Level 'NtCh' (10 bytes): list number (u16), first item (i32), item
/// count (i32).
class zan_CNotifyingChoiceNugget : public zan_LNotifyingValueNugget<std::int32_t> {
    ZAN_ARCHIVABLE_CLASS(zan_CNotifyingChoiceNugget, zan_CTextNugget, zan_FourCC("NtCh"))
public:
    /// The cursor of program resource 28667.
    static constexpr std::uint32_t kCursorId = 0x40000000u | 28667u;
    /// The most choices a stream may give; more, or a negative first item, is a format error.
    static constexpr std::int32_t kMaxStoredCount = 64;

    zan_CNotifyingChoiceNugget() = default;
    /// Bound to an index, showing its item at once; never editable by typing.
    zan_CNotifyingChoiceNugget(zan_LNotifyingValue<std::int32_t>* iValue, std::uint16_t iList,
                               std::int32_t iFirst, std::int32_t iCount);
    ~zan_CNotifyingChoiceNugget() override = default;

    void UpdateTextFromValue() override;
    /// The index of the first item whose text equals the nugget's text; 0 when none does.
    void UpdateValueFromText() override;
    [[nodiscard]] bool HasChoices() const override { return true; }
    /// Appends the texts of the items that can be read, in order.
    void GetChoices(std::vector<zan_CString>& ioChoices) const override;
    [[nodiscard]] bool IsEditable() const override { return false; }
    [[nodiscard]] std::uint32_t GetCursor() const override { return kCursorId; }

    [[nodiscard]] std::uint16_t GetListNumber() const { return mList; }
    [[nodiscard]] std::int32_t GetFirstItem() const { return mFirst; }
    [[nodiscard]] std::int32_t GetItemCount() const { return mCount; }

    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);
    [[nodiscard]] std::int32_t GetLevelSize() const { return 10; }

private:
    [[nodiscard]] bool PrivGetItem(std::int32_t iIndex, zan_CString& oText) const;

    std::uint16_t mList = 0;
    std::int32_t mFirst = 0;
    std::int32_t mCount = 0;
};
