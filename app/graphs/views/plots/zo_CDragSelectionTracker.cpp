// Drags the selected cases' values along a plot's numeric axis.
#include "zo_CDragSelectionTracker.h"

#include "zo_CPlotView.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/axes/zo_CAxis.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_UCaseValueFunctions.h"

#include "framework/core/zan_UFourCC.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <limits>

// Adds the mouse's movement along one axis to an attribute of the listed cases while the drag
// runs. OnBegin fixes the axis cell, each OnContinue shifts the values by the step since the
// previous position, and OnEnd reports whether a net shift remains. The total lives in the
// creator's double, zeroed here and written through a pointer, so that double and the case list
// must outlive the tracker.
zo_CDragSelectionTracker::zo_CDragSelectionTracker(zo_CPlotView& ioView, zo_CCellLinearAxisView& ioAxisView,
                                                   zo_CCaseDataNode& ioSource, std::int32_t iCase,
                                                   const zo_CCollectionOrder& iCases,
                                                   const zo_CAttributeReference& iAttribute,
                                                   double iValueAtPress, bool iSwapped, double& oTotalShift)
    : zan_CInWindowTracker(ioView, false, true, true), mPlotView(&ioView), mAxisView(&ioAxisView),
      mSource(&ioSource), mCase(iCase), mCases(&iCases), mAttribute(iAttribute), mValue(iValueAtPress),
      mValueAtPress(iValueAtPress), mSwapped(iSwapped), mTotalShift(&oTotalShift) {
    *mTotalShift = 0.0;
}

zo_CDragSelectionTracker::~zo_CDragSelectionTracker() = default;

void zo_CDragSelectionTracker::OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) {
    zan_CInWindowTracker::OnBegin(oPoint, iPoint);
    // The cell is settled once at the press; later positions are all converted in this cell, even
    // when the mouse leaves it.
    mCell = mAxisView->PixelToCellIndex(PrivAlong(iPoint));
    oPoint = iPoint;
}

void zo_CDragSelectionTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& iStart,
                                          const zan_SPoint& iLast, const zan_SPoint& iPoint) {
    zan_CInWindowTracker::OnContinue(oPoint, iStart, iLast, iPoint);
    oPoint = iPoint;
    if (iPoint == iLast)
        return;
    const double v = mAxisView->PixelToValue(mCell, PrivAlong(iPoint));
    double d = v - mValue;
    // The shift is the step since the last position, not since the press, because the cases
    // already hold the earlier steps. Pressed at 10 and moved to 12, then 15, the cases get 2 and
    // then 3, and the total becomes 5.
    zo_ShiftCaseValues(*mSource, mAttribute, d, *mCases);
    mValue = v;
    if (d == 0.0)
        return;
    double shown = mValue;
    // Read after the shift, so the status bar shows the case's stored value rather than the one
    // under the mouse.
    if (mSource->IsValidCaseIndex(mCase))
        shown = mSource->GetCaseDouble(mCase, mAttribute);
    mPlotView->ShowValueInStatusBar(mCase, shown, std::numeric_limits<double>::quiet_NaN());
    if (zo_CAxis* axis = mAxisView->GetAxis())
        axis->BroadcastCode(zo_kGraphNotifyEndCode);
    // The total is the move from the press, so that a drag back to where it began totals exactly 0.
    *mTotalShift = mValue - mValueAtPress;
}

bool zo_CDragSelectionTracker::OnEnd(const zan_SPoint& iStart, const zan_SPoint& iPoint) {
    (void)zan_CInWindowTracker::OnEnd(iStart, iPoint);
    // The base's result is dropped; only the net shift decides.
    return *mTotalShift != 0.0;
}
