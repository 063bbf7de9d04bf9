// The slider's animation: a value animator that steps at most once per interval.
#pragma once

#include "app/formula/evaluation/zo_CValueAnimator.h"

#include <chrono>
#include <functional>

/**
 * Idle passes come as fast as the event loop turns; this animator lets a step through only when the
 * interval has passed since the last one, and never makes up for missed time, so steps do not queue.
 */
class zo_CPacedValueAnimator : public zo_CValueAnimator {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kInterval{20};

    explicit zo_CPacedValueAnimator(zo_CGlobalValue* iGlobalValue, Clock iClock = nullptr);

    void Step() override;
    [[nodiscard]] double GetStep() const { return mStepSize; }
    [[nodiscard]] double GetLow() const { return mLow; }
    [[nodiscard]] double GetHigh() const { return mHigh; }
    /** Low and high bounds and the signed step, all three at once. */
    void Configure(double iLow, double iHigh, double iStep);

private:
    Clock mClock;
    std::chrono::steady_clock::time_point mLastStep{};
    bool mStepped = false;
    double mLow = 0.0;
    double mHigh = 10.0;
    double mStepSize = 1.0;
};
