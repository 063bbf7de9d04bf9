// Keeps a test's or estimate's content state so that a change made elsewhere undoes as one step.
#pragma once

#include "framework/core/zan_CStreamedObjectCommand.h"

class zo_CStatContent;

/** After each exchange the content finds its source again and refreshes its model, as after reading. */
class zo_CPreserveStatStateCmd : public zan_CStreamedObjectCommand {
public:
    /** List 0: no texts of its own. */
    zo_CPreserveStatStateCmd(zan_MCommandOwner* iOwner, zo_CStatContent* iContent, int16_t iList,
                             int32_t iUndoItem, int32_t iRedoItem);
    ~zo_CPreserveStatStateCmd() override;

    void UndoIt() override;
    void RedoIt() override;

private:
    void PrivAfterRestore();

    zo_CStatContent* mContent;
};
