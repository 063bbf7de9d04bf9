// The undoable replacement of one formula of an owner's formula list.
#include "zo_CChangeFunctionCommand.h"

#include "app/formula/zo_MFormulaList.h"
#include "app/formula/zo_MFormulaListOwner.h"

#include "framework/core/zan_StringTable.h"

// Replaces one formula in an owner's list and can put the former one back, from copies of both
// formulas. The old formula is copied on construction, so the command must be built before the
// list changes. Each run looks the list up again by its key and does nothing when there is none.
zo_CChangeFunctionCommand::zo_CChangeFunctionCommand(zan_MCommandOwner* iTarget, zo_MFormulaListOwner* iOwner,
                                                     int32_t iListKey, int16_t iIndex,
                                                     const zo_CFormula& iNewFormula, int32_t iCommandId)
    : zo_CChangeFormulaCommand(iTarget, 1, true, true), mOwner(iOwner), mListKey(iListKey), mIndex(iIndex) {
    static_assert(zan_UsesStringItems(1408, 14, 21));
    SetUndoRedoTextPair(1408, 14, iCommandId, kEditFormulaCommand);
    zo_MFormulaList* list = mOwner ? mOwner->GetFormulaList(mListKey) : nullptr;
    // An index of -1 has no entry yet; the old formula is then left empty.
    const zo_CFormula* old = list && mIndex != -1 ? list->GetFormula(mIndex) : nullptr;
    if (old)
        mOldFormula = *old;
    else
        mOldFormula.Clear();
    mNewFormula = std::make_unique<zo_CFormula>(iNewFormula);
}

// Adds an entry where mIndex has none and keeps the index AddFormula leaves, so that a later undo
// or redo addresses that entry.
void zo_CChangeFunctionCommand::PrivEnsureEntry(zo_MFormulaList& iList) {
    if (!iList.GetFormula(mIndex)) {
        int16_t index = mIndex;
        (void)iList.AddFormula(index);
        mIndex = index;
    }
}

void zo_CChangeFunctionCommand::DoIt() {
    // RedoIt has no such test and sets the formula even when mApplied is true.
    if (mApplied)
        return;
    zo_MFormulaList* list = mOwner->GetFormulaList(mListKey);
    if (!list)
        return;
    PrivEnsureEntry(*list);
    list->SetFormula(mIndex, *mNewFormula, true);
}

void zo_CChangeFunctionCommand::UndoIt() {
    zo_MFormulaList* list = mOwner->GetFormulaList(mListKey);
    if (!list)
        return;
    // After an empty new formula the entry comes back through RestoreFormula, not AddFormula; both
    // paths then set the old formula.
    if (mNewFormula->IsEmpty())
        list->RestoreFormula(mIndex, mOldFormula);
    else
        PrivEnsureEntry(*list);
    list->SetFormula(mIndex, mOldFormula, true);
}

void zo_CChangeFunctionCommand::RedoIt() {
    zo_MFormulaList* list = mOwner->GetFormulaList(mListKey);
    if (!list)
        return;
    PrivEnsureEntry(*list);
    list->SetFormula(mIndex, *mNewFormula, true);
}
