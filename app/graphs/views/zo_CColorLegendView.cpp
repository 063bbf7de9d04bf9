// The legend of a numeric legend attribute.
#include "zo_CColorLegendView.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/plots/zo_CPlotSpec.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/axes/zo_MAxisOwner.h"

#include "app/analysis/zo_CBivariateAE.h"
#include "app/analysis/zo_UAnalysis.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataNotification.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CSystemFill.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_USpectrum.h"
#include "framework/ui/trackers/zan_CMarqueeTracker.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/controls/zan_CStatusBar.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <cmath>
#include <memory>

namespace {

// Shows a numeric attribute as a title, a band of spectrum colours and a scale below it, and
// selects cases by a click or drag in the band. The engine supplies the values and their range,
// the axis holds the scale's bounds, and the scale view turns pixels into values for painting,
// status text and selection alike. Changes in the engine's data refit the axis and repaint; axis
// changes only repaint. The band needs an engine, an axis and the scale view made by
// CreateSubViews; until all are there it stays unpainted.
constexpr std::int32_t kLegendRole = 4;
constexpr std::int32_t kLegendAxis = 4;
constexpr double kNaturalWidth = 100.0;
constexpr double kScaleInset = 10.0;

/** Selects each unselected case whose value lies in [low, high]. */
class SelectCaseIfBetween : public zo_UAnalysis::CDoToEachValueFunc {
public:
    SelectCaseIfBetween(zo_CCaseDataNode& ioSource, double iLow, double iHigh)
        : mSource(ioSource), mLow(iLow), mHigh(iHigh) {}
    void operator()(double iValue, std::int32_t, std::int32_t, std::int32_t iCase, bool iSelected) override {
        // Both ends are inclusive and a NaN value fails both comparisons. Cases already selected
        // are skipped, so this only ever adds to the selection.
        if (!iSelected && iValue >= mLow && iValue <= mHigh)
            mSource.SetCasesSelected(iCase, true, 1);
    }

private:
    zo_CCaseDataNode& mSource;
    double mLow;
    double mHigh;
};

} // namespace

// Gives the range used for both the scale's bounds and the colours. A range of a single value is
// widened so that the value falls in the middle and the division by high - low stays possible: 5
// gives 0 to 10, -3 gives -6 to 0, and 0 gives -1 to 1.
void zo_GetLegendValueRange(zo_CBivariateAE& ioEngine, double& oLow, double& oHigh) {
    bool whole = false;
    oLow = zo_CAnalysisEngine::kNoLow;
    oHigh = zo_CAnalysisEngine::kNoHigh;
    ioEngine.GetRange(kLegendRole, oLow, oHigh, whole);
    if (oLow != oHigh)
        return;
    // Copied first because the branches overwrite oLow before they have finished using the value.
    const double v = oLow;
    if (v == 0.0) {
        oLow = -1.0;
        oHigh = 1.0;
    } else if (v < 0.0) {
        oLow = 2.0 * v;
        oHigh = 0.0;
    } else {
        oLow = 0.0;
        oHigh = 2.0 * v;
    }
}

zo_CColorLegendView::zo_CColorLegendView(zan_CSuperView* iSuperView, const zan_SRect& iFrame,
                                         zo_MAxisOwner* iAxisSource)
    : zo_CLegendView(iSuperView, iFrame), mAxisSource(iAxisSource) {
    // A missing source, or an axis of another type, leaves mLegendAxis null; no scale view is then
    // made and the band stays empty.
    if (mAxisSource != nullptr)
        mLegendAxis = dynamic_cast<zo_CCellLinearAxis*>(mAxisSource->GetAxis(kLegendAxis));
    if (mLegendAxis != nullptr) {
        mLegendAxis->SetAnimationFactor(1.0, true);
        ListenTo(mLegendAxis, zo_kAxisChangedCode);
        ListenTo(mLegendAxis, zan_kNotifierDyingCode);
    }
}

zo_CColorLegendView::~zo_CColorLegendView() = default;

// Drops all registrations with the old engine before taking the new one; null just detaches. The
// scale is fitted at once, since no notification need follow the switch.
void zo_CColorLegendView::SetEngine(zo_CBivariateAE* iEngine) {
    if (mEngine != nullptr)
        StopListeningToAll(mEngine);
    mEngine = iEngine;
    if (mEngine != nullptr && !mEngine->IsRegistered(this, zan_kNotifierDyingCode)) {
        ListenTo(mEngine, zan_kNotifierDyingCode);
        ListenTo(mEngine, zo_kCasesInserted);
        ListenTo(mEngine, zo_kCaseValuesChanged);
        ListenTo(mEngine, zo_kCasesRemoved);
        ListenTo(mEngine, zo_kAttributesReplaced);
        FitScaleToData();
    }
}

