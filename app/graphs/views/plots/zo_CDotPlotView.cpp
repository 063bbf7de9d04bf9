// The base of the plot views that show each case of a numeric attribute as one symbol.
#include "zo_CDotPlotView.h"

#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"

#include "app/graphs/model/plots/zo_CCellPlot.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/data/cases/zo_CCaseDataNode.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CViewContext.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <limits>

zo_CCellPlot* zo_CDotPlotView::GetCellPlot() const {
    return dynamic_cast<zo_CCellPlot*>(GetPlot());
}

// DrawPasses, FindCaseAtPoint and SelectInRect use GetCellPlot() without a null check, so this
// test must come before them.
bool zo_CDotPlotView::IsPlottable() const {
    return GetCellPlot() != nullptr && GetCellPlot()->IsReadyToPlot() && GetValueAxisView() != nullptr &&
           GetCellAxisView() != nullptr;
}

zo_CCellLinearAxisView* zo_CDotPlotView::GetValueAxisView() const {
    return dynamic_cast<zo_CCellLinearAxisView*>(GetPrimaryAxisView());
}

zo_CCellAxisView* zo_CDotPlotView::GetCellAxisView() const {
    return dynamic_cast<zo_CCellAxisView*>(GetSecondaryAxisView());
}

// A missing axis view counts as not vertical.
bool zo_CDotPlotView::IsValueAxisVertical() const {
    const zo_CAxisView* axis = GetPrimaryAxisView();
    return axis != nullptr && axis->GetOrientation() == zo_kVerticalAxis;
}

void zo_CDotPlotView::DrawPasses(zan_CGraphicsContext& ioContext) {
    bool drewAny = false;
    for (const bool pass : {false, true}) {
        bool drew = false;
        // The function object reports through the address of drew, so drew is declared first and
        // outlives it.
        std::unique_ptr<CPlotFunc> plot = MakePlotAPointFunc(ioContext, pass, &drew);
        GetCellPlot()->DoToEachValue(*plot);
        // Finish may draw symbols gathered during the walk, so the flag is read only after it.
        plot->Finish();
        drewAny = drewAny || drew;
    }
    // The empty plot appears only when both passes drew nothing; one selected case drawn in the
    // second pass is enough to prevent it.
    if (!drewAny)
        DrawEmptyPlot(ioContext);
}

void zo_CDotPlotView::Draw(zan_CCanvas& ioCanvas) {
    zo_CPlotView::Draw(ioCanvas);
    if (!IsPlottable())
        return;
    zan_CViewContext context(ioCanvas, *this);
    DrawPasses(context);
}

bool zo_CDotPlotView::FindCaseAtPoint(const zan_SPoint& iPoint, double& oValue, double& oSecond,
                                      std::int32_t& oCase) {
    // Set before the guard, so a caller reads -1 even when the plot is not ready.
    oCase = -1;
    if (!IsPlottable())
        return false;
    std::unique_ptr<zo_UAnalysis::CTestEachValueFunc> test = MakeIsInPointTestFunc(iPoint, &oValue, &oSecond);
    oCase = GetCellPlot()->FindValue(*test);
    return oCase != -1;
}

void zo_CDotPlotView::SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource, bool iExtend) {
    if (iCaseSource == nullptr || !IsPlottable())
        return;
    // Starts empty unless extending. With cases 2 and 5 selected and a marquee around 7, extending
    // gives 2, 5 and 7, otherwise just 7. A marquee that meets no symbol clears the selection when
    // not extending.
    zan_CRunSet selection;
    if (iExtend)
        if (const zan_CRunSet* current = iCaseSource->GetSelection())
            selection = *current;
    std::unique_ptr<zo_UAnalysis::CDoToEachValueFunc> select = MakeSelectAPointFunc(iRect, selection);
    GetCellPlot()->DoToEachValue(*select);
    iCaseSource->SetSelection(selection);
}

bool zo_CDotPlotView::DoMouseDown(zan_CMouseEvent& iEvent) {
    // The base class gets the press first, and one it handles never reaches the hit test.
    if (zo_CCellPlotView::DoMouseDown(iEvent))
        return true;
    if (!ContainsEventPoint(iEvent) || !IsPlottable())
        return false;
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    zo_CCaseDataNode* source = GetPlot()->GetSource();
    if (source == nullptr)
        return false;
    const bool extend = iEvent.IsShiftDown() || iEvent.IsControlDown();
    double value = 0.0;
    double second = 0.0;
    std::int32_t found = -1;
    if (FindCaseAtPoint(point, value, second, found)) {
        ClickCase(*source, point, found, extend, iEvent);
        return true;
    }
    // The cast also gives null for a missing axis view, which skips the broadcast. It goes out
    // before the marquee drag begins.
    if (auto* notifier = dynamic_cast<zan_MNotifier*>(GetPrimaryAxisView()))
        notifier->BroadcastCode(zo_kGraphNotifyEndCode);
    DragSelect(iEvent, source);
    return true;
}

bool zo_CDotPlotView::AdjustCursor(const zan_SPoint& iPoint) {
    if (zo_CPlotView::AdjustCursor(iPoint))
        return true;
    // The hit test needs local coordinates, so a copy is converted and the caller's point stays as
    // it was.
    zan_SPoint local = iPoint;
    RootToLocal(local);
    double value = 0.0;
    double second = 0.0;
    std::int32_t found = -1;
    if (!FindCaseAtPoint(local, value, second, found))
        return false;
    GetCursor()->Set();
    return true;
}

bool zo_CDotPlotView::ShowStatusText(const zan_SPoint& iPoint) {
    zan_SPoint local = iPoint;
    RootToLocal(local);
    double value = 0.0;
    double second = 0.0;
    std::int32_t found = -1;
    if (FindCaseAtPoint(local, value, second, found)) {
        // The second value found is not shown; NaN is passed in its place.
        ShowValueInStatusBar(found, value, std::numeric_limits<double>::quiet_NaN());
        return true;
    }
    // The base converts for itself, so it receives the unconverted point.
    return zo_CCellPlotView::ShowStatusText(iPoint);
}
