// Drags the movable value line of a descriptive statistics plot along its axis.
#pragma once

#include "framework/ui/trackers/zan_CInWindowTracker.h"

class zo_CCellLinearAxisView;
class zo_CDescAnalysisEngine;
class zo_CPlotView;
class zo_MStatusBarUpdater;

/**
 * While the button is held, each move to a new point shows the point's status, sets the engine's movable
 * value to the value under the mouse along the axis (v when swapped, else h) and sends 'GRne' from the
 * axis model. Ends true when the mouse ended elsewhere than it was pressed. Owns nothing it is given.
 */
class zo_CMoveableLineTracker : public zan_CInWindowTracker {
public:
    zo_CMoveableLineTracker(zo_CPlotView& ioView, zo_MStatusBarUpdater& ioStatus,
                            zo_CCellLinearAxisView& ioAxisView, zo_CDescAnalysisEngine& ioEngine,
                            bool iSwapped);
    ~zo_CMoveableLineTracker() override;

    void OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart, const zan_SPoint& iLast,
                    const zan_SPoint& iPoint) override;

private:
    zo_CDescAnalysisEngine* mEngine;
    zo_CCellLinearAxisView* mAxisView;
    zo_MStatusBarUpdater* mStatus;
    bool mSwapped;
};
