// An operand whose value is the result of a formula over global values and other operands.
#pragma once

#include "app/formula/evaluation/zo_COperand.h"

#include "app/formula/zo_CFormula.h"

#include "framework/core/zan_MReceiver.h"

#include <cstdint>

/**
 * A formula-valued operand. Recomputes when its namespace reports a change ('NSdc'); a computation that
 * asks for itself again, directly or through other formula values, stores the circular-reference error.
 * Record: the operand record, then the formula record; reading does not recompute.
 */
class zo_CFormulaValue : public zo_COperand, public zan_MReceiver {
public:
    /** Error code of a formula value that depends on itself. */
    static constexpr uint8_t kCircularReferenceError = 9;

    zo_CFormulaValue(int32_t iNameList, int32_t iNameItem, const zo_CFormula& iFormula, int32_t iOrderKey);
    ~zo_CFormulaValue() override;

    [[nodiscard]] zo_CFormula& GetFormula() { return mFormula; }
    [[nodiscard]] const zo_CFormula& GetFormula() const { return mFormula; }
    /** Takes the other formula's expression (the own namespace stays) and recomputes. */
    void SetFormula(const zo_CFormula& iFormula);
    void RecomputeValue();

    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] int32_t GetStreamedSize() const override;
    void WriteTo(zan_CWriteStream& iStream) const override;
    void ReadFrom(zan_CReadStream& iStream) override;

private:
    void PrivListenToNamespace();

    zo_CFormula mFormula;
    bool mRecomputing = false;
    bool mCircular = false;
};
