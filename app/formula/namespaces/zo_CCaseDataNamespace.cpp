// The namespace of formulas evaluated case by case over a case-data node.
#include "zo_CCaseDataNamespace.h"

#include "zo_CNamespaceNotification.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/zo_CThingNotification.h"
#include "app/data/zo_ErrorValues.h"
#include "app/data/appearance/zo_CIconPtrHandler.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/data/zo_MFormula.h"

#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_UTextUtilities.h"
#include "app/data/zo_DataCodes.h"

#include <cmath>

namespace {

// Turns the names in a formula into identifiers that read a column, a collection attribute, the
// case position or an icon, and keeps those bindings true while the data changes. The resolve
// methods pair an attribute reference with a plain pointer to its owner, and the evaluate methods
// read through that pair, one case or one block at a time. Notifications from the node and from
// the collection's thing drive the rebinding, renaming and unbinding. The node and the thing are
// not owned here, so a dying one has its pointer cleared before identifiers are resolved again.
constexpr uint32_t kNodeCodes[] = {zan_kNotifierDyingCode, zo_kSourceAttached,       zo_kSourceChanged,
                                   zo_kSourceRemoved,      zo_kCasesInserted,        zo_kCasesRemoved,
                                   zo_kCaseRunsInserted,   zo_kCaseRunsRemoved,      zo_kAttributeInserted,
                                   zo_kAttributeRemoved,   zo_kAttributeNameChanged, zo_kAttributesReplaced};

// Restores an identifier's evaluating mark on every way out.
class CEvaluatingMark {
public:
    // mSaved takes the old mark before the body overwrites it, which lets evaluations nest: a mark
    // of -2 becomes 3, then 7 for an inner read of case 7, and goes back to 3 and then -2 as the
    // guards leave scope.
    CEvaluatingMark(int32_t& ioMark, int32_t iCase) : mMark(ioMark), mSaved(ioMark) { mMark = iCase; }
    CEvaluatingMark(const CEvaluatingMark&) = delete;
    CEvaluatingMark& operator=(const CEvaluatingMark&) = delete;
    ~CEvaluatingMark() { mMark = mSaved; }

private:
    int32_t& mMark;
    int32_t mSaved;
};

// The formula of the referenced attribute while the owner still has it; null otherwise.
template <class TOwner>
zo_MFormula* AttributeFormulaOf(const TOwner* iOwner, const zo_CAttributeReference& iReference) {
    // The owner is asked first, so a reference whose attribute has been removed ends here with
    // null instead of being followed to its formula.
    if (!iOwner || !iOwner->HasAttribute(iReference) || !iReference.GetAttribute())
        return nullptr;
    return iReference.GetAttribute()->GetFormula();
}

} // namespace

// The cast relies on the base comparison, which runs first, to have ruled out identifiers of
// another class. Two identifiers with the same name still differ when they refer to different
// attributes.
bool zo_CCaseDataNamespace::CCaseAttribute::IsSameAs(const CIdentifier& iOther) const {
    return CIdentifier::IsSameAs(iOther) &&
           static_cast<const CCaseAttribute&>(iOther).mReference == mReference;
}

void zo_CCaseDataNamespace::CCaseAttribute::Evaluate(int32_t iCase, zo_CAttributeValue& oResult) {
    // Reading a computed attribute can run a formula that comes back to this identifier. Meeting
    // the case already marked means that the value depends on itself, and the error ends the
    // recursion. Another case is let through: while case 5 is being computed, its formula may read
    // case 4.
    if (IsEvaluatingCase(iCase)) {
        oResult.SetDouble(zo_CircularErrorValue());
        return;
    }
    CEvaluatingMark mark(mEvaluatingCase, iCase);
    // A case or attribute that the node does not accept gives an empty value, not an error;
    // CThingAttribute answers a lost attribute with the name error instead.
    if (mOwner && mOwner->IsValidCaseValue(iCase, mReference))
        mOwner->GetCaseValue(iCase, mReference, oResult);
    else
        oResult.Clear();
}

