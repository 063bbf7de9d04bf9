// The operand nugget that shows a P-value, writing tiny ones as "< 0.0001".
#pragma once

#include "zo_COperandNugget.h"

/** Numbers from 0 up to (not including) 0.0001 show as "< 0.0001"; all else as the operand nugget. Level 'pVal', no bytes. */
class zo_CPValueNugget : public zo_COperandNugget {
    ZAN_ARCHIVABLE_CLASS(zo_CPValueNugget, zo_COperandNugget, zan_FourCC("pVal"))
public:
    /** Without operand, for the archiver. */
    zo_CPValueNugget() = default;
    /** A disabled nugget stands in mode 0, an enabled one in mode 1 (the nugget stays typeable). */
    zo_CPValueNugget(zo_COperand* iOperand, bool iDisabled);

    void UpdateTextFromValue() override;

    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
};
