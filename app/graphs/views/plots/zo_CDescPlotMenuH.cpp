/*
 * Keeps the plot's menu items in step with its state and carries out their commands. The handler
 * attaches itself to a view on construction and looks up the plot through the layout at each use,
 * so a replaced plot is picked up. Toggles become posted commands, while plotted values and
 * functions go through the helper shared with the scatter plot.
 */
#include "zo_CDescPlotMenuH.h"

#include "app/graphs/model/plots/zo_CDescMenuCommand.h"
#include "app/graphs/model/plots/zo_CDescPlot.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "zo_CScatterPlotMenuH.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"

namespace {
constexpr std::int32_t kGraphMenuList = 710;
} // namespace

zo_CDescPlotMenuH::zo_CDescPlotMenuH(zan_CView& ioView, zan_CComponentFrame* iFrame, zo_CGraphLayout& iLayout)
    : mFrame(iFrame), mLayout(&iLayout) {
    ioView.AttachHandler(this);
}

zo_CDescPlotMenuH::~zo_CDescPlotMenuH() = default;

// The plot is expected at index 1, so at least two are needed; null also results when that one is
// of another kind.
zo_CDescPlot* zo_CDescPlotMenuH::GetPlot() const {
    zo_CGraph* graph = mLayout->GetGraph();
    return graph != nullptr && graph->CountPlots() > 1 ? dynamic_cast<zo_CDescPlot*>(graph->GetPlotAt(1)) : nullptr;
}

bool zo_CDescPlotMenuH::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    const zo_CDescPlot* plot = GetPlot();
    if (!iApply || ioMenuBar == nullptr || plot == nullptr)
        return false;
    ioMenuBar->EnableItem(zo_kCmdPlotValue, true);
    ioMenuBar->EnableItem(zo_kCmdPlotFunction, plot->CanPlotFunction());
    ioMenuBar->EnableItem(zo_kCmdMovableLine, true);
    ioMenuBar->SetItemTextFromList(zo_kCmdMovableLine, kGraphMenuList, plot->ShowsMovableValue() ? 9 : 8);
    // Stays enabled while squares are shown, even without a movable value, so that they can still
    // be switched off.
    ioMenuBar->EnableItem(zo_kCmdShowSquares, plot->ShowsMovableValue() || plot->ShowsSquares());
    ioMenuBar->SetItemTextFromList(zo_kCmdShowSquares, kGraphMenuList, plot->ShowsSquares() ? 13 : 12);
    return false;
}

bool zo_CDescPlotMenuH::DoMenuCommand(zan_CMenuEvent& iEvent) {
    const std::uint32_t id = iEvent.GetCommandId();
    zan_MCommandOwner* owner = mFrame != nullptr ? mFrame->GetCommandOwner() : nullptr;
    switch (id) {
    case zo_kCmdShowSquares:
    case zo_kCmdMovableLine:
        (new zo_CDescMenuCommand(owner, static_cast<std::int32_t>(id), *mLayout))->Post(true);
        return true;
    case zo_kCmdPlotValue:
    case zo_kCmdPlotFunction:
        // Without a matching plot the command counts as not handled.
        if (zo_CDescPlot* plot = GetPlot()) {
            zo_CScatterPlotMenuH::StartPlottedFormula(*mLayout, *plot, mFrame, id);
            return true;
        }
        return false;
    default:
        return false;
    }
}