// Fills oValues with iCount doubles starting at iFirstCase, or returns false and leaves them
// untouched. A mark of -2 means that no evaluation of this identifier is under way; with any other
// mark a block read would bypass the check in Evaluate.
bool zo_CCaseDataNamespace::CCaseAttribute::EvaluateBlock(int32_t iFirstCase, int32_t iCount,
                                                          double* oValues) {
    // Computed attributes go case by case, through the circular-reference guard.
    if (!mOwner || mEvaluatingCase != -2 || mOwner->HasAttributeFormula(mReference))
        return false;
    mOwner->GetCaseDoubles(iFirstCase, iCount, mReference, oValues);
    return true;
}

const double* zo_CCaseDataNamespace::CCaseAttribute::ViewBlock(int32_t iFirstCase, int32_t iCount,
                                                               bool& oConstant, double& /*oNumber*/) {
    // A column may differ from case to case, so it is not reported as constant and oNumber stays
    // unset. The conditions that follow are those of EvaluateBlock, with null as the refusal.
    oConstant = false;
    if (!mOwner || mEvaluatingCase != -2 || mOwner->HasAttributeFormula(mReference))
        return nullptr;
    return mOwner->GetCaseDoublesInPlace(iFirstCase, iCount, mReference);
}

int32_t zo_CCaseDataNamespace::CCaseAttribute::CountEmptyCases(int32_t iFirstCase, int32_t iCount) {
    // For a computed column, 0 claims no empty cases; finding them would mean running its formula.
    if (!mOwner || mEvaluatingCase != -2 || mOwner->HasAttributeFormula(mReference))
        return 0;
    return mOwner->CountEmptyCases(iFirstCase, iCount, mReference);
}

zo_MFormula* zo_CCaseDataNamespace::CCaseAttribute::GetAttributeFormula() const {
    return AttributeFormulaOf(mOwner, mReference);
}

zo_MFormula* zo_CCaseDataNamespace::CThingAttribute::GetAttributeFormula() const {
    return AttributeFormulaOf(mOwner, mReference);
}

// Looks one level deep, at the formulas of the attributes that this formula names. Identifiers of
// other kinds leave formula null and are passed over.
bool zo_CCaseDataNamespace::ReadsAggregateAttribute() const {
    for (const auto& identifier : GetData()->mIdentifiers) {
        zo_MFormula* formula = nullptr;
        if (const auto* column = dynamic_cast<const CCaseAttribute*>(identifier.get()))
            formula = column->GetAttributeFormula();
        else if (const auto* thing = dynamic_cast<const CThingAttribute*>(identifier.get()))
            formula = thing->GetAttributeFormula();
        if (formula && !formula->IsEmpty() && formula->HasAggregate())
            return true;
    }
    return false;
}

bool zo_CCaseDataNamespace::CThingAttribute::IsSameAs(const CIdentifier& iOther) const {
    return CIdentifier::IsSameAs(iOther) &&
           static_cast<const CThingAttribute&>(iOther).mReference == mReference;
}

// The value is the same for all cases, yet the mark still holds iCase, because the attribute's own
// formula may lead back here for the case being evaluated.
void zo_CCaseDataNamespace::CThingAttribute::Evaluate(int32_t iCase, zo_CAttributeValue& oResult) {
    if (IsEvaluatingCase(iCase)) {
        oResult.SetDouble(zo_CircularErrorValue());
        return;
    }
    CEvaluatingMark mark(mEvaluatingCase, iCase);
    if (mOwner && mOwner->HasAttribute(mReference))
        mOwner->GetValue(mReference, oResult);
    else
        oResult.SetDouble(zo_NameErrorValue());
}

void zo_CCaseDataNamespace::CNamedIcon::Evaluate(int32_t /*iCase*/, zo_CAttributeValue& oResult) {
    zan_CIcon icon;
    // The registry is asked at each evaluation and no icon is kept, so a name that it no longer
    // knows gives the name error.
    if (!zo_CIconRegistry::Instance().GetIconByName(GetName(), icon)) {
        oResult.SetDouble(zo_NameErrorValue());
        return;
    }
    oResult = zo_MakeIconValue(icon);
}

