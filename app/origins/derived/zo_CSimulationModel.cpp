// zo_CSimulationModel: the base of the origins that fill a collection by simulation from a source.
#include "zo_CSimulationModel.h"

#include "zo_CSamplerSpec.h"
#include "zo_CSimAnimController.h"
#include "zo_CSimulationSpecArchiver.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/zo_MFormula.h"
#include "app/formula/zo_CFormula.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"
#include "platform/zan_CProgressDialog.h"
#include "platform/zan_PlatformCodes.h"

// Holds what simulated collections have in common: the settings record, the guard around a run,
// and the copying of names and attributes from the source. The constructors here install no
// settings; they come through Create, SetCollection or ReadLevel, and one of these must precede
// the accessors that dereference mSpec. Each of these ways also hands the until formula a
// namespace of the current collection. Icons, texts and the collection's name come from the kind's
// GetLooks, or from the base origin where that gives null.
zo_CSimulationModel::zo_CSimulationModel(zo_CCollection* iCollection)
    : zo_CDerivedCollectionOrigin(iCollection) {}

zo_CSimulationModel::zo_CSimulationModel(zo_CCollection* iCollection, const zan_CComponentReference& iSource)
    : zo_CDerivedCollectionOrigin(iCollection, iSource) {}

zo_CSimulationModel::~zo_CSimulationModel() {
    mSpec.reset();
}

std::unique_ptr<zo_CCollectionOrigin> zo_CSimulationModel::Create(void* /*iContext*/) {
    auto model = std::make_unique<zo_CSimulationModel>(nullptr);
    model->InstallSpec(model->NewDefaultSpec());
    return model;
}

std::unique_ptr<zo_CSimulationSpec> zo_CSimulationModel::NewDefaultSpec() const {
    return std::make_unique<zo_CSamplerSpec>();
}

void zo_CSimulationModel::InstallSpec(std::unique_ptr<zo_CSimulationSpec> iSpec) {
    mSpec = std::move(iSpec);
    PrivAdoptUntilNamespace();
}

void zo_CSimulationModel::PrivAdoptUntilNamespace() {
    if (!mSpec)
        return;
    zo_CCollection* collection = GetCollection();
    // Without a collection the formula gets a null namespace for the time being; SetCollection
    // comes through here again and supplies a real one.
    mSpec->AdoptUntilNamespace(collection != nullptr ? collection->NewNamespace() : nullptr, collection);
}

void zo_CSimulationModel::SetCollection(zo_CCollection* iCollection) {
    zo_CDerivedCollectionOrigin::SetCollection(iCollection);
    // In a constructor this virtual call would not reach a derived kind's override. Settings that
    // are already installed stay, and only their namespace is renewed.
    if (!mSpec)
        mSpec = NewDefaultSpec();
    PrivAdoptUntilNamespace();
}

void zo_CSimulationModel::SetCount(std::int32_t iCount) {
    mSpec->SetCount(iCount);
    BroadcastCode(zo_kSimCountChanged);
}

std::unique_ptr<zan_CProgressDialog> zo_CSimulationModel::NewProgressDialog(std::int32_t iList,
                                                                            std::int32_t iItem,
                                                                            std::int32_t iMaximum,
                                                                            std::int32_t iStep) {
    auto dialog = std::make_unique<zan_CProgressDialog>();
    ListenTo(dialog.get(), zan_kProgressStopCode);
    dialog->Show();
    dialog->SetTitle(zan_CString::LoadListItem(iList, iItem));
    dialog->SetRange(0, iMaximum);
    (void)dialog->SetStep(iStep);
    return dialog;
}

void zo_CSimulationModel::RenameFromSource() {
    // Two origins that sample each other would otherwise call one another forever: A renames and
    // broadcasts, B renames and broadcasts, and the call that comes back to A stops here.
    if (mRenaming)
        return;
    mRenaming = true;
    // Clears the flag on every way out, also when SetName or a listener throws; a flag left set
    // would block all later renames.
    struct SDone {
        bool& mFlag;
        ~SDone() { mFlag = false; }
    } done{mRenaming};
    zan_CString name;
    if (GetCollection() != nullptr && GetCollectionName(name))
        GetCollection()->SetName(name);
    // Sent while the flag is still set, and also when there was no name to take.
    BroadcastCode(zo_kNodeNameChanged);
}

