// zan_CFrameResizeTracker: resizes a component frame in its frame container by one of its handles.
#pragma once

#include "zan_CFrameLocationTracker.h"

#include <cstdint>

/// Resizes the frame by the handle while the button is held: the handle's edges follow the mouse and the
/// opposite edges stay, within the frame's size limits (the container sets the size). Handle codes go
/// round the frame: 2, 4, 8 and 10 are the corners from the top left, 5, 7 and 11 the right, bottom and
/// left edges, 6, 9 and 12 their middles; other codes resize nothing. At the end a frame brought to its
/// smallest size collapses, and a collapsed frame given another size expands. `Track` answers whether the
/// frame changed.
class zan_CFrameResizeTracker : public zan_CFrameLocationTracker {
public:
    zan_CFrameResizeTracker(cdc_CFrameContainer& ioContainer, zan_CComponentFrame& ioFrame,
                            std::int32_t iHandle, bool iRequireDrag, bool iAutoScroll)
        : zan_CFrameLocationTracker(ioContainer, ioFrame, iRequireDrag, iAutoScroll), mHandle(iHandle) {}

    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;
    bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) override;

    [[nodiscard]] std::int32_t GetHandle() const noexcept { return mHandle; }

private:
    std::int32_t mHandle;
};
