// The view of one graph: two axis strips and the plot area.
#include "zo_CGraphView.h"

#include "zo_CPlotWrapperView.h"

#include "app/graphs/views/axes/zo_CAxisView.h"
#include "app/graphs/views/axes/zo_CAxisWrapperView.h"
#include "app/graphs/views/plots/zo_CPlotView.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/axes/zo_CDoToEachAxisFunc.h"
#include "app/graphs/model/plots/zo_CDoToEachPlotFunc.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/plots/zo_CPlot.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/data/cases/zo_CCaseDataNotification.h"

#include "framework/core/zan_CNotification.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "app/graphs/model/plots/zo_UPlotKinds.h"
#include "app/analysis/zo_AnalysisCodes.h"

#include <algorithm>

namespace {

// Keeps the views of one graph in step with its model. CreateSubViews makes the two strips and the
// plot area, then PrivMakeViews walks the plots before the axes, because AttachAxisView hands each
// axis view to the plot views that exist by then. LayoutSubViews settles the strips' thicknesses
// and leaves the rest to the plot area. After that ReceiveNotification chooses by code between
// rebuilding, laying out, relabelling and redrawing the plot views.
class CConstructAPlotView : public zo_CDoToEachPlotFunc {
public:
    explicit CConstructAPlotView(zo_CGraphView& ioView) : mView(ioView) {}
    void operator()(zo_CPlot& ioPlot) override { mView.MakePlotView(mIndex++, ioPlot); }

private:
    zo_CGraphView& mView;
    // Counts plots in the order of the walk; MakePlotView takes it as a position among the plot
    // area's subviews.
    std::int32_t mIndex = 0;
};

class CConstructAnAxisView : public zo_CDoToEachAxisFunc {
public:
    explicit CConstructAnAxisView(zo_CGraphView& ioView) : mView(ioView) {}
    void operator()(zo_CAxis& ioAxis, std::int32_t iIndex) override {
        zo_CAxisWrapperView* wrapper = mView.GetAxisWrapper(iIndex);
        // Placements other than 0 and 1 have no strip, so their axes are passed over.
        if (wrapper == nullptr)
            return;
        wrapper->SetAxis(&ioAxis);
        // The axis view is asked for only after SetAxis, and may still be null; the plot views are
        // then left as they are.
        if (wrapper->GetAxisView() != nullptr)
            mView.AttachAxisView(iIndex, wrapper->GetAxisView());
    }

private:
    zo_CGraphView& mView;
};

} // namespace

zo_CGraphView::zo_CGraphView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, zo_CGraph* iGraph)
    : zan_CSuperView(iSuperView, iFrame, 0), mGraph(iGraph) {
    // Only the graph is listened to from the start; engines and axes are added as their views are
    // made.
    if (mGraph != nullptr)
        ListenTo(mGraph, zo_kGraphPlotsRefreshedCode);
}

zo_CGraphView::~zo_CGraphView() {
    DetachHandler(mHorizontalAxisWrapper);
    DetachHandler(mVerticalAxisWrapper);
    DetachHandler(mPlotWrapper);
    StopListeningToAllNotifiers();
}

zo_CAxisWrapperView* zo_CGraphView::GetAxisWrapper(std::int32_t iPlacement) const {
    return iPlacement == 0 ? mHorizontalAxisWrapper : iPlacement == 1 ? mVerticalAxisWrapper : nullptr;
}

std::vector<zo_CPlotView*> zo_CGraphView::GetPlotViews() const {
    std::vector<zo_CPlotView*> views;
    // The cast drops subviews that are not plot views, so positions in this list need not match
    // those in GetSubViews.
    if (mPlotWrapper != nullptr)
        for (zan_CView* view : mPlotWrapper->GetSubViews())
            if (auto* plotView = dynamic_cast<zo_CPlotView*>(view))
                views.push_back(plotView);
    return views;
}

void zo_CGraphView::CreateSubViews() {
    // The plot area doubles as the mark that the subviews exist, which makes a second call
    // harmless to them.
    if (mPlotWrapper != nullptr)
        return;
    mVerticalAxisWrapper = new zo_CAxisWrapperView(this, zan_SRect(), 0, 1, mGraph, false);
    mHorizontalAxisWrapper = new zo_CAxisWrapperView(this, zan_SRect(), 1, 0, mGraph, false);
    mPlotWrapper = new zo_CPlotWrapperView(this, zan_SRect());
    AttachHandler(mVerticalAxisWrapper);
    AttachHandler(mHorizontalAxisWrapper);
    AttachHandler(mPlotWrapper);
    PrivMakeViews();
}

// Runs again on each rebuild, so the steps it calls must tolerate repetition: they check for an
// existing registration before listening and keep a plot view that still fits.
void zo_CGraphView::PrivMakeViews() {
    if (mGraph == nullptr || mPlotWrapper == nullptr)
        return;
    CConstructAPlotView plots(*this);
    mGraph->ForEachPlot(plots);
    CConstructAnAxisView axes(*this);
    mGraph->ForEachAxis(axes);
}

