// The iterator over a generic column.
#pragma once

#include "zo_CCaseIterator.h"
#include "zo_CGenericCaseData.h"

/**
 * Walks the cases of a generic column, answering from each case's value. It steps over the column's
 * packed view, so a column of packed doubles is read without virtual calls.
 */
class zo_CGenericCaseIterator final : public zo_CCaseIterator {
public:
    // The iterator keeps a reference to the column, which must outlive it.
    explicit zo_CGenericCaseIterator(const zo_CGenericCaseData& iData)
        : zo_CCaseIterator(iData.GetPackedView()), mData(iData) {}
    // The qualified name bypasses virtual dispatch, and the count is read from the column at each
    // call, so cases added or removed during a walk move its end.
    [[nodiscard]] int32_t GetCount() const override { return mData.zo_CGenericCaseData::GetCaseCount(); }
    [[nodiscard]] int32_t GetIndex() const override { return mViewIndex; }
    void First() override { mViewIndex = 0; }
    // An empty column gives index -1, which DoIsDone reports as done.
    void Last() override { mViewIndex = GetCount() - 1; }
    // Stepping back from case 0 leaves -1, which ends a backward walk; DoNext from there returns
    // to case 0.
    void Previous() override { --mViewIndex; }
    // The index is passed on unchecked here and in the getters below, so the iterator must stand
    // on a case, not past either end.
    [[nodiscard]] bool IsString() const override { return mData.IsString(mViewIndex); }
    [[nodiscard]] bool IsKindSix() const override { return mData.IsKindSix(mViewIndex); }
    [[nodiscard]] bool IsExternal() const override { return mData.IsExternal(mViewIndex); }
    [[nodiscard]] bool HasExtraWord() const override { return mData.HasExtraWord(mViewIndex); }
    void GetExtraWord(uint16_t& oExtra) const override { mData.GetExtraWord(mViewIndex, oExtra); }
    [[nodiscard]] double GetDoubleWithExtra(uint16_t iRequire) const override {
        return mData.GetDoubleWithExtra(mViewIndex, iRequire);
    }
    void GetText(zan_CString& oText) const override { mData.GetText(mViewIndex, oText); }
    void GetValue(zo_CAttributeValue& oValue) const override { mData.GetValue(mViewIndex, oValue); }

protected:
    // Both ends count as done: with 3 cases, indexes 0 to 2 are cases, while -1 and 3 are not.
    [[nodiscard]] bool DoIsDone() const override { return mViewIndex < 0 || mViewIndex >= GetCount(); }
    void DoNext() override { ++mViewIndex; }
    [[nodiscard]] bool DoIsEmpty() const override { return mData.IsEmpty(mViewIndex); }
    [[nodiscard]] bool DoIsNumber() const override { return mData.IsNumber(mViewIndex); }
    [[nodiscard]] double DoGetDouble() const override { return mData.GetDouble(mViewIndex); }

private:
    const zo_CGenericCaseData& mData;
};
