// zan_CScrollBar: a scroll bar view over a native scroll bar control.
#pragma once

#include "zan_CControl.h"

#include <cstdint>
#include <memory>

/// A scroll bar of an orientation (1 horizontal, 2 vertical). It binds itself to the bottom edge
/// (horizontal) or the right edge (vertical), keeps its native control in place, and broadcasts the
/// user's scroll requests (`zan_CScrollNotification`), and request 18 when it was resized.
class zan_CScrollBar : public zan_CControl {
public:
    zan_CScrollBar(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                   std::int32_t iOrientation);
    ~zan_CScrollBar() override;

    void SizeChanged(const zan_SPoint& iOldSize) override;
    void OriginChanged(const zan_SPoint&) override { PrivPlace(); }
    void WindowPositionChanged() override { PrivPlace(); }
    void SetShown(bool iShown) override;
    void VisibilityChanged(bool) override;

    [[nodiscard]] std::int32_t GetOrientation() const noexcept { return mOrientation; }
    /// Sets range, position and page of the native bar.
    void SetState(std::int32_t iMinimum, std::int32_t iMaximum, std::int32_t iPosition, std::int32_t iPage);
    /// Broadcasts the request with the bar's current position (the native control calls it).
    void SendRequest(std::int32_t iRequest);

private:
    void PrivPlace();

    std::int32_t mOrientation;
};
