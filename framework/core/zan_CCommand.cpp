// zan_CCommand: base of every change a user makes to a document.
#include "zan_CCommand.h"

#include "zan_CString.h"
#include "zan_CStringList.h"
#include "zan_CUndoHistory.h"
#include "zan_MCommandOwner.h"

zan_CCommand::zan_CCommand(zan_MCommandOwner* iOwner, int32_t iKind, bool iUndoable, bool iChangesOwner)
    : mOwner(iOwner), mOwnRecord(iOwner, iKind),
      // Only a change of the owner reaches the history, so a command that does not change its owner
      // cannot be retained there.
      mUndoable(iUndoable && iChangesOwner), mChangesOwner(iChangesOwner) {}

zan_CCommand::~zan_CCommand() = default;

void zan_CCommand::UndoIt() {}

void zan_CCommand::RedoIt() {}

void zan_CCommand::PrepareToDispose(bool, bool, bool) {}

void zan_CCommand::NoteOwnerChanged() {
    if (mOwner != nullptr) {
        mOwner->SetChanged();
    }
}

bool zan_CCommand::Post(bool iDeleteIfNotRetained) {
    zan_CUndoHistory* history = mOwner != nullptr ? mOwner->GetUndoHistory() : nullptr;

    bool performed = false;
    try {
        DoIt();
        performed = true;
        if (mChangesOwner) {
            NoteOwnerChanged();
            if (history == nullptr) {
                // An owner without a history (a component not yet in a document) keeps the change only.
                mUndoable = false;
            } else if (mUndoable) {
                history->PostAction(mOwner, mOwnRecord.GetKind(), this, mOwnRecord.GetUndoText(),
                                    mOwnRecord.GetRedoText(), mMarked);
            } else {
                history->ForgetUndoableActions();
            }
        }
    } catch (...) {
        if (!performed) {
            PrepareToDispose(false, false, false);
            if (iDeleteIfNotRetained) {
                delete this;
            }
            throw;
        }
        // The change stands but could not be recorded; the history holds nothing of this command.
        mUndoable = false;
    }

    if (mUndoable) {
        return true;
    }
    PrepareToDispose(true, false, false);
    if (iDeleteIfNotRetained) {
        delete this;
    }
    return false;
}

bool zan_CCommand::PostMarked(bool iDeleteIfNotRetained) {
    mMarked = true;
    return Post(iDeleteIfNotRetained);
}

void zan_CCommand::Undo() {
    UndoIt();
    mOwnRecord.NoteUndone();
    if (mChangesOwner) {
        NoteOwnerChanged();
    }
}

void zan_CCommand::Redo() {
    RedoIt();
    mOwnRecord.NoteRedone();
    if (mChangesOwner) {
        NoteOwnerChanged();
    }
}

void zan_CCommand::SetUndoRedoText(const zan_CString& iUndoText, const zan_CString& iRedoText) {
    mOwnRecord.SetTexts(iUndoText, iRedoText);
}

void zan_CCommand::SetUndoRedoTextFromList(int32_t iList, int32_t iUndoItem, int32_t iRedoItem) {
    zan_CString undoText;
    zan_CString redoText;
    {
        zan_CStringList list(iList);
        (void)list.TryGetItem(iUndoItem, undoText);
    }
    {
        zan_CStringList list(iList);
        (void)list.TryGetItem(iRedoItem, redoText);
    }
    SetUndoRedoText(undoText, redoText);
}

void zan_CCommand::SetUndoRedoTextPair(int32_t iList, int32_t iBase, int32_t iVariant, int32_t iFirst) {
    const int32_t item = iBase + 2 * (iVariant - iFirst);
    SetUndoRedoTextFromList(iList, item, item + 1);
}
