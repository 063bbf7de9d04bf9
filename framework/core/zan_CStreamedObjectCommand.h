// zan_CStreamedObjectCommand: a command undone and redone by exchanging an object's streamed state.
#pragma once

#include "zan_CByteBuffer.h"
#include "zan_CCommand.h"

#include <cstdint>

class zan_MStreamable;

/// A command that keeps a streamed copy of one object's state, taken when the command is built, and
/// undoes and redoes by exchanging it with the object's present state. The change itself is made by a
/// subclass's DoIt or by other code after the command was built. The object is not owned; a subclass may
/// point mObject at another object before a restore.
class zan_CStreamedObjectCommand : public zan_CCommand {
public:
    zan_CStreamedObjectCommand(zan_MStreamable* iObject, zan_MCommandOwner* iOwner, int32_t iKind,
                               bool iUndoable, bool iChangesOwner);
    /// Also takes the Undo and Redo texts from items iUndoItem and iRedoItem of string list iList.
    zan_CStreamedObjectCommand(zan_MStreamable* iObject, zan_MCommandOwner* iOwner, int32_t iList,
                               int32_t iUndoItem, int32_t iRedoItem, int32_t iKind, bool iUndoable,
                               bool iChangesOwner);
    ~zan_CStreamedObjectCommand() override;

    /// Nothing: the state was captured at construction.
    void DoIt() override;
    /// RestoreBefore, then BroadcastChanged.
    void UndoIt() override;
    /// RestoreAfter, then BroadcastChanged.
    void RedoIt() override;

    /// Exchanges the object's state with the kept one: the object takes the state from before the change.
    virtual void RestoreBefore();
    /// Exchanges the states again: the object takes the state from after the change.
    virtual void RestoreAfter();
    /// Broadcasts 'CTCC' from the owner when the owner is a notifier.
    virtual void BroadcastChanged();

protected:
    zan_MStreamable* mObject;
    zan_CByteBuffer mState;
};
