// zan_UpdateUndoMenuItems: the Undo and Redo items of a menu update, set from an undo history.
#pragma once

#include "zan_CString.h"
#include "zan_CoreCodes.h"

#include <cstdint>
#include <functional>

class zan_CUndoHistory;

/// Sets an item's text: (command id, text).
using zan_SetMenuItemTextFunc = std::function<void(std::int32_t, const zan_CString&)>;
/// Enables or greys an item: (command id, enabled).
using zan_EnableMenuItemFunc = std::function<void(std::int32_t, bool)>;

/// The document view's step of a menu update: sets the Undo item's text to the history's undo text and the
/// Redo item's to its redo text, and enables each by CanUndo and CanRedo. Nothing without a history.
void zan_UpdateUndoMenuItems(const zan_CUndoHistory* iHistory, const zan_SetMenuItemTextFunc& iSetItemText,
                             const zan_EnableMenuItemFunc& iEnableItem);
