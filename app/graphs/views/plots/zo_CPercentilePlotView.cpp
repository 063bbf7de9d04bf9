// The view of the percentile plot: each value against its percentile within its cell.
#include "zo_CPercentilePlotView.h"

#include "zo_CPlotSpec.h"
#include "zo_CSymbolBatch.h"
#include "zo_UGraphDilation.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/plots/zo_CPercentilePlot.h"

#include "app/data/cases/zo_CCaseDataNode.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <cmath>

namespace {

/// The placing shared by the three function objects: h from the value, v from the position in its cell.
class CPlacePair {
public:
    // Both axis views are held by reference, so a placing must not outlive them. The methods below
    // build one on the stack for a single pass over the pairs.
    CPlacePair(zo_CCellLinearAxisView& iValues, zo_CCellLinearAxisView& iPositions, bool iSwapped)
        : mValues(iValues), mPositions(iPositions), mSwapped(iSwapped) {}

    // The value goes through cell 0 whatever the case's cell, since the cells share one value
    // scale; the position goes through the case's own cell. If the value maps to 120 and the
    // position to 40, the point is (120, 40), or (40, 120) when swapped, because the value axis
    // then runs vertically.
    [[nodiscard]] zan_SPoint Place(double iX, double iY, std::int32_t iCell) const {
        const zan_SPoint p(mValues.ValueToPixel(0, iX), mPositions.ValueToPixel(iCell, iY));
        return mSwapped ? zan_SPoint(p.v, p.h) : p;
    }

private:
    zo_CCellLinearAxisView& mValues;
    zo_CCellLinearAxisView& mPositions;
    bool mSwapped;
};

// One drawing pass over the pairs, limited to one selection state. Finish must follow the last
// pair, because it flushes the symbols gathered in the batch.
class PlotAPercentilePointFunc : public zo_UAnalysis::CDoToEachPairedValueFunc {
public:
    // The half size is cut to a whole number, so a symbol of 7 is drawn from 3 before its point.
    // The negative inset widens the drawable bounds by three halves, here 9 a side, so that
    // symbols lying partly inside the edge are kept.
    PlotAPercentilePointFunc(zan_CGraphicsContext& ioContext, const CPlacePair& iPlace, bool iSelectedOnly)
        : mPlace(iPlace), mSelectedOnly(iSelectedOnly), mBatch(ioContext, iSelectedOnly),
          mHalf(std::trunc(zo_CPlotSpec::GetPlotSpec().GetSymbolSize() * 0.5)),
          mBounds(ioContext.GetDrawableBounds()) {
        mBounds.Inset(-3.0 * mHalf, -3.0 * mHalf);
    }
    void operator()(double iX, double iY, std::int32_t iCell, std::int32_t iLegend, std::int32_t /*iCase*/,
                    bool iSelected) override {
        // Pairs of the other selection state are left to the other pass, so a case is not drawn
        // twice.
        if (!std::isfinite(iX) || iSelected != mSelectedOnly)
            return;
        const zan_SPoint p = mPlace.Place(iX, iY, iCell);
        const zan_SPoint corner(p.h - mHalf, p.v - mHalf);
        // The corner is tested, not the centre, because the batch takes corners. A negative legend
        // index, a case without a category, uses symbol 0.
        if (mBounds.Contains(corner))
            mBatch.Add(static_cast<std::uint32_t>(iLegend < 0 ? 0 : iLegend), false, corner);
    }
    void Finish() { mBatch.Flush(); }

private:
    const CPlacePair& mPlace;
    bool mSelectedOnly;
    zo_CSymbolBatch mBatch;
    double mHalf;
    zan_SRect mBounds;
};

class IsInPercentilePointTestFunc : public zo_UAnalysis::CTestEachPairedValueFunc {
public:
    // A symbol size of 7 gives a side of 8 and an offset of 4, so the square reaches 4 to either
    // side of the point.
    IsInPercentilePointTestFunc(const CPlacePair& iPlace, const zan_SPoint& iPoint, double* oX, double* oY)
        : mPlace(iPlace), mPoint(iPoint), mSide(zo_CPlotSpec::GetPlotSpec().GetSymbolSize() + 1.0),
          mOffset(std::trunc(mSide) * 0.5), mX(oX), mY(oY) {}
    bool operator()(double iX, double iY, std::int32_t iCell, bool /*iSelected*/) override {
        if (!std::isfinite(iX) || !std::isfinite(iY))
            return false;
        const zan_SPoint p = mPlace.Place(iX, iY, iCell);
        // The pair is written out before the containment test, hit or miss. After a failed search
        // the outputs hold the last finite pair tried, so callers must look at the returned case
        // first.
        const zan_SRect square(p.h - mOffset, p.v - mOffset, p.h - mOffset + mSide, p.v - mOffset + mSide);
        *mX = iX;
        *mY = iY;
        return square.Contains(mPoint);
    }

private:
    const CPlacePair& mPlace;
    zan_SPoint mPoint;
    double mSide;
    double mOffset;
    double* mX;
    double* mY;
};

class SelectAPercentilePointFunc : public zo_UAnalysis::CDoToEachPairedValueFunc {
public:
    SelectAPercentilePointFunc(const zan_SRect& iRect, const CPlacePair& iPlace, zan_CRunSet& ioHits)
        : mRect(iRect), mPlace(iPlace), mHits(ioHits) {}
    void operator()(double iX, double iY, std::int32_t iCell, std::int32_t /*iLegend*/, std::int32_t iCase,
                    bool /*iSelected*/) override {
        // The run set may already hold an earlier selection; cases in it are passed over before
        // the costlier placing, and none is ever taken out.
        if (!std::isfinite(iX) || mHits.Contains(iCase))
            return;
        if (mRect.Contains(mPlace.Place(iX, iY, iCell)))
            mHits.Add(iCase);
    }

private:
    const zan_SRect& mRect;
    const CPlacePair& mPlace;
    zan_CRunSet& mHits;
};

} // namespace