void zo_CCaseDataNamespace::CCaseIndex::Evaluate(int32_t iCase, zo_CAttributeValue& oResult) {
    // Cases count from 0 and the result from 1: case 0 gives 1, and -1, standing for no case,
    // gives 0. Converting before adding keeps the largest int32_t from overflowing.
    oResult.SetDouble(static_cast<double>(iCase) + 1);
}

bool zo_CCaseDataNamespace::CCaseIndex::EvaluateBlock(int32_t iFirstCase, int32_t iCount, double* oValues) {
    for (int32_t i = 0; i < iCount; ++i)
        oValues[i] = static_cast<double>(iFirstCase + i) + 1;
    return true;
}

zo_CCaseDataNamespace::zo_CCaseDataNamespace(uint32_t iDocumentKey, zo_CCaseDataNode* iCaseData)
    : zo_CGlobalNamespace(iDocumentKey), mCaseData(iCaseData) {
    PrivListenToCaseData();
}

// The copy registers its own listening and finds the thing and its collection anew, since those
// two members are not taken from iOther. Both namespaces then refer to the same node.
zo_CCaseDataNamespace::zo_CCaseDataNamespace(const zo_CCaseDataNamespace& iOther)
    : zo_CGlobalNamespace(iOther), mCaseData(iOther.mCaseData) {
    PrivListenToCaseData();
}

zo_CCaseDataNamespace::~zo_CCaseDataNamespace() {
    // Listening ends before the identifiers are cleared, so no notification can reach a
    // half-emptied namespace.
    StopListeningToAllNotifiers();
    Clear();
}

void zo_CCaseDataNamespace::PrivListenToCaseData() {
    if (!mCaseData)
        return;
    for (uint32_t code : kNodeCodes)
        ListenTo(*mCaseData, code);
    // The node may itself be the collection; otherwise the collection is looked for at the root of
    // its chain of sources. When neither is one, mThing stays null and collection attributes don't
    // resolve.
    auto* collection = dynamic_cast<zo_CCollection*>(mCaseData);
    if (!collection)
        collection = dynamic_cast<zo_CCollection*>(mCaseData->GetRootSource(nullptr));
    if (collection) {
        mThingCollection = collection;
        mThing = collection->GetThing();
        for (uint32_t code :
             {zan_kNotifierDyingCode, zo_kAttributeInserted, zo_kAttributeRemoved, zo_kAttributeNameChanged})
            ListenTo(*mThing, code);
    }
}

zo_CAttrFormulaRegistry* zo_CCaseDataNamespace::GetFormulaRegistry() const {
    return mCaseData ? mCaseData->GetFormulaRegistry() : nullptr;
}

int32_t zo_CCaseDataNamespace::GetCaseCount() const {
    return mCaseData ? mCaseData->GetCaseCount() : 0;
}

int32_t zo_CCaseDataNamespace::GetProportionBase() const {
    return mCaseData ? mCaseData->GetProportionBase() : 0;
}

std::unique_ptr<zo_CNamespace::CIdentifier> zo_CCaseDataNamespace::ResolveLocal(const zan_CString& iName) {
    // The first match wins, so an attribute called "CaseIndex" is hidden by the case position, and
    // a column hides a collection attribute of the same name.
    if (auto identifier = ResolveCaseIndex(iName))
        return identifier;
    if (auto identifier = ResolveCaseAttribute(iName))
        return identifier;
    return ResolveThingAttribute(iName);
}

bool zo_CCaseDataNamespace::PrivUnbindAttributeIdentifiers() {
    bool changed = false;
    for (int32_t i = 0; i < GetCount(); ++i) {
        CIdentifier& entry = GetIdentifier(i);
        if (dynamic_cast<CCaseAttribute*>(&entry) || dynamic_cast<CThingAttribute*>(&entry)) {
            // The name is copied into the new identifier before the replacement happens; entry
            // must not be used after this call.
            ReplaceIdentifier(i, std::make_unique<CUnbound>(entry.GetName()));
            changed = true;
        }
    }
    return changed;
}

