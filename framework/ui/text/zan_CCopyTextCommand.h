// zan_CCopyTextCommand: the Edit menu's Copy on an edit view's selection.
#pragma once

#include "zan_CEditTextCommand.h"

/// Copy of the selection through the view's control, then `EDcm` from the view.
class zan_CCopyTextCommand : public zan_CEditTextCommand {
public:
    zan_CCopyTextCommand(zan_MCommandOwner* iOwner, zan_CEditView* iView);
    void DoIt() override;
};
