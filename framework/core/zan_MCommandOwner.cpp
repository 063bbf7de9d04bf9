// zan_MCommandOwner: interface of the components and documents that commands change.
#include "zan_MCommandOwner.h"

#include "zan_CCommand.h"
#include "zan_CUndoAction.h"

#include <memory>

// Forwards undo, redo and disposal to the command an action carries as its data, passing over
// actions without one, and raises the changed flag separately.
zan_MCommandOwner::~zan_MCommandOwner() = default;

void zan_MCommandOwner::UndoAction(zan_CUndoAction& ioAction) {
    if (zan_CCommand* command = ioAction.GetData()) {
        command->Undo();
    }
}

void zan_MCommandOwner::RedoAction(zan_CUndoAction& ioAction) {
    if (zan_CCommand* command = ioAction.GetData()) {
        command->Redo();
    }
}

void zan_MCommandOwner::DisposeAction(zan_CUndoAction& ioAction) {
    if (zan_CCommand* command = ioAction.GetData()) {
        // Ownership is taken before the call, so the command is destroyed even when
        // PrepareToDispose throws.
        std::unique_ptr<zan_CCommand> owned(command);
        owned->PrepareToDispose(ioAction.IsDone(), ioAction.WasUndone(), ioAction.WasRedone());
    }
}

void zan_MCommandOwner::SetChanged() {
    mChanged = true;
}
