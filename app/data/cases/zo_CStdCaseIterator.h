// The iterator that reads a column through its interface, by index.
#pragma once

#include "zo_CCaseIterator.h"
#include "app/data/attributes/zo_MCaseAttributeAPI.h"

/** Walks case indices 0 to count - 1, asking the column at each; its end follows the column's count. */
class zo_CStdCaseIterator : public zo_CCaseIterator {
public:
    // Keeps a reference, so the column must outlive the iterator.
    explicit zo_CStdCaseIterator(const zo_MCaseAttributeAPI& iColumn) : mColumn(iColumn) {}
    // The count is asked afresh at each test, so cases added or removed during a walk move the
    // end. The test below zero covers a step back from case 0.
    [[nodiscard]] bool DoIsDone() const override { return mIndex < 0 || mIndex >= mColumn.GetCaseCount(); }
    [[nodiscard]] int32_t GetCount() const override { return mColumn.GetCaseCount(); }
    [[nodiscard]] int32_t GetIndex() const override { return mIndex; }
    void First() override { mIndex = 0; }
    // With no cases this gives -1, which DoIsDone takes as the end.
    void Last() override { mIndex = mColumn.GetCaseCount() - 1; }
    void DoNext() override { ++mIndex; }
    void Previous() override { --mIndex; }
    // The index goes to the column unchecked here and in the reads below, so they are meaningful
    // only while the walk is not done.
    [[nodiscard]] bool DoIsEmpty() const override { return mColumn.IsEmpty(mIndex); }
    [[nodiscard]] bool DoIsNumber() const override { return mColumn.IsNumber(mIndex); }
    [[nodiscard]] bool IsString() const override { return mColumn.IsString(mIndex); }
    [[nodiscard]] bool IsKindSix() const override { return mColumn.IsKindSix(mIndex); }
    [[nodiscard]] bool IsExternal() const override { return mColumn.IsExternal(mIndex); }
    [[nodiscard]] bool HasExtraWord() const override { return mColumn.HasExtraWord(mIndex); }
    [[nodiscard]] double DoGetDouble() const override { return mColumn.GetDouble(mIndex); }
    void GetExtraWord(uint16_t& oExtra) const override { mColumn.GetExtraWord(mIndex, oExtra); }
    // What the required word means for the answer is left to the column; the iterator only adds
    // the index.
    [[nodiscard]] double GetDoubleWithExtra(uint16_t iRequire) const override {
        return mColumn.GetDoubleWithExtra(mIndex, iRequire);
    }
    void GetText(zan_CString& oText) const override { mColumn.GetText(mIndex, oText); }
    void GetValue(zo_CAttributeValue& oValue) const override { mColumn.GetValue(mIndex, oValue); }

private:
    const zo_MCaseAttributeAPI& mColumn;
    int32_t mIndex = 0;
};
