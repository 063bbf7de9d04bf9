/*
 * Takes back and repeats the drag of a line by swapping. The command holds one slope and
 * intercept, and each UndoIt exchanges them with the line's current ones, so the same call serves
 * undo and redo. The line is looked up through the layout's graph on each call and not kept.
 */
#include "zo_CDragMoveableCommand.h"

#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CPlot.h"
#include "zo_MMovableLineOwner.h"

zo_CDragMoveableCommand::zo_CDragMoveableCommand(zan_MCommandOwner* iOwner, zo_CGraphLayout& iLayout,
                                                 double iSlope, double iIntercept)
    : zan_CCommand(iOwner, 1, true, true), mLayout(&iLayout), mSavedSlope(iSlope), mSavedIntercept(iIntercept) {
    SetUndoRedoTextFromList(704, 34, 35);
}

zo_CDragMoveableCommand::~zo_CDragMoveableCommand() = default;

zo_CMovableLine* zo_CDragMoveableCommand::GetMovableLine() const {
    zo_CGraph* graph = mLayout->GetGraph();
    auto* owner = graph->CountPlots() > 0 ? dynamic_cast<zo_MMovableLineOwner*>(graph->GetPlotAt(0)) : nullptr;
    return owner ? &owner->GetMovableLine() : nullptr;
}

void zo_CDragMoveableCommand::UndoIt() {
    zo_CMovableLine* line = GetMovableLine();
    if (!line)
        return;
    double slope = 0.0;
    double intercept = 0.0;
    // The current line is read before SetLine overwrites it. With (2, 1) saved and (3, 0) on the
    // plot, undo shows (2, 1) and keeps (3, 0) for the redo.
    line->GetLine(slope, intercept);
    line->SetLine(mSavedSlope, mSavedIntercept);
    mSavedSlope = slope;
    mSavedIntercept = intercept;
}
