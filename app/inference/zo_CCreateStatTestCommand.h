// The undoable change of a test's or estimate's kind by its popup name.
#pragma once

#include "framework/core/zan_CStreamedObjectCommand.h"
#include "framework/core/zan_CString.h"

class zo_CStatModel;

/**
 * Keeps the model's streamed state from before the change; undo and redo exchange it and then hand the
 * slots to the restored kind. "Undo Test Change", also for estimates (zo_CCreateStatEstCommand).
 */
class zo_CCreateStatTestCommand : public zan_CStreamedObjectCommand {
public:
    zo_CCreateStatTestCommand(zan_MCommandOwner* iOwner, zo_CStatModel* iModel, const zan_CString& iKindName);
    ~zo_CCreateStatTestCommand() override;

    void DoIt() override;
    /** 'CTCC' from the owner, then the slots revalidated and the distribution graph rebuilt. */
    void BroadcastChanged() override;

protected:
    zo_CStatModel* mModel;
    zan_CString mKindName;
};
