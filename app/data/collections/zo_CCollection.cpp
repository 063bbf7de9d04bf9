// A collection of cases: the root source of a document's case-data graph.
#include "zo_CCollection.h"

#include "app/data/attributes/zo_CAttrFormulaRegistry.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CCaseAttribute.h"
#include "app/data/attributes/zo_CCaseAttributeIterator.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "zo_CCollectionAppearances.h"
#include "app/data/attributes/zo_CCollectionCaseAttribute.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "zo_CCollectionNamespace.h"
#include "zo_CCollectionSelection.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/attributes/zo_CCompositeAttribute.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/data/appearance/zo_UDisplaySetup.h"
#include "app/data/zo_MFormula.h"

#include "framework/core/zan_CByteBuffer.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <algorithm>
#include <vector>

// Keeps a document's cases, their looks, their selection and the collection's own attributes in
// separate parts behind one interface. Inserted cases go into the storage first, then get their
// looks, and are announced last, so that listeners find them complete. While notifications are
// off, the looks are told to forget the last placed position instead. Notify hands insertions and
// changed values straight to the parts before the base class passes them on. Formulas find their
// names through namespaces from NewNamespace, which are bound again whenever attributes are copied
// in or read from a stream.
zo_CCollection::NamespaceFactory& zo_CCollection::PrivNamespaceFactory() {
    static NamespaceFactory sFactory;
    return sFactory;
}

void zo_CCollection::SetNamespaceFactory(NamespaceFactory iFactory) {
    // Only namespaces made from now on come from the new factory; those already adopted stay as
    // they are. An empty factory brings back the default of NewNamespace.
    PrivNamespaceFactory() = std::move(iFactory);
}

// Builds the parts in the order they depend on each other: the registry is given the thing, the
// looks are given the cases and their order, and the selection is given the collection itself. The
// destructor relies on the same dependencies when it takes the parts down.
zo_CCollection::zo_CCollection(int32_t iDocumentKey) : mDocumentKey(iDocumentKey) {
    mThing = std::make_unique<zo_CComplexThing>();
    mThing->AdoptNamespaceForAll(NewNamespace());
    zo_CAttributeReference comment;
    mThing->AddAttribute(comment, zan_CString("Comment"), 11);
    mFormulaRegistry = std::make_unique<zo_CAttrFormulaRegistry>(mDocumentKey, this, mThing.get());
    mCases = std::make_unique<zo_CCollectionCases>();
    mAppearances = std::make_unique<zo_CCollectionAppearances>(*mCases, mCases->GetOrder(), NewNamespace());
    zo_AddDisplayComposite(*mCases);
    mSelection = std::make_unique<zo_CCollectionSelection>(*this);
    // The selection announces its own changes; the collection hears them in ReceiveNotification
    // and passes them on as its own.
    ListenTo(*mSelection, zo_kSelectionChanged);
    mAppearances->WatchCollection(*this);
    // The parts registered first hear insertions and changed values from Notify, in the order they
    // registered: a collection without formulas passes an edit's value to its registry in one test.
    mFormulaRegistry->StopListeningTo(*this, zo_kCasesInserted);
    mSelection->StopListeningTo(*this, zo_kCasesInserted);
    mAppearances->StopListeningTo(*this, zo_kCasesInserted);
    mFormulaRegistry->StopListeningTo(*this, zo_kCaseValuesChanged);
    mAppearances->StopListeningTo(*this, zo_kCaseValuesChanged);
}

// Serves the parts by direct calls in a fixed order, the formula registry first and the looks
// last, and then lets the base class tell the other listeners. The constructor ended the parts'
// ordinary listening for these codes, so a code handled here must stay unsubscribed there, or a
// part would hear it twice.
[[gnu::hot]] void zo_CCollection::Notify(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zo_kCaseValuesChanged) {
        // Set here because the parts are called before the base class has seen the notification,
        // and they may ask who sent it.
        ioNotification.SetSender(this);
        // A part can be absent while the collection is being built or taken down, and one whose
        // receiving is switched off must be passed over here, since the direct call goes around
        // the usual delivery.
        if (mFormulaRegistry && mFormulaRegistry->IsReceivingEnabled())
            mFormulaRegistry->HearValuesChanged(ioNotification);
        if (mAppearances && mAppearances->IsReceivingEnabled())
            mAppearances->ReceiveNotification(ioNotification);
    } else if (ioNotification.GetCode() == zo_kCasesInserted) {
        ioNotification.SetSender(this);
        if (mFormulaRegistry && mFormulaRegistry->IsReceivingEnabled())
            mFormulaRegistry->HearCasesInserted(ioNotification);
        if (mSelection && mSelection->IsReceivingEnabled())
            mSelection->HearCasesInserted(ioNotification);
        if (mAppearances && mAppearances->IsReceivingEnabled())
            mAppearances->HearCasesInserted(ioNotification);
    }
    zo_CCaseDataSource::Notify(ioNotification);
}

// The steps depend on their order. DeleteAllAttributes uses the looks and the cases, so it runs
// while all parts exist. The looks were given references to the cases and their order, so they go
// before mCases.
zo_CCollection::~zo_CCollection() {
    DeleteAllAttributes();
    StopListeningToAllNotifiers();
    mSelection.reset();
    mAppearances.reset();
    mCases.reset();
    // The registry goes before the thing: the thing's dying is heard by namespaces that formula copies
    // outside this collection still hold, and the registry must not announce over the emptied collection.
    mFormulaRegistry.reset();
    mThing.reset();
}

