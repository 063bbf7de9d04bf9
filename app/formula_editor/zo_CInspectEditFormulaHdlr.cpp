// zo_CInspectEditFormulaHdlr: the formula commands on the attribute row selected in the inspector.
#include "zo_CInspectEditFormulaHdlr.h"

#include "zo_MAttributeFormulaPanel.h"
#include "zo_MInspectorFormulaHost.h"

#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_CThing.h"
#include "app/data/zo_MNamespace.h"
#include "app/formula/zo_CThingAttrFormulaChgCmd.h"

// Turns the inspector's selection into a formula target and reads, checks and changes the formula
// there. UpdateTarget records the panel, the row and the attribute reference; the other methods
// work from these, so it has to run first and again when the selection changes. A measures panel
// takes its own path for checking a formula and for making the change command.
zo_CInspectEditFormulaHdlr::zo_CInspectEditFormulaHdlr(zo_MInspectorFormulaHost& ioHost) : mHost(ioHost) {}

zo_CInspectEditFormulaHdlr::~zo_CInspectEditFormulaHdlr() = default;

void zo_CInspectEditFormulaHdlr::UpdateTarget() {
    mTargetRow.reset();
    mTarget = zo_CAttributeReference();
    mPanel = mHost.GetCurrentAttributePanel();
    if (mPanel == nullptr)
        return;
    if (!mPanel->IsSelectionEmpty()) {
        std::int32_t column = -1;
        std::int32_t row = -1;
        // The clicked cell is tested against the selection only if there is one; the column serves
        // this lookup alone, and just the row is kept.
        if (!mPanel->GetClickedCell(column, row) || !mPanel->SelectionContains(column, row))
            mPanel->GetFirstSelectedCell(column, row);
        mTargetRow = row;
    }
    if (mTargetRow && mPanel->RowHoldsNoAttribute(*mTargetRow))
        mTargetRow.reset();
    if (mTargetRow) {
        mPanel->GetRowAttribute(*mTargetRow, mTarget);
        // The spare formula stands in for an attribute that has none. Emptying it here keeps text
        // of an earlier target out, and its namespace comes from the collection of the panel set
        // above.
        mSpareFormula.Clear();
        mSpareFormula.AdoptNamespace(GetFormulaNamespace());
    }
}

bool zo_CInspectEditFormulaHdlr::CanEditFormula() {
    if (mPanel == nullptr || mPanel->GetCollection() == nullptr || !mTargetRow)
        return false;
    // The lock counts only for a panel that follows it: any other panel stays editable while its
    // collection is locked.
    return !mPanel->FollowsLock() || !mPanel->GetCollection()->IsLocked();
}

QWidget* zo_CInspectEditFormulaHdlr::GetEditorParentWindow() {
    return mHost.GetFormulaWindow();
}

zan_MCommandOwner* zo_CInspectEditFormulaHdlr::GetCommandOwner() {
    return mHost.GetFormulaCommandOwner();
}

bool zo_CInspectEditFormulaHdlr::ValidateFormula(zo_CFormula& ioFormula, zan_CString& oMessage) {
    if (mPanel != nullptr && mPanel->IsMeasuresPanel())
        return CheckFormulaIsValid(ioFormula, oMessage);
    return true;
}

// The result is never null: a reference that does not resolve, an attribute without a formula or a
// formula of another type all end at the spare one.
const zo_CFormula* zo_CInspectEditFormulaHdlr::GetTargetFormula() {
    zo_MAttributeOwnerImp* owner = mPanel != nullptr ? mPanel->GetAttributeOwner() : nullptr;
    if (mTargetRow && owner != nullptr && owner->ResolveAttribute(mTarget) &&
        owner->HasAttributeFormula(mTarget))
        if (const auto* formula = dynamic_cast<const zo_CFormula*>(owner->GetAttributeFormula(mTarget)))
            return formula;
    return &mSpareFormula;
}

void zo_CInspectEditFormulaHdlr::ApplyFormula(const zo_CFormula& iFormula, bool /*iFinal*/) {
    zo_MAttributeOwnerImp* owner = mPanel != nullptr ? mPanel->GetAttributeOwner() : nullptr;
    if (owner == nullptr || !mTargetRow)
        return;
    // The owner takes over the formula it is given, so it gets a copy with a namespace of its own,
    // and the caller's formula stays as it was.
    auto formula = std::make_unique<zo_CFormula>(iFormula);
    formula->AdoptNamespace(GetFormulaNamespace());
    owner->SetAttributeFormula(mTarget, std::move(formula));
}

std::unique_ptr<zo_MNamespace> zo_CInspectEditFormulaHdlr::GetFormulaNamespace() {
    zo_CCollection* collection = mPanel != nullptr ? mPanel->GetCollection() : nullptr;
    return collection != nullptr ? collection->NewNamespace() : nullptr;
}

void zo_CInspectEditFormulaHdlr::GetEditorTitle(zan_CString& oTitle) {
    oTitle.Clear();
    // Without an attribute owner the title is just " formula".
    if (zo_MAttributeOwnerImp* owner = mPanel != nullptr ? mPanel->GetAttributeOwner() : nullptr)
        owner->GetAttributeName(mTarget, oTitle);
    oTitle.Append(" formula");
}

std::unique_ptr<zo_CChangeFormulaCommand>
zo_CInspectEditFormulaHdlr::MakeChangeCommand(std::uint32_t iCommandId, zan_MCommandOwner* iOwner,
                                              const zo_CFormula& /*iOldFormula*/,
                                              const zo_CFormula& iNewFormula) {
    if (mPanel == nullptr || !mTargetRow)
        return nullptr;
    if (mPanel->IsMeasuresPanel()) {
        // A measure's command needs a zo_CThing as attribute owner; any other owner gives no
        // command.
        auto* thing = dynamic_cast<zo_CThing*>(mPanel->GetAttributeOwner());
        if (thing == nullptr)
            return nullptr;
        return std::make_unique<zo_CThingAttrFormulaChgCmd>(iOwner, *thing, mTarget, iNewFormula,
                                                            static_cast<std::int32_t>(iCommandId));
    }
    zo_CCollection* collection = mPanel->GetCollection();
    if (collection == nullptr)
        return nullptr;
    return mHost.MakeAttrFormulaChangeCmd(iOwner, *collection, mTarget, iNewFormula, iCommandId);
}
