// What the iterators over the packed numeric kinds share.
#pragma once

#include "zo_CCaseIterator.h"

/** Answers for every numeric column: no texts, the column's single extra word. */
class zo_CNumericCaseIterator : public zo_CCaseIterator {
public:
    explicit zo_CNumericCaseIterator(uint16_t iExtraWord) : mExtraWord(iExtraWord) {}
    zo_CNumericCaseIterator(uint16_t iExtraWord, const SPackedView& iView)
        : zo_CCaseIterator(iView), mExtraWord(iExtraWord) {}
    [[nodiscard]] bool IsString() const override { return false; }
    [[nodiscard]] bool IsKindSix() const override { return false; }
    [[nodiscard]] bool IsExternal() const override { return false; }
    [[nodiscard]] bool HasExtraWord() const override { return mExtraWord != 0; }
    void GetExtraWord(uint16_t& oExtra) const override { oExtra = mExtraWord; }
    [[nodiscard]] double GetDoubleWithExtra(uint16_t) const override { return GetDouble(); }
    void GetText(zan_CString&) const override {}

private:
    uint16_t mExtraWord;
};
