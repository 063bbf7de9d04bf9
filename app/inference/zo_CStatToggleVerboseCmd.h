// The undoable switch between a test's verbose and terse report.
#pragma once

#include "framework/core/zan_CCommand.h"

class zo_CStatComponent;

/** Each run flips the model's verbose flag; texts fixed at construction ("Undo Disable Verbose" while on). */
class zo_CStatToggleVerboseCmd : public zan_CCommand {
public:
    zo_CStatToggleVerboseCmd(zan_MCommandOwner* iOwner, zo_CStatComponent* iComponent);
    ~zo_CStatToggleVerboseCmd() override;

    void DoIt() override;
    void UndoIt() override { DoIt(); }
    void RedoIt() override { DoIt(); }

private:
    zo_CStatComponent* mTarget;
};