// These are the attributes of the collection as a whole, such as the "Comment" the constructor
// adds. The attributes that hold a value for each case are in GetAttributeList.
zo_CAttributeList& zo_CCollection::GetOwnAttributeList() {
    return mThing->GetAttributeList();
}

// Announces a run of cases, or, with notifications off, has the looks forget the last placed
// position: they will not hear of this change, so a position remembered from before it can no
// longer be relied on.
void zo_CCollection::PrivAnnounce(uint32_t iCode, int32_t iFirst, int32_t iCount) {
    if (AreNotificationsOn())
        NotifyCaseData(iCode, iFirst, iCount);
    else if (mAppearances)
        mAppearances->ForgetLastPlacedPosition();
}

// The functions one edited value goes through are marked hot: the linker keeps them together, so that an
// edit after other work reads few cold pages of code.
[[gnu::hot]] void zo_CCollection::PrivAnnounceChange(int32_t iFirst, int32_t iCount,
                                                     const zo_CAttribute* iAttribute,
                                                     const zo_CAttribute* iOther) {
    // Without an attribute there is nothing to tell the registry, and with notifications off
    // nobody listens; PrivAnnounce handles both cases.
    if (!AreNotificationsOn() || (!iAttribute && !iOther)) {
        PrivAnnounce(zo_kCaseValuesChanged, iFirst, iCount);
        return;
    }
    if (!mFormulaRegistry) {
        NotifyValuesChanged(iFirst, iCount, iAttribute, iOther);
        return;
    }
    mFormulaRegistry->SetChangedAttributes(iAttribute, iOther);
    try {
        NotifyValuesChanged(iFirst, iCount, iAttribute, iOther);
    } catch (...) {
        // A listener may throw. The attributes are cleared on this way out too, or the registry
        // would take a later, unrelated change for one of these attributes.
        mFormulaRegistry->SetChangedAttributes(nullptr);
        throw;
    }
    mFormulaRegistry->SetChangedAttributes(nullptr);
}

// The counterpart of PrivAnnounce for a single attribute, with the same fallback while
// notifications are off.
void zo_CCollection::PrivAnnounceAttribute(uint32_t iCode, const zo_CAttributeReference& iReference) {
    if (AreNotificationsOn())
        NotifyCaseDataAttribute(iCode, iReference);
    else if (mAppearances)
        mAppearances->ForgetLastPlacedPosition();
}

void zo_CCollection::SetName(const zan_CString& iName) {
    zo_CCaseDataSource::SetName(iName);
    NotifyCaseData(zo_kNodeNameChanged, 0, 1);
}

void zo_CCollection::SetLocked(bool iLocked) {
    // Setting the present state again announces nothing. ReadLevel relies on this when it unlocks
    // a collection that may not be locked.
    if (iLocked == mLocked)
        return;
    mLocked = iLocked;
    // The collection's own attributes are locked along with it, before anyone hears of the change.
    mThing->SetLocked(iLocked);
    zo_CCaseDataNotification notification(zo_kLockChanged, iLocked);
    Notify(notification);
}

// Makes the case attributes match those of iOther while keeping the plain ones added here. If this
// collection has a copied A and its own X, and iOther now has A and B, then X is set aside, A is
// deleted, A and B are copied, and X is put back last: A, B, X.
void zo_CCollection::ReplicateAttributesOf(zo_CCollection& iOther, bool iCopyFormulas) {
    mAppearances->ForgetHolders();
    // Plain attributes that are no copies and that the other has none of the same name for were added
    // here: they stay, with their formulas, after the copies. Copies of attributes the other has lost go.
    std::vector<std::unique_ptr<zo_CAttribute>> own;
    zo_CAttributeList* list = mCases->GetAttributeList();
    // The index moves on only when the attribute stays in the list. After a removal the next one
    // has slid into the same place: taking X out of A, X, B leaves B at index 1, which is looked
    // at next.
    for (int32_t i = 0; i < list->GetCount();) {
        zo_CAttribute* attribute = list->GetAt(i);
        zo_CAttributeReference same;
        // The attributes skipped here are the ones that will be lost: they stay in the list and go
        // with DeleteAllAttributes below. Only those moved into own survive.
        if (attribute->GetSubAttributes() != nullptr || PrivIsCopy(*attribute) ||
            iOther.FindAttribute(attribute->Name(), same, false)) {
            ++i;
            continue;
        }
        std::unique_ptr<zo_CAttribute> removed =
            mCases->RemoveAttribute(zo_CAttributeReference(list, attribute));
        if (removed)
            own.push_back(std::move(removed));
        else
            ++i;
    }
    mCases->DeleteAllAttributes();
    // The other's collection attributes are copied as plain structure: collection attributes of this
    // collection, formulas copied when asked.
    PrivCopyAttributeStructure(*iOther.GetAttributeList(), *list, iCopyFormulas);
    // The names are noted afresh from iOther, composites left out, so that the next call can tell
    // copies from attributes added here.
    mCopiedNames.clear();
    const zo_CAttributeList& copied = *iOther.GetAttributeList();
    for (int32_t i = 0; i < copied.GetCount(); ++i)
        if (copied.GetAt(i)->GetSubAttributes() == nullptr)
            mCopiedNames.push_back(copied.GetAt(i)->Name());
    for (std::unique_ptr<zo_CAttribute>& attribute : own)
        (void)list->Add(std::move(attribute));
    // Bound only once the list is complete, because both the cloned formulas and the kept ones may
    // name any attribute now in it.
    mCases->AdoptNamespaceForAll(NewNamespace());
    if (!AreNotificationsOn())
        return;
    zan_CNotifierBracketGuard bracket(this);
    // The replacement is announced before the single insertions, so that a listener first drops
    // what it knew and then learns the new attributes one by one, all within one bracket.
    NotifyCaseData(zo_kAttributesReplaced, 0, 1);
    for (int32_t i = 0; i < list->GetCount(); ++i)
        NotifyCaseDataAttribute(zo_kAttributeInserted, zo_CAttributeReference(list, list->GetAt(i)));
}

