// The undoable replacement of one formula of an owner's formula list.
#pragma once

#include "app/formula/zo_CChangeFormulaCommand.h"
#include "app/formula/zo_FormulaCodes.h"

class zo_MFormulaList;
class zo_MFormulaListOwner;

/**
 * Replaces the formula at an index of the list that the owner gives for a key (index -1: a new entry,
 * whose index the command keeps once made). Serves Edit, Cut, Paste and Clear Formula (39032 to 39035),
 * which differ in the new formula and the undo texts. The caller keeps the formula it passes.
 */
class zo_CChangeFunctionCommand : public zo_CChangeFormulaCommand {
public:
    static constexpr int32_t kEditFormulaCommand = zo_kCmdEditFormula;

    zo_CChangeFunctionCommand(zan_MCommandOwner* iTarget, zo_MFormulaListOwner* iOwner, int32_t iListKey,
                              int16_t iIndex, const zo_CFormula& iNewFormula, int32_t iCommandId);

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

    [[nodiscard]] int16_t GetIndex() const { return mIndex; }

private:
    void PrivEnsureEntry(zo_MFormulaList& iList);

    zo_MFormulaListOwner* mOwner;
    int32_t mListKey;
    int16_t mIndex;
    zo_CFormula mOldFormula;
};
