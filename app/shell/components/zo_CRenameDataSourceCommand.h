// zo_CRenameDataSourceCommand: the undoable renaming of a case-data source.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CString.h"

class zo_CCaseDataNode;
using zan_HWND = struct zan_win_SWindowTag*; // as platform/zan_win_UMessages.h has it

/// Gives the source a new name; undo gives back the name it had when the command was made. A collection
/// announces each change ('Cnnc'), so every icon that shows it follows. Texts "Undo Rename Collection" /
/// "Redo Rename Collection".
class zo_CRenameDataSourceCommand : public zan_CCommand {
public:
    zo_CRenameDataSourceCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioSource,
                                const zan_CString& iNewName);
    ~zo_CRenameDataSourceCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

private:
    zo_CCaseDataNode& mSource;
    zan_CString mOldName;
    zan_CString mNewName;
};

/// Whether the source can be renamed: a source that is not locked, a collection or a client that names
/// its collection and answers its lock; a holder of cases counts as locked.
[[nodiscard]] bool zo_CanRenameDataSource(const zo_CCaseDataNode* iSource);

/// Asks for a new name ("Rename Collection", at most 255 characters) over the window and posts a rename
/// command. Any answer is taken, the empty one too; Cancel and the unchanged name make no command.
/// Answers what posting answers, false without a command.
bool zo_RenameDataSource(zan_HWND iWindow, zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioSource);