// Walks the source's attributes and matches them by name, so an attribute that only the collection
// has is left as it is.
void zo_CSimulationModel::CopyCollectionAttributes() {
    zo_CCollection* collection = GetCollection();
    zo_CCaseDataNode* source = GetSourceNode();
    if (collection == nullptr || source == nullptr)
        return;
    zo_CComplexThing* target = collection->GetThing();
    zo_CThing* from = source->GetThing();
    zo_MAttributeOwnerImp* owner = from;
    if (target == nullptr || owner == nullptr)
        return;
    std::unique_ptr<zo_CAttributeIterator> attributes = owner->NewAttributeIterator();
    zo_CAttributeReference attribute;
    for (bool more = attributes->First(attribute); more; more = attributes->Next(attribute)) {
        zo_CAttributeReference own;
        // An attribute that is found keeps its own flags; only one added here takes the source's,
        // or 0 if the reference has no attribute.
        if (!target->FindAttribute(attribute.Name(), own, false)) {
            const std::int32_t flags =
                attribute.GetAttribute() != nullptr ? attribute.GetAttribute()->GetFlags() : 0;
            target->AddAttribute(own, attribute.Name(), flags);
        }
        if (owner->HasAttributeFormula(attribute)) {
            // Cloned, so that the collection does not share the source's formula object. If the
            // source reports a formula but returns none, neither formula nor value is copied.
            if (zo_MFormula* formula = owner->GetAttributeFormula(attribute))
                target->SetAttributeFormula(own, formula->Clone());
        } else if (!target->HasAttributeFormula(own)) {
            // Reached only if neither side has a formula: a source value of 5 does not replace
            // what the collection's attribute computes.
            zo_CAttributeValue value;
            from->GetValue(attribute, value);
            target->SetValue(own, value);
        }
    }
}

std::int32_t zo_CSimulationModel::GetLevelSize() const {
    // Must agree with WriteLevel, which writes nothing when there are no settings.
    return mSpec ? zo_CSimulationSpecArchiver::Get().GetWrittenSize(*mSpec) : 0;
}

void zo_CSimulationModel::WriteLevel(zan_CWriteStream& ioStream) const {
    if (mSpec)
        zo_CSimulationSpecArchiver::Get().WriteSpec(ioStream, *mSpec);
}

void zo_CSimulationModel::ReadLevel(zan_CReadStream& ioStream) {
    // An empty level is what WriteLevel leaves without settings, so it is accepted and not parsed
    // as a record.
    if (ioStream.GetSink().GetReadableCount() <= 0)
        return;
    // Read into a local first: if the reader throws, the current settings are still whole.
    std::unique_ptr<zo_CSimulationSpec> spec = zo_CSimulationSpecArchiver::Get().ReadSpec(ioStream);
    if (spec)
        InstallSpec(std::move(spec));
}

// mHeld is taken from the flag before the body sets it. A guard made during a run therefore has
// mHeld false, and its destructor leaves the outer run's flag alone.
zo_CSimulationModel::CRunGuard::CRunGuard(zo_CSimulationModel& ioModel)
    : mModel(ioModel), mHeld(!ioModel.mRunning) {
    if (mHeld)
        mModel.mRunning = true;
}

zo_CSimulationModel::CRunGuard::~CRunGuard() {
    if (!mHeld)
        return;
    // Cleared before the collection is marked, so whatever that call sets off already sees the
    // model as not running.
    mModel.mRunning = false;
    mModel.MarkCollectionChanged();
}

void zo_CSimulationModel::GetFullIcon(zan_CIcon& oIcon) const {
    if (const SLooks* looks = GetLooks())
        oIcon = zo_CIconRegistry::Instance().GetIcon(looks->mFullIcon, 0);
    else
        zo_CDerivedCollectionOrigin::GetFullIcon(oIcon);
}

void zo_CSimulationModel::GetEmptyIcon(zan_CIcon& oIcon) const {
    if (const SLooks* looks = GetLooks())
        oIcon = zo_CIconRegistry::Instance().GetIcon(looks->mEmptyIcon, 0);
    else
        zo_CDerivedCollectionOrigin::GetEmptyIcon(oIcon);
}

void zo_CSimulationModel::GetCaseIcon(zan_CIcon& oIcon) const {
    if (const SLooks* looks = GetLooks())
        oIcon = zo_CIconRegistry::Instance().GetIcon(looks->mCaseIcon, 0);
    else
        zo_CDerivedCollectionOrigin::GetCaseIcon(oIcon);
}

void zo_CSimulationModel::GetRunButtonText(zan_CString& oText) const {
    if (const SLooks* looks = GetLooks())
        oText = zan_CString::LoadListItem(looks->mPanelList, looks->mRunButtonItem);
    else
        zo_CDerivedCollectionOrigin::GetRunButtonText(oText);
}

bool zo_CSimulationModel::GetCollectionName(zan_CString& oName) const {
    const SLooks* looks = GetLooks();
    if (looks == nullptr)
        return zo_CDerivedCollectionOrigin::GetCollectionName(oName);
    const zo_CCaseDataNode* source = GetSourceNode();
    // oName is not touched here, and RenameFromSource then leaves the collection's name alone.
    if (source == nullptr)
        return false;
    zan_CString name;
    source->GetName(name);
    // The two parts are joined without a separator, so the list item must bring its own space:
    // "Copy of " and "Cars" give "Copy of Cars".
    oName = zan_CString::LoadListItem(looks->mNameList, looks->mNameItem);
    oName.Append(name);
    return true;
}

void zo_CSimulationModel::GetPanelTitle(std::int32_t iIndex, zan_CString& oTitle) const {
    // The index plays no part for a kind with looks, which has one title for its single panel.
    if (const SLooks* looks = GetLooks())
        oTitle = zan_CString::LoadListItem(looks->mPanelList, looks->mPanelTitleItem);
    else
        zo_CDerivedCollectionOrigin::GetPanelTitle(iIndex, oTitle);
}
