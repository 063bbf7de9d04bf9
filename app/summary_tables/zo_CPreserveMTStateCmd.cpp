/*
 * Keeps the streamed state of a summary table's content for undo and redo, and after either
 * restore attaches the content to its source again and refreshes the model.
 */
#include "zo_CPreserveMTStateCmd.h"

#include "zo_CMeasuresTableContent.h"

#include "framework/core/zan_CNotifierBracketGuard.h"

zo_CPreserveMTStateCmd::zo_CPreserveMTStateCmd(zan_MCommandOwner* iOwner, zo_CMeasuresTableContent* iContent,
                                               int16_t iList, int32_t iUndoItem, int32_t iRedoItem)
    : zan_CStreamedObjectCommand(iContent, iOwner, 1, true, true), mContent(iContent) {
    if (iList != 0)
        SetUndoRedoTextFromList(iList, iUndoItem, iRedoItem);
}

zo_CPreserveMTStateCmd::~zo_CPreserveMTStateCmd() = default;

void zo_CPreserveMTStateCmd::RestoreBefore() {
    // The guard lasts to the end of the method, so the restore and the refresh fall in one bracket
    // of the content, during which the frame's ArrangeViews holds still.
    zan_CNotifierBracketGuard bracket(static_cast<zan_MNotifier*>(mContent));
    zan_CStreamedObjectCommand::RestoreBefore();
    mContent->ReattachAndRefresh();
}

void zo_CPreserveMTStateCmd::RestoreAfter() {
    zan_CNotifierBracketGuard bracket(static_cast<zan_MNotifier*>(mContent));
    zan_CStreamedObjectCommand::RestoreAfter();
    // The restored state may name another source, so reattaching has to come after the base's
    // restore.
    mContent->ReattachAndRefresh();
}
