/*
 * Flips the stacking of the graph's plot when that is a simple dot plot. The plot is looked up on
 * every run instead of kept, so a plot exchanged between do and undo leaves no stale pointer.
 */
#include "zo_CStackDotsCommand.h"

#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "zo_CSimpleDotPlot.h"

zo_CStackDotsCommand::zo_CStackDotsCommand(zan_MCommandOwner* iOwner, zo_CGraphLayout& iLayout)
    : zan_CCommand(iOwner, 1, true, true), mLayout(&iLayout) {
    // Chosen before DoIt flips the state; without a dot plot the stacking texts are used.
    const zo_CSimpleDotPlot* plot = ResolvePlot();
    if (plot && plot->IsStacked())
        SetUndoRedoTextFromList(704, 76, 77);
    else
        SetUndoRedoTextFromList(704, 74, 75);
}

zo_CStackDotsCommand::~zo_CStackDotsCommand() = default;

zo_CSimpleDotPlot* zo_CStackDotsCommand::ResolvePlot() const {
    return dynamic_cast<zo_CSimpleDotPlot*>(mLayout->GetGraph()->GetPlot());
}

void zo_CStackDotsCommand::DoIt() {
    if (zo_CSimpleDotPlot* plot = ResolvePlot())
        plot->ToggleStacked();
}
