// The view of the line plot: the values against their case index, joined in case order per cell.
#include "zo_COrderedDotPlotView.h"

#include "zo_CPlotSpec.h"
#include "zo_CSymbolBatch.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/plots/zo_CCellPlot.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <cmath>
#include <vector>

namespace {

// Plots each value against its case number and joins the points of each cell. GetPosition is the
// one mapping from value, cell and case to pixels, and the functors for symbols, segments, hit
// tests and marquee selection all go through it, so what is drawn and what can be clicked stay
// aligned. It signals a missing axis view with NaN coordinates, which each functor filters out.
// The base dot plot view obtains the symbol, hit and selection functors through the Make methods,
// while Draw runs the segments itself.
double HalfSize() {
    // Truncated to whole pixels: a symbol size of 5 gives 2, not 2.5.
    return std::trunc(0.5 * zo_CPlotSpec::GetPlotSpec().GetSymbolSize());
}

bool IsFinite(const zan_SPoint& iPoint) {
    return std::isfinite(iPoint.h) && std::isfinite(iPoint.v);
}

class CPlotAnOrderedPointFunc : public zo_CDotPlotView::CPlotFunc {
public:
    // One functor serves a single pass, over either the selected or the unselected points; the
    // other kind is skipped when points come in.
    CPlotAnOrderedPointFunc(const zo_COrderedDotPlotView& iView, zan_CGraphicsContext& ioContext, bool iPass,
                            bool* oDrew)
        : mView(iView), mBatch(ioContext, iPass), mHalf(HalfSize()), mPass(iPass), mDrew(oDrew),
          mBounds(ioContext.GetDrawableBounds()) {
        // A negative inset enlarges the bounds, so symbols partly outside the drawable area are
        // still drawn. With size 5 the half is 2 and each side grows by 6 pixels.
        mBounds.Inset(-3.0 * mHalf, -3.0 * mHalf);
    }
    void operator()(double iValue, std::int32_t iCell, std::int32_t iLegend, std::int32_t iCase,
                    bool iSelected) override {
        if (iSelected != mPass)
            return;
        zan_SPoint corner = mView.GetPosition(iValue, iCell, iCase);
        // The position is the symbol's centre, while the batch takes its upper left corner.
        corner.h -= mHalf;
        corner.v -= mHalf;
        if (!IsFinite(corner) || !mBounds.Contains(corner))
            return;
        mBatch.Add(static_cast<std::uint32_t>(iLegend), false, corner);
        *mDrew = true;
    }
    // Points collected in the batch are flushed here, so Finish must be called after the last
    // point.
    void Finish() override { mBatch.Flush(); }

private:
    const zo_COrderedDotPlotView& mView;
    zo_CSymbolBatch mBatch;
    double mHalf;
    bool mPass;
    bool* mDrew;
    zan_SRect mBounds;
};

class CIsInOrderedPointTestFunc : public zo_UAnalysis::CTestEachValueFunc {
public:
    CIsInOrderedPointTestFunc(const zo_COrderedDotPlotView& iView, const zan_SPoint& iPoint, double* oValue)
        : mView(iView), mHalf(HalfSize()), mSide(zo_CPlotSpec::GetPlotSpec().GetSymbolSize() + 1.0),
          mPoint(iPoint), mValue(oValue) {}
    bool operator()(double iValue, std::int32_t iCell, std::int32_t iCase, bool /*iSelected*/) override {
        const zan_SPoint at = mView.GetPosition(iValue, iCell, iCase);
        // The box starts where the drawn symbol does and is one pixel larger than the symbol size.
        // For size 5 it runs from 2 pixels before the centre to 4 after it, in both directions.
        const zan_SRect box(at.h - mHalf, at.v - mHalf, at.h - mHalf + mSide, at.v - mHalf + mSide);
        if (!IsFinite(at) || !box.Contains(mPoint))
            return false;
        *mValue = iValue;
        // The value is written only on a hit, so the caller's variable stays untouched when no
        // point matches.
        return true;
    }

private:
    const zo_COrderedDotPlotView& mView;
    double mHalf;
    double mSide;
    zan_SPoint mPoint;
    double* mValue;
};

class CSelectAnOrderedDotPointFunc : public zo_UAnalysis::CDoToEachValueFunc {
public:
    CSelectAnOrderedDotPointFunc(const zo_COrderedDotPlotView& iView, const zan_SRect& iRect,
                                 zan_CRunSet& ioHits)
        : mView(iView), mRect(iRect), mHits(ioHits) {}
    void operator()(double iValue, std::int32_t iCell, std::int32_t /*iLegend*/, std::int32_t iCase,
                    bool /*iSelected*/) override {
        const zan_SPoint at = mView.GetPosition(iValue, iCell, iCase);
        // Only the centre counts: a symbol that merely overlaps the marquee is not selected.
        if (IsFinite(at) && mRect.Contains(at))
            mHits.Add(iCase);
    }

private:
    const zo_COrderedDotPlotView& mView;
    zan_SRect mRect;
    zan_CRunSet& mHits;
};

class CPlotAnOrderedSegmentFunc : public zo_UAnalysis::CDoToEachValueFunc {
public:
    // Keeps one last point per cell, with at least one slot, so lines never run from one cell into
    // another.
    CPlotAnOrderedSegmentFunc(const zo_COrderedDotPlotView& iView, zan_CGraphicsContext& ioContext,
                              std::int32_t iCells)
        : mView(iView), mContext(ioContext), mLast(static_cast<std::size_t>(std::max(iCells, 1))) {}
    void operator()(double iValue, std::int32_t iCell, std::int32_t /*iLegend*/, std::int32_t iCase,
                    bool /*iSelected*/) override {
        if (iCell < 0 || static_cast<std::size_t>(iCell) >= mLast.size())
            return;
        const zan_SPoint at = mView.GetPosition(iValue, iCell, iCase);
        // A point without a finite position leaves the last one in place, so the next good point
        // of the cell is joined across the gap. If case 2 is skipped, case 1 connects to case 3.
        if (!IsFinite(at))
            return;
        SLast& last = mLast[static_cast<std::size_t>(iCell)];
        // The first point of a cell has nothing to join to and is only remembered. Segments follow
        // the order in which the plot hands out its values.
        if (last.mHas)
            zan_DrawLine(mContext, last.mPoint, at, 2, zan_kBlackOnWhiteFill, zan_kDefaultPen);
        last.mHas = true;
        last.mPoint = at;
    }

private:
    struct SLast {
        bool mHas = false;
        zan_SPoint mPoint;
    };
    const zo_COrderedDotPlotView& mView;
    zan_CGraphicsContext& mContext;
    std::vector<SLast> mLast;
};

} // namespace

