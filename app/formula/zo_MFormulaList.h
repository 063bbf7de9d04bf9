// The mix-in of an ordered list of formulas (summary tables and graphs carry one).
#pragma once

#include <cstdint>

class zo_CFormula;

/** An ordered list of formulas, addressed by index. */
class zo_MFormulaList {
public:
    zo_MFormulaList() = default;
    zo_MFormulaList(const zo_MFormulaList&) = default;
    zo_MFormulaList& operator=(const zo_MFormulaList&) = default;
    virtual ~zo_MFormulaList() = default;

    [[nodiscard]] virtual int32_t GetFormulaListKind() const { return 0; }
    /** The formula at the index, or null. */
    [[nodiscard]] virtual zo_CFormula* GetFormula(int32_t iIndex) = 0;
    /** Creates an entry and writes its index; the default does nothing and gives 0. */
    virtual void AddFormula(int32_t& oIndex) { oIndex = 0; }
    /** Puts a copy of the formula at the index. */
    virtual void SetFormula(int32_t iIndex, const zo_CFormula& iFormula, bool iNotify) = 0;
    /** Puts back a formula that a change had removed from the index; the default does nothing. */
    virtual void RestoreFormula(int32_t /*iIndex*/, const zo_CFormula& /*iFormula*/) {}
};