void zo_CColorLegendView::FitScaleToData() {
    if (mEngine == nullptr || mLegendAxis == nullptr)
        return;
    double low = 0.0;
    double high = 0.0;
    zo_GetLegendValueRange(*mEngine, low, high);
    mLegendAxis->SetBounds(low, high);
}

double zo_CColorLegendView::GetTitleHeight() {
    return zan_MeasureTextOnScreen(zan_CString("Xy"), zo_CPlotSpec::GetPlotSpec().GetTextStyle()).v;
}

zan_SRect zo_CColorLegendView::GetBandRect() const {
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const double t = GetTitleHeight();
    return zan_SRect(0.0, t, bounds.right, t + kBandHeight);
}

// Draw relies on this test to rule out a null engine before it asks for the attribute's name.
bool zo_CColorLegendView::HasContent() const {
    if (mEngine == nullptr)
        return false;
    zo_CAttributeReference reference;
    mEngine->GetRoleAttributeRef(kLegendRole, reference);
    return reference.IsResolved();
}

void zo_CColorLegendView::Receive(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    zan_MNotifier* sender = ioNotification.GetSender();
    if (code == zan_kNotifierDyingCode) {
        // The engine and the axis can each die first, so the sender decides which pointer to
        // clear. The cast makes both sides notifier pointers for the comparison.
        if (mEngine != nullptr && sender == static_cast<zan_MNotifier*>(mEngine))
            mEngine = nullptr;
        if (mLegendAxis != nullptr && sender == static_cast<zan_MNotifier*>(mLegendAxis)) {
            // The scale view deletes itself with its axis.
            mLegendAxis = nullptr;
            mScaleView = nullptr;
        }
    } else if (code == zo_kAttributesReplaced || code == zo_kCasesInserted || code == zo_kCasesRemoved ||
               code == zo_kCaseValuesChanged) {
        // Refit before the repaint is requested, so the scale already has the new bounds when the
        // band is drawn.
        FitScaleToData();
        Invalidate();
    } else if (code == zo_kAxisChangedCode) {
        Invalidate();
    }
}

void zo_CColorLegendView::CalcNaturalSize(zan_SPoint& oSize) {
    if (!HasContent()) {
        oSize = zan_SPoint(0.0, 0.0);
        return;
    }
    // Before CreateSubViews has run the scale counts as zero high, leaving just the title and the
    // band.
    const double thickness = mScaleView != nullptr ? mScaleView->GetThickness() : 0.0;
    oSize = zan_SPoint(kNaturalWidth, GetTitleHeight() + kBandHeight + thickness);
}

void zo_CColorLegendView::UpdateNaturalSize() {
    zo_CLegendView::UpdateNaturalSize();
    // The base class goes first, so that the scale is laid out within whatever bounds that call
    // leaves.
    PrivLayoutScale();
}

void zo_CColorLegendView::CreateSubViews() {
    // A second call does nothing, which keeps this to one scale view at a time.
    if (mScaleView != nullptr || mLegendAxis == nullptr)
        return;
    mScaleView = new zo_CCellLinearAxisView(this, zan_SRect(0, 0, 0, 0), mAxisSource, kLegendAxis,
                                            mLegendAxis, zo_kHorizontalAxis);
    mScaleView->SetBinding(0x35);
}

void zo_CColorLegendView::SizeChanged(const zan_SPoint& /*iOldSize*/) {
    PrivLayoutScale();
}

// Places the scale directly under the band and gives it the remaining height. In a view 100 wide
// its pixels run from 0 to 90, which is also the stretch that the band's painting loop covers.
void zo_CColorLegendView::PrivLayoutScale() {
    if (mScaleView == nullptr)
        return;
    zan_SRect bounds;
    GetLocalBounds(bounds);
    const double top = GetTitleHeight() + kBandHeight;
    mScaleView->SetOrigin(zan_SPoint(0.0, top));
    mScaleView->SetSize(zan_SPoint(bounds.right - kScaleInset, bounds.bottom - top));
    mScaleView->SetPixelRange(0.0, bounds.right - kScaleInset);
}

