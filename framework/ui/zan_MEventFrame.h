// zan_MEventFrame: the interface through which the dispatchers talk to a frame.
#pragma once

#include "zan_MTargetOwner.h"

#include "framework/graphics/zan_SPoint.h"
#include "platform/zan_win_UMessages.h"

class zan_CEventDispatcher;
class zan_MEventHandler;

/// A frame that owns the keyboard target of its view tree, knows where it lies in its window, answers
/// hover events and tells which handler lies under a point.
class zan_MEventFrame : public zan_MTargetOwner {
public:
    /// The mouse-move dispatcher forgets a frame that goes away.
    ~zan_MEventFrame() override;
    [[nodiscard]] bool AcceptsTarget() const override { return false; }
    virtual void GetOriginInWindow(zan_SPoint& oOrigin) const { oOrigin = zan_SPoint(); }
    [[nodiscard]] zan_SPoint WindowToFrame(const zan_SPoint& iPoint) const;
    [[nodiscard]] zan_SPoint FrameToWindow(const zan_SPoint& iPoint) const;
    /// Kinds 1 (enter), 2 (within) and 3 (leave).
    virtual bool HandleHover(int, const zan_win_SMessage&, zan_HWND) { return false; }
    /// The handler where a mouse event at the point (frame coordinates) starts.
    [[nodiscard]] virtual zan_MEventHandler* HandlerAt(const zan_SPoint& iPoint);
    virtual void SetWindowPosition(const zan_SPoint& iPosition) = 0;
    virtual void SetFrameSize(const zan_SPoint& iSize) = 0;
    [[nodiscard]] virtual zan_CEventDispatcher* GetEventDispatcher() = 0;
};
