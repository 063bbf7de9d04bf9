// zan_MCommandOwner: interface of the components and documents that commands change.
#pragma once

#include "zan_MUndoActionOwner.h"

class zan_CUndoHistory;

/// An object that commands change (a component, the document). It supplies the undo history that records
/// its commands, carries out their undo, redo and disposal for the history, and keeps a changed flag that
/// every change sets.
class zan_MCommandOwner : public zan_MUndoActionOwner {
public:
    zan_MCommandOwner() = default;
    ~zan_MCommandOwner() override;

    /// Calls Undo of the action's command, when it has one.
    void UndoAction(zan_CUndoAction& ioAction) override;
    /// Calls Redo of the action's command, when it has one.
    void RedoAction(zan_CUndoAction& ioAction) override;
    /// When the action has a command: tells it the action's state (PrepareToDispose), then destroys it.
    void DisposeAction(zan_CUndoAction& ioAction) override;

    /// The history that records this owner's commands; null when there is none.
    [[nodiscard]] virtual zan_CUndoHistory* GetUndoHistory() = 0;
    /// Notes that a command changed this owner. Owners extend it to pass the news on.
    virtual void SetChanged();

    [[nodiscard]] bool IsChanged() const { return mChanged; }
    /// Clears the changed flag (after the owner's state has been saved).
    void ClearChanged() { mChanged = false; }

private:
    bool mChanged = false;
};
