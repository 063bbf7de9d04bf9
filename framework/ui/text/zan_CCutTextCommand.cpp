// zan_CCutTextCommand: the Edit menu's Cut on an edit view's selection.
#include "zan_CCutTextCommand.h"

#include "zan_CEditView.h"

zan_CCutTextCommand::zan_CCutTextCommand(zan_MCommandOwner* iOwner, zan_CEditView* iView)
    : zan_CEditTextCommand(iOwner, iView, true, true) {
    SetUndoRedoTextFromList(129, 0, 1);
}

void zan_CCutTextCommand::DoIt() {
    if (zan_CEditView* view = GetView()) {
        view->GetHelper()->Cut();
        // Typing after the command is a new action, so that undoing it leaves this change whole.
        view->EndTypingRun();
        view->BroadcastCode(zan_kEditCommandDone);
    }
}
