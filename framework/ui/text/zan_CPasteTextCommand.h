// zan_CPasteTextCommand: the Edit menu's Paste over an edit view's selection.
#pragma once

#include "zan_CEditTextCommand.h"

/// Paste of the clipboard's text over the selection; remembers the pasted text and the caret after it.
class zan_CPasteTextCommand : public zan_CEditTextCommand {
public:
    zan_CPasteTextCommand(zan_MCommandOwner* iOwner, zan_CEditView* iView);
    void DoIt() override;
};
