// A proxy thing for one case of a case-data node.
#include "zo_CCase.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CCaseAttributeIterator.h"
#include "zo_CCaseDataNotification.h"
#include "app/data/zo_CThingNotification.h"
#include "app/data/zo_MFormula.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

// Forwards questions and edits about attributes, values and selection to the node in mHolder, for
// the row in mRow, and keeps that pair right while the node changes. Bind starts the listening;
// ReceiveNotification then shifts mRow, detaches the case or passes the news on as a thing
// notification. Without a holder, lookups find nothing and edits do nothing. The setters for
// values go through PrivEnsureColumn first, so that the row has a place for the value before it is
// stored.
zo_CCase::zo_CCase(zo_CCaseDataNode* iHolder, int32_t iRow, bool iBind) : mHolder(iHolder), mRow(iRow) {
    if (iBind && mHolder)
        Bind();
}

zo_CCase::zo_CCase(const zo_SCaseLocation& iLocation, bool iBind)
    : zo_CCase(iLocation.node, iLocation.index, iBind) {}

// Listening isn't taken over from the other case: unless iBind is true, the new one keeps its row
// number however the node changes.
zo_CCase::zo_CCase(const zo_CCase& iOther, bool iBind) : zo_CCase(iOther.mHolder, iOther.mRow, iBind) {}

zo_CCase::~zo_CCase() {
    StopListeningToAllNotifiers();
}

void zo_CCase::Bind() {
    if (!mHolder)
        return;
    // ReceiveNotification gets the codes it is registered for here, so a new case in its switch
    // needs its code in this list too.
    for (uint32_t code : {zan_kNotifierDyingCode, zo_kSourceRemoved, zo_kSourceChanged, zo_kCasesInserted,
                          zo_kCasesRemoved, zo_kCasesMoved, zo_kCaseValuesChanged, zo_kAttributeInserted,
                          zo_kAttributeRemoved, zo_kAttributesReplaced, zo_kAttributeNameChanged,
                          zo_kAttributeFormulaChanged, zo_kSelectionChanged, zo_kLockChanged})
        ListenTo(mHolder, code);
}

bool zo_CCase::HasValue(const zo_CAttributeReference& iReference) const {
    return HasAttribute(iReference) && mHolder->IsValidCaseValue(mRow, iReference);
}

int32_t zo_CCase::GetAttributeCount() const {
    return mHolder ? mHolder->GetAttributeCount() : 0;
}

bool zo_CCase::HasAttribute(const zo_CAttributeReference& iReference) const {
    return mHolder && mHolder->HasAttribute(iReference);
}

void zo_CCase::RenameAttribute(const zo_CAttributeReference& iReference, const zan_CString& iName) {
    if (mHolder)
        mHolder->RenameAttribute(iReference, iName);
}

bool zo_CCase::FindAttribute(const zan_CString& iName, zo_CAttributeReference& oReference, bool iRecursive) {
    return mHolder && mHolder->FindAttribute(iName, oReference, iRecursive);
}

bool zo_CCase::FindAttributeLike(const zo_CAttributeReference& iModel, zo_CAttributeReference& oReference,
                                 bool iRecursive) {
    return mHolder && mHolder->FindAttributeLike(iModel, oReference, iRecursive);
}

std::unique_ptr<zo_CAttributeIterator> zo_CCase::NewAttributeIterator() {
    return std::make_unique<zo_CCaseAttributeIterator>(mHolder ? mHolder->GetAttributeList() : nullptr,
                                                       *this);
}

bool zo_CCase::HasAttributeFormula(const zo_CAttributeReference& iReference) const {
    return mHolder && mHolder->HasAttributeFormula(iReference);
}

zo_MFormula* zo_CCase::GetAttributeFormula(const zo_CAttributeReference& iReference) {
    return mHolder ? mHolder->GetAttributeFormula(iReference) : nullptr;
}

// The case takes ownership of the formula; without a holder it is destroyed on return.
void zo_CCase::SetAttributeFormula(const zo_CAttributeReference& iReference,
                                   std::unique_ptr<zo_MFormula> iFormula) {
    if (mHolder)
        mHolder->SetAttributeFormula(iReference, std::move(iFormula));
}

std::unique_ptr<zo_MNamespace> zo_CCase::NewNamespace() {
    return mHolder ? mHolder->NewNamespace() : nullptr;
}

void zo_CCase::AddAttribute(zo_CAttributeReference& oReference, const zan_CString& iName, int32_t iFlags) {
    if (mHolder)
        mHolder->AddAttribute(oReference, iName, iFlags);
}

void zo_CCase::InsertAttribute(const zo_CAttributeReference& iBefore, zo_CAttributeReference& oReference,
                               const zan_CString& iName, int32_t iFlags) {
    if (mHolder)
        mHolder->InsertAttribute(iBefore, oReference, iName, iFlags);
}

void zo_CCase::DeleteAttribute(const zo_CAttributeReference& iReference) {
    if (mHolder)
        mHolder->DeleteAttribute(iReference);
}

bool zo_CCase::IsValid() const {
    return mHolder && mHolder->IsValidCaseIndex(mRow);
}

bool zo_CCase::IsSelected() const {
    return IsValid() && mHolder->IsCaseSelected(mRow);
}