void zo_CGraphView::MakePlotView(std::int32_t iIndex, zo_CPlot& ioPlot) {
    if (zo_CAnalysisEngine* engine = ioPlot.GetAnalysisEngine()) {
        // One code stands for the whole list, since all of them are registered together. A code
        // listened to elsewhere on its own must not be the one tested here.
        if (!engine->IsRegistered(this, zo_kCaseValuesChanged)) {
            for (const std::uint32_t code :
                 {zo_kCaseValuesChanged, zo_kCasesInserted, zo_kCasesRemoved, zo_kAttributesReplaced,
                  zo_kSelectionChanged, zo_kEngineChangedCode, zan_kBracketEndCode})
                ListenTo(engine, code);
        }
    }
    const std::uint32_t kind = ioPlot.GetArchiveID();
    const std::vector<zan_CView*>& views = mPlotWrapper->GetSubViews();
    // A view at this position that already suits the plot's kind is kept and not initialised
    // again.
    if (static_cast<std::size_t>(iIndex) < views.size() &&
        zo_IsPlotViewOfKind(views[static_cast<std::size_t>(iIndex)], kind))
        return;
    std::unique_ptr<zan_CView> made = zo_CreatePlotView(kind);
    auto* view = dynamic_cast<zo_CPlotView*>(made.get());
    // Until the cast has succeeded the unique_ptr owns the new view, so an unsuitable one is
    // destroyed on return. Only then is it released and given the plot area as its superview.
    if (view == nullptr)
        return;
    made.release();
    view->Init(mPlotWrapper, &ioPlot, zan_SPoint(), zan_SPoint(), mGraph);
    view->SetBinding(0x35);
}

void zo_CGraphView::AttachAxisView(std::int32_t iIndex, zo_CAxisView* iAxisView) {
    if (zo_CAxis* axis = iAxisView->GetAxis()) {
        if (!axis->IsRegistered(this, zo_kAxisChangedCode)) {
            ListenTo(axis, zo_kAxisChangedCode);
            ListenTo(axis, zo_kAxisScaledCode);
            ListenTo(axis, zo_kAxisLabelCode);
        }
    }
    const std::vector<zo_CPlotView*> views = GetPlotViews();
    // The first plot view decides for all. When it is swapped, the horizontal strip's axis view
    // arrives as 0, becomes 1 and is set as the secondary axis view.
    if (!views.empty() && views.front()->IsSwapped())
        iIndex = iIndex == 0 ? 1 : iIndex == 1 ? 0 : iIndex;
    for (zo_CPlotView* view : views) {
        if (iIndex == 0)
            view->SetPrimaryAxisView(iAxisView);
        else
            view->SetSecondaryAxisView(iAxisView);
    }
}

void zo_CGraphView::LayoutSubViews() {
    if (mHorizontalAxisWrapper == nullptr || mVerticalAxisWrapper == nullptr || mPlotWrapper == nullptr)
        return;
    zan_SPoint size;
    GetSize(size);
    const double w = size.h;
    const double h = size.v;
    // The cap keeps room for the plot: in a view 300 wide, a strip asking for 180 gets 150.
    double yThick = std::min(mVerticalAxisWrapper->GetThickness(), w * 0.5);
    double xThick = std::min(mHorizontalAxisWrapper->GetThickness(), h * 0.5);
    double bottom = h - xThick;
    mLastLayoutPasses = 0;
    // A strip's thickness can change with the span it is given, so each pass applies the current
    // values and measures again. If 40 is applied and 52 measured, the second pass applies 52; if
    // that measures 52 too, the loop ends with two passes counted.
    for (int pass = 0; pass < 3; ++pass) {
        ++mLastLayoutPasses;
        bottom = h - xThick;
        mHorizontalAxisWrapper->SetOrigin(zan_SPoint(0.0, bottom));
        mHorizontalAxisWrapper->SetAxisSpan(yThick, w);
        mHorizontalAxisWrapper->SetSize(zan_SPoint(w, xThick));
        mVerticalAxisWrapper->SetOrigin(zan_SPoint(0.0, 0.0));
        // The span runs from the bottom up to 0, opposite to the horizontal one, because v grows
        // downwards.
        mVerticalAxisWrapper->SetAxisSpan(bottom, 0.0);
        mVerticalAxisWrapper->SetSize(zan_SPoint(yThick, h));
        const double newY = std::min(mVerticalAxisWrapper->GetThickness(), w * 0.5);
        const double newX = std::min(mHorizontalAxisWrapper->GetThickness(), h * 0.5);
        if (newY == yThick && newX == xThick)
            break;
        yThick = newY;
        xThick = newX;
    }
    zan_SPoint plotOrigin;
    // The old frame is read before it is overwritten, for the comparison at the end.
    mPlotWrapper->GetOrigin(plotOrigin);
    zan_SPoint plotSize;
    mPlotWrapper->GetSize(plotSize);
    const zan_SPoint newOrigin(yThick, 0.0);
    const zan_SPoint newSize(std::max(w - yThick, 0.0), std::max(bottom, 0.0));
    mPlotWrapper->SetOrigin(newOrigin);
    mPlotWrapper->SetSize(newSize);
    // Strips of another width move every tick label, some drawn past their strip's edge: all is drawn again.
    if (!(plotOrigin == newOrigin) || !(plotSize == newSize))
        Invalidate();
}

