#include "zo_CDescMenuCommand.h"

#include "zo_CDescPlot.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"

namespace {

constexpr std::int32_t kSquares = 41217;
constexpr std::int32_t kMovableValue = 41220;

} // namespace

zo_CDescMenuCommand::zo_CDescMenuCommand(zan_MCommandOwner* iOwner, std::int32_t iCommandID,
                                         zo_CGraphLayout& iLayout)
    : zan_CCommand(iOwner, 1, true, true), mCommandID(iCommandID), mLayout(&iLayout) {
    const zo_CDescPlot* plot = GetDescPlot();
    if (!plot)
        return;
    if (mCommandID == kSquares) {
        const std::int32_t item = plot->ShowsSquares() ? 16 : 18;
        SetUndoRedoTextFromList(704, item, item + 1);
    } else if (mCommandID == kMovableValue) {
        const std::int32_t item = plot->ShowsMovableValue() ? 30 : 32;
        SetUndoRedoTextFromList(704, item, item + 1);
    }
}

zo_CDescMenuCommand::~zo_CDescMenuCommand() = default;

zo_CDescPlot* zo_CDescMenuCommand::GetDescPlot() const {
    zo_CGraph* graph = mLayout->GetGraph();
    return graph->CountPlots() > 1 ? dynamic_cast<zo_CDescPlot*>(graph->GetPlotAt(1)) : nullptr;
}

void zo_CDescMenuCommand::DoIt() {
    zo_CDescPlot* plot = GetDescPlot();
    if (!plot)
        return;
    if (mCommandID == kMovableValue)
        plot->ToggleMovableValue();
    else if (mCommandID == kSquares)
        plot->ToggleSquares();
}
