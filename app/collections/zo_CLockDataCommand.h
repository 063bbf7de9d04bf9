// zo_CLockDataCommand: locks or unlocks a collection's data.
#pragma once

#include "framework/core/zan_CCommand.h"

class zo_CCaseDataNode;

/// Sets the lock of the collection at the root of the node. Each run applies the pending state and then
/// flips it, so undo restores the state before and redo the requested one. Asking for the state the
/// collection already has records nothing. Texts "Lock Collection" (list 1408 items 6, 7) or "Unlock
/// Collection" (8, 9).
class zo_CLockDataCommand : public zan_CCommand {
public:
    zo_CLockDataCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode, bool iLock);
    ~zo_CLockDataCommand() override;

    void DoIt() override;
    void UndoIt() override { DoIt(); }
    void RedoIt() override { DoIt(); }

private:
    zo_CCaseDataNode& mNode;
    bool mWasLocked;
    bool mPendingLock;
};
