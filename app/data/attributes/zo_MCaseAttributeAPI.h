// The per-column interface of case attributes and value storage.
#pragma once

#include "app/data/cases/zo_CCaseIterator.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CString.h"

#include <algorithm>
#include <cstdint>
#include <memory>

class zo_CAttributeValue;

/**
 * Reading and writing one column's values by case index, and its structural edits. Indices are not
 * checked; callers keep to 0 <= i < GetCaseCount.
 */
class zo_MCaseAttributeAPI {
public:
    /** How many cases ahead a read of a stale case computes at most. */
    static constexpr int32_t kPrepareStretch = 1024;

    virtual ~zo_MCaseAttributeAPI() = default;

    /** An iterator over the column's values; the caller owns it and it must not outlive the column. */
    [[nodiscard]] virtual std::unique_ptr<zo_CCaseIterator> NewCaseIterator() const = 0;
    [[nodiscard]] virtual int32_t GetCaseCount() const = 0;
    [[nodiscard]] bool IsValidCaseIndex(int32_t iCase) const { return iCase >= 0 && iCase < GetCaseCount(); }
    /** Makes case iCase current before it is read; a formula column evaluates it as case iEvalCase. */
    [[gnu::hot]] virtual void PrepareCase(int32_t /*iEvalCase*/, int32_t /*iCase*/) {}
    /**
     * PrepareCase for the stretch iFirst .. iFirst + iCount - 1, case iFirst + k evaluated as case
     * iEvalFirst + k; formula columns compute the stale cases of the stretch in blocks.
     */
    virtual void PrepareCases(int32_t iEvalFirst, int32_t iFirst, int32_t iCount) {
        for (int32_t k = 0; k < iCount; ++k)
            PrepareCase(iEvalFirst + k, iFirst + k);
    }
    /**
     * PrepareCases for the stretch, then GetDouble of each of its cases into oValues: the numbers one
     * PrepareCase and GetDouble per case give, read in one pass.
     */
    virtual void GetPreparedDoubles(int32_t iEvalFirst, int32_t iFirst, int32_t iCount, double* oValues) {
        PrepareCases(iEvalFirst, iFirst, iCount);
        if (const double* packed = GetPackedDoubles()) {
            std::copy(packed + iFirst, packed + iFirst + iCount, oValues);
            return;
        }
        for (int32_t k = 0; k < iCount; ++k)
            oValues[k] = GetDouble(iFirst + k);
    }
    /**
     * The numbers GetPreparedDoubles gives for the stretch, read where the column keeps them once its stale
     * cases are computed: valid until its cases or values next change. Null where the column keeps no such
     * numbers, or where computing made some of its cases stale again.
     */
    [[nodiscard]] virtual const double* GetPreparedDoublesInPlace(int32_t /*iEvalFirst*/, int32_t /*iFirst*/,
                                                                  int32_t /*iCount*/) {
        return nullptr;
    }
    /**
     * True when a read of case iCase computes it with the stretch ahead (a stale case of a formula column
     * whose formula is not running); otherwise the read makes it current with PrepareCase alone.
     */
    [[nodiscard, gnu::hot]] virtual bool NeedsPreparing(int32_t /*iCase*/) const { return false; }
    /** True when, by how the values are stored, every case holds a number or nothing (never text). */
    [[nodiscard]] virtual bool HoldsOnlyNumbers() const { return false; }
    [[nodiscard]] virtual bool IsEmpty(int32_t iCase) const = 0;
    /** How many of the iCount cases from iFirst on are empty before the first that is not. */
    [[nodiscard]] virtual int32_t CountEmptyCases(int32_t iFirst, int32_t iCount) const {
        int32_t k = 0;
        while (k < iCount && IsEmpty(iFirst + k))
            ++k;
        return k;
    }
    [[nodiscard]] virtual bool IsNumber(int32_t iCase) const = 0;
    [[nodiscard]] virtual bool IsString(int32_t iCase) const = 0;
    [[nodiscard]] virtual bool IsKindSix(int32_t iCase) const = 0;
    [[nodiscard]] virtual bool IsExternal(int32_t iCase) const = 0;
    [[nodiscard]] virtual bool IsExternalOfType(int32_t iCase, uint32_t iHandlerType) const = 0;
    [[nodiscard]] virtual bool HasExtraWord(int32_t iCase) const = 0;
    /** The case as a number; the missing double when it holds none. */
    [[nodiscard]] virtual double GetDouble(int32_t iCase) const = 0;
    virtual void GetExtraWord(int32_t iCase, uint16_t& oExtra) const = 0;
    [[nodiscard]] virtual double GetDoubleWithExtra(int32_t iCase, uint16_t iRequireExtra) const = 0;
    virtual void GetText(int32_t iCase, zan_CString& oText) const = 0;
    virtual void GetValue(int32_t iCase, zo_CAttributeValue& oValue) const = 0;
    virtual void SetEmpty(int32_t iCase) = 0;
    virtual void SetDouble(int32_t iCase, double iValue) = 0;
    virtual void SetExtraWord(int32_t iCase, uint16_t iExtra) = 0;
    virtual void SetText(int32_t iCase, const zan_CString& iText) = 0;
    virtual void SetValue(int32_t iCase, const zo_CAttributeValue& iValue) = 0;
    /** SetDouble of each of the values to the cases iFirst .. iFirst + iCount - 1. */
    virtual void SetDoubles(int32_t iFirst, int32_t iCount, const double* iValues) {
        for (int32_t k = 0; k < iCount; ++k)
            SetDouble(iFirst + k, iValues[k]);
    }
    /** SetValue of the one value to each of the cases iFirst .. iFirst + iCount - 1. */
    virtual void FillValue(int32_t iFirst, int32_t iCount, const zo_CAttributeValue& iValue) {
        for (int32_t k = 0; k < iCount; ++k)
            SetValue(iFirst + k, iValue);
    }
    /** FillValue of the number. */
    virtual void FillDouble(int32_t iFirst, int32_t iCount, double iNumber);
    /** FillValue of the text. */
    virtual void FillText(int32_t iFirst, int32_t iCount, const zan_CString& iText);
    /** Marks computed entries stale (formula columns). */
    virtual void InvalidateCases(int32_t /*iFirst*/, int32_t /*iCount*/) {}
    virtual void InvalidateAllCases() {}
    /** Inserts count missing entries before iAt; an iAt past the end appends. */
    virtual void InsertCases(int32_t iAt, int32_t iCount) = 0;
    /** InsertCases, the new entries then as FillValue of the value leaves them. */
    virtual void InsertFilledCases(int32_t iAt, int32_t iCount, const zo_CAttributeValue& iValue);
    /** InsertCases, the new entries then as FillText of the text leaves them. */
    virtual void InsertFilledText(int32_t iAt, int32_t iCount, const zan_CString& iText);
    virtual void RemoveCases(int32_t iFirst, int32_t iCount) = 0;
    /** Removes every case of the set at once; the storage kinds do it in one pass. */
    virtual void RemoveCaseRuns(const zan_CRunSet& iRuns);
    /** Removes every case outside the set (RemoveCaseRuns of the rest); the storage kinds do it in one
     * pass. */
    virtual void KeepCaseRuns(const zan_CRunSet& iRuns);
    /**
     * Inserts missing entries that stand at the set's members afterwards (as InsertCases of each run in
     * increasing order); the storage kinds do it in one pass when the set fits the column.
     */
    virtual void InsertCaseRuns(const zan_CRunSet& iRuns);
    /** The entries [iMiddle, iLast) move before [iFirst, iMiddle). */
    virtual void RotateCases(int32_t iFirst, int32_t iMiddle, int32_t iLast) = 0;
    virtual void SwapCases(int32_t iFirst, int32_t iSecond) = 0;
    /** Fast read access for a column held as packed doubles; null for every other representation. */
    [[nodiscard]] virtual const double* GetPackedDoubles() const { return nullptr; }
    /** True when every case holds one stored value, kept once (false says nothing of the values). */
    [[nodiscard]] virtual bool HoldsOneValue() const { return false; }
};
