// zan_CEditTextCommand: the base of the clipboard commands on an edit view's selection.
#include "zan_CEditTextCommand.h"

#include "zan_CEditView.h"

// Records the selection and its text at construction, so a command must be made before the text
// changes. A cut of 3 to 7 needs nothing more: the new range defaults to 3 to 3, where undo puts
// the old text back. Redo selects 3 to 7 again and replaces it with the empty new text.
zan_CEditTextCommand::zan_CEditTextCommand(zan_MCommandOwner* iOwner, zan_CEditView* iView, bool iRecorded,
                                           bool iUndoable)
    : zan_CCommand(iOwner, 1, iUndoable, iRecorded) {
    iView->IsTransientEdit() ? mViewLink.SetTransient(iView) : mViewLink.Set(iView);
    iView->GetSelectedText(mOldText);
    iView->GetSelection(mOldStart, mOldEnd);
    mNewStart = mNewEnd = mNewTextStart = mNewTextEnd = mOldStart;
}

zan_CEditTextCommand::~zan_CEditTextCommand() = default;

zan_CEditView* zan_CEditTextCommand::GetView() const {
    return dynamic_cast<zan_CEditView*>(mViewLink.FindView());
}

void zan_CEditTextCommand::UndoIt() {
    zan_CEditView* view = GetView();
    // The view is looked up anew for each undo, which does nothing once it cannot be found.
    if (view == nullptr) {
        return;
    }
    view->SetSelection(mNewTextStart, mNewTextEnd);
    view->ReplaceSelection(mOldText);
    view->SetSelection(mOldStart, mOldEnd);
}

void zan_CEditTextCommand::RedoIt() {
    zan_CEditView* view = GetView();
    if (view == nullptr) {
        return;
    }
    view->SetSelection(mOldStart, mOldEnd);
    view->ReplaceSelection(mNewText);
    view->SetSelection(mNewStart, mNewEnd);
}