zan_SPoint zo_COrderedDotPlotView::GetPosition(double iValue, std::int32_t iCell, std::int32_t iCase) const {
    zo_CCellLinearAxisView* values = GetValueAxisView();
    auto* index = dynamic_cast<zo_CCellLinearAxisView*>(GetSecondaryAxisView());
    if (values == nullptr || index == nullptr)
        return zan_SPoint(NAN, NAN);
    const double p = values->ValueToPixel(0, iValue);
    // Cases count from 0 but are shown from 1, so case 0 sits at index 1. The index axis is mapped
    // by the point's cell, while the value axis uses cell 0 throughout.
    const double q = index->ValueToPixel(iCell, iCase + 1.0);
    return IsSwapped() ? zan_SPoint(q, p) : zan_SPoint(p, q);
}

void zo_COrderedDotPlotView::SetSecondaryAxisView(zo_CAxisView* iView) {
    zo_CDotPlotView::SetSecondaryAxisView(iView);
    if (iView == nullptr || GetPlot() == nullptr)
        return;
    if (auto* axis = dynamic_cast<zo_CCellLinearAxis*>(iView->GetAxis())) {
        // The axis shows case numbers, so fractional ticks would have no meaning.
        axis->SetIntegerOnly(true);
        zan_CString label;
        GetPlot()->GetAxisLabel(1, label);
        axis->SetLabel(label);
    }
}

void zo_COrderedDotPlotView::Draw(zan_CCanvas& ioCanvas) {
    zo_CDotPlotView::Draw(ioCanvas);
    // Without a linear index axis GetPosition would return NaN for each point, so there is nothing
    // to draw.
    if (!IsPlottable() || dynamic_cast<zo_CCellLinearAxisView*>(GetSecondaryAxisView()) == nullptr)
        return;
    zan_CViewContext context(ioCanvas, *this);
    CPlotAnOrderedSegmentFunc segments(*this, context, GetCellPlot()->CountCells());
    GetCellPlot()->DoToEachValue(segments);
    // The symbols are drawn after the segments so that they cover the joints.
    DrawPasses(context);
}

std::unique_ptr<zo_CDotPlotView::CPlotFunc>
zo_COrderedDotPlotView::MakePlotAPointFunc(zan_CGraphicsContext& ioContext, bool iPass, bool* oDrew) {
    return std::make_unique<CPlotAnOrderedPointFunc>(*this, ioContext, iPass, oDrew);
}

std::unique_ptr<zo_UAnalysis::CTestEachValueFunc>
zo_COrderedDotPlotView::MakeIsInPointTestFunc(const zan_SPoint& iPoint, double* oValue, double* oSecond) {
    *oSecond = 0.0;
    return std::make_unique<CIsInOrderedPointTestFunc>(*this, iPoint, oValue);
}

std::unique_ptr<zo_UAnalysis::CDoToEachValueFunc>
zo_COrderedDotPlotView::MakeSelectAPointFunc(const zan_SRect& iRect, zan_CRunSet& ioHits) {
    // Hits are added to the caller's set, which must outlive the functor since it is held by
    // reference.
    return std::make_unique<CSelectAnOrderedDotPointFunc>(*this, iRect, ioHits);
}
