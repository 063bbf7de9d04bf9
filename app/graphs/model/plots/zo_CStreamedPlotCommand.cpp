/*
 * Swaps the streamed record of a whole plot on undo and redo, where zo_CStreamedAnalysisCommand
 * swaps only the engine's. The plot is found again on each restore from the layout's graph, the
 * index and the class name.
 */
#include "zo_CStreamedPlotCommand.h"

#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "zo_CPlot.h"
#include "app/graphs/model/zo_GraphsCodes.h"

zo_CStreamedPlotCommand::zo_CStreamedPlotCommand(zan_MCommandOwner* iOwner, zo_CGraphLayout& iLayout,
                                                 std::uint32_t iPlotIndex, const std::type_info& iPlotType,
                                                 std::int32_t iList, std::int32_t iUndoItem,
                                                 std::int32_t iRedoItem)
    : zan_CStreamedObjectCommand(iLayout.GetGraph()->GetPlotAt(iPlotIndex), iOwner, iList, iUndoItem, iRedoItem,
                                 1, true, true),
      mPlotIndex(iPlotIndex), mLayout(&iLayout), mClassName(iPlotType.name()) {}

zo_CStreamedPlotCommand::~zo_CStreamedPlotCommand() = default;

zo_CPlot* zo_CStreamedPlotCommand::FindPlot() const {
    zo_CGraph* graph = mLayout->GetGraph();
    // The graph is fetched from the layout each time, so it is tested along with the index before
    // any plot is read.
    if (graph == nullptr || mPlotIndex >= graph->CountPlots())
        return nullptr;
    zo_CPlot* plot = graph->GetPlotAt(mPlotIndex);
    if (plot == nullptr || zan_CString(typeid(*plot).name()) != mClassName)
        return nullptr;
    return plot;
}

void zo_CStreamedPlotCommand::RestoreBefore() {
    zo_CPlot* plot = FindPlot();
    // The base works on mObject, so it must point at the plot found now, not at the one from
    // construction.
    mObject = plot;
    if (plot == nullptr)
        return;
    zan_CStreamedObjectCommand::RestoreBefore();
    // The read gave the plot a new engine: it takes its source, roles and category engines again, and the
    // graph's views, which heard the old one, rebuild over it.
    zo_CGraph& graph = *mLayout->GetGraph();
    // Must precede both broadcasts, because views that rebuild read the new engine's data.
    graph.ConnectToCaseSource();
    graph.BroadcastCode(zo_kGraphPlotsRefreshedCode);
    plot->BroadcastCode(zo_kPlotSettingChangedCode);
}
