// A stored formula with, made on demand, a copy of it bound to a namespace of its owner.
#include "zo_CFormulaPair.h"

#include "app/formula/zo_UAttributeRename.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/namespaces/zo_MNamespaceSource.h"

#include "framework/core/zan_CReadStream.h"

// Keeps a formula for storage apart from the copy that is evaluated against the owner's namespace.
// GetBoundFormula makes the copy from the stored expression at the first request, and later calls
// hand out that same copy whatever owner they pass. Replacing or reading the stored formula drops
// the copy, but an edit made through GetFormula does not, so the editing code has to call
// DropBoundFormula. Rebinding and renaming run over both formulas, either of which may be absent.
zo_CFormulaPair::zo_CFormulaPair(std::unique_ptr<zo_CFormula> iFormula) : mFormula(std::move(iFormula))
{
    CheckFormula();
}

zo_CFormulaPair::~zo_CFormulaPair()
{
    mBound.reset();
    mFormula.reset();
}

zo_CFormula* zo_CFormulaPair::GetBoundFormula(zo_MNamespaceSource& iOwner)
{
    if (!mBound && mFormula) {
        mBound = std::make_unique<zo_CFormula>();
        mBound->CopyExpressionFrom(*mFormula);
        mBound->AdoptNamespace(iOwner.NewNamespace());
    }
    return mBound.get();
}

void zo_CFormulaPair::SetFormula(std::unique_ptr<zo_CFormula> iFormula)
{
    // GetBoundFormula only tests whether a copy exists, so one left here would go on giving the
    // values of the replaced formula.
    mBound.reset();
    mFormula = std::move(iFormula);
    CheckFormula();
}

void zo_CFormulaPair::RebindNamespace(zo_MNamespaceSource& iOwner)
{
    if (mFormula) {
        mFormula->AdoptNamespace(iOwner.NewNamespace());
        mFormula->Check();
    }
    if (mBound)
        mBound->AdoptNamespace(iOwner.NewNamespace());
}

void zo_CFormulaPair::RebindIdentifiers()
{
    for (zo_CFormula* formula : {mFormula.get(), mBound.get()})
        if (formula && formula->GetNamespace())
            formula->GetNamespace()->RebindIdentifiers();
}

bool zo_CFormulaPair::RenameIdentifier(const zan_CString& iOldName, const zan_CString& iNewName,
                                       zan_CNotification* iAttributeRename) {
    bool renamed = false;
    for (zo_CFormula* formula : {mFormula.get(), mBound.get()}) {
        if (!formula)
            continue;
        // A compiled formula renames only the identifiers bound to the attribute, so that one of a global
        // value that the new (or the old) name also names keeps its value and its name.
        auto* space = dynamic_cast<zo_CCaseDataNamespace*>(formula->GetNamespace());
        if (iAttributeRename && space && !formula->NeedsCompile() && formula->GetProgram()) {
            // Whether anything was renamed is told by comparing the text before and after; the
            // trailing renamed keeps a change already found in the stored formula when the bound
            // copy has none.
            const zan_CString before = formula->GetText();
            space->RenameAttributeIdentifiers(*iAttributeRename);
            renamed = formula->GetText() != before || renamed;
            continue;
        }
        if (!zo_RenameIdentifierIn(*formula, iOldName, iNewName))
            continue;
        renamed = true;
        if (iAttributeRename)
            formula->MarkChanged();
    }
    return renamed;
}

void zo_CFormulaPair::CheckFormula()
{
    if (mFormula)
        mFormula->Check();
}

// The 1 is the flag byte, written with or without a formula: no formula gives 1, a formula of 20
// bytes gives 21.
int32_t zo_CFormulaPair::GetLevelSize() const { return 1 + (mFormula ? mFormula->GetStreamSize() : 0); }

void zo_CFormulaPair::WriteLevel(zan_CWriteStream& iStream) const
{
    iStream.WriteBool(mFormula != nullptr);
    if (mFormula)
        mFormula->WriteTo(iStream);
}

void zo_CFormulaPair::ReadLevel(zan_CReadStream& iStream)
{
    if (!iStream.ReadBool())
        return;
    mBound.reset();
    if (!mFormula)
        mFormula = std::make_unique<zo_CFormula>(new zo_CFunctionNamespace(0, nullptr, nullptr));
    mFormula->ReadFrom(iStream);
    CheckFormula();
}
