// The storage kind whose values the column's formula computes ('FrCA').
#pragma once

#include "app/data/attributes/zo_CAttributeValue.h"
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

    [[nodiscard]] int32_t GetCaseCount() const override {
        return static_cast<int32_t>(mValues.size()) + mUnmade;
    }
    /** Evaluates a stale case iCase as case iEvalCase of the formula's namespace. */
    void PrepareCase(int32_t iEvalCase, int32_t iCase) override;
    /** Computes the stale cases of the stretch, each run of consecutive ones in one block evaluation. */
    void PrepareCases(int32_t iEvalFirst, int32_t iFirst, int32_t iCount) override;
    void GetPreparedDoubles(int32_t iEvalFirst, int32_t iFirst, int32_t iCount, double* oValues) override;
    /** The stretch computed as GetPreparedDoubles computes it, then its kept numbers. */
    [[nodiscard]] const double* GetPreparedDoublesInPlace(int32_t iEvalFirst, int32_t iFirst,
                                                          int32_t iCount) override;
    /**
     * A stale case, while no evaluation of this column runs: a read from inside one (a formula reading its
     * own column, as a running total does) computes the case it reads alone, with PrepareCase.
     */
    [[nodiscard]] bool NeedsPreparing(int32_t iCase) const override {
        return IsStale(iCase) && mComputing == 0;
    }
    [[nodiscard]] bool IsEmpty(int32_t iCase) const override { return PrivValue(iCase).IsEmpty(); }
    [[nodiscard]] bool IsNumber(int32_t iCase) const override { return PrivValue(iCase).IsNumber(); }
    [[nodiscard]] bool IsString(int32_t iCase) const override { return PrivValue(iCase).IsString(); }
    [[nodiscard]] bool IsKindSix(int32_t iCase) const override { return PrivValue(iCase).IsReserved(); }
    [[nodiscard]] bool IsExternal(int32_t iCase) const override { return PrivValue(iCase).IsExternal(); }
    [[nodiscard]] bool IsExternalOfType(int32_t iCase, uint32_t iType) const override;
    [[nodiscard]] bool HasExtraWord(int32_t iCase) const override { return PrivValue(iCase).HasExtra(); }
    [[nodiscard]] double GetDouble(int32_t iCase) const override {
        PrivMakeEntries();
        return mNumbers[static_cast<size_t>(iCase)];
    }
    void GetExtraWord(int32_t, uint16_t& oExtra) const override { oExtra = mExtraWord; }
    [[nodiscard]] double GetDoubleWithExtra(int32_t iCase, uint16_t) const override {
        return GetDouble(iCase);
    }
    void GetText(int32_t iCase, zan_CString& oText) const override { PrivValue(iCase).GetText(oText); }
    void GetValue(int32_t iCase, zo_CAttributeValue& oValue) const override { oValue = PrivValue(iCase); }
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
    [[nodiscard]] bool IsStale(int32_t iCase) const {
        return iCase >= mUnmarkedFrom || static_cast<size_t>(iCase) >= mState.size() ||
               (mState[static_cast<size_t>(iCase)] & kStale) != 0;
    }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& iStream) const;
    /** A stored value count above the case count raises zan_XFormatError. */
    void ReadLevel(zan_CReadStream& iStream);

