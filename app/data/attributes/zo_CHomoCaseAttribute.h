// The column of a homogeneous case array: one value storage, whose kind the column keeps.
#pragma once

#include "zo_CCaseAttribute.h"
#include "app/data/cases/zo_CHomoCaseData.h"

class zo_CAttrFormulaRegistry;
class zo_CGenericCaseData;

/**
 * Owns one value storage and forwards every per-case operation to it. A value the storage cannot hold
 * exactly turns the column generic first; a non-empty formula turns it into a formula column, registered
 * with its collection's formula registry; removing the formula keeps the computed values. Level 'HCAt':
 * the storage through the storage archiver.
 */
class zo_CHomoCaseAttribute final : public zo_CCaseAttribute {
public:
    struct SDoubleTag {};
    struct SStringTag {};

    zo_CHomoCaseAttribute(zo_MAttributeOwner* iOwner, int32_t iFlags);
    zo_CHomoCaseAttribute(zo_MAttributeOwner* iOwner, SDoubleTag, int32_t iFlags);
    zo_CHomoCaseAttribute(zo_MAttributeOwner* iOwner, SStringTag, int32_t iFlags);
    /** A clone of the storage; the copy is not registered. */
    zo_CHomoCaseAttribute(const zo_CHomoCaseAttribute& iOther);
    ~zo_CHomoCaseAttribute() override;

    ZAN_ARCHIVABLE_CLASS(zo_CHomoCaseAttribute, zo_CCaseAttribute, zan_FourCC("HCAt"))

    [[nodiscard]] std::unique_ptr<zo_CAttribute> Clone() const override;

