// An undoable step that keeps the whole streamed state of one graph component.
#pragma once

#include "framework/core/zan_CStreamedObjectCommand.h"

class zo_CGraphContent;

/**
 * Built before a change to the graph, posted, then the change is made; undo and redo exchange the content's
 * record with the kept one, link the graphs again, refresh both and send 'grst' on the layout. List 0
 * leaves the action without texts of its own.
 */
class zo_CPreserveGraphStateCmd : public zan_CStreamedObjectCommand {
public:
    zo_CPreserveGraphStateCmd(zan_MCommandOwner* iOwner, zo_CGraphContent& iContent, std::int32_t iList,
                              std::int32_t iUndoItem, std::int32_t iRedoItem);
    ~zo_CPreserveGraphStateCmd() override;

    void RestoreBefore() override;
    void RestoreAfter() override;
    void UpdateGraphsAfterRestore();

private:
    zo_CGraphContent* mContent;
};
