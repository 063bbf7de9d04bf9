// Switches the simple dot plot between stacked and unstacked dots.
#pragma once

#include "framework/core/zan_CCommand.h"

class zo_CGraphLayout;
class zo_CSimpleDotPlot;

/** Toggles the main dot plot's stacking; undo and redo toggle again. The texts follow the state the command
 *  was made in ("Undo Unstack Dots" on a stacked plot, else "Undo Stack Dots"). */
class zo_CStackDotsCommand : public zan_CCommand {
public:
    zo_CStackDotsCommand(zan_MCommandOwner* iOwner, zo_CGraphLayout& iLayout);
    ~zo_CStackDotsCommand() override;

    void DoIt() override;
    void UndoIt() override { DoIt(); }
    void RedoIt() override { DoIt(); }

    [[nodiscard]] zo_CSimpleDotPlot* ResolvePlot() const;

private:
    zo_CGraphLayout* mLayout;
};
