// Drags the movable value line of a descriptive statistics plot along its axis.
#include "zo_CMoveableLineTracker.h"

#include "zo_CPlotView.h"
#include "zo_MStatusBarUpdater.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/axes/zo_CAxis.h"

#include "app/analysis/zo_CDescAnalysisEngine.h"

#include "framework/core/zan_UFourCC.h"
#include "app/graphs/model/zo_GraphsCodes.h"

// Feeds the mouse position during a drag into the analysis engine as its movable value. Each
// changed point passes through OnContinue, which updates the status bar, then the engine, then
// announces the change from the axis model. The objects it is given are held as plain pointers and
// must last as long as the drag.
zo_CMoveableLineTracker::zo_CMoveableLineTracker(zo_CPlotView& ioView, zo_MStatusBarUpdater& ioStatus,
                                                 zo_CCellLinearAxisView& ioAxisView,
                                                 zo_CDescAnalysisEngine& ioEngine, bool iSwapped)
    : zan_CInWindowTracker(ioView, false, true, true), mEngine(&ioEngine), mAxisView(&ioAxisView),
      mStatus(&ioStatus), mSwapped(iSwapped) {}

zo_CMoveableLineTracker::~zo_CMoveableLineTracker() = default;

void zo_CMoveableLineTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart,
                                         const zan_SPoint& iLast, const zan_SPoint& iPoint) {
    zan_CInWindowTracker::OnContinue(oPoint, iStart, iLast, iPoint);
    // Replaces whatever point the base call left, so the drag follows the mouse itself.
    oPoint = iPoint;
    // A mouse held still causes no new calculation or broadcast.
    if (iPoint == iLast)
        return;
    mStatus->UpdateStatusBar(iPoint);
    mEngine->SetParameters(mAxisView->PixelToValue(0, mSwapped ? iPoint.v : iPoint.h));
    // Sent after SetParameters so that listeners read the new value.
    if (zo_CAxis* axis = mAxisView->GetAxis())
        axis->BroadcastCode(zo_kGraphNotifyEndCode);
}
