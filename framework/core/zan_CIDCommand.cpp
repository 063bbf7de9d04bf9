// zan_CIDCommand: a command with a target object.
#include "zan_CIDCommand.h"

// Hands owner, kind and both flags to zan_CCommand, and records either a target pointer or a
// command id, depending on the constructor called.
zan_CIDCommand::zan_CIDCommand(zan_MCommandOwner* iOwner, void* iTarget, int32_t iKind, bool iUndoable,
                               bool iChangesOwner)
    : zan_CCommand(iOwner, iKind, iUndoable, iChangesOwner), mTarget(iTarget) {}

// A literal 0 as second argument selects this overload; nullptr selects the target one.
zan_CIDCommand::zan_CIDCommand(zan_MCommandOwner* iOwner, int32_t iCommandID, int32_t iKind, bool iUndoable,
                               bool iChangesOwner)
    : zan_CCommand(iOwner, iKind, iUndoable, iChangesOwner), mCommandID(iCommandID) {}

zan_CIDCommand::~zan_CIDCommand() = default;
