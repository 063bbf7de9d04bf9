// The drag that moves one category along a categorical axis.
#include "zo_CCellAxisTracker.h"

#include "zo_CCellAxisView.h"
#include "zo_CCellLinearAxisView.h"

#include "app/graphs/model/axes/zo_CCellAxis.h"

#include "framework/graphics/zan_CCursor.h"

zo_CCellAxisTracker::zo_CCellAxisTracker(zo_CCellAxisView& ioView, bool iHorizontal)
    : zan_CInWindowTracker(ioView, false, true, true), mAxisView(&ioView), mAxis(ioView.GetCellAxis()),
      mHorizontal(iHorizontal) {}

zo_CCellAxisTracker::~zo_CCellAxisTracker() = default;

double zo_CCellAxisTracker::PrivCoordinate(const zan_SPoint& iPoint) const {
    return mHorizontal ? iPoint.h : iPoint.v;
}

std::int32_t zo_CCellAxisTracker::PrivCategoryAt(const zan_SPoint& iPoint) const {
    // A numeric axis divided into cells counts its pixels from the start end of the axis.
    if (dynamic_cast<const zo_CCellLinearAxisView*>(mAxisView) != nullptr)
        return mAxisView->PixelToCellIndex(mHorizontal ? iPoint.h - mAxisView->GetLowPixel()
                                                       : iPoint.v - mAxisView->GetHighPixel());
    return mAxisView->PixelToCellIndex(PrivCoordinate(iPoint));
}

void zo_CCellAxisTracker::OnBegin(zan_SPoint& oPoint, const zan_SPoint& iPoint) {
    zan_CInWindowTracker::OnBegin(oPoint, iPoint);
    zan_GetResourceCursor28671().Set();
    mCategory = PrivCategoryAt(iPoint);
    if (mAxis != nullptr)
        mStartOrder = mAxis->GetCellOrder();
    oPoint = iPoint;
}

void zo_CCellAxisTracker::OnContinue(zan_SPoint& oPoint, const zan_SPoint& /*iStart*/,
                                     const zan_SPoint& iLast, const zan_SPoint& iPoint) {
    oPoint = iPoint;
    if (iPoint == iLast || mAxis == nullptr)
        return;
    const std::int32_t other = PrivCategoryAt(iPoint);
    // The model swaps cell positions: those of the two categories.
    if (other != mCategory)
        mAxis->SwapCells(mAxis->GetCellOfCategory(mCategory), mAxis->GetCellOfCategory(other));
    mAxisView->SetDraggedCell(mCategory, PrivCoordinate(iPoint));
    mAxis->BroadcastCode(zo_kAxisChangedCode);
    mAxis->BroadcastCode(zo_kGraphNotifyEndCode);
}

bool zo_CCellAxisTracker::OnEnd(const zan_SPoint& /*iStart*/, const zan_SPoint& /*iPoint*/) {
    mAxisView->ClearDraggedCell();
    if (mAxis == nullptr)
        return false;
    mAxis->BroadcastCode(zo_kAxisChangedCode);
    mAxis->BroadcastCode(zo_kGraphNotifyEndCode);
    // Back in its own cell after a jump the others may have changed places, which needs its undo step too.
    return mAxis->GetCellOrder() != mStartOrder;
}
