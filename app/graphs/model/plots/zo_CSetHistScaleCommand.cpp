/*
 * Swaps the scale of the graph's histogram with the one the command holds, so undo and redo are
 * just further runs of DoIt.
 */
#include "zo_CSetHistScaleCommand.h"

#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "zo_CHistogram.h"

zo_CSetHistScaleCommand::zo_CSetHistScaleCommand(zan_MCommandOwner* iOwner, zo_CGraphLayout& iLayout,
                                                 std::int32_t iScale)
    : zan_CCommand(iOwner, 1, true, true), mLayout(&iLayout), mScale(iScale) {
    switch (iScale) {
    case 0:
        SetUndoRedoTextFromList(704, 82, 83);
        break;
    case 1:
        SetUndoRedoTextFromList(704, 80, 81);
        break;
    case 2:
        SetUndoRedoTextFromList(704, 84, 85);
        break;
    default:
        break;
    }
}

zo_CSetHistScaleCommand::~zo_CSetHistScaleCommand() = default;

zo_CHistogram* zo_CSetHistScaleCommand::FindHistogram() const {
    // Looked up on each run, as the graph may by then show another plot; the cast then gives null.
    return dynamic_cast<zo_CHistogram*>(mLayout->GetGraph()->GetPlot());
}

void zo_CSetHistScaleCommand::DoIt() {
    zo_CHistogram* histogram = FindHistogram();
    if (!histogram)
        return;
    // With the histogram at 0 and mScale at 2, one run leaves 2 and 0, the next 0 and 2.
    const std::int32_t old = histogram->GetScale();
    histogram->SetScale(mScale);
    mScale = old;
}
