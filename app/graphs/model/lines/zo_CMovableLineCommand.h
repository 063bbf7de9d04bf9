// The undoable show or hide of the main plot's movable line.
#pragma once

#include "framework/core/zan_CCommand.h"

class zo_CCellLinearAxis;
class zo_CGraph;
class zo_CMovableLine;

/**
 * Shows or hides the movable line of the graph's main plot, first placing it on the plot's diagonal when
 * it has no place inside the plot. Undo and redo toggle again. Looks the line and the axes up each time;
 * does nothing when the main plot offers no line or an axis is not numeric.
 */
class zo_CMovableLineCommand : public zan_CCommand {
public:
    zo_CMovableLineCommand(zan_MCommandOwner* iOwner, zo_CGraph& iGraph);

    void DoIt() override;
    void UndoIt() override { DoIt(); }
    void RedoIt() override { UndoIt(); }

    [[nodiscard]] zo_CMovableLine* FindMovableLine() const;
    void FindAxes(zo_CCellLinearAxis*& oHorizontal, zo_CCellLinearAxis*& oVertical) const;

private:
    zo_CGraph& mGraph;
};