    [[nodiscard]] bool HasFormula() const override { return mCaseData->HasFormula(); }
    [[nodiscard]] zo_MFormula* GetFormula() override {
        return const_cast<zo_MFormula*>(mCaseData->GetFormulaForRead());
    }
    [[nodiscard]] const zo_MFormula* GetFormula() const override { return mCaseData->GetFormulaForRead(); }
    void SetFormula(std::unique_ptr<zo_MFormula> iFormula) override;
    void AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace) override;
    void Validate() override;

    [[nodiscard]] std::unique_ptr<zo_CCaseIterator> NewCaseIterator() const override {
        return mCaseData->NewCaseIterator();
    }
    [[nodiscard, gnu::hot]] int32_t GetCaseCount() const override { return mCaseData->GetCaseCount(); }
    [[gnu::hot]] void PrepareCase(int32_t iEvalCase, int32_t iCase) override {
        mCaseData->PrepareCase(iEvalCase, iCase);
    }
    void PrepareCases(int32_t iEvalFirst, int32_t iFirst, int32_t iCount) override {
        mCaseData->PrepareCases(iEvalFirst, iFirst, iCount);
    }
    void GetPreparedDoubles(int32_t iEvalFirst, int32_t iFirst, int32_t iCount, double* oValues) override {
        mCaseData->GetPreparedDoubles(iEvalFirst, iFirst, iCount, oValues);
    }
    [[nodiscard]] const double* GetPreparedDoublesInPlace(int32_t iEvalFirst, int32_t iFirst,
                                                          int32_t iCount) override {
        return mCaseData->GetPreparedDoublesInPlace(iEvalFirst, iFirst, iCount);
    }
    [[nodiscard, gnu::hot]] bool NeedsPreparing(int32_t iCase) const override {
        return mCaseData->NeedsPreparing(iCase);
    }
    [[nodiscard]] bool HoldsOnlyNumbers() const override {
        return !HasFormula() && mCaseData->HoldsOnlyNumbers();
    }
    [[nodiscard]] bool IsEmpty(int32_t iCase) const override { return mCaseData->IsEmpty(iCase); }
    [[nodiscard]] bool IsNumber(int32_t iCase) const override { return mCaseData->IsNumber(iCase); }
    [[nodiscard]] bool IsString(int32_t iCase) const override { return mCaseData->IsString(iCase); }
    [[nodiscard]] int32_t CountEmptyCases(int32_t iFirst, int32_t iCount) const override {
        return mCaseData->CountEmptyCases(iFirst, iCount);
    }
    [[nodiscard]] bool IsKindSix(int32_t iCase) const override { return mCaseData->IsKindSix(iCase); }
    [[nodiscard]] bool IsExternal(int32_t iCase) const override { return mCaseData->IsExternal(iCase); }
    [[nodiscard]] bool IsExternalOfType(int32_t iCase, uint32_t iType) const override {
        return mCaseData->IsExternalOfType(iCase, iType);
    }
    [[nodiscard]] bool HasExtraWord(int32_t iCase) const override { return mCaseData->HasExtraWord(iCase); }
    [[nodiscard]] double GetDouble(int32_t iCase) const override { return mCaseData->GetDouble(iCase); }
    void GetExtraWord(int32_t iCase, uint16_t& oExtra) const override {
        mCaseData->GetExtraWord(iCase, oExtra);
    }
    [[nodiscard]] double GetDoubleWithExtra(int32_t iCase, uint16_t iRequire) const override {
        return mCaseData->GetDoubleWithExtra(iCase, iRequire);
    }
    void GetText(int32_t iCase, zan_CString& oText) const override { mCaseData->GetText(iCase, oText); }
    void GetValue(int32_t iCase, zo_CAttributeValue& oValue) const override {
        mCaseData->GetValue(iCase, oValue);
    }
    void SetEmpty(int32_t iCase) override { mCaseData->SetEmpty(iCase); }
    void SetDouble(int32_t iCase, double iValue) override;
    void SetExtraWord(int32_t iCase, uint16_t iExtra) override { mCaseData->SetExtraWord(iCase, iExtra); }
    void SetText(int32_t iCase, const zan_CString& iText) override;
    void SetValue(int32_t iCase, const zo_CAttributeValue& iValue) override;
    void SetDoubles(int32_t iFirst, int32_t iCount, const double* iValues) override;
    void FillValue(int32_t iFirst, int32_t iCount, const zo_CAttributeValue& iValue) override;
    void FillDouble(int32_t iFirst, int32_t iCount, double iNumber) override;
    void FillText(int32_t iFirst, int32_t iCount, const zan_CString& iText) override;
    void InvalidateCases(int32_t iFirst, int32_t iCount) override {
        mCaseData->InvalidateCases(iFirst, iCount);
    }
    void InvalidateAllCases() override { mCaseData->InvalidateAllCases(); }
    void InsertCases(int32_t iAt, int32_t iCount) override { mCaseData->InsertCases(iAt, iCount); }
    /** In one step when the storage holds the value as it stands; InsertCases while a formula computes the
     * values. */
    void InsertFilledCases(int32_t iAt, int32_t iCount, const zo_CAttributeValue& iValue) override {
        if (iCount > 0 && !mCaseData->InsertHeldValue(iAt, iCount, iValue))
            PrivInsertUnheldValue(iAt, iCount, iValue);
    }
    /** In one step when the storage holds the text as it stands; InsertCases while a formula computes the
     * values. */
    void InsertFilledText(int32_t iAt, int32_t iCount, const zan_CString& iText) override {
        if (iCount > 0 && !mCaseData->InsertHeldText(iAt, iCount, iText))
            PrivInsertUnheldText(iAt, iCount, iText);
    }
    /** InsertCases, InsertFilledCases and InsertFilledText at the end, for a holder whose columns all
     * hold cases up to the same count. */
    void AppendCases(int32_t iCount) { mCaseData->AppendCases(iCount); }
    void AppendFilledCases(int32_t iCount, const zo_CAttributeValue& iValue) {
        if (iCount > 0 && !mCaseData->AppendHeldValue(iCount, iValue))
            PrivInsertUnheldValue(mCaseData->GetCaseCount(), iCount, iValue);
    }
    void AppendFilledText(int32_t iCount, const zan_CString& iText) {
        if (iCount > 0 && !mCaseData->AppendHeldText(iCount, iText))
            PrivInsertUnheldText(mCaseData->GetCaseCount(), iCount, iText);
    }
    void RemoveCases(int32_t iFirst, int32_t iCount) override { mCaseData->RemoveCases(iFirst, iCount); }
    void RemoveCaseRuns(const zan_CRunSet& iRuns) override { mCaseData->RemoveCaseRuns(iRuns); }
    void KeepCaseRuns(const zan_CRunSet& iRuns) override { mCaseData->KeepCaseRuns(iRuns); }
    void InsertCaseRuns(const zan_CRunSet& iRuns) override { mCaseData->InsertCaseRuns(iRuns); }
    void RotateCases(int32_t iFirst, int32_t iMiddle, int32_t iLast) override {
        mCaseData->RotateCases(iFirst, iMiddle, iLast);
    }
    void SwapCases(int32_t iFirst, int32_t iSecond) override { mCaseData->SwapCases(iFirst, iSecond); }
    [[nodiscard]] const double* GetPackedDoubles() const override { return mCaseData->GetPackedDoubles(); }
    /** Never while a formula computes the values. */
    [[nodiscard]] bool HoldsOneValue() const override { return !HasFormula() && mCaseData->HoldsOneValue(); }

    [[nodiscard]] const zo_CHomoCaseData& GetCaseData() const { return *mCaseData; }
    /** The storage, for the array's appends at the end that it makes in place (a count of the double
     * kind's constant form). */
    [[nodiscard]] zo_CHomoCaseData& GetCaseDataForAppend() { return *mCaseData; }
    /** SetValue of each of the other column's values in one copy when the storages allow; else false. */
    bool CopyEntriesFrom(const zo_CHomoCaseAttribute& iOther, int32_t iOtherFirst, int32_t iFirst,
                         int32_t iCount) {
        return mCaseData->CopyEntriesFrom(*iOther.mCaseData, iOtherFirst, iFirst, iCount);
    }
    /** CopyEntriesFrom for every span in one pass when the storages allow it for all; else false. */
    bool CopyEntrySpansFrom(const zo_CHomoCaseAttribute& iOther, const zo_CHomoCaseData::SEntrySpan* iSpans,
                            size_t iCount) {
        return mCaseData->CopyEntrySpansFrom(*iOther.mCaseData, iSpans, iCount);
    }
    /** InsertCaseRuns with the other column's entries 0, 1, ... in the new places, when the storages allow.
     */
    bool InsertEntrySetFrom(const zo_CHomoCaseAttribute& iOther, const zan_CRunSet& iRuns) {
        return mCaseData->InsertEntrySetFrom(*iOther.mCaseData, iRuns);
    }
    [[nodiscard]] zo_CAttrFormulaRegistry* GetFormulaRegistry() const { return mFormulaRegistry; }
    void ForgetFormulaRegistry(const zo_CAttrFormulaRegistry* iRegistry) override {
        if (mFormulaRegistry == iRegistry)
            mFormulaRegistry = nullptr;
    }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    /** A storage that fails to read, or of an unknown kind, leaves an empty generic storage. */
    void ReadLevel(zan_CReadStream& iStream);

private:
    void PrivConvertToGeneric();
    /** SetValue past its in-place part. */
    [[gnu::noinline]] void PrivSetValue(int32_t iCase, const zo_CAttributeValue& iValue);
    void PrivConvertToFormula(std::unique_ptr<zo_MFormula> iFormula);
    void PrivFindFormulaRegistry(const zo_MFormula* iFormula);
    void PrivUnregisterIfFormula();
    /** InsertFilledCases of a value the storage does not hold as it stands. */
    void PrivInsertUnheldValue(int32_t iAt, int32_t iCount, const zo_CAttributeValue& iValue);
    /** InsertFilledText of a text the storage does not hold as it stands. */
    void PrivInsertUnheldText(int32_t iAt, int32_t iCount, const zan_CString& iText);

    /** Takes the storage; every change of it goes through here. */
    void PrivSetCaseData(std::unique_ptr<zo_CHomoCaseData> iData);

    std::unique_ptr<zo_CHomoCaseData> mCaseData;
    zo_CAttrFormulaRegistry* mFormulaRegistry = nullptr;
};