// Marks attributes that are already here as copies when iOther has a plain one of the same name,
// without copying anything. Names noted before are kept and not entered twice. ReadLevel empties
// the names, so this is to be called again after reading.
void zo_CCollection::NoteCopiesOf(zo_CCollection& iOther) {
    const zo_CAttributeList& list = *mCases->GetAttributeList();
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const zo_CAttribute& attribute = *list.GetAt(i);
        zo_CAttributeReference same;
        if (attribute.GetSubAttributes() == nullptr && !PrivIsCopy(attribute) &&
            iOther.FindAttribute(attribute.Name(), same, false))
            mCopiedNames.push_back(attribute.Name());
    }
}

bool zo_CCollection::PrivIsCopy(const zo_CAttribute& iAttribute) const {
    // Only the name decides: no link is kept from a copy to the attribute it was made from.
    return std::any_of(mCopiedNames.begin(), mCopiedNames.end(),
                       [&iAttribute](const zan_CString& iName) { return iAttribute.NameEquals(iName); });
}

// Rebuilds a list of attributes in ioTarget, going down into composites. Names, flags and, if
// asked, formulas are carried over, but no case values.
void zo_CCollection::PrivCopyAttributeStructure(const zo_CAttributeList& iSource, zo_CAttributeList& ioTarget,
                                                bool iCopyFormulas) {
    for (int32_t i = 0; i < iSource.GetCount(); ++i) {
        const zo_CAttribute* model = iSource.GetAt(i);
        std::unique_ptr<zo_CAttribute> copy;
        if (model->GetSubAttributes())
            copy = mCases->NewCompositeAttribute();
        else
            copy = mCases->NewCaseAttribute();
        copy->SetName(model->Name());
        copy->SetFlags(model->GetFlags());
        // The formula is cloned because each attribute owns its own; the source keeps its formula
        // untouched.
        if (iCopyFormulas && model->HasFormula() && model->GetFormula())
            copy->SetFormula(model->GetFormula()->Clone());
        // From here on the list owns the attribute and copy is empty, so the sub-attributes are
        // added through the pointer Add returns.
        zo_CAttribute* added = ioTarget.Add(std::move(copy));
        if (model->GetSubAttributes())
            PrivCopyAttributeStructure(*model->GetSubAttributes(), *added->GetSubAttributes(), iCopyFormulas);
    }
}

void zo_CCollection::NotifyCasesChanged() {
    NotifyCaseData(zo_kSourceChanged, 0, 1);
}

void zo_CCollection::ExchangeCaseStorage(zan_CByteBuffer& ioState) {
    // The storage's children are replaced: the case looks must not keep them.
    mAppearances->ForgetHolders();
    // Set until the method ends, so that the exchange below runs under this document's key.
    const zo_CIconRegistry::CDocumentKeySetter documentKey(static_cast<std::uint32_t>(GetDocumentKey()));
    ioState.Assign(*mCases);
    // The exchanged storage may bring formulas bound to another namespace; they are bound to this
    // collection.
    mCases->AdoptNamespaceForAll(NewNamespace());
}

void zo_CCollection::EvaluateAllFormulas() {
    mCases->EvaluateAllFormulas();
}

zo_CCollectionOrder& zo_CCollection::GetOrder() {
    return mCases->GetOrder();
}
const zo_CCollectionOrder& zo_CCollection::GetOrder() const {
    return mCases->GetOrder();
}

[[gnu::hot]] int32_t zo_CCollection::GetCaseCount() const {
    return mCases->GetCaseCount();
}
bool zo_CCollection::AreAllAttributesOwn() const {
    return mCases->AreAllAttributesOwn();
}

void zo_CCollection::GetHolderLocation(int32_t iCase, zo_SCaseLocation& oLocation) const {
    mCases->GetHolderLocation(iCase, oLocation);
}

bool zo_CCollection::IsOwnAttribute(const zo_CAttributeReference& iReference) const {
    return mCases->IsOwnAttribute(iReference);
}

std::unique_ptr<zo_CCaseIterator> zo_CCollection::NewValueIterator(const zo_CAttributeReference& iReference) {
    return mCases->NewValueIterator(iReference);
}

bool zo_CCollection::IsValidCaseValue(int32_t iCase, const zo_CAttributeReference& iReference) const {
    // The tests run from left to right: the storage is asked about the value only once the
    // attribute is known to be in the list and the index to be in range.
    return HasAttribute(iReference) && IsValidCaseIndex(iCase) && mCases->IsValidCaseValue(iCase, iReference);
}

