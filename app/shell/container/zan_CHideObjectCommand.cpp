// zan_CHideObjectCommand: the undoable hiding (or showing) of a frame on its page.
#include "zan_CHideObjectCommand.h"

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"

zan_CHideObjectCommand::zan_CHideObjectCommand(zan_CComponentFrame& iFrame, bool iHide)
    : zan_CCommand(iFrame.GetCommandOwner(), 1, true, true), mHide(iHide) {
    mLink.Set(&iFrame);
    zan_CString kind;
    if (const zan_CComponent* component = iFrame.GetContainerEntry())
        component->GetKindName(kind);
    zan_CString undo;
    zan_CString redo;
    const zan_CStringList list(129);
    (void)list.TryGetItem(10, undo);
    (void)list.TryGetItem(11, redo);
    undo.ReplacePlaceholder(1, kind);
    redo.ReplacePlaceholder(1, kind);
    SetUndoRedoText(undo, redo);
}

void zan_CHideObjectCommand::PrivShow(bool iShow) const {
    if (zan_CComponentFrame* frame = mLink.FindFrame())
        cdc_ShowFrame(frame, iShow);
}
