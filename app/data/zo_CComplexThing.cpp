// The collection's own attributes: a thing with a list of thing attributes.
#include "zo_CComplexThing.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/attributes/zo_CCompositeAttribute.h"
#include "zo_MFormula.h"
#include "zo_MNamespace.h"
#include "app/data/attributes/zo_CThingAttribute.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

// Carries out attribute operations on the owned list and announces changes through NotifyThing,
// often inside a notifier bracket. A reference picks the attribute, and most operations accept one
// that resolves to null. Formulas and attributes that need a namespace receive separate clones of
// mPrototype, and this object listens to those clones for data changes, which is why destruction
// first stops all listening. Reading a level replaces the attribute list and both flags.
zo_CComplexThing::~zo_CComplexThing() {
    StopListeningToAllNotifiers();
}

void zo_CComplexThing::RenameAttribute(const zo_CAttributeReference& iReference, const zan_CString& iName) {
    zan_CString oldName;
    if (zo_CAttribute* attribute = iReference.GetAttribute()) {
        // Saved before SetName overwrites it, because the announcement carries the old name.
        oldName = attribute->Name();
        attribute->SetName(iName);
    }
    // Sent even when the reference has no attribute; the old name is then empty.
    NotifyAttributeRenamed(iReference, oldName);
}

bool zo_CComplexThing::FindAttribute(const zan_CString& iName, zo_CAttributeReference& oReference,
                                     bool iRecursive) {
    return iRecursive ? mAttributes.FindRecursive(iName, oReference) : mAttributes.Find(iName, oReference);
}

bool zo_CComplexThing::FindAttributeLike(const zo_CAttributeReference& iModel,
                                         zo_CAttributeReference& oReference, bool iRecursive) {
    const zo_CAttribute* model = iModel.GetAttribute();
    // The match is by name alone. The model attribute's present name takes precedence, and the
    // name kept in the reference serves when there is no attribute.
    return FindAttribute(model ? model->Name() : iModel.Name(), oReference, iRecursive);
}

std::unique_ptr<zo_CAttributeIterator> zo_CComplexThing::NewAttributeIterator() {
    return std::make_unique<zo_CAttributeIterator>(&mAttributes);
}

bool zo_CComplexThing::HasAttributeFormula(const zo_CAttributeReference& iReference) const {
    return iReference.GetAttribute() && iReference.GetAttribute()->HasFormula();
}

zo_MFormula* zo_CComplexThing::GetAttributeFormula(const zo_CAttributeReference& iReference) {
    return iReference.GetAttribute() ? iReference.GetAttribute()->GetFormula() : nullptr;
}

// Used for clones handed to formulas and attributes, so that a change in their namespace data
// reaches this object. NewNamespace returns a clone without this link.
std::unique_ptr<zo_MNamespace> zo_CComplexThing::PrivListenedClone() {
    if (!mPrototype)
        return nullptr;
    std::unique_ptr<zo_MNamespace> clone(mPrototype->Clone());
    if (zan_MNotifier* notifier = clone->AsNotifier())
        ListenTo(notifier, zo_kNamespaceDataChanged);
    return clone;
}

void zo_CComplexThing::SetAttributeFormula(const zo_CAttributeReference& iReference,
                                           std::unique_ptr<zo_MFormula> iFormula) {
    // The namespace goes in while the formula is still held here, before ownership moves to the
    // attribute. Without a prototype the formula keeps whatever namespace it came with, and a null
    // formula is passed on as it is.
    if (iFormula)
        if (std::unique_ptr<zo_MNamespace> ns = PrivListenedClone())
            iFormula->AdoptNamespace(std::move(ns));
    // If the reference has no attribute, the formula is destroyed on return, yet both
    // announcements below still go out.
    if (zo_CAttribute* attribute = iReference.GetAttribute())
        attribute->SetFormula(std::move(iFormula));
    // The guard lives to the end of the method, so both notifications fall inside one bracket.
    zan_CNotifierBracketGuard bracket(this);
    NotifyThing(zo_kAttributeFormulaChanged, iReference);
    NotifyThing(zo_kThingValueChanged);
}

std::unique_ptr<zo_MNamespace> zo_CComplexThing::NewNamespace() {
    return mPrototype ? std::unique_ptr<zo_MNamespace>(mPrototype->Clone()) : nullptr;
}

void zo_CComplexThing::AdoptNamespaceForAll(std::unique_ptr<zo_MNamespace> iNamespace) {
    mPrototype = std::move(iNamespace);
    // A null namespace just drops the prototype; namespaces handed out earlier stay with their
    // attributes.
    if (!mPrototype)
        return;
    for (int32_t i = 0; i < mAttributes.GetCount(); ++i) {
        zo_CAttribute* attribute = mAttributes.GetAt(i);
        // Each attribute gets its own clone because it takes ownership of the one it is given.
        if (zo_CCompositeAttribute::NeedsNamespace(*attribute))
            attribute->AdoptNamespace(PrivListenedClone());
    }
}

