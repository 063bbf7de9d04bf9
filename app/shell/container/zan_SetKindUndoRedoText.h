// zan_SetKindUndoRedoText: undo and redo texts of list 129 that name a component's kind.
#pragma once

#include <cstdint>

class zan_CCommand;
class zan_CComponent;

/// Gives the command items iUndoItem and iUndoItem + 1 of string list 129 as its undo and redo texts, the
/// placeholder <1> replaced by the component's kind name (empty without a component).
void zan_SetKindUndoRedoText(zan_CCommand& ioCommand, std::int32_t iUndoItem,
                             const zan_CComponent* iComponent);
