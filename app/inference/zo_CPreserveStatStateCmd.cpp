// Keeps a test's or estimate's content state so that a change made elsewhere undoes as one step.
#include "zo_CPreserveStatStateCmd.h"

#include "zo_CStatContent.h"

#include "framework/core/zan_CStorageSpec.h"

zo_CPreserveStatStateCmd::zo_CPreserveStatStateCmd(zan_MCommandOwner* iOwner, zo_CStatContent* iContent,
                                                   int16_t iList, int32_t iUndoItem, int32_t iRedoItem)
    : zan_CStreamedObjectCommand(iContent, iOwner, 1, true, true), mContent(iContent)
{
    if (iList != 0)
        SetUndoRedoTextFromList(iList, iUndoItem, iRedoItem);
}

zo_CPreserveStatStateCmd::~zo_CPreserveStatStateCmd() = default;

void zo_CPreserveStatStateCmd::UndoIt()
{
    zan_CStreamedObjectCommand::UndoIt();
    PrivAfterRestore();
}

void zo_CPreserveStatStateCmd::RedoIt()
{
    zan_CStreamedObjectCommand::RedoIt();
    PrivAfterRestore();
}

void zo_CPreserveStatStateCmd::PrivAfterRestore()
{
    mContent->AfterRestore();
}
