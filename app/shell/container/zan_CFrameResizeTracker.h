// zan_CFrameResizeTracker: resizes a component frame in its frame container by one of its handles.
#pragma once

#include "zan_CFrameLocationTracker.h"

#include <cstdint>

/// Resizes the frame by the handle while the button is held: the handle's edges follow the mouse and the
/// opposite edges stay, within the frame's size limits (the container sets the size). Handle codes go
/// round the frame: 2, 4, 8 and 10 are the corners from the top left, 5, 7 and 11 the right, bottom and
/// left edges, 6, 9 and 12 their middles; other codes resize nothing. At the end a frame brought to its
/// smallest size collapses, and a collapsed frame given another size expands. `Track` answers whether the
/// frame changed. When the page scrolls during the drag, the edges that stay keep their place on the page
/// and the handle's edges follow the mouse.
class zan_CFrameResizeTracker : public zan_CFrameLocationTracker {
public:
    zan_CFrameResizeTracker(cdc_CFrameContainer& ioContainer, zan_CComponentFrame& ioFrame,
                            std::int32_t iHandle, bool iRequireDrag, bool iAutoScroll);

    void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override;
    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;
    bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) override;

    [[nodiscard]] std::int32_t GetHandle() const noexcept { return mHandle; }

private:
    /// The frame's rectangle at the start, moved as far as the page has scrolled since.
    [[nodiscard]] zan_SRect PrivStartRectNow() const;

    std::int32_t mHandle;
    zan_SPoint mStartOrigin; // the page origin when the start rectangle was taken
};
