// zan_CIconStreamController: a stream of icons flying from one point of a window to another.
#pragma once

#include "zan_CAnimationController.h"
#include "zan_CIcon.h"
#include "zan_SPoint.h"

#include <cstdint>

class zan_win_CImageSurface;

/// Launches a flight of its icon from the start to the end point every launch interval of frames (the
/// first at once), each flight 20 steps long, until it is told to finish.
class zan_CIconStreamController : public zan_CAnimationController {
public:
    static constexpr std::int32_t kLaunchInterval = 15;
    static constexpr std::int32_t kFlightSteps = 20;

    zan_CIconStreamController();
    ~zan_CIconStreamController() override;

    void SetIcon(const zan_CIcon& iIcon) { mIcon = iIcon; }
    void SetWindow(zan_win_CImageSurface* iWindow) noexcept { mWindow = iWindow; }
    void SetFrom(const zan_SPoint& iFrom) noexcept { mFrom = iFrom; }
    void SetTo(const zan_SPoint& iTo) noexcept { mTo = iTo; }
    /// The next frame runs at once and launches a flight; finishing ends.
    void Reset() override;
    /// One frame of the flights; then, unless finishing, a launch when the countdown has reached the
    /// interval (the countdown starts again at 0), else the countdown grows by 1.
    void RunTasks() override;
    /// Launches nothing more and runs frames until every flight has landed.
    void RunUntilEmpty() override;

private:
    zan_CIcon mIcon;
    zan_win_CImageSurface* mWindow = nullptr;
    zan_SPoint mFrom;
    zan_SPoint mTo;
    std::int32_t mInterval = kLaunchInterval;
    std::int32_t mCountdown = kLaunchInterval;
    bool mFinishing = false;
};
