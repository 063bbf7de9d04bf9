// The numeric storage kinds and what they share: one extra word for the whole column.
#pragma once

#include "app/data/attributes/zo_CAttributeValue.h"
#include "zo_CHomoCaseData.h"

/** Base of the packed numeric kinds; 'NCsD' level: the column's extra word (u16). */
class zo_CNumericCaseData : public zo_CHomoCaseData {
public:
    ZAN_STREAMABLE_CLASS(zo_CNumericCaseData, zo_CHomoCaseData, zan_FourCC("NCsD"))

    [[nodiscard]] bool IsString(int32_t) const override { return false; }
    [[nodiscard]] bool IsKindSix(int32_t) const override { return false; }
    [[nodiscard]] bool IsExternal(int32_t) const override { return false; }
    [[nodiscard]] bool IsExternalOfType(int32_t, uint32_t) const override { return false; }
    // Zero stands for no extra word, so a column whose word is 0 answers false for every case,
    // whatever the index.
    [[nodiscard]] bool HasExtraWord(int32_t) const override { return mExtraWord != 0; }
    void GetExtraWord(int32_t, uint16_t& oExtra) const override { oExtra = mExtraWord; }
    [[nodiscard]] double GetDoubleWithExtra(int32_t iCase, uint16_t) const override {
        return GetDouble(iCase);
    }
    void GetText(int32_t, zan_CString&) const override {}
    // The word belongs to the whole column, so a store for one case is ignored; CanHoldExtraWord
    // tells beforehand whether the wanted word is the one already held.
    void SetExtraWord(int32_t, uint16_t) override {}
    void SetText(int32_t, const zan_CString&) override {}
    // Stores the number alone, through the derived kind's SetDouble; CanHoldValue is the test that
    // the number fits.
    void SetValue(int32_t iCase, const zo_CAttributeValue& iValue) override {
        SetDouble(iCase, iValue.GetDouble());
    }
    // A column with word 3 takes 3 and refuses 0, since one case can't differ from the others.
    [[nodiscard]] bool CanHoldExtraWord(uint16_t iExtra) const override { return iExtra == mExtraWord; }
    [[nodiscard]] bool CanHoldValue(const zo_CAttributeValue& iValue) const override;

    [[nodiscard]] uint16_t GetColumnExtraWord() const { return mExtraWord; }

    // The two bytes of the single u16 in WriteLevel; the two must change together.
    [[nodiscard]] int32_t GetLevelSize() const { return 2; }
    void WriteLevel(zan_CWriteStream& iStream) const;
    void ReadLevel(zan_CReadStream& iStream);

private:
    uint16_t mExtraWord = 0;
};
