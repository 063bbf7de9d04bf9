// zan_CTypingCommand: one undoable action for a run of typing in an edit view.
#include "zan_CTypingCommand.h"

#include "zan_CEditView.h"

// Makes a run of typing undoable by keeping one whole text aside. It starts as the text before the
// typing; UndoIt swaps it with the view's text, and RedoIt is the same swap again. The view is
// looked up through the link at each step, and nothing happens when it is gone.
zan_CTypingCommand::zan_CTypingCommand(zan_MCommandOwner* iOwner, zan_CEditView* iView,
                                       const zan_CString& iTextBefore)
    : zan_CCommand(iOwner, 1, true, true), mOtherText(iTextBefore) {
    iView->IsTransientEdit() ? mViewLink.SetTransient(iView) : mViewLink.Set(iView);
    SetUndoRedoTextFromList(129, 14, 15);
}

zan_CTypingCommand::~zan_CTypingCommand() = default;

zan_CEditView* zan_CTypingCommand::GetView() const {
    return dynamic_cast<zan_CEditView*>(mViewLink.FindView());
}

void zan_CTypingCommand::DoIt() {
    if (zan_CEditView* view = GetView()) {
        view->BroadcastCode(zan_kEditCommandDone);
    }
}

void zan_CTypingCommand::UndoIt() {
    zan_CEditView* view = GetView();
    if (view == nullptr) {
        return;
    }
    // The current text must be read before SetText replaces it. If "ab" was typed on to "abc",
    // undo shows "ab" and keeps "abc" for the redo.
    zan_CString current;
    view->GetText(current);
    view->SetText(mOtherText);
    mOtherText = current;
    view->BroadcastCode(zan_kEditCommandDone);
}

void zan_CTypingCommand::RedoIt() {
    UndoIt();
}
