// zo_CUntilFormulaChangeCmd: the undoable change of a simulation's until formula.
#pragma once

#include "app/formula/zo_CChangeFormulaCommand.h"

class zo_CSimulationModel;

/// Keeps the until formula in force when it was made; doing puts a copy of the new formula into the
/// model's settings unless an edit applied it already, undoing puts the old one back. Undo texts: the
/// formula-change pair of list 1408 for the command id.
class zo_CUntilFormulaChangeCmd : public zo_CChangeFormulaCommand {
public:
    zo_CUntilFormulaChangeCmd(zan_MCommandOwner* iOwner, zo_CSimulationModel& ioModel,
                              const zo_CFormula& iOldFormula, const zo_CFormula& iNewFormula,
                              std::uint32_t iCommandId);

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

private:
    void PrivPut(const zo_CFormula& iFormula);

    zo_CSimulationModel& mModel;
    zo_CFormula mUndoFormula;
};
