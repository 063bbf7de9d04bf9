// The undoable show or hide of the main plot's movable line.
#include "zo_CMovableLineCommand.h"

#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/plots/zo_CPlot.h"
#include "zo_MMovableLineOwner.h"

zo_CMovableLineCommand::zo_CMovableLineCommand(zan_MCommandOwner* iOwner, zo_CGraph& iGraph)
    : zan_CCommand(iOwner, 1, true, true), mGraph(iGraph) {
    // The text follows the state before DoIt toggles it, so the command has to be made before the
    // line changes: items 30 and 31 for a line now shown, 32 and 33 for a hidden one.
    if (const zo_CMovableLine* line = FindMovableLine()) {
        if (line->IsShown())
            SetUndoRedoTextFromList(704, 30, 31);
        else
            SetUndoRedoTextFromList(704, 32, 33);
    }
}

zo_CMovableLine* zo_CMovableLineCommand::FindMovableLine() const {
    auto* owner = dynamic_cast<zo_MMovableLineOwner*>(mGraph.GetPlotAt(0));
    return owner ? &owner->GetMovableLine() : nullptr;
}

void zo_CMovableLineCommand::FindAxes(zo_CCellLinearAxis*& oHorizontal, zo_CCellLinearAxis*& oVertical) const {
    oHorizontal = nullptr;
    oVertical = nullptr;
    const zo_CPlot* plot = mGraph.GetPlotAt(0);
    const zo_CCoordinateSpace* space = plot ? plot->GetCoordinateSpace() : nullptr;
    // Both results are null by now, so a caller needs to test just the pointers; an axis of
    // another kind also comes out as null.
    if (!space || space->GetCount() < 2)
        return;
    oHorizontal = dynamic_cast<zo_CCellLinearAxis*>(space->GetAxis(0));
    oVertical = dynamic_cast<zo_CCellLinearAxis*>(space->GetAxis(1));
}

void zo_CMovableLineCommand::DoIt() {
    zo_CMovableLine* line = FindMovableLine();
    if (!line)
        return;
    zo_CCellLinearAxis* horizontal = nullptr;
    zo_CCellLinearAxis* vertical = nullptr;
    FindAxes(horizontal, vertical);
    if (!horizontal || !vertical)
        return;
    // Placing comes before the toggle, so a line that appears already has its place when the
    // toggle broadcasts. Undo runs these same steps and does not bring back the slope and
    // intercept from before a placement.
    if (line->NeedsPlacement(*horizontal, *vertical))
        line->PlaceOnDiagonal(*horizontal, *vertical);
    line->ToggleShown();
}
