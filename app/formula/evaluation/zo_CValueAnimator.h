// An idle task that moves a global value back and forth between two bounds.
#pragma once

#include "framework/core/zan_CNotifyingTask.h"

class zo_CGlobalValue;

/**
 * Each Step adds the signed step to the value, landing exactly on the bound in the current direction
 * and turning back from it on the next step; a value that is not a number becomes the midpoint. Runs
 * until the task list aborts it (which it always grants). The value is not owned.
 */
class zo_CValueAnimator : public zan_CNotifyingTask {
public:
    explicit zo_CValueAnimator(zo_CGlobalValue* iGlobalValue) : mGlobalValue(iGlobalValue) {}

    void SetLow(double iLow) { mLow = iLow; }
    void SetHigh(double iHigh) { mHigh = iHigh; }
    void SetStep(double iStep) { mStep = iStep; }

    [[nodiscard]] bool TryAbort() override { return true; }
    void Step() override;

private:
    zo_CGlobalValue* mGlobalValue;
    double mLow = 0.0;
    double mHigh = 10.0;
    double mStep = 1.0;
};
