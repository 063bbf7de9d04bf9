// zan_MUndoActionOwner: interface of objects that undo, redo and dispose of undo actions.
#pragma once

class zan_CUndoAction;

/// Implemented by whatever owns the actions of an undo history: the history calls back here to undo,
/// redo and finally dispose of each action it recorded for this owner. The owner must outlive every
/// action of its in the history.
class zan_MUndoActionOwner {
public:
    zan_MUndoActionOwner() = default;
    zan_MUndoActionOwner(const zan_MUndoActionOwner&) = default;
    zan_MUndoActionOwner& operator=(const zan_MUndoActionOwner&) = default;
    virtual ~zan_MUndoActionOwner();

    /// Reverses the effect of the action.
    virtual void UndoAction(zan_CUndoAction& ioAction) = 0;
    /// Performs the action again after UndoAction.
    virtual void RedoAction(zan_CUndoAction& ioAction) = 0;
    /// The action leaves the history: releases what it holds.
    virtual void DisposeAction(zan_CUndoAction& ioAction) = 0;
};
