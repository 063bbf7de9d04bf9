// zan_CTypingCommand: one undoable action for a run of typing in an edit view.
#pragma once

#include "zo_SViewLink.h"

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CString.h"

class zan_CEditView;

/// A run of typing: undo and redo swap the view's whole text with the other state. The typing itself has
/// happened in the control already; doing the command only tells the view's listeners.
class zan_CTypingCommand : public zan_CCommand {
public:
    zan_CTypingCommand(zan_MCommandOwner* iOwner, zan_CEditView* iView, const zan_CString& iTextBefore);
    ~zan_CTypingCommand() override;
    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;
    /// The view, found again through the link when the edit is lasting; none when it is gone.
    [[nodiscard]] zan_CEditView* GetView() const;

private:
    zo_SViewLink mViewLink;
    zan_CString mOtherText;
};
