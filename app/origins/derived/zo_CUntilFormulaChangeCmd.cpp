// zo_CUntilFormulaChangeCmd: the undoable change of a simulation's until formula.
#include "zo_CUntilFormulaChangeCmd.h"

#include "zo_CSimulationModel.h"

#include "framework/core/zan_CNotification.h"
#include "app/formula_editor/zo_FormulaEditorCodes.h"
#include "app/formula/zo_FormulaCodes.h"

// Carries the old and the new formula as its own copies and writes one or the other into the model
// through a single step, which also broadcasts the change. The model is only pointed to, so the
// command listens for its end and clears the pointer; from then on that step does nothing.
zo_CUntilFormulaChangeCmd::zo_CUntilFormulaChangeCmd(zan_MCommandOwner* iOwner, zo_CSimulationModel& ioModel,
                                                     const zo_CFormula& iOldFormula,
                                                     const zo_CFormula& iNewFormula, std::uint32_t iCommandId)
    : zo_CChangeFormulaCommand(iOwner, 1, true, true), mModel(&ioModel), mUndoFormula(iOldFormula) {
    mNewFormula = std::make_unique<zo_CFormula>(iNewFormula);
    // The subtraction is made just for ids inside the range, so it cannot wrap. An id two past
    // zo_kCmdEditFormula gives operation 2 and texts 18 and 19; an id outside the range gives 0
    // and texts 14 and 15.
    const std::int32_t operation = iCommandId >= zo_kCmdEditFormula && iCommandId <= zo_kCmdClearFormula
                                       ? static_cast<std::int32_t>(iCommandId - zo_kCmdEditFormula)
                                       : 0;
    SetUndoRedoTextFromList(1408, 14 + 2 * operation, 15 + 2 * operation);
    ListenTo(mModel, zan_kNotifierDyingCode);
}

zo_CUntilFormulaChangeCmd::~zo_CUntilFormulaChangeCmd() {
    StopListeningToAllNotifiers();
}

void zo_CUntilFormulaChangeCmd::ReceiveNotification(zan_CNotification& ioNotification) {
    if (ioNotification.GetCode() == zan_kNotifierDyingCode)
        mModel = nullptr;
}

void zo_CUntilFormulaChangeCmd::PrivPut(const zo_CFormula& iFormula) {
    if (mModel == nullptr)
        return;
    mModel->SetUntilFormula(iFormula);
    mModel->BroadcastCode(zo_kSimUntilChanged);
}

void zo_CUntilFormulaChangeCmd::DoIt() {
    // The flag spares one write and is then cleared; undo and redo do not look at it.
    if (!mApplied)
        PrivPut(*mNewFormula);
    mApplied = false;
}

void zo_CUntilFormulaChangeCmd::UndoIt() {
    PrivPut(mUndoFormula);
}

void zo_CUntilFormulaChangeCmd::RedoIt() {
    PrivPut(*mNewFormula);
}
