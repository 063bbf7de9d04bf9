// zo_CCTShowFormulasCommand: shows or hides a case table's formula row, undoably.
#include "zo_CCTShowFormulasCommand.h"

#include "zo_CCaseTableModel.h"

// Puts the wanted formula-row state into the model on do and its opposite on undo. No earlier
// value is saved, so undo gives back the old state only if doing the command really changed it.
zo_CCTShowFormulasCommand::zo_CCTShowFormulasCommand(zan_MCommandOwner* iOwner, zo_CCaseTableModel& ioModel,
                                                     bool iShow)
    : zan_CCommand(iOwner, 1, true, true), mModel(ioModel), mShow(iShow) {
    if (iShow)
        SetUndoRedoTextFromList(642, 42, 43);
    else
        SetUndoRedoTextFromList(642, 44, 45);
}

zo_CCTShowFormulasCommand::~zo_CCTShowFormulasCommand() = default;

void zo_CCTShowFormulasCommand::DoIt() {
    mModel.SetShowFormulas(mShow);
}

void zo_CCTShowFormulasCommand::UndoIt() {
    mModel.SetShowFormulas(!mShow);
}
