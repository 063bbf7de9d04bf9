// zo_CFilterChangeCommand: the undoable change of a frame's filter formula.
#pragma once

#include "app/formula/zo_CChangeFormulaCommand.h"

#include "framework/ui/zo_CComponentLink.h"

class zo_CCaseDataFilter;
class zo_CFormulaBarView;

/// Keeps the filter in force when it was made. DoIt gives the filter node a copy of the new formula (it
/// filters the cases again) even when the formula was applied live, which only changed the bar; the bar
/// is found again through the component of its frame whenever the command runs, and shows the formula
/// put in place. The undo texts are "&Undo Filter Change" and "&Redo Filter Change" for any operation.
class zo_CFilterChangeCommand : public zo_CChangeFormulaCommand {
public:
    zo_CFilterChangeCommand(zan_MCommandOwner* iOwner, zo_CFormulaBarView& iBar, zo_CCaseDataFilter& ioFilter,
                            const zo_CFormula& iNewFormula);

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

    [[nodiscard]] const zo_CFormula& GetUndoFormula() const noexcept { return mUndoFormula; }

private:
    void PrivPut(const zo_CFormula& iFormula);

    zo_CComponentLink mLink;
    zo_CCaseDataFilter& mFilter;
    zo_CFormula mUndoFormula;
};
