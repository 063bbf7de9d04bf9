// The undoable step that keeps a summary table's whole state from before a change.
#pragma once

#include "framework/core/zan_CStreamedObjectCommand.h"

#include <cstdint>

class zo_CMeasuresTableContent;

/**
 * Keeps the content's record when built; undo and redo swap it with the present one inside one bracket
 * of the content, then the node follows the source reference again and the model refreshes. List 0 gives
 * no menu texts of its own.
 */
class zo_CPreserveMTStateCmd : public zan_CStreamedObjectCommand {
public:
    zo_CPreserveMTStateCmd(zan_MCommandOwner* iOwner, zo_CMeasuresTableContent* iContent, int16_t iList,
                           int32_t iUndoItem, int32_t iRedoItem);
    ~zo_CPreserveMTStateCmd() override;

    void RestoreBefore() override;
    void RestoreAfter() override;

private:
    zo_CMeasuresTableContent* mContent;
};
