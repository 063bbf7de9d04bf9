// zo_CSetSourceComponentCmd: the undoable change of a content's source.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CComponentReference.h"

class zo_CContent;

/// Sets a content's source reference; undo restores the one it had when the command was made. Texts
/// "&Undo Source Change" / "&Redo Source Change" (list 1408 items 0 and 1).
class zo_CSetSourceComponentCmd : public zan_CCommand {
public:
    zo_CSetSourceComponentCmd(zan_MCommandOwner* iOwner, zo_CContent& ioContent,
                              const zan_CComponentReference& iNewSource);
    ~zo_CSetSourceComponentCmd() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

private:
    zo_CContent& mContent;
    zan_CComponentReference mOldSource;
    zan_CComponentReference mNewSource;
};