// Null both when there is no axis view and when it is of another kind, so callers need one test
// for either.
zo_CCellLinearAxisView* zo_CPercentilePlotView::GetValueAxisView() const {
    return dynamic_cast<zo_CCellLinearAxisView*>(GetPrimaryAxisView());
}

zo_CCellLinearAxisView* zo_CPercentilePlotView::GetPositionAxisView() const {
    return dynamic_cast<zo_CCellLinearAxisView*>(GetSecondaryAxisView());
}

// The plot is tested before it is asked for its state. Methods that find this true go on to
// dereference the plot and both axis views without testing them again.
bool zo_CPercentilePlotView::IsPlottable() const {
    return GetPlot() != nullptr && GetPlot()->IsReadyToPlot() && GetValueAxisView() != nullptr &&
           GetPositionAxisView() != nullptr;
}

// The base class stores the view first, even a null one. Labelling needs the axis and the plot as
// well, so a view set before the plot is there gets no label from this call.
void zo_CPercentilePlotView::SetSecondaryAxisView(zo_CAxisView* iView) {
    zo_CCellPlotView::SetSecondaryAxisView(iView);
    if (iView == nullptr || iView->GetAxis() == nullptr || GetPlot() == nullptr)
        return;
    zan_CString label;
    GetPlot()->GetAxisLabel(1, label);
    iView->GetAxis()->SetLabel(label);
}

// A subclass with pairs of its own must override this together with FindPair; otherwise drawing
// and rectangle selection would use other points than the hit test. A plot of another class is
// passed over without visiting anything.
void zo_CPercentilePlotView::DoToEachPair(zo_UAnalysis::CDoToEachPairedValueFunc& ioFunc) {
    if (auto* plot = dynamic_cast<zo_CPercentilePlot*>(GetPlot()))
        plot->DoToEachPercentilePoint(ioFunc);
}

std::int32_t zo_CPercentilePlotView::FindPair(zo_UAnalysis::CTestEachPairedValueFunc& ioTest) {
    auto* plot = dynamic_cast<zo_CPercentilePlot*>(GetPlot());
    return plot != nullptr ? plot->FindPercentilePoint(ioTest) : -1;
}

void zo_CPercentilePlotView::Draw(zan_CCanvas& ioCanvas) {
    zo_CPlotView::Draw(ioCanvas);
    zo_CCellLinearAxisView* values = GetValueAxisView();
    zo_CCellLinearAxisView* positions = GetPositionAxisView();
    if (values == nullptr || positions == nullptr)
        return;
    zan_CViewContext context(ioCanvas, *this);
    const bool swapped = IsSwapped();
    // The horizontal axis goes first, so swapping exchanges the arguments. The zero lines need
    // just the two axes and are drawn even while the plot is not ready.
    DrawZeroLines(context, swapped ? *positions : *values, swapped ? *values : *positions);
    if (!IsPlottable())
        return;
    const CPlacePair place(*values, *positions, swapped);
    for (const bool selected : {false, true}) {
        PlotAPercentilePointFunc plot(context, place, selected);
        DoToEachPair(plot);
        plot.Finish();
    }
}