void zo_CCase::SetSelected(bool iSelected) {
    if (IsValid())
        mHolder->SetCasesSelected(mRow, iSelected, 1);
}

void zo_CCase::GetValue(const zo_CAttributeReference& iReference, zo_CAttributeValue& oValue) {
    if (mHolder && mHolder->IsValidCaseValue(mRow, iReference))
        mHolder->GetCaseValue(mRow, iReference, oValue);
    else
        oValue.Clear();
}

// mHolder is used without a test, so callers check IsValid first. AddAttributeForCase may write
// another reference into ioReference, and the caller has to store through that one, which is why
// the setters work on copies of their const arguments.
void zo_CCase::PrivEnsureColumn(zo_CAttributeReference& ioReference) {
    if (mHolder->IsValidCaseValue(mRow, ioReference))
        return;
    zan_CString name;
    // The name is fetched while ioReference still stands for the attribute that was asked for.
    mHolder->GetAttributeName(ioReference, name);
    mHolder->AddAttributeForCase(mRow, ioReference, name, 0);
}

void zo_CCase::SetValue(const zo_CAttributeReference& iReference, const zo_CAttributeValue& iValue) {
    if (!IsValid())
        return;
    zo_CAttributeReference reference = iReference;
    PrivEnsureColumn(reference);
    mHolder->SetCaseValue(mRow, reference, iValue);
}

double zo_CCase::GetNumber(const zo_CAttributeReference& iReference) {
    if (mHolder && mHolder->IsValidCaseValue(mRow, iReference))
        return mHolder->GetCaseDouble(mRow, iReference);
    return zo_CAttributeValue::kMissingDouble;
}

void zo_CCase::SetNumber(const zo_CAttributeReference& iReference, double iNumber) {
    zo_CAttributeValue value;
    value.SetDouble(iNumber);
    SetValue(iReference, value);
}

void zo_CCase::SetNumbers(const zo_CAttributeReference& iFirst, double iFirstNumber,
                          const zo_CAttributeReference& iSecond, double iSecondNumber) {
    if (!IsValid())
        return;
    zo_CAttributeReference first = iFirst;
    zo_CAttributeReference second = iSecond;
    // Both columns exist before anything is stored, so the two numbers can go to the node in one
    // call.
    PrivEnsureColumn(first);
    PrivEnsureColumn(second);
    mHolder->SetCaseDoublePair(mRow, first, iFirstNumber, second, iSecondNumber);
}

void zo_CCase::PrivDetach() {
    // The fields are cleared before the notice goes out, so a listener that asks back finds an
    // invalid case with row -1.
    mHolder = nullptr;
    mRow = -1;
    NotifyThing(zo_kThingDetached);
}

void zo_CCase::ReceiveNotification(zan_CNotification& ioNotification) {
    // A notification of another type leaves first and count at 0, which makes the row arithmetic
    // below change nothing.
    const auto* change = dynamic_cast<const zo_CCaseDataNotification*>(&ioNotification);
    const int32_t first = change ? change->GetFirst() : 0;
    const int32_t count = change ? change->GetCount() : 0;
    switch (ioNotification.GetCode()) {
    case zo_kSourceChanged:
        if (!IsValid())
            PrivDetach();
        break;
    case zan_kNotifierDyingCode:
    case zo_kAttributesReplaced:
    case zo_kSourceRemoved:
        PrivDetach();
        break;
    case zo_kCasesInserted:
        // An insertion at the row itself pushes it down too: with row 5, two cases inserted at 5
        // make it 7, while two inserted at 6 leave it at 5.
        if (mRow >= 0 && mRow >= first)
            mRow += count;
        break;
    case zo_kCasesRemoved:
        if (mRow < 0 || mRow < first)
            break;
        // With row 5, removing 4 and 5 (first 4, count 2) detaches the case since 5 < 6; removing
        // 3 and 4 gives 5 < 5, which is false, so the row becomes 3.
        if (mRow < first + count)
            PrivDetach();
        else
            mRow -= count;
        break;
    case zo_kCaseValuesChanged:
        if (mRow >= first && mRow < first + count)
            NotifyThing(zo_kThingValueChanged);
        break;
    case zo_kAttributeFormulaChanged:
    case zo_kAttributeInserted:
    case zo_kAttributeNameChanged:
    case zo_kAttributeRemoved:
        // The attribute travels in the thing notification, so one without it isn't passed on.
        if (const auto* thing = dynamic_cast<const zo_CThingNotification*>(&ioNotification))
            NotifyThing(ioNotification.GetCode(), thing->GetAttribute());
        break;
    case zo_kLockChanged:
        if (const auto* thing = dynamic_cast<const zo_CThingNotification*>(&ioNotification))
            NotifyThing(zo_kLockChanged, thing->GetFlag());
        break;
    default:
        break;
    }
}

void zo_CCase::WriteLevel(zan_CWriteStream& iStream) const {
    // The holder isn't part of the level: reading restores the row number and leaves mHolder as it
    // was.
    iStream.WriteInt32(mRow);
}

void zo_CCase::ReadLevel(zan_CReadStream& iStream) {
    mRow = iStream.ReadInt32();
}
