// zo_CFlightStream: an icon stream drawn on an overlay of a page window between two points.
#pragma once

#include "framework/graphics/zan_CIconStreamController.h"
#include "framework/graphics/zan_SPoint.h"
#include "platform/zan_win_UMessages.h"

#include <memory>

class zan_win_CFlightOverlay;

/// Begin puts an overlay over the part of the window the flights cross (the two points, window
/// coordinates, with room for the icon); every frame is shown at once; End takes the overlay away. It
/// counts the flights it launches.
class zo_CFlightStream : public zan_CIconStreamController {
public:
    zo_CFlightStream();
    ~zo_CFlightStream() override;

    void Begin(zan_HWND iWindow, const zan_SPoint& iFrom, const zan_SPoint& iTo);
    void End();
    [[nodiscard]] bool IsShown() const noexcept { return mOverlay != nullptr; }

    void Reset() override;
    void RunTasks() override;
    void RunUntilEmpty() override;
    [[nodiscard]] std::int32_t GetLaunchCount() const noexcept { return mLaunched; }

private:
    std::unique_ptr<zan_win_CFlightOverlay> mOverlay;
    std::int32_t mCountdown = kLaunchInterval;
    std::int32_t mLaunched = 0;
    bool mFinishing = false;
};
