// zan_CClearTextCommand: the Edit menu's Clear on an edit view's selection.
#pragma once

#include "zan_CEditTextCommand.h"

/// Clear of the selection through the view's control, then `EDcm` from the view.
class zan_CClearTextCommand : public zan_CEditTextCommand {
public:
    zan_CClearTextCommand(zan_MCommandOwner* iOwner, zan_CEditView* iView);
    void DoIt() override;
};