namespace {

// The attribute as one that holds case values, or null when the reference is empty or its
// attribute, a composite for instance, holds none.
zo_CCaseAttribute* ValuesOf(const zo_CAttributeReference& iReference) {
    zo_CAttribute* attribute = iReference.GetAttribute();
    return attribute ? attribute->AsCaseAttribute() : nullptr;
}

} // namespace

void zo_CCollection::GetCaseValue(int32_t iCase, const zo_CAttributeReference& iReference,
                                  zo_CAttributeValue& oValue) {
    if (zo_CCaseAttribute* values = ValuesOf(iReference))
        values->GetValue(iCase, oValue);
    else
        oValue.Clear();
}

// Stores one value, first adding an attribute of the reference's name when the case has no such
// value yet. A locked collection changes and announces nothing.
void zo_CCollection::SetCaseValue(int32_t iCase, const zo_CAttributeReference& iReference,
                                  const zo_CAttributeValue& iValue) {
    if (IsLocked())
        return;
    // A working copy: AddAttributeForCase may point it at a new attribute, and the store and the
    // announcement below must then use that one. The caller's reference stays as it was.
    zo_CAttributeReference reference = iReference;
    if (!IsValidCaseValue(iCase, reference))
        AddAttributeForCase(iCase, reference, reference.Name(), 0);
    if (zo_CCaseAttribute* values = ValuesOf(reference))
        values->SetValue(iCase, iValue);
    PrivAnnounceChange(iCase, 1, reference.GetAttribute());
}

void zo_CCollection::GetCaseDoubles(int32_t iFirst, int32_t iCount, const zo_CAttributeReference& iReference,
                                    double* oValues) {
    // An attribute over this collection's own order reads the run in one pass.
    if (const zo_CCollectionCaseAttribute* values = PrivInPlaceColumn(iFirst, iCount, iReference)) {
        values->GetDoubles(iFirst, iCount, oValues);
        return;
    }
    // Attributes that are no column over this order, and runs that are empty or reach outside the
    // cases, are left to the base class.
    zo_CCaseDataNode::GetCaseDoubles(iFirst, iCount, iReference, oValues);
}

// Finds the column from which a run can be read directly, or null when it cannot. The fast readers
// of doubles share this one test, so a new condition for direct reading belongs here.
const zo_CCollectionCaseAttribute*
zo_CCollection::PrivInPlaceColumn(int32_t iFirst, int32_t iCount,
                                  const zo_CAttributeReference& iReference) const {
    // The attribute is looked at only while the collection has it: a kept reference may outlive it.
    const zo_CAttribute* attribute = HasAttribute(iReference) ? iReference.GetAttribute() : nullptr;
    const zo_CCollectionCaseAttribute* values = attribute ? attribute->AsCollectionColumn() : nullptr;
    // A column is indexed by its own locators, so case numbers of this collection fit it only when
    // those are this collection's order. Both ends of the run are tested: iFirst 3 and iCount 4
    // test cases 3 and 6. An empty run answers null.
    if (iCount > 0 && values && values->GetCaseLocators() == &mCases->GetOrder() && IsValidCaseIndex(iFirst) &&
        IsValidCaseIndex(iFirst + iCount - 1))
        return values;
    return nullptr;
}

const double* zo_CCollection::GetCaseDoublesInPlace(int32_t iFirst, int32_t iCount,
                                                    const zo_CAttributeReference& iReference) {
    const zo_CCollectionCaseAttribute* values = PrivInPlaceColumn(iFirst, iCount, iReference);
    // Null means that the values cannot be had in place, not that they are empty; the caller then
    // has to copy them out, as with GetCaseDoubles.
    return values != nullptr ? values->GetDoublesInPlace(iFirst, iCount) : nullptr;
}

const double* zo_CCollection::GetPreparedCaseDoublesInPlace(int32_t iFirst, int32_t iCount,
                                                            const zo_CAttributeReference& iReference) {
    const zo_CCollectionCaseAttribute* values = PrivInPlaceColumn(iFirst, iCount, iReference);
    return values != nullptr ? values->GetPreparedDoublesInPlace(iFirst, iCount) : nullptr;
}

int32_t zo_CCollection::CountEmptyCases(int32_t iFirst, int32_t iCount,
                                        const zo_CAttributeReference& iReference) {
    auto* values = dynamic_cast<zo_CCollectionCaseAttribute*>(iReference.GetAttribute());
    if (iCount > 0 && values && values->GetCaseLocators() == &mCases->GetOrder() &&
        HasAttribute(iReference) && IsValidCaseIndex(iFirst) && IsValidCaseIndex(iFirst + iCount - 1))
        return values->CountEmptyCasesAt(iFirst, iCount);
    // Also the answer for a run that cannot be counted here, so 0 does not prove that no case is
    // empty.
    return 0;
}

// The short way for one edited number. Unlike SetCaseValue it adds no missing attribute: the
// reference must already name the one to be written.
[[gnu::hot]] void zo_CCollection::SetCaseDouble(int32_t iCase, const zo_CAttributeReference& iReference,
                                                double iValue) {
    if (IsLocked())
        return;
    if (zo_CCaseAttribute* values = ValuesOf(iReference))
        values->SetDouble(iCase, iValue);
    PrivAnnounceChange(iCase, 1, iReference.GetAttribute());
}