std::unique_ptr<zo_CNamespace::CIdentifier> zo_CCaseDataNamespace::ResolveGlobal(const zan_CString& iName) {
    // A global value hides an icon of the same name.
    if (auto identifier = zo_CGlobalNamespace::ResolveGlobal(iName))
        return identifier;
    return ResolveNamedIcon(iName);
}

std::unique_ptr<zo_CNamespace::CIdentifier>
zo_CCaseDataNamespace::ResolveNamedIcon(const zan_CString& iName) {
    return zo_CIconRegistry::Instance().HasIconNamed(iName) ? std::make_unique<CNamedIcon>(iName) : nullptr;
}

std::unique_ptr<zo_CNamespace::CIdentifier>
zo_CCaseDataNamespace::ResolveThingAttribute(const zan_CString& iName) {
    zo_CAttributeReference reference;
    if (!mThing || !mThing->FindAttribute(iName, reference, true))
        return nullptr;
    return std::make_unique<CThingAttribute>(iName, reference, mThing);
}

std::unique_ptr<zo_CNamespace::CIdentifier>
zo_CCaseDataNamespace::ResolveCaseIndex(const zan_CString& iName) {
    static const zan_CString kCaseIndex("caseIndex");
    return zan_EqualNoCase(iName, kCaseIndex) ? std::make_unique<CCaseIndex>(iName) : nullptr;
}

std::unique_ptr<zo_CNamespace::CIdentifier>
zo_CCaseDataNamespace::ResolveCaseAttribute(const zan_CString& iName) {
    zo_CAttributeReference reference;
    if (!mCaseData || !mCaseData->FindAttribute(iName, reference, true))
        return nullptr;
    return std::make_unique<CCaseAttribute>(iName, reference, mCaseData);
}

void zo_CCaseDataNamespace::ReceiveNotification(zan_CNotification& ioNotification) {
    const uint32_t code = ioNotification.GetCode();
    // A namespace without identifiers has nothing to rebind when its node gains cases.
    if (code == zo_kCasesInserted && GetCount() == 0 && mCaseData &&
        ioNotification.GetSender() == static_cast<zan_MNotifier*>(mCaseData))
        return;
    // Both pointers are compared as zan_MNotifier, because the notifier part of an object need not
    // lie at the object's own address.
    const bool fromThing = mThing && ioNotification.GetSender() == static_cast<zan_MNotifier*>(mThing);
    if (fromThing) {
        if (code == zan_kNotifierDyingCode) {
            // The thing dies part way through its collection's destruction: nothing may be resolved through
            // the collection any more. A namespace over the collection forgets it; identifiers bound to
            // attributes become unbound until a later rebinding.
            mThing = nullptr;
            if (mCaseData && mCaseData == mThingCollection) {
                // This needs the pointer, so it comes before the pointer is cleared. A node that
                // merely draws on the collection is kept, along with the listening to it.
                StopListeningToAll(mCaseData);
                mCaseData = nullptr;
            }
            mThingCollection = nullptr;
            // RebindAndNotify would look the names up again through the node, whose chain leads to
            // the dying collection; swapping in unbound identifiers does no lookup.
            if (PrivUnbindAttributeIdentifiers())
                BroadcastCode(zo_kNamespaceDataChanged);
        } else if (code == zo_kAttributeNameChanged) {
            RenameAttributeIdentifiers(ioNotification);
        } else {
            RebindAndNotify();
        }
        return;
    }
    const bool fromNode = mCaseData && ioNotification.GetSender() == static_cast<zan_MNotifier*>(mCaseData);
    if (code == zan_kNotifierDyingCode && fromNode) {
        // With the pointer cleared first, the rebinding finds no columns, and a name can still
        // fall to a collection attribute, a global value or an icon.
        mCaseData = nullptr;
        // Identifiers bound to the dying node's attributes must not read it again.
        RebindAndNotify();
        return;
    }
    if (!fromNode) {
        zo_CGlobalNamespace::ReceiveNotification(ioNotification);
        return;
    }
    switch (code) {
    case zo_kAttributeNameChanged:
        RenameAttributeIdentifiers(ioNotification);
        break;
    case zo_kCasesInserted:
    case zo_kCasesRemoved:
    case zo_kCaseRunsInserted:
    case zo_kCaseRunsRemoved: {
        // Rebinding reads the node as it now stands: once for a set of runs does what once per run does.
        // Without identifiers there is nothing to rebind.
        if (GetCount() == 0)
            break;
        static const CCaseIndex sCaseIndex(zan_CString("caseIndex"));
        const bool changed = RebindIdentifiers();
        // Removing the first case turns caseIndex 3 into 2 for a later case, although the
        // identifiers are bound as before. A formula that uses caseIndex therefore has to be told
        // even when nothing was rebound.
        if (changed || HasEquivalent(sCaseIndex))
            BroadcastCode(zo_kNamespaceDataChanged);
        break;
    }
    case zo_kAttributesReplaced:
    case zo_kSourceChanged:
    case zo_kSourceAttached:
    case zo_kSourceRemoved:
    case zo_kAttributeInserted:
    case zo_kAttributeRemoved:
        RebindAndNotify();
        break;
    default:
        zo_CGlobalNamespace::ReceiveNotification(ioNotification);
        break;
    }
}

