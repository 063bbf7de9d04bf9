// zo_CCTShowFormulasCommand: shows or hides a case table's formula row, undoably.
#pragma once

#include "framework/core/zan_CCommand.h"

class zo_CCaseTableModel;

/// Sets the model's formulas flag; undo sets the opposite. Texts "&Undo Show Formulas" (list 642 items
/// 42, 43) or "&Undo Hide Formulas" (44, 45).
class zo_CCTShowFormulasCommand : public zan_CCommand {
public:
    zo_CCTShowFormulasCommand(zan_MCommandOwner* iOwner, zo_CCaseTableModel& ioModel, bool iShow);
    ~zo_CCTShowFormulasCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

private:
    zo_CCaseTableModel& mModel;
    bool mShow;
};
