// A results attribute: shows one operand of a test or estimate as an attribute of the results thing.
#include "zo_CStatThingAttribute.h"

zo_CStatThingAttribute::zo_CStatThingAttribute(zo_MAttributeOwner* iOwner, zo_COperand* iOperand)
    : zo_CThingAttribute(iOwner, 0), mOperand(iOperand)
{
    if (mOperand)
        SetName(mOperand->GetName());
}

std::unique_ptr<zo_CAttribute> zo_CStatThingAttribute::Clone() const
{
    auto copy = std::make_unique<zo_CStatThingAttribute>(GetOwner(), mOperand);
    if (!mOperand)
        copy->SetName(Name());
    return copy;
}