void zo_CComplexThing::AddAttribute(zo_CAttributeReference& oReference, const zan_CString& iName,
                                    int32_t iFlags) {
    auto attribute = std::make_unique<zo_CThingAttribute>(this, iFlags);
    attribute->SetName(iName);
    // The list takes ownership here and leaves the local pointer empty, so the returned pointer is
    // the one to use from now on.
    zo_CAttribute* added = mAttributes.Add(std::move(attribute));
    // Filled in before the announcement, which passes this same reference to the listeners.
    oReference = zo_CAttributeReference(&mAttributes, added);
    zan_CNotifierBracketGuard bracket(this);
    NotifyThing(zo_kAttributeInserted, oReference);
}

void zo_CComplexThing::InsertAttribute(const zo_CAttributeReference& iBefore,
                                       zo_CAttributeReference& oReference, const zan_CString& iName,
                                       int32_t iFlags) {
    auto attribute = std::make_unique<zo_CThingAttribute>(this, iFlags);
    attribute->SetName(iName);
    // Differs from AddAttribute just in the place, which iBefore determines.
    zo_CAttribute* added = mAttributes.InsertBefore(iBefore, std::move(attribute));
    oReference = zo_CAttributeReference(&mAttributes, added);
    zan_CNotifierBracketGuard bracket(this);
    NotifyThing(zo_kAttributeInserted, oReference);
}

void zo_CComplexThing::DeleteAttribute(const zo_CAttributeReference& iReference) {
    // A reference that is not in the list causes neither a deletion nor an announcement.
    if (!mAttributes.Contains(iReference))
        return;
    // Listeners are told after the deletion, so they see the list without the attribute, and the
    // reference merely says which one it was.
    mAttributes.Delete(iReference);
    zan_CNotifierBracketGuard bracket(this);
    NotifyThing(zo_kAttributeRemoved, iReference);
}

void zo_CComplexThing::GetValue(const zo_CAttributeReference& iReference, zo_CAttributeValue& oValue) {
    zo_CAttribute* attribute = iReference.GetAttribute();
    // A null attribute or one that is not a thing attribute yields a cleared value, so no old
    // content is left in oValue.
    if (const zo_CThingAttribute* thing = attribute ? attribute->AsThingAttribute() : nullptr)
        thing->GetValue(oValue);
    else
        oValue.Clear();
}

void zo_CComplexThing::SetValue(const zo_CAttributeReference& iReference, const zo_CAttributeValue& iValue) {
    zo_CAttribute* attribute = iReference.GetAttribute();
    if (zo_CThingAttribute* thing = attribute ? attribute->AsThingAttribute() : nullptr)
        thing->SetValue(iValue);
    // Outside the test above, so it is sent even when there was no thing attribute to store into.
    NotifyThing(zo_kThingValueChanged);
}

double zo_CComplexThing::GetNumber(const zo_CAttributeReference& iReference) {
    zo_CAttributeValue value;
    GetValue(iReference, value);
    return value.GetDouble();
}

void zo_CComplexThing::SetNumber(const zo_CAttributeReference& iReference, double iNumber) {
    zo_CAttributeValue value;
    value.SetDouble(iNumber);
    SetValue(iReference, value);
}

void zo_CComplexThing::SetNumbers(const zo_CAttributeReference& iFirst, double iFirstNumber,
                                  const zo_CAttributeReference& iSecond, double iSecondNumber) {
    // Each SetNumber announces its own change; the outer bracket spans both.
    zan_CNotifierBracketGuard bracket(this);
    SetNumber(iFirst, iFirstNumber);
    SetNumber(iSecond, iSecondNumber);
}

// ReadLevel depends on this order, and the two flags are the 2 that GetLevelSize adds to the size
// of the list.
void zo_CComplexThing::WriteLevel(zan_CWriteStream& iStream) const {
    mAttributes.Write(iStream);
    iStream.WriteBool(mLocked);
    iStream.WriteBool(mSelected);
}

void zo_CComplexThing::ReadLevel(zan_CReadStream& iStream) {
    // The old state is cleared before anything is read, so a read that throws midway does not
    // leave the former flags set.
    mLocked = false;
    mSelected = false;
    mAttributes.DeleteAll();
    mAttributes.Read(iStream);
    // Done after Read, so that the list already holds the streamed attributes when the owner is
    // set.
    mAttributes.SetOwner(this);
    mLocked = iStream.ReadBool();
    mSelected = iStream.ReadBool();
}
