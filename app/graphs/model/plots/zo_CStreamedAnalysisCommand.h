// An undoable step that keeps the streamed state of the analysis engine of one plot of a graph.
#pragma once

#include "framework/core/zan_CStreamedObjectCommand.h"
#include "framework/core/zan_CString.h"

#include <cstdint>
#include <typeinfo>

class zo_CAnalysisEngine;
class zo_CGraph;

/**
 * Built before an engine parameter is changed by hand (a bin bound drag), posted, then the change is
 * made. Undo and redo find the engine of the plot at the index again, skip it when it is now of another
 * class, exchange its record with the kept one, connect the graph's plots again and send 'Aech' from the
 * engine (after redo as after undo, so the views redraw either way); the owner sends 'CTCC' either way.
 */
class zo_CStreamedAnalysisCommand : public zan_CStreamedObjectCommand {
public:
    /** The plot at the index must exist; iEngineType is its engine's dynamic type. */
    zo_CStreamedAnalysisCommand(zan_MCommandOwner* iOwner, zo_CGraph& iGraph, std::uint32_t iPlotIndex,
                                const std::type_info& iEngineType, std::int32_t iList, std::int32_t iUndoItem,
                                std::int32_t iRedoItem);
    ~zo_CStreamedAnalysisCommand() override;

    void RestoreBefore() override;
    void RestoreAfter() override { RestoreBefore(); }

    [[nodiscard]] zo_CAnalysisEngine* FindAnalysis() const;

private:
    std::uint32_t mPlotIndex;
    zo_CGraph* mGraph;
    zan_CString mClassName;
};
