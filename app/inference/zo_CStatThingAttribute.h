// A results attribute: shows one operand of a test or estimate as an attribute of the results thing.
#pragma once

#include "app/formula/evaluation/zo_COperand.h"

#include "app/data/attributes/zo_CThingAttribute.h"

/** Named as its operand; its value is the operand's current value. Level 'STAt', empty. */
class zo_CStatThingAttribute : public zo_CThingAttribute {
public:
    ZAN_ARCHIVABLE_CLASS(zo_CStatThingAttribute, zo_CAttribute, zan_FourCC("STAt"))

    /** Null operand: an attribute added by name, which reads empty. */
    zo_CStatThingAttribute(zo_MAttributeOwner* iOwner, zo_COperand* iOperand);

    [[nodiscard]] std::unique_ptr<zo_CAttribute> Clone() const override;
    [[nodiscard]] zo_COperand* GetOperand() const { return mOperand; }
    /** The operand's current value; empty without one. */
    void GetOperandValue(zo_CAttributeValue& oValue) const
    {
        if (mOperand)
            oValue = mOperand->GetValue();
        else
            oValue.Clear();
    }

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*iStream*/) const {}
    void ReadLevel(zan_CReadStream& /*iStream*/) {}

private:
    zo_COperand* mOperand;
};
