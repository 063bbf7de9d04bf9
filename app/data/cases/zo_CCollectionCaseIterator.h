// The iterator over a collection attribute whose cases lie in several holders.
#pragma once

#include "zo_CCaseIterator.h"

class zo_CCollectionCaseAttribute;

/**
 * Walks a collection attribute in collection order: the value at index i is collection case i's, read
 * from the column of its holder at the row the collection order gives (a stale formula row is computed
 * first). A case whose holder lacks the attribute reads as the empty value.
 */
class zo_CCollectionCaseIterator : public zo_CCaseIterator {
public:
    explicit zo_CCollectionCaseIterator(const zo_CCollectionCaseAttribute& iAttribute)
        : mAttribute(iAttribute) {}

    [[nodiscard]] bool DoIsDone() const override { return mIndex < 0 || mIndex >= GetCount(); }
    /** The number of collection cases. */
    [[nodiscard]] int32_t GetCount() const override;
    [[nodiscard]] int32_t GetIndex() const override { return mIndex; }
    void First() override { mIndex = 0; }
    void Last() override { mIndex = GetCount() - 1; }
    void DoNext() override { ++mIndex; }
    void Previous() override { --mIndex; }
    [[nodiscard]] bool DoIsEmpty() const override;
    [[nodiscard]] bool DoIsNumber() const override;
    [[nodiscard]] bool IsString() const override;
    [[nodiscard]] bool IsKindSix() const override;
    [[nodiscard]] bool IsExternal() const override;
    [[nodiscard]] bool HasExtraWord() const override;
    [[nodiscard]] double DoGetDouble() const override;
    void GetExtraWord(uint16_t& oExtra) const override;
    [[nodiscard]] double GetDoubleWithExtra(uint16_t iRequire) const override;
    void GetText(zan_CString& oText) const override;
    void GetValue(zo_CAttributeValue& oValue) const override;

private:
    const zo_CCollectionCaseAttribute& mAttribute;
    int32_t mIndex = 0;
};
