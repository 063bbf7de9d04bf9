// An undoable step that keeps the streamed state of one plot of a graph.
#pragma once

#include "framework/core/zan_CStreamedObjectCommand.h"
#include "framework/core/zan_CString.h"

#include <cstdint>
#include <typeinfo>

class zo_CGraphLayout;
class zo_CPlot;

/**
 * Built before a plot is changed by hand (a bar boundary drag), posted, then the change is made. Undo and
 * redo find the plot again at its index in the layout's main graph, skip it when it is now of another
 * class, exchange its record with the kept one, connect the graph's plots again, send 'ASch' from the graph
 * (its views follow the engine the plot read) and 'PLch' from the plot; the owner sends 'CTCC' either way.
 */
class zo_CStreamedPlotCommand : public zan_CStreamedObjectCommand {
public:
    /** The plot at the index must exist; iPlotType is its dynamic type. */
    zo_CStreamedPlotCommand(zan_MCommandOwner* iOwner, zo_CGraphLayout& iLayout, std::uint32_t iPlotIndex,
                            const std::type_info& iPlotType, std::int32_t iList, std::int32_t iUndoItem,
                            std::int32_t iRedoItem);
    ~zo_CStreamedPlotCommand() override;

    void RestoreBefore() override;
    void RestoreAfter() override { RestoreBefore(); }

    /** The plot at the index when its class is still the one the command was made for, else null. */
    [[nodiscard]] zo_CPlot* FindPlot() const;

private:
    std::uint32_t mPlotIndex;
    zo_CGraphLayout* mLayout;
    zan_CString mClassName;
};
