// The models one graph component shows: the main graph, the residual graph and their category engines.
#pragma once

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "zo_GraphsCodes.h"

#include <cstdint>
#include <memory>
#include <vector>

class zo_CCaseDataNode;
class zo_CGraph;
class zo_CNominalAnalysisEngine;

/**
 * Owns the main graph, the residual graph while residual plots are shown, and the three category engines
 * both share; both graphs read their cases through the filter given at construction. Relays the main
 * graph's kind, attribute and residual announcements on its own notifier and rebinds the graphs when the
 * filter gets a source. Streamed as the 'GrLy' level: the main graph, a flag, the residual graph when the
 * flag is set, then the engine count and the engines. Reading a record replaces the category engines and
 * points both graphs at the new ones before it returns, so no plot or axis keeps a deleted engine.
 */
class zo_CGraphLayout : public zan_MStreamable, public zan_MNotifier, public zan_MReceiver {
public:
    zo_CGraphLayout(std::uint32_t iDocumentKey, zo_CCaseDataNode* iFilter);
    zo_CGraphLayout(const zo_CGraphLayout&) = delete;
    zo_CGraphLayout& operator=(const zo_CGraphLayout&) = delete;
    ~zo_CGraphLayout() override;

    ZAN_STREAMABLE_CLASS(zo_CGraphLayout, zan_MStreamable, zan_FourCC("GrLy"))

    [[nodiscard]] zo_CGraph* GetGraph() const { return mGraph.get(); }
    [[nodiscard]] zo_CGraph* GetResidualGraph() const { return mResidualGraph.get(); }
    [[nodiscard]] bool HasResidualGraph() const { return mResidualGraph != nullptr; }
    [[nodiscard]] zo_CCaseDataNode* GetFilter() const { return mFilter; }
    [[nodiscard]] const std::vector<zo_CNominalAnalysisEngine*>& GetCategoryEngines() const {
        return mCategoryEngines;
    }

    /** Gives the filter a new upstream node; rebinds the graphs when that node leads to a root source. */
    void SetSource(zo_CCaseDataNode* iSource);
    void MakeResidualPlot(std::int32_t iCommandID, std::int32_t iLineKind, std::int32_t iLineParam);
    void RemoveResidualPlot(std::int32_t iCommandID, std::int32_t iLineKind, std::int32_t iLineParam);
    void NotifyClearSelection() { BroadcastCode(zo_kGraphLayoutClearSelectionCode); }
    /** After a read: engines bound again and the residual graph linked to the main graph. */
    virtual void ReattachPlots();
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    void RebindGraphs();
    /** Deletes the residual graph, unlinked; its borrowed axis is never left pointing at a freed one. */
    void DiscardResidualGraph();
    /** Replaces the residual graph by a new, unlinked one. */
    void CreateResidualGraph();

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /** Errors propagate; the layout keeps three category engines and, after a failed read, no residual
     *  graph. The residual graph goes before the main graph reads, since it borrows the main graph's
     *  horizontal axis, which that read deletes. */
    void ReadLevel(zan_CReadStream& ioStream);

private:
    void PrivEnsureCategoryEngines();
    void PrivDeleteCategoryEngines();
    void PrivAdoptEngines(std::vector<std::unique_ptr<zo_CNominalAnalysisEngine>>& ioRead);

    std::uint32_t mDocumentKey;
    zo_CCaseDataNode* mFilter;
    std::vector<zo_CNominalAnalysisEngine*> mCategoryEngines;
    std::unique_ptr<zo_CGraph> mGraph;
    std::unique_ptr<zo_CGraph> mResidualGraph;
};
