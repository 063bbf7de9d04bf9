// Drags a bin edge of a histogram.
#pragma once

#include "framework/ui/trackers/zan_CInWindowTracker.h"

#include <cstdint>

class zo_CCellLinearAxisView;
class zo_CDistributionPlot;

/**
 * While the button is held every move puts the grabbed edge of the cell's bin at the value under the mouse
 * (the plot makes every bin as wide and keeps the bin's other edge); the plot writes back the grabbed
 * bin's new index so that later moves drag the same edge. Reports a change when the release point differs
 * from the press point. Owns nothing.
 */
class zo_CDistBoundTracker : public zan_CInWindowTracker {
public:
    /// Edge 1 is the bin's lower edge, 2 its upper edge; swapped when the bins lie along the vertical axis.
    zo_CDistBoundTracker(zan_CView& iPlotView, zo_CCellLinearAxisView& iAxisView, zo_CDistributionPlot& iPlot,
                         std::int32_t iCell, std::int32_t iBin, std::int32_t iEdge, bool iSwapped);

    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;

    [[nodiscard]] std::int32_t GetBin() const { return mBin; }

private:
    zo_CCellLinearAxisView* mAxisView;
    zo_CDistributionPlot* mPlot;
    std::int32_t mCell;
    std::int32_t mBin;
    std::int32_t mEdge;
    bool mSwapped;
};
