// zan_CAutoScrollTracker: scrolls a scrolling window while the mouse is held near its edge.
#pragma once

#include "zan_CTracker.h"

#include <cstdint>

/// With auto-scrolling on, `Begin` and `Continue` first call `AutoScroll`: in the band of 11 pixels inside
/// the client edges the window scrolls one step 650 ms after the mouse enters a band and then every 75 ms
/// while it stays in the same band.
class zan_CAutoScrollTracker : public zan_CTracker {
public:
    zan_CAutoScrollTracker(zan_HWND iWindow, bool iRequireDrag, bool iAutoScroll)
        : zan_CTracker(iWindow, iRequireDrag), mAutoScroll(iAutoScroll) {}

    void Begin(const zan_SPoint& iPoint) override;
    void Continue(const zan_SPoint& iPoint) override;
    /// One auto-scroll check at the point (client coordinates); true while the point is in a band whose
    /// scroll the window accepts.
    virtual bool AutoScroll(const zan_SPoint& iPoint);

    static constexpr std::uint16_t kNoDirection = 0xFFFF;
    static constexpr int kBandWidth = 11;
    static constexpr std::uint32_t kFirstDelay = 650;
    static constexpr std::uint32_t kRepeatDelay = 75;

    [[nodiscard]] std::uint16_t GetLastDirection() const noexcept { return mLastCode; }

protected:
    /// The clock; tests replace it.
    [[nodiscard]] virtual std::uint32_t GetTime() const;

private:
    bool mAutoScroll;
    std::uint16_t mLastCode = kNoDirection;
    std::uint32_t mLastTime = 0;
    std::uint32_t mDelay = kFirstDelay;
};
