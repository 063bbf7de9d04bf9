// zan_CCutTextCommand: the Edit menu's Cut on an edit view's selection.
#pragma once

#include "zan_CEditTextCommand.h"

/// Cut of the selection through the view's control, then `EDcm` from the view.
class zan_CCutTextCommand : public zan_CEditTextCommand {
public:
    zan_CCutTextCommand(zan_MCommandOwner* iOwner, zan_CEditView* iView);
    void DoIt() override;
};
