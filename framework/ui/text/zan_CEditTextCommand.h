// zan_CEditTextCommand: the base of the clipboard commands on an edit view's selection.
#pragma once

#include "zo_SViewLink.h"

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CString.h"

#include <cstdint>

class zan_CEditView;

/// Remembers the selection and its text before the command and the text and selection after it; undo
/// and redo replace the remembered range. Positions, not markers: text changed by other means between
/// the command and its undo is replaced at the remembered positions.
class zan_CEditTextCommand : public zan_CCommand {
public:
    zan_CEditTextCommand(zan_MCommandOwner* iOwner, zan_CEditView* iView, bool iRecorded, bool iUndoable);
    ~zan_CEditTextCommand() override;
    void DoIt() override {}
    void UndoIt() override;
    void RedoIt() override;
    [[nodiscard]] zan_CEditView* GetView() const;

protected:
    zo_SViewLink mViewLink;
    zan_CString mOldText;
    zan_CString mNewText;
    std::int32_t mOldStart = 0;
    std::int32_t mOldEnd = 0;
    std::int32_t mNewStart = 0;
    std::int32_t mNewEnd = 0;
    std::int32_t mNewTextStart = 0;
    std::int32_t mNewTextEnd = 0;
};
