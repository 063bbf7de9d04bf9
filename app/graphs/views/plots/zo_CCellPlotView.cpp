// The base of the plot views whose area is divided into cells by categories.
#include "zo_CCellPlotView.h"

#include "zo_CDragSelectionTracker.h"
#include "zo_UGraphDilation.h"

#include "app/graphs/views/axes/zo_CCellAxisView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/zo_CPointLegendView.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/plots/zo_CDragDotCommand.h"
#include "app/graphs/model/plots/zo_CPlot.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/collections/zo_CCollectionOrder.h"

#include "framework/core/zan_CRunSet.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "platform/zan_UWindowHelpers.h"
#include "app/graphs/model/zo_GraphsCodes.h"
#include "app/shell/zo_ShellCodes.h"

#include <limits>

// Does nothing when the primary axis is not a cell axis.
void zo_CCellPlotView::UpdateStatusBar(const zan_SPoint& iPoint) {
    auto* axis = dynamic_cast<zo_CCellAxisView*>(mPrimaryAxisView);
    if (axis == nullptr)
        return;
    // Only the coordinate along the primary axis matters, and a swapped plot has that axis
    // vertical.
    const double value = axis->PixelToCell(IsSwapped() ? iPoint.v : iPoint.h);
    ShowValueInStatusBar(-1, value, std::numeric_limits<double>::quiet_NaN());
}

// Converts from root to local first, as UpdateStatusBar reads its point in local coordinates. The
// text counts as handled even when there was no axis to read.
bool zo_CCellPlotView::ShowStatusText(const zan_SPoint& iPoint) {
    zan_SPoint local = iPoint;
    RootToLocal(local);
    UpdateStatusBar(local);
    return true;
}

zo_CNominalLegendView* zo_CCellPlotView::MakeLegendView(zan_CSuperView* iLayoutView) {
    return new zo_CPointLegendView(iLayoutView, zan_SRect(0, 0, 0, 0));
}

// Works without a plot too: the legend then gets no engine and stays hidden, but still joins the
// layout.
void zo_CCellPlotView::AddLayoutViews(zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews) {
    zo_CNominalLegendView* legend = MakeLegendView(iLayoutView);
    mLegendView = legend;
    // The layout view owns the legend, so its life token is kept beside the plain pointer to tell
    // when it is gone.
    mLegendAlive = legend->GetLifeToken();
    legend->SetBinding(0x35);
    zo_CPlot* plot = GetPlot();
    legend->SetNominalEngine(plot != nullptr ? plot->GetLegendEngine() : nullptr);
    legend->SetShown(plot != nullptr && plot->HasLegendCategories());
    legend->FinishCreate();
    ioViews.push_back(legend);
}

// Callers must use this and not the member, which may point to a destroyed legend. Before
// AddLayoutViews the token is empty, which counts as expired, so the result is null.
zo_CNominalLegendView* zo_CCellPlotView::GetLegendView() const {
    return mLegendAlive.expired() ? nullptr : mLegendView;
}

void zo_CCellPlotView::GraphChanged() {
    zo_CPlotView::GraphChanged();
    if (zo_CNominalLegendView* legend = GetLegendView()) {
        const zo_CPlot* plot = GetPlot();
        legend->SetShown(plot != nullptr && plot->HasLegendCategories());
    }
}

bool zo_CCellPlotView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (!ContainsEventPoint(iEvent))
        return false;
    const std::int32_t mode = GetZoomMode(iEvent);
    // Mode 0 means no zoom was asked for; false leaves the press to the caller.
    if (mode == 0)
        return false;
    return zo_UGraphDilation::DilatePlotAlongAxis(*this, mPrimaryAxisView, iEvent, mode);
}

void zo_CCellPlotView::ClickCase(zo_CCaseDataNode& ioSource, const zan_SPoint& iMark, std::int32_t iCase,
                                 bool iExtend, const zan_CMouseEvent& iEvent) {
    // Read before any change, because both the toggle and the plain click depend on the state at
    // the press.
    const bool wasSelected = ioSource.IsCaseSelected(iCase);
    // A double click returns here, before the selection changes or a drag begins.
    if (!iExtend && iEvent.GetClickCount() > 1) {
        zan_SendCommand(GetWindowHandle(), zo_kCmdInspect);
        return;
    }
    if (iExtend) {
        zan_CRunSet selection;
        // Toggling works on a copy, so the source sees one change. With cases 2 and 5 selected, a
        // press on 5 leaves 2, and a press on 7 gives 2, 5 and 7.
        if (const zan_CRunSet* current = ioSource.GetSelection())
            selection = *current;
        if (wasSelected)
            selection.Remove(iCase);
        else
            selection.Add(iCase);
        ioSource.SetSelection(selection);
    } else if (!wasSelected) {
        // A press on an already selected case skips this, so a group of selected cases can be
        // dragged by one of its members.
        zan_CRunSet selection;
        selection.Add(iCase);
        DeselectWhatItHides(ioSource);
        ioSource.SetSelection(selection);
        if (auto* notifier = dynamic_cast<zan_MNotifier*>(mPrimaryAxisView))
            notifier->BroadcastCode(zo_kGraphNotifyEndCode);
    }
    // Comes last so that the drag works on the selection just made.
    DragSelectedValues(ioSource, iMark, iCase, iEvent);
}

// Returns without tracking when the primary axis is not numeric or the plot has no analysis
// engine.
void zo_CCellPlotView::DragSelectedValues(zo_CCaseDataNode& ioSource, const zan_SPoint& iMark,
                                          std::int32_t iCase, const zan_CMouseEvent& iEvent) {
    auto* values = dynamic_cast<zo_CCellLinearAxisView*>(mPrimaryAxisView);
    zo_CAnalysisEngine* engine = GetPlot() != nullptr ? GetPlot()->GetAnalysisEngine() : nullptr;
    if (values == nullptr || engine == nullptr)
        return;
    const bool vertical = values->GetOrientation() == zo_kVerticalAxis;
    zo_CAttributeReference reference;
    engine->GetRoleAttributeRef(0, reference);
    zo_CCollectionOrder cases;
    // The cases are fixed before tracking; with no selection the list stays empty.
    if (const zan_CRunSet* selected = ioSource.GetSelection())
        cases.SetFromRunSet(ioSource, *selected);
    // The old values must be read before the tracker runs, since the drag changes them and the
    // command needs them for undo.
    std::vector<double> before = zo_CDragDotCommand::ReadValues(cases, reference);
    double total = 0.0;
    bool moved = false;
    {
        // The tracker starts from the value under the mark and is given the total to fill in. Its
        // block ends before the command is made, so it is destroyed by then.
        zo_CDragSelectionTracker tracker(*this, *values, ioSource, iCase, cases, reference,
                                         values->PixelToCell(vertical ? iMark.v : iMark.h), vertical, total);
        moved = tracker.Track(iEvent);
    }
    // A press without movement posts no command and so leaves nothing to undo.
    if (moved)
        (new zo_CDragDotCommand(GetCommandOwner(), ioSource, cases, reference, total, std::move(before)))
            ->Post(true);
}
