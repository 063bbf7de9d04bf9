// The storage kind whose values the column's formula computes ('FrCA').
#pragma once

#include "zo_CAttributeValue.h"
#include "zo_CHomoCaseData.h"

#include <vector>

class zo_MFormula;

/**
 * Owns the column's formula and keeps per case the last value stored or computed with a stale flag.
 * A stale case is computed only when PrepareCase asks for it; reads answer the stored values. Level
 * 'FrCA': u32 0, case count, formula, value count (0 in document writes), values.
 */
class zo_CFormulaCaseData : public zo_CHomoCaseData {
public:
    zo_CFormulaCaseData();
    /** A copy of the formula and the extra word; every case empty and stale. */
    zo_CFormulaCaseData(const zo_CFormulaCaseData& iOther);
    ~zo_CFormulaCaseData() override;

    ZAN_ARCHIVABLE_CLASS(zo_CFormulaCaseData, zo_CHomoCaseData, zan_FourCC("FrCA"))

    [[nodiscard]] int32_t GetCaseCount() const override { return static_cast<int32_t>(mValues.size()); }
    /** Evaluates a stale case iCase as case iEvalCase of the formula's namespace. */
    void PrepareCase(int32_t iEvalCase, int32_t iCase) override;
    /** Computes the stale cases of the stretch, each run of consecutive ones in one block evaluation. */
    void PrepareCases(int32_t iEvalFirst, int32_t iFirst, int32_t iCount) override;
    void GetPreparedDoubles(int32_t iEvalFirst, int32_t iFirst, int32_t iCount, double* oValues) override;
    [[nodiscard]] bool NeedsPreparing(int32_t iCase) const override { return IsStale(iCase); }
    [[nodiscard]] bool IsEmpty(int32_t iCase) const override { return mValues[iCase].IsEmpty(); }
    [[nodiscard]] bool IsNumber(int32_t iCase) const override { return mValues[iCase].IsNumber(); }
    [[nodiscard]] bool IsString(int32_t iCase) const override { return mValues[iCase].IsString(); }
    [[nodiscard]] bool IsKindSix(int32_t iCase) const override { return mValues[iCase].IsReserved(); }
    [[nodiscard]] bool IsExternal(int32_t iCase) const override { return mValues[iCase].IsExternal(); }
    [[nodiscard]] bool IsExternalOfType(int32_t iCase, uint32_t iType) const override;
    [[nodiscard]] bool HasExtraWord(int32_t iCase) const override { return mValues[iCase].HasExtra(); }
    [[nodiscard]] double GetDouble(int32_t iCase) const override {
        return mNumbers[static_cast<size_t>(iCase)];
    }
    void GetExtraWord(int32_t, uint16_t& oExtra) const override { oExtra = mExtraWord; }
    [[nodiscard]] double GetDoubleWithExtra(int32_t iCase, uint16_t) const override {
        return GetDouble(iCase);
    }
    void GetText(int32_t iCase, zan_CString& oText) const override { mValues[iCase].GetText(oText); }
    void GetValue(int32_t iCase, zo_CAttributeValue& oValue) const override { oValue = mValues[iCase]; }
    void SetEmpty(int32_t) override {}
    void SetDouble(int32_t, double) override {}
    void SetExtraWord(int32_t, uint16_t iExtra) override { mExtraWord = iExtra; }
    void SetText(int32_t, const zan_CString&) override {}
    /** Stores the value and makes the case current. */
    void SetValue(int32_t iCase, const zo_CAttributeValue& iValue) override;
    void InvalidateCases(int32_t iFirst, int32_t iCount) override;
    void InvalidateAllCases() override;
    void InsertCases(int32_t iAt, int32_t iCount) override;
    void RemoveCases(int32_t iFirst, int32_t iCount) override;
    void RemoveCaseRuns(const zan_CRunSet& iRuns) override;
    void InsertCaseRuns(const zan_CRunSet& iRuns) override;
    void RotateCases(int32_t iFirst, int32_t iMiddle, int32_t iLast) override;
    void SwapCases(int32_t iFirst, int32_t iSecond) override;

    [[nodiscard]] std::unique_ptr<zo_CHomoCaseData> Clone() const override;
    [[nodiscard]] bool HasFormula() const override { return true; }
    [[nodiscard]] zo_MFormula* GetFormula() override { return mFormula.get(); }
    [[nodiscard]] const zo_MFormula* GetFormulaForRead() const override { return mFormula.get(); }
    void SetFormula(std::unique_ptr<zo_MFormula> iFormula) override;
    void AdoptNamespace(std::unique_ptr<zo_MNamespace> iNamespace) override;
    [[nodiscard]] int32_t GetElementSize() const override { return 16; }
    [[nodiscard]] bool CanHoldFormula(const zo_MFormula*) const override { return true; }
    [[nodiscard]] bool CanHoldValue(const zo_CAttributeValue&) const override { return true; }
    void Validate() override;

    [[nodiscard]] bool HasActiveFormula() const;
    [[nodiscard]] bool IsStale(int32_t iCase) const { return mStale[static_cast<size_t>(iCase)]; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    /** A stored value count above the case count raises zan_XFormatError. */
    void ReadLevel(zan_CReadStream& iStream);

private:
    [[nodiscard]] bool PrivWritesValues() const;
    static constexpr int32_t kReadStretch = 1 << 16;

    void PrivPrepareCases(int32_t iEvalFirst, int32_t iFirst, int32_t iCount, int32_t iStretch);
    void PrivComputeBlock(int32_t iEvalFirst, int32_t iFirst, int32_t iCount);
    void PrivStaleEverywhere();

    std::unique_ptr<zo_MFormula> mFormula;
    uint16_t mExtraWord = 0;
    std::vector<zo_CAttributeValue> mValues;
    // GetDouble of every entry of mValues, kept beside them for reads of many numbers.
    std::vector<double> mNumbers;
    std::vector<bool> mStale;
    // Every stale case lies in mStaleFirst .. mStaleEnd - 1 (the range may hold current cases too), so that a
    // read of many cases looks for stale ones only there; mInvalidations counts the widenings.
    int32_t mStaleFirst = 0;
    int32_t mStaleEnd = 0;
    uint32_t mInvalidations = 0;
    // Set while a block runs; a read of this column from inside it computes its case alone.
    bool mComputingBlock = false;
};
