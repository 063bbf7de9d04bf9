/*
 * Flips one of two options on the graph's second plot. The plot is looked up through the layout on
 * each call and not stored, so every run acts on the plot present at that moment.
 */
#include "zo_CDescMenuCommand.h"

#include "zo_CDescPlot.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/zo_GraphsCodes.h"

zo_CDescMenuCommand::zo_CDescMenuCommand(zan_MCommandOwner* iOwner, std::int32_t iCommandID,
                                         zo_CGraphLayout& iLayout)
    : zan_CCommand(iOwner, 1, true, true), mCommandID(iCommandID), mLayout(&iLayout) {
    const zo_CDescPlot* plot = GetDescPlot();
    if (!plot)
        return;
    if (mCommandID == zo_kCmdShowSquares) {
        // Chosen before the toggle runs, so the texts describe the coming change: items 16 and 17
        // while squares show, 18 and 19 otherwise.
        const std::int32_t item = plot->ShowsSquares() ? 16 : 18;
        SetUndoRedoTextFromList(704, item, item + 1);
    } else if (mCommandID == zo_kCmdMovableLine) {
        const std::int32_t item = plot->ShowsMovableValue() ? 30 : 32;
        SetUndoRedoTextFromList(704, item, item + 1);
    }
}

zo_CDescMenuCommand::~zo_CDescMenuCommand() = default;

zo_CDescPlot* zo_CDescMenuCommand::GetDescPlot() const {
    zo_CGraph* graph = mLayout->GetGraph();
    // Index 0 is the main plot, so an overlay needs a count of at least 2.
    return graph->CountPlots() > 1 ? dynamic_cast<zo_CDescPlot*>(graph->GetPlotAt(1)) : nullptr;
}

void zo_CDescMenuCommand::DoIt() {
    zo_CDescPlot* plot = GetDescPlot();
    if (!plot)
        return;
    if (mCommandID == zo_kCmdMovableLine)
        plot->ToggleMovableValue();
    else if (mCommandID == zo_kCmdShowSquares)
        plot->ToggleSquares();
}
