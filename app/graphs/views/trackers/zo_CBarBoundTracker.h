// Drags a side of a bar to set the width of every bar of a bar or ribbon chart.
#pragma once

#include "framework/ui/trackers/zan_CInWindowTracker.h"

#include <cstdint>

class zo_CBarChart;
class zo_CCellAxisView;

/**
 * While the button is held the bar width fraction becomes the pointer's distance from the centre of the
 * grabbed bar's cell over half the full bar width, held to 0.1 .. 1.0, so the dragged side follows the
 * pointer. Reports a change when the release point differs from the press point. Owns nothing.
 */
class zo_CBarBoundTracker : public zan_CInWindowTracker {
public:
    /// Swapped: the categories lie along the horizontal axis (upright bars), so the drag follows h.
    zo_CBarBoundTracker(zan_CView& iPlotView, zo_CCellAxisView& iAxisView, zo_CBarChart& iPlot,
                        std::int32_t iCell, bool iSwapped);

    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;

    /// The fraction for a pointer at the coordinate across the bars.
    [[nodiscard]] double GetFractionAt(double iCoordinate) const;
    [[nodiscard]] std::int32_t GetCell() const { return mCell; }

private:
    zo_CCellAxisView* mAxisView;
    zo_CBarChart* mPlot;
    std::int32_t mCell;
    bool mSwapped;
    double mCentre;
    double mHalfWidth;
};
