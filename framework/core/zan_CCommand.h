// zan_CCommand: base of every change a user makes to a document.
#pragma once

#include "zan_CUndoAction.h"

#include <cstdint>

class zan_CString;
class zan_MCommandOwner;

/// A user change as an object. The code handling a gesture builds a command on the heap, gives it its
/// Undo and Redo menu texts and posts it: Post performs the command and, for an undoable one, hands it to
/// the owner's undo history, which owns it from then on and has the owner destroy it when its action
/// leaves the history. A command that is not retained is destroyed by Post when the caller asks for it.
///
/// The flags in use: undoable and changing the owner (recorded), changing the owner only (the history
/// forgets its undoable actions), neither (performed and dropped). Undoable without changing the owner is
/// not allowed.
class zan_CCommand {
public:
    zan_CCommand(zan_MCommandOwner* iOwner, int32_t iKind, bool iUndoable, bool iChangesOwner);
    zan_CCommand(const zan_CCommand&) = delete;
    zan_CCommand& operator=(const zan_CCommand&) = delete;
    virtual ~zan_CCommand();

    /// Performs the command.
    virtual void DoIt() = 0;
    /// Reverses DoIt; nothing in the base.
    virtual void UndoIt();
    /// Performs the command again after UndoIt; nothing in the base.
    virtual void RedoIt();
    /// Called once before the command is destroyed, with the state of the history's record of it.
    virtual void PrepareToDispose(bool iInEffect, bool iWasUndone, bool iWasRedone);
    /// Tells the owner that it changed (its SetChanged).
    virtual void NoteOwnerChanged();

    /// Performs the command and records it (see the class comment). Returns true when the history retains
    /// the command; otherwise the command is destroyed when iDeleteIfNotRetained is set. An exception from
    /// DoIt reaches the caller after the command has been prepared and, when asked, destroyed; a failure
    /// while recording leaves the change made and the command not retained.
    virtual bool Post(bool iDeleteIfNotRetained);
    /// Post for a command that preserves the state of a dependent object: the history holds it back and
    /// attaches it to the next unmarked action it records.
    virtual bool PostMarked(bool iDeleteIfNotRetained);
    /// Called by the owner when the history undoes the command: UndoIt, then the own record's flags, then
    /// the owner is told when the command changes it.
    virtual void Undo();
    /// Called by the owner when the history redoes the command.
    virtual void Redo();

    /// Stores the two complete menu texts; they must be set before Post.
    void SetUndoRedoText(const zan_CString& iUndoText, const zan_CString& iRedoText);
    /// Stores items iUndoItem and iRedoItem of string list iList; an item that cannot be read gives an
    /// empty text.
    void SetUndoRedoTextFromList(int32_t iList, int32_t iUndoItem, int32_t iRedoItem);
    /// Stores the pair of list iList that starts at item iBase + 2 * (iVariant - iFirst).
    void SetUndoRedoTextPair(int32_t iList, int32_t iBase, int32_t iVariant, int32_t iFirst);

    [[nodiscard]] zan_MCommandOwner* GetOwner() const { return mOwner; }
    [[nodiscard]] const zan_CUndoAction& GetOwnRecord() const { return mOwnRecord; }
    [[nodiscard]] bool IsUndoable() const { return mUndoable; }
    [[nodiscard]] bool ChangesOwner() const { return mChangesOwner; }
    [[nodiscard]] bool IsMarked() const { return mMarked; }

    /// The command's own view of its state: false while undone.
    [[nodiscard]] bool IsDone() const { return mOwnRecord.IsDone(); }
    /// True once the command has been undone.
    [[nodiscard]] bool WasUndone() const { return mOwnRecord.WasUndone(); }
    /// True once the command has been redone.
    [[nodiscard]] bool WasRedone() const { return mOwnRecord.WasRedone(); }

protected:
    /// Clears both recording flags before Post records: a command that found nothing to do leaves the
    /// history untouched and is disposed of like any command that is not retained.
    void SetNotRecorded() {
        mUndoable = false;
        mChangesOwner = false;
    }

    zan_MCommandOwner* mOwner;

private:
    zan_CUndoAction mOwnRecord;
    bool mUndoable;
    bool mChangesOwner;
    bool mMarked = false;
};