private:
    [[nodiscard]] bool PrivWritesValues() const;
    static constexpr int32_t kReadStretch = 1 << 16;

    /** PrepareCases in stretches of at most iStretch; with oNumbers, every case's number is written there
     * too. */
    void PrivPrepareCases(int32_t iEvalFirst, int32_t iFirst, int32_t iCount, int32_t iStretch,
                          double* oNumbers = nullptr);
    /** Computes a run of stale cases; with oNumbers, their numbers are written there too. */
    void PrivComputeBlock(int32_t iEvalFirst, int32_t iFirst, int32_t iCount, double* oNumbers = nullptr);
    /** The formula's EvaluatePlainNumbers while computing; false when it failed (a full memory aside). */
    [[nodiscard]] bool PrivEvaluatePlainNumbers(int32_t iEvalFirst, int32_t iCount, double* oNumbers,
                                                bool& oNaNFree, double* oCopy);
    /** The numbers of iCount cases from iFirst into oValues, stale ones computed and kept. */
    void PrivReadStretches(int32_t iEvalFirst, int32_t iFirst, int32_t iCount, double* oValues);
    /**
     * Computes iCount stale cases from iEvalFirst into oNumbers alone, changing no case: true when every one
     * is a plain number (not a NaN, nor infinite) and nothing made cases stale or computed them meanwhile.
     */
    [[nodiscard]] bool PrivComputeForReader(int32_t iEvalFirst, int32_t iCount, double* oNumbers);
    void PrivStaleEverywhere();
    /** The case's value, made from its number first when only the number was kept. */
    const zo_CAttributeValue& PrivValue(int32_t iCase) const {
        PrivMakeEntries();
        const auto i = static_cast<size_t>(iCase);
        if (mState[i] & kNumberOnly)
            PrivMakeValue(i);
        return mValues[i];
    }
    void PrivMakeValue(size_t iCase) const;
    /** Every value made from its number where only the number was kept (before values are written). */
    void PrivMakeAllValues() const;

    // Per case: stale (to be computed), and whether the value is a plain double kept only in mNumbers.
    static constexpr uint8_t kStale = 1;
    static constexpr uint8_t kNumberOnly = 2;

    /** The entries of the cases not made yet, each as InsertCases makes it (until then they count in
     * mUnmade). */
    void PrivMakeEntries() const {
        if (mUnmade > 0)
            PrivMakeUnmadeEntries();
    }
    void PrivMakeUnmadeEntries() const;
    std::unique_ptr<zo_MFormula> mFormula;
    uint16_t mExtraWord = 0;
    // Cases that have no entries yet, while the column has no others: each is an empty value with the
    // missing number, stale. A column made for many cases (a caption for an import) takes their room only
    // once a case is read or computed.
    mutable int32_t mUnmade = 0;
    // The values; an entry whose case is marked kNumberOnly is out of date until it is made from mNumbers.
    mutable std::vector<zo_CAttributeValue> mValues;
    // GetDouble of every value, kept beside them for reads of many numbers.
    mutable std::vector<double> mNumbers;
    mutable std::vector<uint8_t> mState;
    // Every stale case lies in mStaleFirst .. mStaleEnd - 1 (the range may hold current cases too), so that a
    // read of many cases looks for stale ones only there; mInvalidations counts the widenings.
    int32_t mStaleFirst = 0;
    int32_t mStaleEnd = 0;
    uint32_t mInvalidations = 0;
    // Every case from mStaleOnwards on is stale, so that a read of many cases computes them without looking
    // at their states; INT32_MAX where no such case is known.
    int32_t mStaleOnwards = INT32_MAX;
    // Whether a read computed stale cases for its reader alone since every case was last made stale.
    bool mComputedForReader = false;
    /** Case iCase made current: the stale cases from mStaleOnwards on start after it. */
    void PrivMadeCurrent(int32_t iCase) {
        if (iCase >= mStaleOnwards)
            mStaleOnwards = iCase + 1;
    }
    // Every case from mUnmarkedFrom on (never before mStaleOnwards) is stale though its state may not say so:
    // making every case stale marks none, and a read of them all marks each stretch as it computes it.
    // INT32_MAX where every state says what it is.
    int32_t mUnmarkedFrom = INT32_MAX;
    /** Marks the unmarked stale cases before iEnd (every one for the case count or more). */
    void PrivMarkThrough(int32_t iEnd);
    void PrivMarkAll() { PrivMarkThrough(INT32_MAX); }
    /** Counts an evaluation of the column in progress for as long as it lives. */
    class CComputingScope {
    public:
        explicit CComputingScope(int32_t& ioDepth) : mDepth(ioDepth) { ++mDepth; }
        ~CComputingScope() { --mDepth; }
        CComputingScope(const CComputingScope&) = delete;
        CComputingScope& operator=(const CComputingScope&) = delete;

    private:
        int32_t& mDepth;
    };

    // Evaluations of this column in progress (a case or a block); a read of the column from inside one
    // computes its case alone.
    int32_t mComputing = 0;
    // Cases computed inside another evaluation of this column, counted up.
    uint32_t mNestedEvaluations = 0;
};
