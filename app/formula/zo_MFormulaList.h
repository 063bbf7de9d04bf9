// The mix-in of an ordered list of formulas (summary tables, graphs and breakdown engines carry one).
#pragma once

#include <cstdint>

class zan_CString;
class zo_CFormula;

/**
 * An ordered list of formulas that the formula editing code lists, adds, inserts and changes by 16-bit
 * index without knowing the owner. Index -2 means no formula; an index that is negative or not below the
 * count is out of range: a lookup yields none and an insertion appends. The formulas belong to the
 * implementer.
 */
class zo_MFormulaList {
public:
    static constexpr int16_t kNoFormula = -2;

    zo_MFormulaList() = default;
    zo_MFormulaList(const zo_MFormulaList&) = default;
    zo_MFormulaList& operator=(const zo_MFormulaList&) = default;
    virtual ~zo_MFormulaList() = default;

    /** The number of formulas; the default has none. */
    [[nodiscard]] virtual int16_t CountFormulas() const { return 0; }
    /** The formula at the index; none for -2 or out of range. */
    [[nodiscard]] virtual zo_CFormula* GetFormula(int16_t iIndex) = 0;
    /** Appends a new empty formula bound to the owner's namespace and writes its index; the default makes
        none and leaves the index. */
    virtual zo_CFormula* AddFormula(int16_t& /*oIndex*/) { return nullptr; }
    /** Copies the source's expression into the formula at the index, bound to the owner's namespace. */
    virtual void SetFormula(int16_t iIndex, const zo_CFormula& iFormula, bool iAnnounce) = 0;
    /** Inserts a new formula at the index (appends when out of range), then sets it from the source with
        announce true; the default does nothing. */
    virtual void InsertFormula(int16_t /*iIndex*/, const zo_CFormula& /*iFormula*/) {}
    /** The formula editor's prompt for a formula of this list; the default is "Expression for value". */
    virtual void GetFormulaPrompt(int16_t iIndex, zan_CString& oPrompt) const;
    /** Puts back a formula that a change had removed from the index: inserts it there, so that the formulas
        after it move back to where they were. */
    virtual void RestoreFormula(int16_t iIndex, const zo_CFormula& iFormula) {
        InsertFormula(iIndex, iFormula);
    }

    /** The index of the formula last set (-2 none; -1 while a new one is being started). */
    [[nodiscard]] int16_t GetLastSetIndex() const { return mLastSetIndex; }
    void SetLastSetIndex(int16_t iIndex) { mLastSetIndex = iIndex; }

    /** Whether the index names one of count formulas. */
    [[nodiscard]] static bool IsInRange(int16_t iIndex, int16_t iCount) {
        return iIndex >= 0 && iIndex < iCount;
    }

protected:
    int16_t mLastSetIndex = kNoFormula;
};
