// zan_CIDCommand: a command with a target object.
#pragma once

#include "zan_CCommand.h"

#include <cstdint>

/// A command that acts on one target object (not owned). Commands made for a menu command keep that
/// command's id instead.
class zan_CIDCommand : public zan_CCommand {
public:
    zan_CIDCommand(zan_MCommandOwner* iOwner, void* iTarget, int32_t iKind, bool iUndoable,
                   bool iChangesOwner);
    zan_CIDCommand(zan_MCommandOwner* iOwner, int32_t iCommandID, int32_t iKind, bool iUndoable,
                   bool iChangesOwner);
    ~zan_CIDCommand() override;

    [[nodiscard]] void* GetTarget() const { return mTarget; }
    [[nodiscard]] int32_t GetCommandID() const { return mCommandID; }

protected:
    void* mTarget = nullptr;
    int32_t mCommandID = 0;
};
