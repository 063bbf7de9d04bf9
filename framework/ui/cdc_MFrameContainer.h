// cdc_MFrameContainer: what a host window needs of a container of frames.
#pragma once

#include "framework/graphics/zan_SRect.h"
#include "platform/zan_win_UMessages.h"

class zan_CCanvas;
class zan_CRegion;
class zan_MEventFrame;

/// A container of component frames inside a window, as its host window sees it: its bounds in client
/// coordinates, a claim on hover moves, the frame at a point, whether it holds a frame, the target frame
/// that keys and menu events go to, event delivery, drawing and the area its frames cover. The delivery
/// operations have a generic form over the frames' own event dispatchers; a container that keeps its own
/// target frame or stacking order overrides them.
class cdc_MFrameContainer {
public:
    cdc_MFrameContainer() = default;
    cdc_MFrameContainer(const cdc_MFrameContainer&) = delete;
    cdc_MFrameContainer& operator=(const cdc_MFrameContainer&) = delete;
    /// The mouse-move dispatcher forgets a container that goes away.
    virtual ~cdc_MFrameContainer();

    [[nodiscard]] virtual zan_SRect GetBounds() const = 0;
    /// True when the container takes the move (client point) itself.
    [[nodiscard]] virtual bool ClaimsHover(const zan_SPoint&) { return false; }
    /// The topmost shown frame whose bounds hold the point (container coordinates), or none.
    [[nodiscard]] virtual zan_MEventFrame* FrameAt(const zan_SPoint& iPoint) = 0;
    [[nodiscard]] virtual bool ContainsFrame(const zan_MEventFrame* iFrame) const = 0;

    /// The frame that keys and menu events go to; none by default.
    [[nodiscard]] virtual zan_MEventFrame* GetTargetFrame() const { return nullptr; }
    /// Makes a held frame (or none) the target; the generic form keeps no target.
    virtual void SetTargetFrame(zan_MEventFrame*) {}
    /// The event to the target frame: the frame's answer, false without a target.
    virtual bool DispatchToTarget(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow);
    /// A mouse event at the client point to the frame under it: mouse downs and context menus first make
    /// that frame the target. False when no frame is there.
    virtual bool DispatchMouseAt(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                 const zan_SPoint& iPoint);
    /// The event to one held frame (kinds 4 and 12 make it the target first); false for a frame not held.
    virtual bool DispatchToEventFrame(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                                      zan_MEventFrame* iFrame);
    /// Offers the event to every shown frame; answers whether one took it. The generic form reaches no
    /// frame (it cannot list them).
    virtual bool BroadcastEvent(int, const zan_win_SMessage&, zan_HWND) { return false; }
    /// Draws the frames on the canvas, bottom first; nothing by default.
    virtual void DrawFrames(zan_CCanvas&) {}
    /// The area (window coordinates) that the frames cover; left as it is by default.
    virtual void GetFramesRegion(zan_CRegion&) const {}
    /// Puts a held frame on top of the others; nothing by default.
    virtual void BringFrameToFront(zan_MEventFrame&) {}
    /// Makes a held frame the active one, deactivating the previous one, and brings it to the front.
    virtual void SetActiveFrame(zan_MEventFrame& ioFrame);

protected:
    /// The frame's own dispatcher with the event; false without one.
    static bool DeliverToFrame(int iKind, const zan_win_SMessage& iMessage, zan_HWND iWindow,
                               zan_MEventFrame& ioFrame);
};
