// The straight line a user shows over a plot and drags by hand.
#pragma once

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_UFourCC.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <cstdint>

class zo_CCellLinearAxis;

/** Whether y = intercept + slope × x crosses the open rectangle of the bounds; touching counts as outside. */
[[nodiscard]] bool zo_IsLineInPlot(double iSlope, double iIntercept, double iXLower, double iXUpper,
                                   double iYLower, double iYUpper);

/**
 * The movable line y = intercept + slope × x: shown or not, intercept locked at zero or not, and whether
 * it still has to be placed. Broadcasts 'MLCh' on every change; owned by its plot. Streamed as 'MvLn'.
 */
class zo_CMovableLine : public zan_MNotifier, public zan_MStreamable {
public:
    zo_CMovableLine() { Reset(); }
    zo_CMovableLine(const zo_CMovableLine&) = delete;
    zo_CMovableLine& operator=(const zo_CMovableLine&) = delete;
    ~zo_CMovableLine() override = default;

    ZAN_STREAMABLE_CLASS(zo_CMovableLine, zan_MStreamable, zan_FourCC("MvLn"))

    /** Every field to its initial value, silently. */
    void Reset();
    [[nodiscard]] bool IsShown() const { return mShown; }
    [[nodiscard]] bool IsInterceptLocked() const { return mInterceptLocked; }
    void GetLine(double& oSlope, double& oIntercept) const {
        oSlope = mSlope;
        oIntercept = mIntercept;
    }
    /** Stores the slope, and the intercept unless locked; clears the placement need; 'MLCh' on a change
     *  (a NaN always counts as one). */
    void SetLine(double iSlope, double iIntercept);
    void ToggleShown();
    void SetShown(bool iShown);
    /** Locking puts the intercept at 0; both directions broadcast. */
    void SetInterceptLocked(bool iLocked);
    void ToggleInterceptLock() { SetInterceptLocked(!mInterceptLocked); }
    /** True while unplaced; else whether the line misses the plot of the two axes, remembered. */
    bool NeedsPlacement(const zo_CCellLinearAxis& iXAxis, const zo_CCellLinearAxis& iYAxis);
    void SetNeedsPlacement(bool iNeeds) { mNeedsPlacement = iNeeds; }
    [[nodiscard]] bool NeedsPlacementFlag() const { return mNeedsPlacement; }
    /** The diagonal from the lower-left to the upper-right corner of the plot. */
    void PlaceOnDiagonal(const zo_CCellLinearAxis& iXAxis, const zo_CCellLinearAxis& iYAxis);

    [[nodiscard]] std::int32_t GetLevelSize() const { return 19; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    bool mShown = false;
    double mSlope = 1.0;
    double mIntercept = 0.0;
    bool mInterceptLocked = false;
    bool mNeedsPlacement = true;
};
