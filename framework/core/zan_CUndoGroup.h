// zan_CUndoGroup: scope object that makes several commands one undo step.
#pragma once

#include "zan_CString.h"

class zan_CUndoHistory;
class zan_MUndoActionOwner;

/// Brackets the commands posted during its lifetime as one group of the history. Close or CloseWithText
/// ends the group; a group left without being closed (also by an exception) is undone and dropped.
class zan_CUndoGroup {
public:
    zan_CUndoGroup(zan_CUndoHistory* iHistory, zan_MUndoActionOwner* iOwner);
    zan_CUndoGroup(const zan_CUndoGroup&) = delete;
    zan_CUndoGroup& operator=(const zan_CUndoGroup&) = delete;
    /// Cancels the group when it was not closed. A failure while undoing it is not passed on from here.
    ~zan_CUndoGroup();

    /// Ends the group; it shows the texts of its last action.
    void Close();
    /// Ends the group with the given menu texts.
    void CloseWithText(const zan_CString& iUndoText, const zan_CString& iRedoText);

    [[nodiscard]] bool IsClosed() const { return mClosed; }

private:
    zan_CUndoHistory* mHistory;
    zan_MUndoActionOwner* mOwner;
    bool mClosed = false;
};
