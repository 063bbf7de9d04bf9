// The iterator over one packed numeric column.
#pragma once

#include "zo_CAttributeValue.h"
#include "zo_CNumericCaseIterator.h"
#include "zo_LNumericCaseData.h"

/** Steps through the column's element array; values it makes carry no extra word. */
template <class T> class zo_LNumericCaseIterator : public zo_CNumericCaseIterator {
public:
    explicit zo_LNumericCaseIterator(const zo_LNumericCaseData<T>& iData)
        : zo_CNumericCaseIterator(iData.GetColumnExtraWord()), mData(iData) {}
    // The index may step past either end, so both sides are tested. Previous from 0 gives -1, and
    // Last on an empty column gives 0 - 1 = -1, which already reads as done.
    [[nodiscard]] bool DoIsDone() const override { return mIndex < 0 || mIndex >= GetCount(); }
    [[nodiscard]] int32_t GetCount() const override {
        return static_cast<int32_t>(mData.GetElements().size());
    }
    [[nodiscard]] int32_t GetIndex() const override { return mIndex; }
    void First() override { mIndex = 0; }
    void Last() override { mIndex = GetCount() - 1; }
    void DoNext() override { ++mIndex; }
    void Previous() override { --mIndex; }
    [[nodiscard]] bool DoIsEmpty() const override {
        return zo_LNumericCaseData<T>::Traits::IsMissing(Element());
    }
    // A packed column holds nothing but numbers and the missing sentinel, so a case that is not
    // empty must be a number.
    [[nodiscard]] bool DoIsNumber() const override { return !IsEmpty(); }
    [[nodiscard]] double DoGetDouble() const override {
        return zo_LNumericCaseData<T>::Traits::ToDouble(Element());
    }
    void GetValue(zo_CAttributeValue& oValue) const override {
        oValue.Clear();
        oValue.SetDouble(GetDouble());
    }

private:
    // There is no range check here. Call it only while DoIsDone is false, since an index of -1
    // would turn into a huge size_t.
    [[nodiscard]] T Element() const { return mData.GetElements()[static_cast<size_t>(mIndex)]; }

    // Kept by reference, so the column must outlive the iterator.
    const zo_LNumericCaseData<T>& mData;
    int32_t mIndex = 0;
};
