// zan_CMoveFrameCommand: the undoable move or resize of a frame that a drag has already made.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/graphics/zan_SRect.h"
#include "framework/ui/zo_CComponentLink.h"

class zan_CComponentFrame;

/// Remembers where a frame stood before a drag moved or resized it. The drag has already placed the
/// frame, so doing the command changes nothing; undo and redo are one swap between the kept placement and
/// the current one. The kept rectangle is in window coordinates at the kept scroll origin, so a frame
/// returns to its old place on the page even when the window has scrolled since. The frame is found again
/// through its component at each swap, and moved through the frame container of its window.
class zan_CMoveFrameCommand : public zan_CCommand {
public:
    /// The rectangle and the scroll origin are those recorded before the drag; the undo texts are those
    /// of a move or a resize followed by the component's kind name.
    zan_CMoveFrameCommand(zan_MCommandOwner* iOwner, zan_CComponentFrame& iFrame, const zan_SRect& iOldRect,
                          const zan_SPoint& iOldScrollOrigin, bool iResize);
    ~zan_CMoveFrameCommand() override;

    void DoIt() override {}
    void UndoIt() override { SwapPlacement(); }
    void RedoIt() override { UndoIt(); }

    /// Puts the frame at the kept placement (shifted by the scrolling since) and keeps where it was.
    void SwapPlacement();

    [[nodiscard]] const zan_SRect& GetKeptRect() const noexcept { return mKeptRect; }
    [[nodiscard]] const zan_SPoint& GetKeptScrollOrigin() const noexcept { return mKeptScrollOrigin; }

private:
    zo_CComponentLink mLink;
    zan_SRect mKeptRect;
    zan_SPoint mKeptScrollOrigin;
};
