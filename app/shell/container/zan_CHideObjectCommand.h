// zan_CHideObjectCommand: the undoable hiding (or showing) of a frame on its page.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/ui/zo_CComponentLink.h"

class zan_CComponentFrame;

/// Hides a frame, or shows it when made with hide false; undo does the opposite. Only the visibility
/// changes: the frame and its component stay in the document either way. The frame is found again
/// through its component at each step; a frame that is gone is left alone.
class zan_CHideObjectCommand : public zan_CCommand {
public:
    /// Undo texts "&Undo Hide " and "&Redo Hide " with the kind name of the frame's component.
    zan_CHideObjectCommand(zan_CComponentFrame& iFrame, bool iHide);

    void DoIt() override { PrivShow(!mHide); }
    void UndoIt() override { PrivShow(mHide); }
    void RedoIt() override { DoIt(); }

private:
    void PrivShow(bool iShow) const;

    zo_CComponentLink mLink;
    bool mHide;
};
