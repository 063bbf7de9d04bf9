// Drags a bin edge of an Ntigram: one bin more or less per move.
#pragma once

#include "framework/ui/trackers/zan_CInWindowTracker.h"

#include <cstdint>

class zo_CCellLinearAxisView;
class zo_CNtigram;

/**
 * Every move along the value axis changes the cell's number of bins by one, whatever the distance: moving
 * a lower edge (edge 1) towards higher pixels adds a bin and towards lower pixels removes one, an upper
 * edge (edge 2) the other way round. The engine holds the count between 1 and the cell's cases. Reports a
 * change when the release point differs from the press point. Owns nothing.
 */
class zo_CNtigramBoundTracker : public zan_CInWindowTracker {
public:
    zo_CNtigramBoundTracker(zan_CView& iPlotView, zo_CCellLinearAxisView& iAxisView, zo_CNtigram& iPlot,
                            std::int32_t iCell, std::int32_t iEdge, std::int32_t iBin, bool iVertical);

    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;

    /// The change of the bin count for a move from p to q along the value axis.
    [[nodiscard]] static std::int32_t GetStep(std::int32_t iEdge, double iP, double iQ);

private:
    zo_CCellLinearAxisView* mAxisView;
    zo_CNtigram* mPlot;
    std::int32_t mCell;
    std::int32_t mBin;
    std::int32_t mEdge;
    bool mVertical;
};
