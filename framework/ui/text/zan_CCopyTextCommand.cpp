// zan_CCopyTextCommand: the Edit menu's Copy on an edit view's selection.
#include "zan_CCopyTextCommand.h"

#include "zan_CEditView.h"

zan_CCopyTextCommand::zan_CCopyTextCommand(zan_MCommandOwner* iOwner, zan_CEditView* iView)
    : zan_CEditTextCommand(iOwner, iView, false, false) {}

void zan_CCopyTextCommand::DoIt() {
    if (zan_CEditView* view = GetView()) {
        view->GetHelper()->Copy();
        view->BroadcastCode(zan_kEditCommandDone);
    }
}
