// The iterator over a generic column.
#pragma once

#include "zo_CCaseIterator.h"
#include "zo_CGenericCaseData.h"

/** Walks the cases of a generic column, answering from each case's value. */
class zo_CGenericCaseIterator : public zo_CCaseIterator {
public:
    // The data is held by reference, so it has to outlive the iterator. A new iterator already
    // stands on case 0, without a call to First.
    explicit zo_CGenericCaseIterator(const zo_CGenericCaseData& iData) : mData(iData) {}
    [[nodiscard]] bool IsDone() const override {
        // Both ends count as done, so one test serves walks in either direction: with 3 cases,
        // Next ends at 3 and Previous at -1. An empty column is done at once, since 0 >= 0.
        return mIndex < 0 || mIndex >= mData.zo_CGenericCaseData::GetCaseCount();
    }
    [[nodiscard]] int32_t GetCount() const override { return mData.GetCaseCount(); }
    [[nodiscard]] int32_t GetIndex() const override { return mIndex; }
    void First() override { mIndex = 0; }
    // An empty column gives -1, which IsDone reports as done.
    void Last() override { mIndex = mData.GetCaseCount() - 1; }
    // The index is not clamped, so IsDone has to be asked before a value is read.
    void Next() override { ++mIndex; }
    void Previous() override { --mIndex; }
    [[nodiscard]] bool IsEmpty() const override { return mData.IsEmpty(mIndex); }
    [[nodiscard]] bool IsNumber() const override { return mData.IsNumber(mIndex); }
    [[nodiscard]] bool IsString() const override { return mData.IsString(mIndex); }
    [[nodiscard]] bool IsKindSix() const override { return mData.IsKindSix(mIndex); }
    [[nodiscard]] bool IsExternal() const override { return mData.IsExternal(mIndex); }
    [[nodiscard]] bool HasExtraWord() const override { return mData.HasExtraWord(mIndex); }
    [[nodiscard]] double GetDouble() const override {
        // The qualified names bypass virtual dispatch: an override in a derived data class would
        // not be used here.
        const double* packed = mData.zo_CGenericCaseData::GetPackedDoubles();
        return packed ? packed[mIndex] : mData.zo_CGenericCaseData::GetDouble(mIndex);
    }
    void GetExtraWord(uint16_t& oExtra) const override { mData.GetExtraWord(mIndex, oExtra); }
    [[nodiscard]] double GetDoubleWithExtra(uint16_t iRequire) const override {
        return mData.GetDoubleWithExtra(mIndex, iRequire);
    }
    void GetText(zan_CString& oText) const override { mData.GetText(mIndex, oText); }
    void GetValue(zo_CAttributeValue& oValue) const override { mData.GetValue(mIndex, oValue); }

private:
    const zo_CGenericCaseData& mData;
    int32_t mIndex = 0;
};
