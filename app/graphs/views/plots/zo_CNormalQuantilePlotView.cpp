// The view of a normal quantile plot: each value at its normal score, the reference line and its equation.
#include "zo_CNormalQuantilePlotView.h"

#include "zo_CPlotSpec.h"
#include "zo_CSymbolBatch.h"
#include "zo_ULineGeometry.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/zo_CNormalQuantilePlot.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/data/zo_CCaseDataNode.h"
#include "app/formula/zo_CNamespaceNotification.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/zan_COneLineTextView.h"
#include "framework/ui/zan_CViewContext.h"

#include <cmath>
#include <limits>

namespace {

const zan_SFillStyle kGreyOnWhite(zan_SColor(128, 128, 128), zan_SColor(255, 255, 255), 0);

double Radius() {
    return std::trunc(zo_CPlotSpec::GetPlotSpec().GetSymbolSize() * 0.5);
}

bool ContainsInclusive(const zan_SRect& iRect, const zan_SPoint& iPoint) {
    return iPoint.h >= iRect.left && iPoint.h <= iRect.right && iPoint.v >= iRect.top &&
           iPoint.v <= iRect.bottom;
}

/// Where the views put a (value, score) pair: the value in the value axis's first cell, the score in the
/// point's cell, exchanged when the value axis is vertical.
class CPlace {
public:
    CPlace(zo_CCellLinearAxisView& iValues, zo_CCellLinearAxisView& iScores, bool iSwapped)
        : mValues(iValues), mScores(iScores), mSwapped(iSwapped) {}
    [[nodiscard]] zan_SPoint operator()(double iValue, double iScore, std::int32_t iCell) const {
        const double p = mValues.ValueToPixel(0, iValue);
        const double s = mScores.ValueToPixel(iCell, iScore);
        return mSwapped ? zan_SPoint(s, p) : zan_SPoint(p, s);
    }

private:
    zo_CCellLinearAxisView& mValues;
    zo_CCellLinearAxisView& mScores;
    bool mSwapped;
};

class CPlotAPointFunc : public zo_UAnalysis::CDoToEachPairedValueFunc {
public:
    CPlotAPointFunc(zan_CGraphicsContext& ioContext, const CPlace& iPlace, bool iPass)
        : mBatch(ioContext, iPass), mPlace(iPlace), mPass(iPass), mRadius(Radius()),
          mBounds(ioContext.GetDrawableBounds()) {
        mBounds.Inset(-3.0 * mRadius, -3.0 * mRadius);
    }
    void operator()(double iValue, double iScore, std::int32_t iCell, std::int32_t iLegend,
                    std::int32_t /*iCase*/, bool iSelected) override {
        if (!std::isfinite(iValue) || iSelected != mPass)
            return;
        zan_SPoint corner = mPlace(iValue, iScore, iCell);
        corner.h -= mRadius;
        corner.v -= mRadius;
        if (!ContainsInclusive(mBounds, corner))
            return;
        mBatch.Add(static_cast<std::uint32_t>(iLegend < 0 ? 0 : iLegend), false, corner);
    }
    void Finish() { mBatch.Flush(); }

private:
    zo_CSymbolBatch mBatch;
    CPlace mPlace;
    bool mPass;
    double mRadius;
    zan_SRect mBounds;
};

class CIsInPointTestFunc : public zo_UAnalysis::CTestEachPairedValueFunc {
public:
    CIsInPointTestFunc(const CPlace& iPlace, const zan_SPoint& iPoint, double& oValue, double& oScore)
        : mPlace(iPlace), mPoint(iPoint), mValue(oValue), mScore(oScore),
          mSide(zo_CPlotSpec::GetPlotSpec().GetSymbolSize() + 1.0), mOffset(std::trunc(mSide) * 0.5) {}
    bool operator()(double iValue, double iScore, std::int32_t iCell, bool /*iSelected*/) override {
        if (!std::isfinite(iValue) || !std::isfinite(iScore))
            return false;
        const zan_SPoint at = mPlace(iValue, iScore, iCell);
        const zan_SRect box(at.h - mOffset, at.v - mOffset, at.h - mOffset + mSide, at.v - mOffset + mSide);
        if (!ContainsInclusive(box, mPoint))
            return false;
        mValue = iValue;
        mScore = iScore;
        return true;
    }

private:
    CPlace mPlace;
    zan_SPoint mPoint;
    double& mValue;
    double& mScore;
    double mSide;
    double mOffset;
};

class CSelectAPointFunc : public zo_UAnalysis::CDoToEachPairedValueFunc {
public:
    CSelectAPointFunc(const CPlace& iPlace, const zan_SRect& iRect, zan_CRunSet& ioHits)
        : mPlace(iPlace), mRect(iRect), mHits(ioHits) {}
    void operator()(double iValue, double iScore, std::int32_t iCell, std::int32_t /*iLegend*/,
                    std::int32_t iCase, bool /*iSelected*/) override {
        if (std::isfinite(iValue) && ContainsInclusive(mRect, mPlace(iValue, iScore, iCell)))
            mHits.Add(iCase);
    }

private:
    CPlace mPlace;
    zan_SRect mRect;
    zan_CRunSet& mHits;
};

} // namespace

