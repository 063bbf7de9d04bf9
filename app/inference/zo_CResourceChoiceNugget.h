// A choice nugget whose possibilities are consecutive items of a string list.
#pragma once

#include "zo_COperandChoiceNugget.h"

/**
 * Shows item (first item + the operand's value) of the list, empty when missing; a committed text stores
 * the position of the first equal item in the run, 0 when none is equal. Level 'RsCh', 10 bytes: u16 list,
 * i32 first item, i32 count; a negative first item or a count outside 0-64 is a format error.
 */
class zo_CResourceChoiceNugget : public zo_COperandChoiceNugget {
    ZAN_ARCHIVABLE_CLASS(zo_CResourceChoiceNugget, zo_COperandChoiceNugget, zan_FourCC("RsCh"))
public:
    /** The most choices a stored nugget may name. */
    static constexpr int32_t kMaxItemCount = 64;

    zo_CResourceChoiceNugget();
    zo_CResourceChoiceNugget(zo_COperand* iOperand, int32_t iList, int32_t iFirstItem, int32_t iItemCount,
                             bool iEditable);

    void UpdateTextFromValue() override;
    void UpdateValueFromText() override;
    /** The readable items of the run, in order. */
    void GetChoices(std::vector<zan_CString>& ioChoices) const override;

    [[nodiscard]] int32_t GetLevelSize() const { return 10; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    uint16_t mList = 0;
    int32_t mFirstItem = 0;
    int32_t mItemCount = 0;
};