// Writes many numbers of one attribute, iValues[k] going to case iCases[k], and announces them
// once. The cases may come in any order.
void zo_CCollection::SetCaseDoubles(const int32_t* iCases, int32_t iCount,
                                    const zo_CAttributeReference& iReference, const double* iValues) {
    if (IsLocked() || iCount <= 0)
        return;
    zo_CCaseAttribute* values = ValuesOf(iReference);
    // A column takes all the numbers in one call; other attributes are written case by case.
    if (auto* column = dynamic_cast<zo_CCollectionCaseAttribute*>(values))
        column->SetDoublesAt(iCases, iCount, iValues);
    else if (values)
        for (int32_t k = 0; k < iCount; ++k)
            values->SetDouble(iCases[k], iValues[k]);
    // The announcement carries a single run, so it spans the lowest to the highest case written.
    // Cases 7, 3 and 5 give low 3 and high 7, announced as 5 cases from 3, though 4 and 6 did not
    // change. The check for iCount above makes reading iCases[0] possible.
    int32_t low = iCases[0];
    int32_t high = iCases[0];
    for (int32_t k = 1; k < iCount; ++k) {
        low = std::min(low, iCases[k]);
        high = std::max(high, iCases[k]);
    }
    PrivAnnounceChange(low, high - low + 1, iReference.GetAttribute());
}

void zo_CCollection::SetCaseDoublePair(int32_t iCase, const zo_CAttributeReference& iFirst,
                                       double iFirstValue, const zo_CAttributeReference& iSecond,
                                       double iSecondValue) {
    // The two writes stay silent, so that no listener sees the case with one new value and one old
    // one, as a point would be with only its x moved.
    SuspendNotifications();
    SetCaseDouble(iCase, iFirst, iFirstValue);
    SetCaseDouble(iCase, iSecond, iSecondValue);
    ResumeNotifications();
    // One announcement names both attributes, which spares listeners a second round for the same
    // case.
    PrivAnnounceChange(iCase, 1, iFirst.GetAttribute(), iSecond.GetAttribute());
}

int32_t zo_CCollection::GetSelectedCount() const {
    return mSelection->GetCount();
}
bool zo_CCollection::IsCaseSelected(int32_t iCase) const {
    return mSelection->Contains(iCase);
}

void zo_CCollection::GetCaseCaption(int32_t iCase, zan_CString& oCaption) {
    mAppearances->GetCaseCaption(iCase, oCaption);
}

void zo_CCollection::SetCasesSelected(int32_t iFirst, bool iSelected, int32_t iCount) {
    if (iSelected)
        mSelection->Select(iFirst, iFirst + iCount - 1);
    else
        mSelection->Deselect(iFirst, iFirst + iCount - 1);
}

void zo_CCollection::ClearSelection() {
    mSelection->Clear();
}
[[gnu::hot]] const zan_CRunSet* zo_CCollection::GetSelection() {
    // Points at the selection's own set rather than a copy, so its contents follow later changes
    // of the selection.
    return &mSelection->GetRunSet();
}
void zo_CCollection::SetSelection(const zan_CRunSet& iRuns) {
    mSelection->SetSelection(iRuns);
}

// Adds the attribute without announcing it, unlike AddAttribute; SetCaseValue follows it with the
// announcement of the value.
void zo_CCollection::AddAttributeForCase(int32_t iCase, zo_CAttributeReference& oReference,
                                         const zan_CString& iName, int32_t iFlags) {
    mCases->AddAttributeForCase(iCase, oReference, iName, iFlags);
}

void zo_CCollection::InsertAttributeForCase(int32_t iCase, const zo_CAttributeReference& iBefore,
                                            zo_CAttributeReference& oReference, const zan_CString& iName,
                                            int32_t iFlags) {
    mCases->InsertAttributeForCase(iCase, iBefore, oReference, iName, iFlags);
}

void zo_CCollection::CopyCaseValues(zo_CCaseDataNode& iOther, const zo_CAttributeReference& iOtherReference,
                                    int32_t iOtherFirst, const zo_CAttributeReference& iReference,
                                    int32_t iFirst, int32_t iCount) {
    mCases->CopyCaseValues(iOther, iOtherReference, iOtherFirst, iReference, iFirst, iCount);
    PrivAnnounceChange(iFirst, iCount, iReference.GetAttribute());
}

void zo_CCollection::CopyCaseValueRuns(zo_CCaseDataNode& iOther,
                                       const zo_CAttributeReference& iOtherReference,
                                       const zan_CRunSet& iOtherRuns,
                                       const zo_CAttributeReference& iReference, const zan_CRunSet& iRuns) {
    mCases->CopyCaseValueRuns(iOther, iOtherReference, iOtherRuns, iReference, iRuns);
    if (!iRuns.IsEmpty())
        PrivAnnounceChange(iRuns.First(), iRuns.Last() - iRuns.First() + 1, iReference.GetAttribute());
}

void zo_CCollection::InsertCases(int32_t iAt, int32_t iCount) {
    // One case appended as the fills made last place it: the looks take it in in one step.
    if (iCount == 1 && AreNotificationsOn() && mAppearances->AppendFilledCase(iAt)) {
        PrivAnnounce(zo_kCasesInserted, iAt, iCount);
        return;
    }
    PrivInsertCases(iAt, iCount);
}

