// zo_CUntilFormulaChangeCmd: the undoable change of a simulation's until formula.
#pragma once

#include "app/formula/zo_CChangeFormulaCommand.h"

#include "framework/core/zan_MReceiver.h"

class zo_CSimulationModel;

/// Keeps the until formula in force when it was made; doing puts a copy of the new formula into the
/// model's settings unless an edit applied it already, undoing puts the old one back. Undo texts: the
/// formula-change pair of list 1408 for the command id. The model is not owned: once it is gone (its
/// collection took another origin and the old one was destroyed) do, undo and redo do nothing.
class zo_CUntilFormulaChangeCmd : public zo_CChangeFormulaCommand, public zan_MReceiver {
public:
    zo_CUntilFormulaChangeCmd(zan_MCommandOwner* iOwner, zo_CSimulationModel& ioModel,
                              const zo_CFormula& iOldFormula, const zo_CFormula& iNewFormula,
                              std::uint32_t iCommandId);
    ~zo_CUntilFormulaChangeCmd() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    /// The model changed, or none once it is gone.
    [[nodiscard]] zo_CSimulationModel* GetModel() const noexcept { return mModel; }

private:
    void PrivPut(const zo_CFormula& iFormula);

    zo_CSimulationModel* mModel;
    zo_CFormula mUndoFormula;
};
