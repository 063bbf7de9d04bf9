// The report nugget of a formula value: shows the value, and in mode 0 offers to change the formula.
#pragma once

#include "zo_COperandNugget.h"

class zo_CFormula;
class zo_CFormulaValue;

/** Not typeable and no tab stop; committing changes nothing. Levels 'TxNg', 'Oper', 'FrmV', all empty. */
class zo_CFormulaValueNugget : public zo_COperandNugget {
    ZAN_ARCHIVABLE_CLASS(zo_CFormulaValueNugget, zo_COperandNugget, zan_FourCC("FrmV"))
public:
    /** The formula cursor: program cursor resource 1025. */
    static constexpr uint32_t kCursorId = 0x40000000u | 1025u;

    zo_CFormulaValueNugget() = default;
    zo_CFormulaValueNugget(zo_CFormulaValue* iValue, bool iEditable);

    [[nodiscard]] zo_CFormulaValue* GetFormulaValue() const;
    /** The formula value's own formula; null without one. */
    [[nodiscard]] zo_CFormula* GetFormula() const;
    /** The formula value takes the formula's expression and recomputes. */
    void SetFormula(const zo_CFormula& iFormula);

    void UpdateValueFromText() override {}
    /** Mode 0 offers "Change formula for value..." through the report view. */
    [[nodiscard]] bool HasChoices() const override { return GetMode() == kEditableValue && GetOperand(); }
    [[nodiscard]] bool IsEditable() const override { return false; }
    [[nodiscard]] bool IsTabStop() const override { return false; }
    [[nodiscard]] uint32_t GetCursor() const override { return HasChoices() ? kCursorId : zan_kArrowCursorId; }

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
};
