// zan_CHideObjectCommand: the undoable hiding (or showing) of a frame on its page.
#include "zan_CHideObjectCommand.h"

#include "zan_SetKindUndoRedoText.h"

#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"

zan_CHideObjectCommand::zan_CHideObjectCommand(zan_CComponentFrame& iFrame, bool iHide)
    : zan_CCommand(iFrame.GetCommandOwner(), 1, true, true), mHide(iHide) {
    mLink.Set(&iFrame);
    zan_SetKindUndoRedoText(*this, 10, iFrame.GetContainerEntry());
}

void zan_CHideObjectCommand::PrivShow(bool iShow) const {
    if (zan_CComponentFrame* frame = mLink.FindFrame())
        cdc_ShowFrame(frame, iShow);
}
