/*
 * Takes back and repeats the drag of a plot's movable value by swapping the one saved number with
 * the engine's. Each call finds the plot by its index and then the plot's engine, so no pointer to
 * either is kept between calls, and a failed step on that path ends the call with nothing changed.
 */
#include "zo_CDragMoveableLineCommand.h"

#include "app/graphs/model/plots/zo_CDescPlot.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"

#include "app/analysis/zo_CDescAnalysisEngine.h"

zo_CDragMoveableLineCommand::zo_CDragMoveableLineCommand(zan_MCommandOwner* iOwner, zo_CGraphLayout& iLayout,
                                                         std::int32_t iPlotIndex, double iValue)
    : zan_CCommand(iOwner, 1, true, true), mLayout(&iLayout), mPlotIndex(iPlotIndex), mSavedValue(iValue) {
    SetUndoRedoTextFromList(704, 34, 35);
}

zo_CDragMoveableLineCommand::~zo_CDragMoveableLineCommand() = default;

zo_CDescPlot* zo_CDragMoveableLineCommand::GetDescPlot() const {
    zo_CGraph* graph = mLayout->GetGraph();
    // The negative test comes before the cast to unsigned, which would turn -1 into 4294967295.
    if (graph == nullptr || mPlotIndex < 0 || static_cast<std::uint32_t>(mPlotIndex) >= graph->CountPlots())
        return nullptr;
    return dynamic_cast<zo_CDescPlot*>(graph->GetPlotAt(static_cast<std::uint32_t>(mPlotIndex)));
}

zo_CDescAnalysisEngine* zo_CDragMoveableLineCommand::GetDescEngine() const {
    zo_CDescPlot* plot = GetDescPlot();
    return plot != nullptr ? dynamic_cast<zo_CDescAnalysisEngine*>(plot->GetAnalysisEngine()) : nullptr;
}

void zo_CDragMoveableLineCommand::UndoIt() {
    zo_CDescAnalysisEngine* engine = GetDescEngine();
    if (engine == nullptr)
        return;
    // Read before SetParameters replaces it: with 5 saved and 8 in the engine, undo puts 5 back
    // and keeps 8 for the redo.
    const double current = engine->GetMovableValue();
    engine->SetParameters(mSavedValue);
    mSavedValue = current;
}
