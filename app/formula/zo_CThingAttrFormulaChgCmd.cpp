// The undoable change of a thing attribute's formula, such as a collection's measure.
#include "zo_CThingAttrFormulaChgCmd.h"

#include "app/data/zo_CThing.h"

#include "framework/core/zan_StringTable.h"

// The constructor records what Undo needs from the thing, so the command must be built before the
// attribute is changed. Do, Undo and Redo then put formulas in place through PrivPutFormula, which
// hands the thing a fresh copy each time and so leaves the command's own formulas for the next
// round. The thing is held by reference and must outlive the command.
zo_CThingAttrFormulaChgCmd::zo_CThingAttrFormulaChgCmd(zan_MCommandOwner* iOwner, zo_CThing& ioThing,
                                                       const zo_CAttributeReference& iReference,
                                                       const zo_CFormula& iNewFormula, int32_t iCommandId)
    : zo_CChangeFormulaCommand(iOwner, 1, true, true), mThing(ioThing), mReference(iReference)
{
    mNewFormula = std::make_unique<zo_CFormula>(iNewFormula);
    if (mThing.HasAttributeFormula(mReference)) {
        if (const auto* old = dynamic_cast<const zo_CFormula*>(mThing.GetAttributeFormula(mReference)))
            mOldFormula = *old;
    }
    if (mOldFormula.IsEmpty())
        mThing.GetValue(mReference, mSavedValue);
    static_assert(zan_UsesStringItems(1408, 14, 21));
    SetUndoRedoTextPair(1408, 14, iCommandId, kEditFormulaCommand);
}

void zo_CThingAttrFormulaChgCmd::PrivPutFormula(const zo_CFormula& iFormula)
{
    mThing.ResolveAttribute(mReference);
    mThing.SetAttributeFormula(mReference, std::make_unique<zo_CFormula>(iFormula));
}

void zo_CThingAttrFormulaChgCmd::DoIt()
{
    if (!mApplied)
        PrivPutFormula(*mNewFormula);
}

void zo_CThingAttrFormulaChgCmd::UndoIt()
{
    // The formula goes back before the value: with 5 typed and no old formula, the empty formula
    // is set first and 5 is written last.
    PrivPutFormula(mOldFormula);
    if (mOldFormula.IsEmpty())
        mThing.SetValue(mReference, mSavedValue);
}

void zo_CThingAttrFormulaChgCmd::RedoIt() { PrivPutFormula(*mNewFormula); }
