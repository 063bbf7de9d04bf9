// zan_CClearTextCommand: the Edit menu's Clear on an edit view's selection.
#include "zan_CClearTextCommand.h"

#include "zan_CEditView.h"

zan_CClearTextCommand::zan_CClearTextCommand(zan_MCommandOwner* iOwner, zan_CEditView* iView)
    : zan_CEditTextCommand(iOwner, iView, true, true) {
    SetUndoRedoTextFromList(129, 4, 5);
}

void zan_CClearTextCommand::DoIt() {
    if (zan_CEditView* view = GetView()) {
        view->GetHelper()->Clear();
        // Typing after the command is a new action, so that undoing it leaves this change whole.
        view->EndTypingRun();
        view->BroadcastCode(zan_kEditCommandDone);
    }
}
