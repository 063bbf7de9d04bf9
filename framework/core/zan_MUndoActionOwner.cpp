// zan_MUndoActionOwner: interface of objects that undo, redo and dispose of undo actions.
#include "zan_MUndoActionOwner.h"

zan_MUndoActionOwner::~zan_MUndoActionOwner() = default;
