// The drag of a slider's thumb.
#pragma once

#include "framework/ui/trackers/zan_CInWindowTracker.h"

class zo_CCellLinearAxisView;
class zo_CSliderModel;

/**
 * Each move sets the model's value to the axis value under the pointer's horizontal position, held to
 * the axis bounds; the value follows the pointer, not the thumb's grip point. Neither view nor model is
 * owned.
 */
class zo_CDragSliderTracker : public zan_CInWindowTracker {
public:
    zo_CDragSliderTracker(zan_CView& iThumbView, zo_CCellLinearAxisView& iAxisView, zo_CSliderModel& iModel);

    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iPrevious,
                    const zan_SPoint& iPoint) override;
    /** The value for a move from the previous to the current point (thumb coordinates). */
    void TrackPoint(const zan_SPoint& iPrevious, const zan_SPoint& iPoint);

private:
    zo_CCellLinearAxisView* mAxisView;
    zo_CSliderModel* mModel;
};
