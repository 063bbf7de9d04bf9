// The drag of a slider's thumb.
#include "zo_CDragSliderTracker.h"

#include "zo_CSliderModel.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

// Turns thumb drags into slider values. OnContinue passes each move to TrackPoint, which converts
// the pointer to an axis value and hands it to the model.
zo_CDragSliderTracker::zo_CDragSliderTracker(zan_CView& iThumbView, zo_CCellLinearAxisView& iAxisView,
                                             zo_CSliderModel& iModel)
    : zan_CInWindowTracker(iThumbView, false, true, true), mAxisView(&iAxisView), mModel(&iModel) {}

void zo_CDragSliderTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& /*iStart*/,
                                       const zan_SPoint& iPrevious, const zan_SPoint& iPoint) {
    // Without a view the value stays put, but the point is still passed back below.
    if (GetView() != nullptr)
        TrackPoint(iPrevious, iPoint);
    oPoint = iPoint;
}

void zo_CDragSliderTracker::TrackPoint(const zan_SPoint& iPrevious, const zan_SPoint& iPoint) {
    if (iPrevious == iPoint)
        return;
    double v = mAxisView->PixelToValue(0, iPoint.h);
    const zo_CCellLinearAxis& axis = mModel->GetLinearAxis();
    // On an axis of 0 to 10, a pointer at 11.3 gives 10, so a drag can't make the model widen its
    // axis.
    if (v > axis.GetUpperBound())
        v = axis.GetUpperBound();
    if (v < axis.GetLowerBound())
        v = axis.GetLowerBound();
    mModel->SetValue(v);
}
