// zan_SetKindUndoRedoText: undo and redo texts of list 129 that name a component's kind.
#include "zan_SetKindUndoRedoText.h"

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"

// Fills the kind name into two neighbouring items of the string list and hands both to the
// command: with iUndoItem 4, item 4 becomes the undo text and item 5 the redo text.
void zan_SetKindUndoRedoText(zan_CCommand& ioCommand, std::int32_t iUndoItem,
                             const zan_CComponent* iComponent) {
    zan_CString kind;
    if (iComponent != nullptr)
        iComponent->GetKindName(kind);
    zan_CString undo;
    zan_CString redo;
    const zan_CStringList list(129);
    (void)list.TryGetItem(iUndoItem, undo);
    (void)list.TryGetItem(iUndoItem + 1, redo);
    undo.ReplacePlaceholder(1, kind);
    redo.ReplacePlaceholder(1, kind);
    ioCommand.SetUndoRedoText(undo, redo);
}
