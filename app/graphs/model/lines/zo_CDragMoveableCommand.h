// The undo step of dragging a plot's movable line.
#pragma once

#include "framework/core/zan_CCommand.h"

class zo_CGraphLayout;
class zo_CMovableLine;

/** Made when the drag ends with the line from before it; undo and redo exchange that line with the
 *  current one on the main plot's movable line ("Undo Drag Line"). Without one nothing happens. */
class zo_CDragMoveableCommand : public zan_CCommand {
public:
    zo_CDragMoveableCommand(zan_MCommandOwner* iOwner, zo_CGraphLayout& iLayout, double iSlope, double iIntercept);
    ~zo_CDragMoveableCommand() override;

    void DoIt() override {}
    void UndoIt() override;
    void RedoIt() override { UndoIt(); }

    [[nodiscard]] zo_CMovableLine* GetMovableLine() const;

private:
    zo_CGraphLayout* mLayout;
    double mSavedSlope;
    double mSavedIntercept;
};
