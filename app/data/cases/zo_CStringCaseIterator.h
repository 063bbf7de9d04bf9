// The iterator over a text column.
#pragma once

#include "app/data/attributes/zo_CAttributeValue.h"
#include "zo_CCaseIterator.h"
#include "zo_CStringCaseData.h"

/** Walks a text column; unlike the column itself, it answers IsEmpty for an empty string. */
class zo_CStringCaseIterator : public zo_CCaseIterator {
public:
    // Holds a reference only, so the column must live longer than the iterator.
    explicit zo_CStringCaseIterator(const zo_CStringCaseData& iData) : mData(iData) {}
    // Must be false before any read, since At does not check the index.
    [[nodiscard]] bool DoIsDone() const override { return mIndex < 0 || mIndex >= mData.GetCaseCount(); }
    [[nodiscard]] int32_t GetCount() const override { return mData.GetCaseCount(); }
    [[nodiscard]] int32_t GetIndex() const override { return mIndex; }
    void First() override { mIndex = 0; }
    // Gives -1 for a column without cases, which counts as done.
    void Last() override { mIndex = mData.GetCaseCount() - 1; }
    // Only an index moves, and At answers in every storage form, so a store that turns the column
    // dense during a walk does not disturb the position.
    void DoNext() override { ++mIndex; }
    void Previous() override { --mIndex; }
    // A missing case is stored as the empty string, so the text itself is the only sign of it.
    [[nodiscard]] bool DoIsEmpty() const override { return mData.At(mIndex).IsEmpty(); }
    [[nodiscard]] bool DoIsNumber() const override { return false; }
    [[nodiscard]] bool IsString() const override { return true; }
    [[nodiscard]] bool IsKindSix() const override { return false; }
    [[nodiscard]] bool IsExternal() const override { return false; }
    [[nodiscard]] bool HasExtraWord() const override { return false; }
    // Matches the column's own GetDouble: a text gives the missing number even when it spells
    // digits.
    [[nodiscard]] double DoGetDouble() const override { return zo_CAttributeValue::kMissingDouble; }
    void GetExtraWord(uint16_t& oExtra) const override { oExtra = 0; }
    [[nodiscard]] double GetDoubleWithExtra(uint16_t) const override {
        return zo_CAttributeValue::kMissingDouble;
    }
    void GetText(zan_CString& oText) const override { oText = mData.At(mIndex); }
    void GetValue(zo_CAttributeValue& oValue) const override { oValue.SetText(mData.At(mIndex)); }

private:
    const zo_CStringCaseData& mData;
    int32_t mIndex = 0;
};