// Inserts cases and gives them looks and places, by a quick way when there is exactly one holder
// and by the general way otherwise. Both ways announce only after the places are set.
void zo_CCollection::PrivInsertCases(int32_t iAt, int32_t iCount) {
    // Read before anything is inserted, since the new cases are placed onward from where the last
    // ones ended.
    const zan_SPoint start = mAppearances->GetLastPlacedPosition();
    const int32_t n = GetCaseCount();
    // An index outside the cases stands for the end: with 10 cases, both -1 and 12 give 10.
    const int32_t at = iAt >= 0 && iAt <= n ? iAt : n;
    const int32_t holders = mCases->GetHolderCount();
    // The one holder's columns give the new cases their looks as they take them in; only the places follow.
    if (holders == 1) {
        const std::vector<zo_SColumnFill>& fills = mAppearances->GetInsertFills(*mCases->GetHolder(0), start);
        // A refusal is no failure: the cases are then inserted the general way below.
        if (mCases->InsertFilledCases(iAt, iCount, fills, mAppearances->GetInsertFillsSerial())) {
            mAppearances->PlaceFilledCases(at, iCount, start);
            PrivAnnounce(zo_kCasesInserted, iAt, iCount);
            return;
        }
    }
    mCases->InsertCases(iAt, iCount);
    // New cases in the holders there were keep their Display; a new holder needs its own.
    if (holders == 0 || mCases->GetHolderCount() != holders)
        zo_SetUpCaseDisplay(*mCases);
    mAppearances->PlaceInsertedCases(at, iCount, start);
    PrivAnnounce(zo_kCasesInserted, iAt, iCount);
}

void zo_CCollection::InsertCasesFrom(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iAt,
                                     int32_t iCount) {
    InsertCasesFromAndPlace(iOther, iOtherFirst, iAt, iCount, false);
}

void zo_CCollection::InsertCasesFromAndPlace(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iAt,
                                             int32_t iCount, bool iPlace) {
    const zan_SPoint start = iPlace ? mAppearances->GetLastPlacedPosition() : zan_SPoint();
    // Worked out before the insertion, while the count is still the old one: with 10 cases, 12
    // becomes 10 and -1 becomes 0.
    const int32_t at = std::clamp(iAt, 0, GetCaseCount());
    const int32_t holders = mCases->GetHolderCount();
    mCases->InsertCasesFrom(iOther, iOtherFirst, iAt, iCount);
    // New holders bring formula columns bound to the other's namespace: bind them to this collection.
    if (mCases->GetHolderCount() != holders)
        mCases->AdoptNamespaceForAll(NewNamespace());
    zo_SetUpCaseDisplay(*mCases);
    if (iPlace)
        mAppearances->PlaceInsertedCases(at, iCount, start);
    PrivAnnounce(zo_kCasesInserted, iAt, iCount);
}

void zo_CCollection::InsertCasesFromAtRuns(zo_CCaseDataNode& iOther, const zan_CRunSet& iRuns) {
    // When the storage cannot take all the runs in one go, the base class carries out the
    // insertion and nothing below applies.
    if (!mCases->InsertCasesFromAtRunsAtOnce(iOther, iRuns)) {
        zo_CCaseDataNode::InsertCasesFromAtRuns(iOther, iRuns);
        return;
    }
    zo_SetUpCaseDisplay(*mCases);
    if (AreNotificationsOn())
        NotifyCaseRuns(zo_kCasesInserted, iRuns);
    else if (mAppearances)
        mAppearances->ForgetLastPlacedPosition();
}

std::unique_ptr<zo_CCaseDataNode> zo_CCollection::AbsorbCases(std::unique_ptr<zo_CCaseDataNode> iOther) {
    return AbsorbCasesAndPlace(std::move(iOther), true);
}

// Takes over whole cases of another node instead of copying them. Null is returned when the node
// was taken in; otherwise the caller gets a node back, and no cases are placed or announced.
std::unique_ptr<zo_CCaseDataNode>
zo_CCollection::AbsorbCasesAndPlace(std::unique_ptr<zo_CCaseDataNode> iOther, bool iPlace) {
    // Only arrays and collection cases can be taken over; anything else changes nothing.
    if (!dynamic_cast<zo_CHomoCaseArray*>(iOther.get()) && !dynamic_cast<zo_CCollectionCases*>(iOther.get()))
        return iOther;
    // Both counts are read before the node is handed over: afterwards iOther is empty and the
    // collection's count has grown. With 10 cases and 5 absorbed, the announcement is 5 cases from
    // 10.
    const int32_t old = GetCaseCount();
    const int32_t added = iOther->GetCaseCount();
    zo_CAttributeReference display;
    // The display attributes are added while the node still stands alone, so that the cases arrive
    // with somewhere to keep their looks.
    if (!zo_FindDisplayAttribute(*iOther, display))
        zo_AddDisplayComposite(*iOther);
    // An array without formulas has no use for a namespace.
    const auto* array = dynamic_cast<const zo_CHomoCaseArray*>(iOther.get());
    if (!array || !array->GetAttributeList() ||
        zo_CCompositeAttribute::NeedsNamespace(*array->GetAttributeList()))
        iOther->AdoptNamespaceForAll(NewNamespace());
    const zan_SPoint start = iPlace ? mAppearances->GetLastPlacedPosition() : zan_SPoint();
    std::unique_ptr<zo_CCaseDataNode> left = mCases->AbsorbCases(std::move(iOther));
    zo_SetUpCaseDisplay(*mCases);
    if (!left && iPlace)
        mAppearances->PlaceInsertedCases(old, added, start);
    if (!left)
        PrivAnnounce(zo_kCasesInserted, old, added);
    return left;
}

