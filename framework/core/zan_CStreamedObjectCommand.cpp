// zan_CStreamedObjectCommand: a command undone and redone by exchanging an object's streamed state.
#include "zan_CStreamedObjectCommand.h"

#include "zan_MCommandOwner.h"
#include "zan_MNotifier.h"
#include "zan_MStreamable.h"
#include "zan_UFourCC.h"
#include "zan_CoreCodes.h"

// Captures an object's streamed state when the command is built and exchanges it with the object's
// present state at each undo and redo. The one buffer mState serves both directions, so after an
// undo it has to hold the state for the redo, and undo and redo must alternate.
zan_CStreamedObjectCommand::zan_CStreamedObjectCommand(zan_MStreamable* iObject, zan_MCommandOwner* iOwner,
                                                       int32_t iKind, bool iUndoable, bool iChangesOwner)
    : zan_CCommand(iOwner, iKind, iUndoable, iChangesOwner), mObject(iObject) {
    // Without an object nothing is captured and both restores do nothing, but undo and redo still
    // broadcast.
    if (mObject != nullptr) {
        mState.Capture(*mObject);
    }
}

zan_CStreamedObjectCommand::zan_CStreamedObjectCommand(zan_MStreamable* iObject, zan_MCommandOwner* iOwner,
                                                       int32_t iList, int32_t iUndoItem, int32_t iRedoItem,
                                                       int32_t iKind, bool iUndoable, bool iChangesOwner)
    : zan_CStreamedObjectCommand(iObject, iOwner, iKind, iUndoable, iChangesOwner) {
    SetUndoRedoTextFromList(iList, iUndoItem, iRedoItem);
}

zan_CStreamedObjectCommand::~zan_CStreamedObjectCommand() = default;

void zan_CStreamedObjectCommand::DoIt() {}

void zan_CStreamedObjectCommand::UndoIt() {
    // Restored before the broadcast, so that listeners find the object in its new state.
    RestoreBefore();
    BroadcastChanged();
}

void zan_CStreamedObjectCommand::RedoIt() {
    RestoreAfter();
    BroadcastChanged();
}

void zan_CStreamedObjectCommand::RestoreBefore() {
    if (mObject != nullptr) {
        mState.Assign(*mObject);
    }
}

void zan_CStreamedObjectCommand::RestoreAfter() {
    if (mObject != nullptr) {
        mState.Assign(*mObject);
    }
}

void zan_CStreamedObjectCommand::BroadcastChanged() {
    // The cast gives null for a null owner as well as for one that is no notifier.
    if (auto* notifier = dynamic_cast<zan_MNotifier*>(mOwner)) {
        notifier->BroadcastCode(zan_kComponentChangedCode);
    }
}
