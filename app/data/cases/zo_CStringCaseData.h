// The storage kind that holds one text per case ('StrC').
#pragma once

#include "zo_CHomoCaseData.h"
#include "zo_LCaseEntries.h"
#include "zo_UCaseDataVector.h"

#include <vector>

/**
 * One string per case; cannot hold numbers. A missing case holds the empty string. While every case holds
 * one string it is kept once (zo_LCaseEntries), and streamed as the same bytes.
 */
class zo_CStringCaseData : public zo_CHomoCaseData {
public:
    ZAN_ARCHIVABLE_CLASS(zo_CStringCaseData, zo_CHomoCaseData, zan_FourCC("StrC"))

    zo_CStringCaseData() { mStringKind = true; }
    zo_CStringCaseData(const zo_CStringCaseData& iOther) = default;
    /** A copy of the rows of the set, in order. */
    zo_CStringCaseData(const zo_CStringCaseData& iOther, const zan_CRunSet& iRows)
        : zo_CHomoCaseData(iOther) {
        mValues.AssignSetOf(iOther.mValues, iRows);
    }

    [[nodiscard]] std::unique_ptr<zo_CCaseIterator> NewCaseIterator() const override;
    [[nodiscard]] int32_t GetCaseCount() const override { return mValues.Size(); }
    [[nodiscard]] bool IsEmpty(int32_t) const override { return false; }
    [[nodiscard]] bool IsNumber(int32_t) const override { return false; }
    [[nodiscard]] bool IsString(int32_t) const override { return true; }
    [[nodiscard]] bool IsKindSix(int32_t) const override { return false; }
    [[nodiscard]] bool IsExternal(int32_t) const override { return false; }
    [[nodiscard]] bool IsExternalOfType(int32_t, uint32_t) const override { return false; }
    [[nodiscard]] bool HasExtraWord(int32_t) const override { return false; }
    [[nodiscard]] double GetDouble(int32_t) const override;
    void GetExtraWord(int32_t, uint16_t& oExtra) const override { oExtra = 0; }
    [[nodiscard]] double GetDoubleWithExtra(int32_t, uint16_t) const override;
    void GetText(int32_t iCase, zan_CString& oText) const override { oText = mValues[iCase]; }
    void GetValue(int32_t iCase, zo_CAttributeValue& oValue) const override;
    void SetEmpty(int32_t iCase) override { mValues.Set(static_cast<size_t>(iCase), zan_CString()); }
    void SetDouble(int32_t, double) override {}
    void SetExtraWord(int32_t, uint16_t) override {}
    void SetText(int32_t iCase, const zan_CString& iText) override {
        mValues.Set(static_cast<size_t>(iCase), iText);
    }
    void SetValue(int32_t iCase, const zo_CAttributeValue& iValue) override;
    void FillValue(int32_t iFirst, int32_t iCount, const zo_CAttributeValue& iValue) override;
    /** FillValue of a text that is not empty (the empty text is the empty value, which this storage does
     * not hold). */
    bool FillHeldText(int32_t iFirst, int32_t iCount, const zan_CString& iText) override;
    void InsertCases(int32_t iAt, int32_t iCount) override;
    /** For a text that is not empty. */
    bool InsertHeldValue(int32_t iAt, int32_t iCount, const zo_CAttributeValue& iValue) override;
    /** For a text that is not empty. */
    bool InsertHeldText(int32_t iAt, int32_t iCount, const zan_CString& iText) override;
    void AppendCases(int32_t iCount) override;
    bool AppendHeldText(int32_t iCount, const zan_CString& iText) override;
    /** AppendHeldText made in line where every case holds the text (not empty), which only counts the new
     * cases; otherwise changes nothing and answers false. */
    bool AppendHeldInLine(int32_t iCount, const zan_CString& iText) {
        return iCount > 0 && iText.GetLength() != 0 && mValues.AppendConstant(iCount, iText);
    }
    void RemoveCases(int32_t iFirst, int32_t iCount) override;
    void RemoveCaseRuns(const zan_CRunSet& iRuns) override { mValues.RemoveSet(iRuns); }
    void KeepCaseRuns(const zan_CRunSet& iRuns) override { mValues.KeepSet(iRuns); }
    /** In one pass unless a copied text is empty or the places keep the one-entry form; the other's one text
     * kept for every case keeps this column's one-entry form when it is that text too. */
    bool InsertEntrySetFrom(const zo_CHomoCaseData& iOther, const zan_CRunSet& iRuns) override;
    void InsertCaseRuns(const zan_CRunSet& iRuns) override;
    void RotateCases(int32_t iFirst, int32_t iMiddle, int32_t iLast) override;
    void SwapCases(int32_t iFirst, int32_t iSecond) override;

    [[nodiscard]] std::unique_ptr<zo_CHomoCaseData> Clone() const override;
    [[nodiscard]] std::unique_ptr<zo_CHomoCaseData> CloneRows(const zan_CRunSet& iRows) const override {
        return std::make_unique<zo_CStringCaseData>(*this, iRows);
    }
    [[nodiscard]] int32_t GetElementSize() const override { return 4; }
    [[nodiscard]] bool CanHoldText(const zan_CString&) const override { return true; }
    [[nodiscard]] bool CanHoldValue(const zo_CAttributeValue& iValue) const override;
    void Validate() override;
    bool CopyEntriesFrom(const zo_CHomoCaseData& iOther, int32_t iOtherFirst, int32_t iFirst,
                         int32_t iCount) override;

    [[nodiscard]] const zan_CString& At(int32_t iCase) const { return mValues[static_cast<size_t>(iCase)]; }
    /** Whether every case holds one string, kept once. */
    [[nodiscard]] bool IsConstant() const { return mValues.IsConstant(); }
    [[nodiscard]] bool HoldsOneValue() const override { return IsConstant(); }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    /** Entries that all bear the first one's bytes stay one string. */
    void ReadLevel(zan_CReadStream& iStream);

private:
    zo_LCaseEntries<zan_CString> mValues;
};
