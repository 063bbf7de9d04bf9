// zo_CPreserveTableStateCmd: an undoable step that keeps a case table's whole streamed state.
#pragma once

#include "framework/core/zan_CStreamedObjectCommand.h"

class zo_CTableContent;

/// Built before a change that loses the table's layout or order (its collection going away), posted, then
/// the change is made. Undo and redo exchange the content's record with the kept one once the table's
/// collection is followed again: the columns, their hidden entries and widths and the sorter's order come
/// back. No menu texts of its own.
class zo_CPreserveTableStateCmd : public zan_CStreamedObjectCommand {
public:
    zo_CPreserveTableStateCmd(zan_MCommandOwner* iOwner, zo_CTableContent& ioContent);
    ~zo_CPreserveTableStateCmd() override;

    void RestoreBefore() override;
    void RestoreAfter() override;

private:
    void PrivFollowRestoredState();

    zo_CTableContent& mContent;
};
