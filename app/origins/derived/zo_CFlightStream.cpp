// zo_CFlightStream: an icon stream drawn on an overlay of a page window between two points.
#include "zo_CFlightStream.h"

#include "platform/zan_win_CFlightOverlay.h"

#include <algorithm>
#include <cmath>

namespace {

// Flies icons over a temporary overlay that covers only the area around two points. Begin must
// come first: it makes the surface and gives the base both points in overlay coordinates. RunTasks
// then advances and presents a frame, and End detaches the surface before the overlay is
// destroyed.
constexpr double kMargin = 20;

} // namespace

zo_CFlightStream::zo_CFlightStream() = default;

zo_CFlightStream::~zo_CFlightStream() = default;

void zo_CFlightStream::Begin(zan_HWND iWindow, const zan_SPoint& iFrom, const zan_SPoint& iTo) {
    // Rounds outwards so the margin is never cut. From (100, 50) to (300, 80) the overlay spans
    // 80, 30 to 320, 100, and the start becomes (20, 20) on it.
    const auto left = static_cast<std::int32_t>(std::floor(std::min(iFrom.h, iTo.h) - kMargin));
    const auto top = static_cast<std::int32_t>(std::floor(std::min(iFrom.v, iTo.v) - kMargin));
    const auto right = static_cast<std::int32_t>(std::ceil(std::max(iFrom.h, iTo.h) + kMargin));
    const auto bottom = static_cast<std::int32_t>(std::ceil(std::max(iFrom.v, iTo.v) + kMargin));
    mOverlay = std::make_unique<zan_win_CFlightOverlay>(iWindow, left, top, right, bottom);
    SetWindow(mOverlay->GetSurface());
    SetFrom(zan_SPoint(iFrom.h - left, iFrom.v - top));
    SetTo(zan_SPoint(iTo.h - left, iTo.v - top));
}

void zo_CFlightStream::End() {
    SetWindow(nullptr);
    mOverlay.reset();
}

void zo_CFlightStream::Reset() {
    zan_CIconStreamController::Reset();
    // A full countdown makes the next RunTasks launch at once. mLaunched is not reset, so it
    // counts across flights.
    mCountdown = kLaunchInterval;
    mFinishing = false;
}

void zo_CFlightStream::RunTasks() {
    // The base launches as this mirror says: when the countdown has reached the interval.
    if (!mFinishing) {
        if (mCountdown >= kLaunchInterval) {
            ++mLaunched;
            mCountdown = 0;
        } else {
            ++mCountdown;
        }
    }
    zan_CIconStreamController::RunTasks();
    if (mOverlay)
        mOverlay->Present();
}

void zo_CFlightStream::RunUntilEmpty() {
    // Set before the base call so that a RunTasks made from within it counts no further launches.
    mFinishing = true;
    zan_CIconStreamController::RunUntilEmpty();
}
