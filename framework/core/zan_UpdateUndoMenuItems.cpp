// zan_UpdateUndoMenuItems: the Undo and Redo items of a menu update, set from an undo history.
#include "zan_UpdateUndoMenuItems.h"

#include "zan_CUndoHistory.h"

void zan_UpdateUndoMenuItems(const zan_CUndoHistory* iHistory, const zan_SetMenuItemTextFunc& iSetItemText,
                             const zan_EnableMenuItemFunc& iEnableItem) {
    if (iHistory == nullptr) {
        return;
    }
    zan_CString undoText;
    zan_CString redoText;
    iHistory->GetMenuTexts(undoText, redoText);
    iSetItemText(zan_kCmdUndo, undoText);
    iEnableItem(zan_kCmdUndo, iHistory->CanUndo());
    iSetItemText(zan_kCmdRedo, redoText);
    iEnableItem(zan_kCmdRedo, iHistory->CanRedo());
}
