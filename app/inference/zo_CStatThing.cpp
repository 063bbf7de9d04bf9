// The results thing: the published operands of a test or estimate, as read-only attributes.
#include "zo_CStatThing.h"

#include "zo_CStatThingAttribute.h"

#include "app/formula/evaluation/zo_COperand.h"
#include "app/formula/evaluation/zo_COperandList.h"




zo_CStatThing::zo_CStatThing(zo_COperandList* iOperands) : mOperandList(iOperands), mAttributes(this)
{
    PrivRebuild();
}

// The attributes go first, while the thing they name as their owner is still whole.
zo_CStatThing::~zo_CStatThing() { mAttributes.DeleteAll(); }

void zo_CStatThing::SetOperandList(zo_COperandList* iOperands)
{
    mOperandList = iOperands;
    PrivRebuild();
}

void zo_CStatThing::PrivRebuild()
{
    // Each attribute holds a plain pointer to its operand, so the old ones must go before the new
    // list is read. Without a list the thing stays empty.
    mAttributes.DeleteAll();
    if (!mOperandList)
        return;
    for (int32_t i = mOperandList->CountOperands() - 1; i >= 0; --i) {
        zo_COperand* operand = mOperandList->GetOperand(i);
        // Operands that are not published get no attribute, so the attribute list can be shorter
        // than the operand list.
        if (operand->mPublished)
            mAttributes.Add(std::make_unique<zo_CStatThingAttribute>(this, operand));
    }
}

// Counts operands, not attributes: with five operands of which three are published this gives 5,
// while the iterator walks three attributes.
int32_t zo_CStatThing::GetAttributeCount() const { return mOperandList ? mOperandList->CountOperands() : 0; }

bool zo_CStatThing::HasAttribute(const zo_CAttributeReference& iReference) const
{
    return mOperandList && mOperandList->FindOperand(iReference.Name()) != nullptr;
}

bool zo_CStatThing::FindAttribute(const zan_CString& iName, zo_CAttributeReference& oReference, bool /*iRecursive*/)
{
    // The name must be an operand's before the attributes are searched. An attribute put in by
    // AddAttribute under some other name is therefore not found here.
    if (!mOperandList || !mOperandList->FindOperand(iName))
        return false;
    return mAttributes.Find(iName, oReference);
}

bool zo_CStatThing::FindAttributeLike(const zo_CAttributeReference& iModel, zo_CAttributeReference& oReference,
                                      bool iRecursive)
{
    const zo_CAttribute* model = iModel.GetAttribute();
    // The attribute's own name wins; the name kept in the reference serves only when it leads to
    // no attribute.
    return FindAttribute(model ? model->Name() : iModel.Name(), oReference, iRecursive);
}

std::unique_ptr<zo_CAttributeIterator> zo_CStatThing::NewAttributeIterator()
{
    return std::make_unique<zo_CAttributeIterator>(&mAttributes);
}

void zo_CStatThing::AddAttribute(zo_CAttributeReference& oReference, const zan_CString& iName, int32_t /*iFlags*/)
{
    // With a null operand the constructor sets no name, so it is set here; the attribute reads as
    // empty.
    auto attribute = std::make_unique<zo_CStatThingAttribute>(this, nullptr);
    attribute->SetName(iName);
    oReference = zo_CAttributeReference(&mAttributes, mAttributes.Add(std::move(attribute)));
}

void zo_CStatThing::InsertAttribute(const zo_CAttributeReference& iBefore, zo_CAttributeReference& oReference,
                                    const zan_CString& iName, int32_t /*iFlags*/)
{
    auto attribute = std::make_unique<zo_CStatThingAttribute>(this, nullptr);
    attribute->SetName(iName);
    oReference = zo_CAttributeReference(&mAttributes, mAttributes.InsertBefore(iBefore, std::move(attribute)));
}

void zo_CStatThing::DeleteAttribute(const zo_CAttributeReference& iReference)
{
    if (mAttributes.Contains(iReference))
        mAttributes.Delete(iReference);
}

void zo_CStatThing::GetValue(const zo_CAttributeReference& iReference, zo_CAttributeValue& oValue)
{
    // Every attribute of the list is a results attribute: no type test per read.
    zo_CAttribute* attribute = iReference.GetAttribute();
    // The list test comes before the cast because it is what guarantees the type: a reference into
    // another thing's list gives a cleared value instead.
    if (attribute && iReference.IsInList(&mAttributes))
        static_cast<const zo_CStatThingAttribute*>(attribute)->GetOperandValue(oValue);
    else
        oValue.Clear();
}

double zo_CStatThing::GetNumber(const zo_CAttributeReference& iReference)
{
    zo_CAttributeValue value;
    // Goes through GetValue, so a foreign or empty reference gives whatever number a cleared value
    // converts to.
    GetValue(iReference, value);
    return value.GetDouble();
}
