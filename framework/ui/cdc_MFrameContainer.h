// cdc_MFrameContainer: what the hover tracking needs of a container of frames.
#pragma once

#include "framework/graphics/zan_SRect.h"

class zan_MEventFrame;

/// A container of component frames inside a window, as the mouse-move dispatcher sees it: its bounds in
/// client coordinates, a claim on hover moves, the frame at a point and whether it holds a frame.
class cdc_MFrameContainer {
public:
    cdc_MFrameContainer() = default;
    cdc_MFrameContainer(const cdc_MFrameContainer&) = delete;
    cdc_MFrameContainer& operator=(const cdc_MFrameContainer&) = delete;
    virtual ~cdc_MFrameContainer() = default;

    [[nodiscard]] virtual zan_SRect GetBounds() const = 0;
    /// True when the container takes the move (client point) itself.
    [[nodiscard]] virtual bool ClaimsHover(const zan_SPoint&) { return false; }
    /// The topmost shown frame whose bounds hold the point (container coordinates), or none.
    [[nodiscard]] virtual zan_MEventFrame* FrameAt(const zan_SPoint& iPoint) = 0;
    [[nodiscard]] virtual bool ContainsFrame(const zan_MEventFrame* iFrame) const = 0;
};