zo_CNormalQuantilePlot* zo_CNormalQuantilePlotView::GetNormalQuantilePlot() const {
    return dynamic_cast<zo_CNormalQuantilePlot*>(GetPlot());
}

zo_CCellLinearAxisView* zo_CNormalQuantilePlotView::GetValueAxisView() const {
    return dynamic_cast<zo_CCellLinearAxisView*>(GetPrimaryAxisView());
}

zo_CCellLinearAxisView* zo_CNormalQuantilePlotView::GetScoreAxisView() const {
    return dynamic_cast<zo_CCellLinearAxisView*>(GetSecondaryAxisView());
}

bool zo_CNormalQuantilePlotView::IsPlottable() const {
    const zo_CNormalQuantilePlot* plot = GetNormalQuantilePlot();
    return plot != nullptr && plot->IsReadyToPlot() && GetValueAxisView() != nullptr &&
           GetScoreAxisView() != nullptr;
}

void zo_CNormalQuantilePlotView::Draw(zan_CCanvas& ioCanvas) {
    zo_CPlotView::Draw(ioCanvas);
    zo_CCellLinearAxisView* values = GetValueAxisView();
    zo_CCellLinearAxisView* scores = GetScoreAxisView();
    zo_CNormalQuantilePlot* plot = GetNormalQuantilePlot();
    if (plot == nullptr || values == nullptr || scores == nullptr)
        return;
    zan_CViewContext context(ioCanvas, *this);
    const bool swapped = IsSwapped();
    DrawZeroLines(context, swapped ? *scores : *values, swapped ? *values : *scores);
    if (!plot->IsReadyToPlot())
        return;
    const CPlace place(*values, *scores, swapped);
    for (const bool pass : {false, true}) {
        CPlotAPointFunc points(context, place, pass);
        plot->DoToEachNormalQuantilePoint(points);
        points.Finish();
    }
    double mean = 0.0;
    double sd = 0.0;
    plot->GetMeanAndStdDev(mean, sd);
    if (swapped)
        zo_DrawLineAcrossAxes(context, sd, mean, *scores, *values, kGreyOnWhite);
    else
        zo_DrawLineAcrossAxes(context, 1.0 / sd, -mean / sd, *values, *scores, kGreyOnWhite);
}

std::int32_t zo_CNormalQuantilePlotView::FindPointAt(const zan_SPoint& iPoint, double& oValue,
                                                     double& oScore) {
    if (!IsPlottable())
        return -1;
    CIsInPointTestFunc test(CPlace(*GetValueAxisView(), *GetScoreAxisView(), IsSwapped()), iPoint, oValue,
                            oScore);
    return GetNormalQuantilePlot()->TestEachNormalQuantilePoint(test);
}

void zo_CNormalQuantilePlotView::SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource,
                                              bool iExtend) {
    if (iCaseSource == nullptr || !IsPlottable())
        return;
    zan_CRunSet selection;
    if (iExtend)
        if (const zan_CRunSet* current = iCaseSource->GetSelection())
            selection = *current;
    CSelectAPointFunc select(CPlace(*GetValueAxisView(), *GetScoreAxisView(), IsSwapped()), iRect, selection);
    GetNormalQuantilePlot()->DoToEachNormalQuantilePoint(select);
    iCaseSource->SetSelection(selection);
}