void zo_CGraphView::RefreshTextSizes() {
    // Labels take the new style before the layout, which measures the strips.
    for (zo_CAxisWrapperView* wrapper : {mHorizontalAxisWrapper, mVerticalAxisWrapper})
        if (wrapper != nullptr)
            wrapper->RefreshTextStyle();
    LayoutSubViews();
    Invalidate();
}

void zo_CGraphView::Draw(zan_CCanvas& ioCanvas) {
    zan_CViewContext context(ioCanvas, *this);
    // The background covers just the drawable part, while the top line uses the full local bounds,
    // so its ends do not depend on what is being redrawn.
    const zan_SRect clip = context.GetDrawableBounds();
    const zan_SFillStyle fill(zan_GetSystemColors().GetWindowColor(), zan_SColor(255, 255, 255), 0);
    zan_DrawRect(context, clip, 2, fill, zan_kDefaultPen);
    if (!mOmitTopLine) {
        zan_SRect bounds;
        GetLocalBounds(bounds);
        zan_DrawLine(context, zan_SPoint(bounds.left, bounds.top), zan_SPoint(bounds.right, bounds.top), 2,
                     zan_kBlackOnWhiteFill, zan_kDefaultPen);
    }
}

void zo_CGraphView::RebuildViews() {
    PrivMakeViews();
    LayoutSubViews();
    // Sent last, so that listeners find the views made and laid out.
    BroadcastCode(zo_kGraphViewsRebuiltCode);
}

void zo_CGraphView::PassWidgetToPlotViews(zan_CView* iView) {
    for (zo_CPlotView* view : GetPlotViews())
        view->WidgetSelected(iView);
}

void zo_CGraphView::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    if (code == zo_kGraphPlotsRefreshedCode) {
        RebuildViews();
        Invalidate();
    } else if (code == zo_kAxisScaledCode) {
        PrivAxisScaleChanged();
    } else if (code == zo_kAxisLabelCode) {
        PrivUpdateAxisLabels();
    } else if (code == zo_kAxisChangedCode || code == zo_kEngineChangedCode ||
               code == zo_kAttributesReplaced || code == zo_kCasesInserted || code == zo_kCasesRemoved ||
               code == zo_kCaseValuesChanged || code == zan_kBracketEndCode || code == zo_kSelectionChanged) {
        zan_MNotifier* sender = ioNotification.GetSender();
        // Changes from a sender inside a bracket are passed over, and the bracket's end code
        // brings the single refresh. A missing sender counts as outside any bracket.
        if (sender == nullptr || !sender->IsInBracket())
            PrivRefreshPlotViews();
    }
}

void zo_CGraphView::PrivAxisScaleChanged() {
    if (mVerticalAxisWrapper == nullptr)
        return;
    zan_SPoint size;
    mVerticalAxisWrapper->GetSize(size);
    // Compares the thickness now wanted with the width last laid out; a scale change that leaves
    // them equal costs no layout.
    if (mVerticalAxisWrapper->GetThickness() != size.h)
        LayoutSubViews();
}

void zo_CGraphView::PrivUpdateAxisLabels() {
    if (mGraph == nullptr)
        return;
    const zo_CPlot* plot = mGraph->GetPlot();
    const bool swapped = plot != nullptr && plot->IsRoleSwapped();
    for (std::int32_t placement = 0; placement < 2; ++placement) {
        zan_CString label;
        // A locked label (a test's on its distribution graph) is shown as it stands, as a graph read back
        // shows it, and not the plot's own.
        const zo_CAxis* axis = mGraph->GetAxis(placement);
        if (axis != nullptr && axis->IsLabelLocked())
            axis->GetLabel(label);
        else
            mGraph->GetAxisLabel(placement, label);
        // Labels are fetched by the model's placement but shown by the strip's: with swapped roles
        // the label of placement 0 goes to strip 1.
        if (zo_CAxisWrapperView* wrapper = GetAxisWrapper(swapped ? 1 - placement : placement))
            wrapper->SetLabelText(label);
    }
}

void zo_CGraphView::PrivRefreshPlotViews() {
    // Counts refreshes, not views: three plot views redrawn together add one.
    ++mRefreshCount;
    for (zo_CPlotView* view : GetPlotViews()) {
        view->Invalidate();
        view->GraphChanged();
    }
}

void zo_CGraphView::FillControlText(zan_CControlText& ioText) {
    // The first plot view speaks for the whole graph; without plots the text is left untouched.
    const std::vector<zo_CPlotView*> views = GetPlotViews();
    if (!views.empty())
        views.front()->MakeControlText(ioText);
}