void zo_CCollection::CopyAllCaseValues(zo_CCaseDataNode& iOther, int32_t iOtherFirst, int32_t iFirst,
                                       int32_t iCount) {
    mCases->CopyAllCaseValues(iOther, iOtherFirst, iFirst, iCount);
    zo_SetUpCaseDisplay(*mCases);
    // All attributes may have changed, so the run is announced without naming one. An empty run is
    // not announced.
    if (iCount > 0)
        PrivAnnounce(zo_kCaseValuesChanged, iFirst, iCount);
}

void zo_CCollection::RemoveCases(int32_t iFirst, int32_t iCount) {
    mCases->RemoveCases(iFirst, iCount);
    // Announced once the cases are gone: iFirst and iCount tell where they were, and by now those
    // indices belong to the cases that followed.
    if (iCount > 0)
        PrivAnnounce(zo_kCasesRemoved, iFirst, iCount);
}

// Empties the collection but keeps its holder when it has only one, so that RefillKeptHolder can
// fill it again. The pointer returned is not the caller's to delete; null means that no holder
// could be kept and the cases were removed in the ordinary way.
zo_CHomoCaseArray* zo_CCollection::RemoveAllCasesKeepingHolder() {
    const int32_t count = GetCaseCount();
    zo_CHomoCaseArray* kept = mCases->EmptyKeepingSoleChild();
    if (!kept)
        mCases->RemoveCases(0, count);
    if (count > 0)
        PrivAnnounce(zo_kCasesRemoved, 0, count);
    return kept;
}

// Takes in the rows that were put into the holder RemoveAllCasesKeepingHolder left behind. False
// means the collection is not empty, the holder is not its only one, or the storage refused the
// rows, and nothing is announced then.
bool zo_CCollection::RefillKeptHolder(const zo_CHomoCaseArray& iHolder, bool iPlace) {
    // Only the address is compared before the holder is known to be alive.
    if (GetCaseCount() != 0 || mCases->GetHolderCount() != 1 || mCases->GetHolder(0) != &iHolder)
        return false;
    // The holder may be read from here on, as it was just found to be the one the collection still
    // has.
    const int32_t added = iHolder.GetCaseCount();
    const zan_SPoint start = iPlace && added > 0 ? mAppearances->GetLastPlacedPosition() : zan_SPoint();
    if (!mCases->TakeSoleChildRows(&iHolder))
        return false;
    // A holder without rows counts as refilled, but there is nothing to place or announce.
    if (added == 0)
        return true;
    if (iPlace)
        mAppearances->PlaceInsertedCases(0, added, start);
    PrivAnnounce(zo_kCasesInserted, 0, added);
    return true;
}

void zo_CCollection::RemoveCaseRuns(const zan_CRunSet& iRuns) {
    if (iRuns.IsEmpty())
        return;
    // The runs are announced after the storage changed: a copy, in case the set is the storage's own.
    const zan_CRunSet runs(iRuns);
    mCases->RemoveCaseRuns(iRuns);
    if (!AreNotificationsOn()) {
        mAppearances->ForgetLastPlacedPosition();
        return;
    }
    zan_CNotifierBracketGuard bracket(this);
    NotifyCaseRuns(zo_kCasesRemoved, runs);
}

// As RemoveCaseRuns, but without the copy. The caller must see to it that iRuns stays unchanged
// through both the removal and the announcement; a set that may change with the cases, such as the
// one GetSelection points at, belongs in RemoveCaseRuns.
void zo_CCollection::RemoveKeptCaseRuns(const zan_CRunSet& iRuns) {
    if (iRuns.IsEmpty())
        return;
    mCases->RemoveCaseRuns(iRuns);
    if (!AreNotificationsOn()) {
        mAppearances->ForgetLastPlacedPosition();
        return;
    }
    zan_CNotifierBracketGuard bracket(this);
    NotifyCaseRuns(zo_kCasesRemoved, iRuns);
}

// Leaves the collection with just the display attributes, which are added again at once because
// the cases' looks are kept in them. The looks forget the holders first, before the attributes
// they may refer to are destroyed.
void zo_CCollection::DeleteAllAttributes() {
    mAppearances->ForgetHolders();
    mCases->DeleteAllAttributes();
    zo_AddDisplayComposite(*mCases);
    PrivAnnounce(zo_kAttributesReplaced, 0, 1);
}

zo_CAttributeList* zo_CCollection::GetAttributeList() {
    return mCases->GetAttributeList();
}
const zo_CAttributeList* zo_CCollection::GetAttributeList() const {
    return mCases->GetAttributeList();
}

int32_t zo_CCollection::GetAttributeCount() const {
    return mCases->GetAttributeCount();
}

[[gnu::hot]] bool zo_CCollection::HasAttribute(const zo_CAttributeReference& iReference) const {
    return mCases->GetAttributeList()->Contains(iReference);
}

void zo_CCollection::RenameAttribute(const zo_CAttributeReference& iReference, const zan_CString& iName) {
    // Copied before the renaming, as the announcement needs the old name and the attribute will no
    // longer have it.
    const zan_CString oldName = iReference.GetAttribute() ? iReference.GetAttribute()->Name() : zan_CString();
    mCases->RenameAttribute(iReference, iName);
    NotifyAttributeRenamed(iReference, oldName);
}

bool zo_CCollection::FindAttribute(const zan_CString& iName, zo_CAttributeReference& oReference,
                                   bool iRecursive) {
    return mCases->FindAttribute(iName, oReference, iRecursive);
}

