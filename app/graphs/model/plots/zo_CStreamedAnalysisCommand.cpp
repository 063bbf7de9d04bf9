/*
 * Swaps the streamed record of one plot's analysis engine on undo and redo. The command keeps the
 * graph, plot index and class name, and looks the engine up from them on each restore.
 */
#include "zo_CStreamedAnalysisCommand.h"

#include "app/graphs/model/zo_CGraph.h"
#include "zo_CPlot.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_AnalysisCodes.h"

namespace {

zo_CAnalysisEngine* EngineAt(const zo_CGraph& iGraph, std::uint32_t iIndex) {
    // Plots can have gone since the command was made, so an index past the end gives null.
    if (iIndex >= iGraph.CountPlots())
        return nullptr;
    zo_CPlot* plot = iGraph.GetPlotAt(iIndex);
    return plot != nullptr ? plot->GetAnalysisEngine() : nullptr;
}
} // namespace

zo_CStreamedAnalysisCommand::zo_CStreamedAnalysisCommand(zan_MCommandOwner* iOwner, zo_CGraph& iGraph,
                                                         std::uint32_t iPlotIndex,
                                                         const std::type_info& iEngineType, std::int32_t iList,
                                                         std::int32_t iUndoItem, std::int32_t iRedoItem)
    : zan_CStreamedObjectCommand(EngineAt(iGraph, iPlotIndex), iOwner, iList, iUndoItem, iRedoItem, 1, true, true),
      mPlotIndex(iPlotIndex), mGraph(&iGraph), mClassName(iEngineType.name()) {}

zo_CStreamedAnalysisCommand::~zo_CStreamedAnalysisCommand() = default;

zo_CAnalysisEngine* zo_CStreamedAnalysisCommand::FindAnalysis() const {
    zo_CAnalysisEngine* engine = EngineAt(*mGraph, mPlotIndex);
    // typeid of the dereferenced pointer is the exact dynamic class, so a derived engine does not
    // match; null must be ruled out first.
    if (engine == nullptr || zan_CString(typeid(*engine).name()) != mClassName)
        return nullptr;
    return engine;
}

void zo_CStreamedAnalysisCommand::RestoreBefore() {
    zo_CAnalysisEngine* engine = FindAnalysis();
    // Assigned before the null test, so the base never keeps a pointer to an earlier engine.
    mObject = engine;
    if (engine == nullptr)
        return;
    zan_CStreamedObjectCommand::RestoreBefore();
    // Connecting comes before the broadcast, so listeners meet a connected engine.
    mGraph->ConnectPlotsToCaseSource();
    engine->BroadcastCode(zo_kEngineChangedCode);
}