void zo_CCaseDataNamespace::RenameAttributeIdentifiers(zan_CNotification& iNotification) {
    const auto* notification = dynamic_cast<const zo_CThingNotification*>(&iNotification);
    if (notification && notification->GetAttribute().IsResolved()) {
        const zo_CAttributeReference& renamed = notification->GetAttribute();
        // Has to come before the rebinding at the end, which looks names up when the attribute
        // already carries its new one.
        PrivKeepGlobalsNamed(renamed.GetAttribute()->Name());
        for (int32_t i = 0; i < GetCount(); ++i) {
            CIdentifier& entry = GetIdentifier(i);
            const zo_CAttributeReference* reference = nullptr;
            zo_MAttributeOwnerImp* owner = nullptr;
            if (auto* attribute = dynamic_cast<CCaseAttribute*>(&entry)) {
                reference = &attribute->GetReference();
                owner = mCaseData;
            } else if (auto* thingAttribute = dynamic_cast<CThingAttribute*>(&entry)) {
                reference = &thingAttribute->GetReference();
                owner = mThing;
            }
            // Passes over identifiers of other kinds, those whose owner has been forgotten and
            // those bound to a different attribute.
            if (!reference || !owner || !reference->IsResolved() || !(*reference == renamed))
                continue;
            zan_CString newName;
            owner->GetAttributeName(renamed, newName);
            const zan_CString oldName = entry.GetName();
            if (oldName == newName)
                continue;
            // Listeners get the old name, the new name and the index while the identifier still
            // has its old name: for "Height" renamed to "Size", entry says "Height" until Notify
            // returns.
            zo_CNamespaceNotification rename(oldName.CStr(), newName.CStr(), i);
            Notify(rename);
            entry.SetName(newName);
        }
    }
    // Runs even when no identifier was renamed, because the new name may now match one that was
    // unbound until now, and the old name may resolve to something else.
    RebindAndNotify();
}

// Letter case is ignored, so a global value "size" is kept when an attribute becomes "Size".
void zo_CCaseDataNamespace::PrivKeepGlobalsNamed(const zan_CString& iName) {
    // The name now resolves to the renamed attribute: a global value's identifier of that name keeps its
    // value, as one that follows a renamed value into an attribute's name does.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* global = dynamic_cast<CGlobal*>(&GetIdentifier(i));
            global && zan_EqualNoCase(global->GetName(), iName))
            global->SetKept(true);
}