// The point must be in local coordinates, as Place yields them. The outputs count only when the
// result is not -1.
std::int32_t zo_CPercentilePlotView::FindCaseAtPoint(const zan_SPoint& iPoint, double& oValue, double& oY) {
    if (!IsPlottable())
        return -1;
    const CPlacePair place(*GetValueAxisView(), *GetPositionAxisView(), IsSwapped());
    IsInPercentilePointTestFunc test(place, iPoint, &oValue, &oY);
    return FindPair(test);
}

void zo_CPercentilePlotView::SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource,
                                          bool iExtend) {
    if (iCaseSource == nullptr || !IsPlottable())
        return;
    // Starting from a copy of the current selection makes this an extension; starting empty makes
    // it a replacement. With cases 2 and 5 selected and 5 and 9 in the rectangle, extending gives
    // 2, 5 and 9, otherwise 5 and 9. An empty rectangle without extending therefore clears the
    // selection.
    zan_CRunSet selection;
    if (iExtend)
        if (const zan_CRunSet* current = iCaseSource->GetSelection())
            selection = *current;
    const CPlacePair place(*GetValueAxisView(), *GetPositionAxisView(), IsSwapped());
    SelectAPercentilePointFunc select(iRect, place, selection);
    DoToEachPair(select);
    iCaseSource->SetSelection(selection);
}

bool zo_CPercentilePlotView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (!ContainsEventPoint(iEvent))
        return false;
    // Zooming comes before the readiness test, as it works on the axes and not on the points.
    if (const std::int32_t mode = GetZoomMode(iEvent); mode != 0)
        return zo_UGraphDilation::DilatePlot(*this, GetPrimaryAxisView(), GetSecondaryAxisView(), iEvent,
                                             mode);
    if (!IsPlottable())
        return false;
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    zo_CCaseDataNode* source = GetPlot()->GetSource();
    if (source == nullptr)
        return false;
    // A Control press gets this far only when it gave no zoom mode; it then extends the selection
    // as Shift does.
    const bool extend = iEvent.IsShiftDown() || iEvent.IsControlDown();
    double value = 0.0;
    double y = 0.0;
    const std::int32_t found = FindCaseAtPoint(point, value, y);
    if (found >= 0) {
        ClickCase(*source, point, found, extend, iEvent);
        return true;
    }
    // A press that hits no case sends the end code through the value axis view before the drag
    // starts. An axis view that is no notifier is passed over.
    if (auto* notifier = dynamic_cast<zan_MNotifier*>(GetPrimaryAxisView()))
        notifier->BroadcastCode(zo_kGraphNotifyEndCode);
    DragSelect(iEvent, source);
    return true;
}

// The base class chooses first. A case under the mouse overrides its cursor, while the arrow is
// set only where the base class handled nothing.
bool zo_CPercentilePlotView::AdjustCursor(const zan_SPoint& iPoint) {
    const bool handled = zo_CPlotView::AdjustCursor(iPoint);
    if (!IsPlottable())
        return handled;
    zan_SPoint local = iPoint;
    RootToLocal(local);
    double value = 0.0;
    double y = 0.0;
    if (FindCaseAtPoint(local, value, y) >= 0)
        GetCursor()->Set();
    else if (!handled)
        zan_GetArrowCursor().Set();
    return true;
}

void zo_CPercentilePlotView::UpdateStatusBar(const zan_SPoint& iPoint) {
    zo_CCellLinearAxisView* values = GetValueAxisView();
    zo_CCellLinearAxisView* positions = GetPositionAxisView();
    if (values == nullptr || positions == nullptr)
        return;
    // Undoes the swap made by Place, so that h again runs along the value axis and v along the
    // position axis: (40, 120) is read as (120, 40).
    const zan_SPoint p = IsSwapped() ? zan_SPoint(iPoint.v, iPoint.h) : iPoint;
    ShowValueInStatusBar(-1, values->PixelToValue(0, p.h), positions->PixelToCell(p.v));
}

// Over a symbol the case's stored value and percentile are shown, not the ones read back from the
// pixel. The point is already local when it is passed on to UpdateStatusBar.
bool zo_CPercentilePlotView::ShowStatusText(const zan_SPoint& iPoint) {
    zan_SPoint local = iPoint;
    RootToLocal(local);
    if (IsPlottable()) {
        double value = 0.0;
        double y = 0.0;
        const std::int32_t found = FindCaseAtPoint(local, value, y);
        if (found >= 0) {
            ShowValueInStatusBar(found, value, y);
            return true;
        }
    }
    UpdateStatusBar(local);
    return true;
}