bool zo_CNormalQuantilePlotView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (zo_CCellPlotView::DoMouseDown(iEvent))
        return true;
    if (!ContainsEventPoint(iEvent) || !IsPlottable())
        return false;
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    zo_CAnalysisEngine* engine = GetPlot()->GetAnalysisEngine();
    zo_CCaseDataNode* source = engine != nullptr ? engine->GetSource() : nullptr;
    if (source == nullptr)
        return false;
    const bool extend = iEvent.IsShiftDown() || iEvent.IsControlDown();
    double value = 0.0;
    double score = 0.0;
    const std::int32_t found = FindPointAt(point, value, score);
    if (found == -1) {
        DragSelect(iEvent, source);
        return true;
    }
    ClickCase(*source, point, found, extend, iEvent);
    return true;
}

bool zo_CNormalQuantilePlotView::AdjustCursor(const zan_SPoint& iPoint) {
    if (zo_CPlotView::AdjustCursor(iPoint))
        return true;
    zan_SPoint local = iPoint;
    RootToLocal(local);
    double value = 0.0;
    double score = 0.0;
    if (FindPointAt(local, value, score) == -1)
        return false;
    GetCursor()->Set();
    return true;
}

bool zo_CNormalQuantilePlotView::ShowStatusText(const zan_SPoint& iPoint) {
    zan_SPoint local = iPoint;
    RootToLocal(local);
    double value = 0.0;
    double score = 0.0;
    const std::int32_t found = FindPointAt(local, value, score);
    if (found != -1)
        ShowValueInStatusBar(found, value, score);
    else
        UpdateStatusBar(local);
    return true;
}

void zo_CNormalQuantilePlotView::UpdateStatusBar(const zan_SPoint& iPoint) {
    zo_CCellLinearAxisView* values = GetValueAxisView();
    zo_CCellLinearAxisView* scores = GetScoreAxisView();
    if (values == nullptr || scores == nullptr)
        return;
    const bool swapped = IsSwapped();
    ShowValueInStatusBar(-1, values->PixelToCell(swapped ? iPoint.v : iPoint.h),
                         scores->PixelToCell(swapped ? iPoint.h : iPoint.v));
}

void zo_CNormalQuantilePlotView::AddLayoutViews(zan_CSuperView* iLayoutView,
                                                std::vector<zan_CView*>& ioViews) {
    zo_CCellPlotView::AddLayoutViews(iLayoutView, ioViews);
    if (iLayoutView == nullptr)
        return;
    mEquationView = zo_MakeEquationTextView(*iLayoutView, kGreyOnWhite);
    mEquationView->SetSelectable(false);
    ListenTo(static_cast<zan_MNotifier*>(mEquationView), zan_kNotifierDyingCode);
    ioViews.push_back(mEquationView);
    UpdateEquation();
}

void zo_CNormalQuantilePlotView::UpdateEquation() {
    zo_CNormalQuantilePlot* plot = GetNormalQuantilePlot();
    if (mEquationView == nullptr || plot == nullptr)
        return;
    double mean = 0.0;
    double sd = 0.0;
    plot->GetMeanAndStdDev(mean, sd);
    zan_CString text;
    zo_MakeLineEquationText(1.0 / sd, -mean / sd, GetValueAxisView(), GetScoreAxisView(), text);
    mEquationView->SetText(text);
    mEquationView->Invalidate();
}

void zo_CNormalQuantilePlotView::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    zan_MNotifier* sender = ioNotification.GetSender();
    if (code == zan_kNotifierDyingCode && mEquationView != nullptr &&
        sender == static_cast<zan_MNotifier*>(mEquationView)) {
        mEquationView = nullptr;
        return;
    }
    if (code == zan_FourCC("Dspv") || code == zo_kPlotChangedCode || code == zo_kPlotValuesChangedCode)
        UpdateEquation();
    zo_CCellPlotView::ReceiveNotification(ioNotification);
}
