// The iterator over one packed numeric column.
#pragma once

#include "app/data/attributes/zo_CAttributeValue.h"
#include "zo_CNumericCaseIterator.h"
#include "zo_LNumericCaseData.h"

/**
 * Steps through the column's element array over its packed view (doubles are read without virtual calls);
 * values it makes carry no extra word.
 */
template <class T> class zo_LNumericCaseIterator : public zo_CNumericCaseIterator {
public:
    explicit zo_LNumericCaseIterator(const zo_LNumericCaseData<T>& iData)
        : zo_CNumericCaseIterator(iData.GetColumnExtraWord(), iData.GetPackedView()), mData(iData) {}
    [[nodiscard]] bool DoIsDone() const override { return mViewIndex < 0 || mViewIndex >= GetCount(); }
    [[nodiscard]] int32_t GetCount() const override { return mData.GetCaseCount(); }
    [[nodiscard]] int32_t GetIndex() const override { return mViewIndex; }
    void First() override { mViewIndex = 0; }
    void Last() override { mViewIndex = GetCount() - 1; }
    void DoNext() override { ++mViewIndex; }
    void Previous() override { --mViewIndex; }
    [[nodiscard]] bool DoIsEmpty() const override {
        return zo_LNumericCaseData<T>::Traits::IsMissing(Element());
    }
    [[nodiscard]] bool DoIsNumber() const override { return !IsEmpty(); }
    [[nodiscard]] double DoGetDouble() const override {
        return zo_LNumericCaseData<T>::Traits::ToDouble(Element());
    }
    void GetValue(zo_CAttributeValue& oValue) const override {
        oValue.Clear();
        oValue.SetDouble(GetDouble());
    }

private:
    [[nodiscard]] T Element() const { return mData.GetElement(mViewIndex); }

    const zo_LNumericCaseData<T>& mData;
};
