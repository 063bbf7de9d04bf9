// zo_CCTEditFormulaHandler: the formula commands on the attribute column selected in a case table.
#include "zo_CCTEditFormulaHandler.h"

#include "zo_MCaseTableFormulaHost.h"

#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_MNamespace.h"
#include "app/formula/zo_CChangeFormulaCommand.h"

// Tells the shared formula commands which attribute of a case table they work on. UpdateTarget
// picks the attribute from the host's selection and keeps it in mTarget; the other overrides
// combine that reference with the collection, which they ask the host for on each call. It
// therefore has to run before them, as the base class does at the start of a menu update or
// command. Direct changes go to the collection, while recorded ones become commands made by the
// host.
zo_CCTEditFormulaHandler::zo_CCTEditFormulaHandler(zo_MCaseTableFormulaHost& ioHost) : mHost(ioHost) {}

// The host must not be null. mHost refers to the object mOwnedHost holds, so mOwnedHost has to
// stay declared before mHost: members are initialised in declaration order.
zo_CCTEditFormulaHandler::zo_CCTEditFormulaHandler(std::unique_ptr<zo_MCaseTableFormulaHost> iHost)
    : mOwnedHost(std::move(iHost)), mHost(*mOwnedHost) {}

zo_CCTEditFormulaHandler::~zo_CCTEditFormulaHandler() = default;

bool zo_CCTEditFormulaHandler::FindTargetAttribute() {
    // Cleared first, so that the early returns below do not leave the previous target behind.
    mTarget = zo_CAttributeReference();
    if (mHost.GetCollection() == nullptr || mHost.CountSelectedAttributes() == 0)
        return false;
    std::int32_t column = -1;
    std::int32_t row = -1;
    mHost.GetCurrentCell(column, row);
    // A current cell in an unselected column ends the search: with the cell in column 2 and only
    // column 4 selected there is no target. The first selected column is used only when there is
    // no current cell.
    if (column >= 0 && row >= 0) {
        if (!mHost.IsColumnSelected(column))
            return false;
        mHost.GetColumnAttribute(column, mTarget);
    } else if (!mHost.GetFirstSelectedAttribute(mTarget)) {
        mTarget = zo_CAttributeReference();
        return false;
    }
    return mTarget.IsResolved();
}

void zo_CCTEditFormulaHandler::UpdateTarget() {
    (void)FindTargetAttribute();
    // The spare formula is what the editor starts from when the attribute has none. It is emptied
    // and given a new namespace each time, because the collection may have changed.
    mSpareFormula.Clear();
    mSpareFormula.AdoptNamespace(GetFormulaNamespace());
}

bool zo_CCTEditFormulaHandler::CanEditFormula() {
    const zo_CCollection* collection = mHost.GetCollection();
    // The lock is tested here but not in HasFormula, so a formula in a locked collection can still
    // be copied.
    return collection != nullptr && !collection->IsLocked() && mHost.CountSelectedAttributes() > 0 &&
           mTarget.IsResolved();
}

bool zo_CCTEditFormulaHandler::HasFormula() {
    zo_CCollection* collection = mHost.GetCollection();
    return collection != nullptr && mTarget.IsResolved() && collection->HasAttributeFormula(mTarget);
}

QWidget* zo_CCTEditFormulaHandler::GetEditorParentWindow() {
    return mHost.GetFormulaWindow();
}

zan_MCommandOwner* zo_CCTEditFormulaHandler::GetCommandOwner() {
    return mHost.GetFormulaCommandOwner();
}

const zo_CFormula* zo_CCTEditFormulaHandler::GetTargetFormula() {
    // HasFormula has already ruled out a null collection, so the call below may use it directly. A
    // formula of another class falls through to the spare one, and the result is never null.
    if (HasFormula())
        if (const auto* formula =
                dynamic_cast<const zo_CFormula*>(mHost.GetCollection()->GetAttributeFormula(mTarget)))
            return formula;
    return &mSpareFormula;
}

void zo_CCTEditFormulaHandler::ApplyFormula(const zo_CFormula& iFormula, bool /*iFinal*/) {
    // The collection takes ownership of a copy, so the caller's working formula stays its own.
    if (zo_CCollection* collection = mHost.GetCollection(); collection != nullptr && mTarget.IsResolved())
        collection->SetAttributeFormula(mTarget, std::make_unique<zo_CFormula>(iFormula));
}

std::unique_ptr<zo_MNamespace> zo_CCTEditFormulaHandler::GetFormulaNamespace() {
    zo_CCollection* collection = mHost.GetCollection();
    return collection != nullptr ? collection->NewNamespace() : nullptr;
}

void zo_CCTEditFormulaHandler::GetEditorTitle(zan_CString& oTitle) {
    oTitle.Clear();
    // An attribute called Height gives "Height formula"; without a target only " formula" remains.
    if (zo_CCollection* collection = mHost.GetCollection(); collection != nullptr && mTarget.IsResolved())
        collection->GetAttributeName(mTarget, oTitle);
    oTitle.Append(" formula");
}

std::unique_ptr<zo_CChangeFormulaCommand>
zo_CCTEditFormulaHandler::MakeChangeCommand(std::uint32_t iCommandId, zan_MCommandOwner* iOwner,
                                            const zo_CFormula& /*iOldFormula*/,
                                            const zo_CFormula& iNewFormula) {
    zo_CCollection* collection = mHost.GetCollection();
    if (collection == nullptr || !mTarget.IsResolved())
        return nullptr; // no attribute: nothing to record
    return mHost.MakeAttrFormulaChangeCmd(iOwner, *collection, mTarget, iNewFormula, iCommandId);
}
