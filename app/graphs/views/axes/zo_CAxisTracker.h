// The drag that rescales or slides a numeric axis.
#pragma once

#include "framework/ui/trackers/zan_CInWindowTracker.h"

#include <cstdint>

class zan_CCursor;
class zo_CCellLinearAxis;
class zo_CCellLinearAxisView;

/**
 * Drags a numeric axis by the part first pressed: the low-value part moves the low end about the upper
 * bound, the middle slides the range, the high-value part moves the high end about the lower bound, so
 * that the value grabbed stays under the mouse (an axis pinned at zero always moves its high end). Held
 * more than an eighth of the range beyond an end, the axis goes on moving, one step per 20 ms. Says 'GRne'
 * after each step and 'AXsc' at the end; reports a change when the release point differs from the press.
 * Owns nothing; made by the numeric axis view for one press.
 */
class zo_CAxisTracker : public zan_CInWindowTracker {
public:
    using Clock = std::uint32_t (*)();

    static constexpr std::uint32_t kStepMilliseconds = 20;
    static constexpr double kMarginFraction = 0.125;
    static constexpr double kPushFraction = 0.01;

    zo_CAxisTracker(zo_CCellLinearAxisView& ioView, zo_CCellLinearAxis& ioAxis, bool iHorizontal,
                    double iLowPixel, double iHighPixel, zan_CCursor* iLowCursor, zan_CCursor* iMiddleCursor,
                    zan_CCursor* iHighCursor);
    ~zo_CAxisTracker() override;

    /** The milliseconds the repeat beyond the ends is timed by (the system's tick count by default). */
    void SetClock(Clock iClock) { mClock = iClock; }
    [[nodiscard]] std::int32_t GetMode() const { return mMode; }

    void OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) override;
    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;
    bool OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) override;

private:
    [[nodiscard]] double PrivPosition(const zan_SPoint& iPoint) const;
    /// The factor for the axis's dilation about the centre that scales the shown far bound by iFactor.
    [[nodiscard]] static double PrivDilationFactor(double iCentre, double iShown, double iRequested,
                                                   double iFactor);

    zo_CCellLinearAxis* mAxis;
    zo_CCellLinearAxisView* mAxisView;
    std::int32_t mMode = 0;
    double mLower;
    double mUpper;
    bool mHorizontal;
    double mLowPixel;
    double mHighPixel;
    double mGrabbed = 0.0;
    std::int32_t mCell = 0;
    zan_CCursor* mLowCursor;
    zan_CCursor* mMiddleCursor;
    zan_CCursor* mHighCursor;
    std::uint32_t mLastStep = 0;
    Clock mClock;
};
