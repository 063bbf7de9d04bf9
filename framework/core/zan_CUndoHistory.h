// zan_CUndoHistory: the undo list of one document.
#pragma once

#include "zan_CString.h"
#include "zan_CUndoAction.h"

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class zan_CCommand;
class zan_MEditingLevelOwner;
class zan_MUndoActionOwner;

/// The undo list of one document, walked back and forth by the Edit menu's Undo and Redo. Besides single
/// commands it knows groups (a group-start and a group-end action bracketing actions that undo and redo as
/// one step), markers (each opens an editing level of an in-place editor, whose actions are later dropped
/// together) and marked actions (held back and attached to the next recorded action, so that they undo
/// with it). It owns every action it holds, attached and pending ones included, and through them their
/// commands, which it has destroyed by their owners.
///
/// The actions before the current position are done; those from it to the end are the redo tail. Every
/// operation that adds or removes actions leaves the current position at the end; Undo and Redo move it.
class zan_CUndoHistory {
public:
    using ActionList = std::list<std::unique_ptr<zan_CUndoAction>>;
    using Position = ActionList::iterator;

    zan_CUndoHistory();
    zan_CUndoHistory(const zan_CUndoHistory&) = delete;
    zan_CUndoHistory& operator=(const zan_CUndoHistory&) = delete;
    /// Disposes of every action: the redo tail newest first, then the rest oldest first, then the pending
    /// marked actions.
    virtual ~zan_CUndoHistory();

    /// Records a command (or another action) built from the arguments.
    virtual void PostAction(zan_MUndoActionOwner* iOwner, int32_t iKind, zan_CCommand* iCommand,
                            const zan_CString& iUndoText, const zan_CString& iRedoText, bool iMarked);
    /// Records a copy of the action: cuts the redo tail; a marked action waits in the pending list, any
    /// other takes the pending actions as its attached ones and is appended. A marked action posted while
    /// Undo or Redo runs leaves the redo tail: it goes with the action being redone, or waits for the next
    /// one. Nothing is recorded when the copy cannot be made.
    virtual void AddAction(const zan_CUndoAction& iAction);

    /// Opens a group.
    void BeginGroup(zan_MUndoActionOwner* iOwner);
    /// Opens a group that cuts the redo tail only once something is recorded in it: until then the tail
    /// is held aside, and a group that ends or is cancelled with nothing in it gives the tail back. For a
    /// gesture that may well change nothing, such as a drag.
    void BeginGroupKeepingRedo(zan_MUndoActionOwner* iOwner);
    /// Closes the innermost open group; its start and end take the texts given, or the texts of the
    /// group's last action when both are empty. A group that holds nothing leaves no trace.
    void EndGroup(zan_MUndoActionOwner* iOwner, const zan_CString& iUndoText, const zan_CString& iRedoText);
    /// Undoes and disposes of the innermost open group, newest action first.
    void CancelGroup();
    /// 0 when no group is open; else the number of actions from the end back to and including the nearest
    /// group start.
    [[nodiscard]] int32_t CountOpenGroupActions() const;

    /// Opens an editing level; iOwner, when given, is the editor that Undo asks to cancel the edit when
    /// the Escape to the window with the focus leaves the level open.
    void PostMarker(zan_MEditingLevelOwner* iOwner = nullptr);
    /// Closes the innermost editing level: the marker and every action after it are disposed of without
    /// being undone. Nothing when no level is open.
    void PrivUndoGroup();
    /// Called after a change that cannot be undone: disposes of the undoable actions (only those of the
    /// open editing level; after the outermost group ends when a group is open).
    void ForgetUndoableActions();

    [[nodiscard]] bool CanUndo() const;
    [[nodiscard]] bool CanRedo() const;
    /// Undoes the last done action or group; first closes the editing level when the last done action is
    /// a marker: by Escape to the window with the focus, else through the level's owner, else here.
    /// Nothing when CanUndo is false. An exception from an owner passes out.
    void Undo();
    /// Redoes the next action or group. Nothing when CanRedo is false.
    void Redo();
    /// The texts of the Undo and Redo menu items.
    void GetMenuTexts(zan_CString& oUndoText, zan_CString& oRedoText) const;

    /// Number of done actions.
    [[nodiscard]] int32_t CountDone() const;
    /// The action just before the current position; null when none is done.
    [[nodiscard]] zan_CUndoAction* LastDone() const;
    /// The action at the current position; null when nothing can be redone.
    [[nodiscard]] zan_CUndoAction* NextToRedo() const;
    /// The position of the last marker, the end when there is none.
    [[nodiscard]] Position FindLastMarker();

    /// Disposes of the actions from iFirst up to iLast (excluded), oldest first, and removes them.
    void DisposeRange(Position iFirst, Position iLast);
    /// Disposes of the redo tail, newest first.
    void DisposeRedoTail();
    /// Disposes of every action in the list.
    void DisposeAll();

    /// Undoes one action, then undoes and disposes of its attached actions, newest first.
    void PrivUndoAction(zan_CUndoAction& ioAction);
    /// Redoes one action.
    void PrivRedoAction(zan_CUndoAction& ioAction);
    /// Disposes of one action through its owner, then of its attached actions, last first.
    void PrivDisposeAction(zan_CUndoAction& ioAction);

    [[nodiscard]] int32_t GetOpenGroupCount() const { return mOpenGroupCount; }
    [[nodiscard]] int32_t GetMarkerCount() const { return mMarkerCount; }
    [[nodiscard]] bool IsForgetPending() const { return mForgetPending; }
    [[nodiscard]] const ActionList& GetActions() const { return mActions; }
    /// The marked actions not yet attached, newest first.
    [[nodiscard]] const std::vector<zan_CUndoAction*>& GetPending() const { return mPending; }

private:
    void PrivAppend(std::unique_ptr<zan_CUndoAction> iAction);
    std::unique_ptr<zan_CUndoAction> PrivRemove(Position iPosition);
    void PrivDisposeRecord(std::unique_ptr<zan_CUndoAction> iAction);
    void PrivCount(const zan_CUndoAction& iAction, int32_t iSign);
    void PrivDisposeHeldRedoTail();
    void PrivGiveBackHeldRedoTail();

    ActionList mActions;
    Position mCurrent;
    std::vector<zan_CUndoAction*> mPending; // owned
    ActionList mHeldRedoTail;               // the redo tail a group opened to keep it holds aside
    int32_t mHeldRedoGroupCount = 0;        // the open group count while the holding group is open
    zan_CString mDefaultUndoText;
    zan_CString mDefaultRedoText;
    zan_CString mNoUndoText;
    zan_CString mNoRedoText;
    int32_t mOpenGroupCount = 0;
    int32_t mMarkerCount = 0;
    int32_t mReplayDepth = 0; // Undo and Redo calls running
    bool mForgetPending = false;
};