std::unique_ptr<zo_CAttributeIterator> zo_CCollection::NewAttributeIterator() {
    return mCases->NewAttributeIterator();
}

std::unique_ptr<zo_CCaseAttributeIterator> zo_CCollection::NewCaseAttributeIterator(int32_t iCase) {
    return mCases->NewCaseAttributeIterator(iCase);
}

bool zo_CCollection::HasAttributeFormula(const zo_CAttributeReference& iReference) const {
    return mCases->HasAttributeFormula(iReference);
}

zo_MFormula* zo_CCollection::GetAttributeFormula(const zo_CAttributeReference& iReference) {
    return mCases->GetAttributeFormula(iReference);
}

void zo_CCollection::SetAttributeFormula(const zo_CAttributeReference& iReference,
                                         std::unique_ptr<zo_MFormula> iFormula) {
    // A locked collection drops the formula it is handed.
    if (mLocked)
        return;
    // A null formula is allowed and takes the attribute's formula away; only a real one needs a
    // namespace to find its names.
    if (iFormula)
        iFormula->AdoptNamespace(NewNamespace());
    if (zo_CAttribute* attribute = iReference.GetAttribute())
        attribute->SetFormula(std::move(iFormula));
    if (!AreNotificationsOn()) {
        mAppearances->ForgetLastPlacedPosition();
        return;
    }
    zan_CNotifierBracketGuard bracket(this);
    NotifyCaseDataAttribute(zo_kAttributeFormulaChanged, iReference);
    // A formula gives a value to every case, so all of them are announced as changed, in one
    // bracket with the change of formula.
    NotifyCaseData(zo_kCaseValuesChanged, 0, GetCaseCount());
}

// Makes a new namespace at each call, because whoever adopts it becomes its owner. The factory, if
// one is set, decides the kind for all collections; otherwise it is the collection's own.
std::unique_ptr<zo_MNamespace> zo_CCollection::NewNamespace() {
    if (const NamespaceFactory& factory = PrivNamespaceFactory())
        return factory(mDocumentKey, this);
    return std::make_unique<zo_CCollectionNamespace>(mDocumentKey, this);
}

void zo_CCollection::AddAttribute(zo_CAttributeReference& oReference, const zan_CString& iName,
                                  int32_t iFlags) {
    mCases->AddAttribute(oReference, iName, iFlags);
    PrivAnnounceAttribute(zo_kAttributeInserted, oReference);
}

void zo_CCollection::InsertAttribute(const zo_CAttributeReference& iBefore,
                                     zo_CAttributeReference& oReference, const zan_CString& iName,
                                     int32_t iFlags) {
    mCases->InsertAttribute(iBefore, oReference, iName, iFlags);
    PrivAnnounceAttribute(zo_kAttributeInserted, oReference);
}

void zo_CCollection::DeleteAttribute(const zo_CAttributeReference& iReference) {
    // The looks let go of the holders before the attribute leaves the list, as they may still
    // refer to it.
    mAppearances->ForgetHolders();
    // Destroyed once its removal is announced: a window drawn meanwhile may still hold a reference to it.
    const std::unique_ptr<zo_CAttribute> removed = mCases->RemoveAttribute(iReference);
    PrivAnnounceAttribute(zo_kAttributeRemoved, iReference);
}

// Passes on changes of the selection and ignores everything else. A new notification is sent
// rather than the one received, so that listeners hear of it from the collection and need not know
// the selection behind it.
void zo_CCollection::ReceiveNotification(zan_CNotification& ioNotification) {
    const auto* change = dynamic_cast<const zo_CCaseDataNotification*>(&ioNotification);
    if (!change || change->GetCode() != zo_kSelectionChanged)
        return;
    zo_CCaseDataNotification relay(zo_kSelectionChanged, change->GetFirst(), change->GetCount(), 0);
    Notify(relay);
}

// Must agree with what WriteLevel writes: the cases, the thing, and one byte for the lock.
int32_t zo_CCollection::GetLevelSize() const {
    return mCases->GetStreamedSize() + mThing->GetStreamedSize() + 1;
}

// ReadLevel reads the same three in the same order, so a change here needs the same change there
// and in GetLevelSize.
void zo_CCollection::WriteLevel(zan_CWriteStream& iStream) const {
    mCases->Write(iStream);
    mThing->Write(iStream);
    iStream.WriteBool(mLocked);
}

void zo_CCollection::ReadLevel(zan_CReadStream& iStream) {
    zan_CNotifierBracketGuard bracket(this);
    // Unlocked before reading, so that a lock from the earlier contents does not stand in the way
    // of the new ones.
    SetLocked(false);
    mAppearances->ForgetHolders();
    // Icon values read as this document's pictures.
    zo_CIconRegistry::CDocumentKeySetter documentKey(static_cast<uint32_t>(mDocumentKey));
    mCases->Read(iStream);
    mThing->Read(iStream);
    // The attributes read are other ones: the origin notes its copies again.
    mCopiedNames.clear();
    // Formulas of either part may name attributes of the other: both are read before any compiles.
    mCases->AdoptNamespaceForAll(NewNamespace());
    mThing->AdoptNamespaceForAll(NewNamespace());
    // The lock comes last in the stream and is applied last, once both parts are read and their
    // formulas bound.
    SetLocked(iStream.ReadBool());
}
