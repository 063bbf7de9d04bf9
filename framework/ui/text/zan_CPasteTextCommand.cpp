// zan_CPasteTextCommand: the Edit menu's Paste over an edit view's selection.
#include "zan_CPasteTextCommand.h"

#include "zan_CEditView.h"

zan_CPasteTextCommand::zan_CPasteTextCommand(zan_MCommandOwner* iOwner, zan_CEditView* iView)
    : zan_CEditTextCommand(iOwner, iView, true, true) {
    SetUndoRedoTextFromList(129, 2, 3);
}

void zan_CPasteTextCommand::DoIt() {
    zan_CEditView* view = GetView();
    if (view == nullptr) {
        return;
    }
    view->GetHelper()->Paste();
    // Typing after the paste is a new action, so that undoing it leaves the paste whole.
    view->EndTypingRun();
    view->GetSelection(mNewStart, mNewEnd);
    mNewTextEnd = mNewEnd;
    view->SetSelection(mNewTextStart, mNewTextEnd);
    view->GetSelectedText(mNewText);
    view->SetSelection(mNewStart, mNewEnd);
    view->BroadcastCode(zan_kEditCommandDone);
}