void zo_CColorLegendView::PrivDrawColorBand(zan_CGraphicsContext& ioContext, const zan_SRect& iBand) {
    if (mLegendAxis == nullptr || mEngine == nullptr || mScaleView == nullptr)
        return;
    double low = 0.0;
    double high = 0.0;
    zo_GetLegendValueRange(*mEngine, low, high);
    // No finite value: nothing of the band is painted.
    if (!(low < high) || !std::isfinite(high - low))
        return;
    double p0 = 0.0;
    double p1 = 0.0;
    mScaleView->GetPixelRange(p0, p1);
    for (double p = p0; p < p1; p += 1.0) {
        // Colours follow the data range, not the scale's bounds, so each value keeps its colour
        // when the scale changes. With data from 0 to 10, a pixel at value 2.5 gets 0.25, while
        // one at 12 gets 1.2 and is left unpainted.
        const double f = (mScaleView->PixelToValue(0, p) - low) / (high - low);
        // Written as a negation so that a NaN fraction is skipped too.
        if (!(f >= 0.0 && f <= 1.0))
            continue;
        zan_SColor colour;
        zan_SpectrumColor(f, 1.0, colour);
        zan_DrawLine(ioContext, zan_SPoint(p, iBand.top), zan_SPoint(p, iBand.bottom), 2,
                     zan_SFillStyle(colour, zan_SColor(255, 255, 255), 0), zan_kDefaultPen);
    }
}

void zo_CColorLegendView::Draw(zan_CCanvas& ioCanvas) {
    if (!HasContent())
        return;
    zan_CViewContext context(ioCanvas, *this);
    zan_CString title;
    mEngine->GetRoleAttributeName(kLegendRole, title);
    DrawTitle(context, title);
    PrivDrawColorBand(context, GetBandRect());
}

// The right and bottom edges are excluded, so a point on the band's bottom line belongs to the
// scale below.
bool zo_CColorLegendView::PrivInBand(const zan_SPoint& iLocal) const {
    const zan_SRect band = GetBandRect();
    return iLocal.h >= band.left && iLocal.h < band.right && iLocal.v >= band.top && iLocal.v < band.bottom;
}

bool zo_CColorLegendView::AdjustCursor(const zan_SPoint& iPoint) {
    zan_SPoint local = iPoint;
    RootToLocal(local);
    if (!PrivInBand(local))
        return false;
    zan_GetResourceCursor28670().Set();
    return true;
}

// Shows the attribute's name and the value under the pointer. The result is true for a point in
// the band even when there is no status bar to write to.
bool zo_CColorLegendView::ShowStatusText(const zan_SPoint& iPoint) {
    zan_SPoint local = iPoint;
    RootToLocal(local);
    if (mEngine == nullptr || mScaleView == nullptr || !PrivInBand(local))
        return false;
    zan_CString text;
    mEngine->GetRoleAttributeName(kLegendRole, text);
    text.Append(zan_CString(" = "));
    zan_CString number;
    zan_NumberToText(mScaleView->PixelToValue(0, local.h), 5, number);
    text.Append(number);
    if (zan_CStatusBar* bar = zan_GetStatusBar())
        bar->SetText(GetWindowHandle(), text);
    return true;
}

void zo_CColorLegendView::SelectCasesBetween(double iLow, double iHigh) {
    zo_CCaseDataNode* source = mEngine != nullptr ? mEngine->GetSource() : nullptr;
    if (source == nullptr)
        return;
    SelectCaseIfBetween select(*source, iLow, iHigh);
    mEngine->DoToEachValue(kLegendRole, select);
}

// Every check that can refuse the click comes before the selection is touched, so a click outside
// the band leaves it as it was.
bool zo_CColorLegendView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (!ContainsEventPoint(iEvent) || mEngine == nullptr || mScaleView == nullptr)
        return false;
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    zo_CCaseDataNode* source = mEngine->GetSource();
    if (!PrivInBand(point) || source == nullptr)
        return false;
    // Opened before the selection is cleared and held until return, so clearing and selecting fall
    // within the same bracket on the source.
    zan_CNotifierBracketGuard bracket(source);
    // With Shift or Control held the earlier selection stays and the new cases are added to it.
    if (!iEvent.IsShiftDown() && !iEvent.IsControlDown())
        source->ClearSelection();
    // Current until the arrow replaces it below, before it goes.
    zan_CCursor dragCursor(kDragCursor);
    dragCursor.Set();
    zan_CMarqueeTracker tracker(*this, false, false, true);
    double low = 0.0;
    double high = 0.0;
    if (tracker.Track(iEvent)) {
        const zan_SRect marquee = tracker.GetMarqueeRect();
        low = mScaleView->PixelToValue(0, marquee.left);
        high = mScaleView->PixelToValue(0, marquee.right);
    } else {
        // Without a marquee the click stands for a small span of kClickSlop pixels to each side.
        // The span is set in pixels, so the values it covers widen or narrow with the scale.
        low = mScaleView->PixelToValue(0, point.h - kClickSlop);
        high = mScaleView->PixelToValue(0, point.h + kClickSlop);
    }
    // The wait cursor appears from 101 cases on; the count is that of the whole source, not of the
    // chosen span.
    if (source->GetCaseCount() > 100)
        zan_GetWaitCursor().Set();
    SelectCasesBetween(low, high);
    zan_GetArrowCursor().Set();
    return true;
}
