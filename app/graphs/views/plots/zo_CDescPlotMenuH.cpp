#include "zo_CDescPlotMenuH.h"

#include "app/graphs/model/plots/zo_CDescMenuCommand.h"
#include "app/graphs/model/plots/zo_CDescPlot.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "zo_CScatterPlotMenuH.h"

#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"

namespace {
constexpr std::uint32_t kSquares = 41217;
constexpr std::uint32_t kPlotValue = 41219;
constexpr std::uint32_t kMovableLine = 41220;
constexpr std::uint32_t kPlotFunction = 41230;
constexpr std::int32_t kGraphMenuList = 710;
} // namespace

zo_CDescPlotMenuH::zo_CDescPlotMenuH(zan_CView& ioView, zan_CComponentFrame* iFrame, zo_CGraphLayout& iLayout)
    : mFrame(iFrame), mLayout(&iLayout) {
    ioView.AttachHandler(this);
}

zo_CDescPlotMenuH::~zo_CDescPlotMenuH() = default;

zo_CDescPlot* zo_CDescPlotMenuH::GetPlot() const {
    zo_CGraph* graph = mLayout->GetGraph();
    return graph != nullptr && graph->CountPlots() > 1 ? dynamic_cast<zo_CDescPlot*>(graph->GetPlotAt(1)) : nullptr;
}

bool zo_CDescPlotMenuH::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    const zo_CDescPlot* plot = GetPlot();
    if (!iApply || ioMenuBar == nullptr || plot == nullptr)
        return false;
    ioMenuBar->EnableItem(kPlotValue, true);
    ioMenuBar->EnableItem(kPlotFunction, plot->CanPlotFunction());
    ioMenuBar->EnableItem(kMovableLine, true);
    ioMenuBar->SetItemTextFromList(kMovableLine, kGraphMenuList, plot->ShowsMovableValue() ? 9 : 8);
    ioMenuBar->EnableItem(kSquares, plot->ShowsMovableValue() || plot->ShowsSquares());
    ioMenuBar->SetItemTextFromList(kSquares, kGraphMenuList, plot->ShowsSquares() ? 13 : 12);
    return false;
}

bool zo_CDescPlotMenuH::DoMenuCommand(zan_CMenuEvent& iEvent) {
    const std::uint32_t id = iEvent.GetCommandId();
    zan_MCommandOwner* owner = mFrame != nullptr ? mFrame->GetCommandOwner() : nullptr;
    switch (id) {
    case kSquares:
    case kMovableLine:
        (new zo_CDescMenuCommand(owner, static_cast<std::int32_t>(id), *mLayout))->Post(true);
        return true;
    case kPlotValue:
    case kPlotFunction:
        if (zo_CDescPlot* plot = GetPlot()) {
            zo_CScatterPlotMenuH::StartPlottedFormula(*mLayout, *plot, mFrame, id);
            return true;
        }
        return false;
    default:
        return false;
    }
}
