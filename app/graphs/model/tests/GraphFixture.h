// A graph over a test collection with the three category engines a graph layout would give it.
#pragma once

#include "GraphModelTestSupport.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/plots/zo_CPlot.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"

#include "app/graphs/model/plots/zo_UPlotKinds.h"

#include <memory>
#include <string>
#include <vector>

namespace graph_test {

inline constexpr std::uint32_t kGraphDocument = 0x3503;

class CGraphFixture {
public:
    explicit CGraphFixture(std::int32_t iCaseCount) : mData(iCaseCount) {
        EnsureGraphRegistered();
        for (int i = 0; i < 3; ++i) {
            mOwnedEngines.push_back(std::make_unique<zo_CNominalAnalysisEngine>(kGraphDocument));
            mEngines.push_back(mOwnedEngines.back().get());
        }
        mGraph = MakeGraph();
        mGraph->ConnectToCaseSource();
    }

    [[nodiscard]] std::unique_ptr<zo_CGraph> MakeGraph() {
        return std::make_unique<zo_CGraph>(kGraphDocument, mData.Get(), &mEngines);
    }

    /** The kinds of the graph's plots, main first. */
    [[nodiscard]] static std::string Kinds(const zo_CGraph& iGraph) {
        std::string kinds;
        for (std::uint32_t i = 0; i < iGraph.CountPlots(); ++i)
            kinds += (kinds.empty() ? "" : " ") + CodeText(iGraph.GetPlotAt(i)->GetKind());
        return kinds;
    }
    [[nodiscard]] std::string Kinds() const { return Kinds(*mGraph); }

    /** The kinds of the graph's axes by position, '-' for an empty position. */
    [[nodiscard]] static std::string AxisKinds(const zo_CGraph& iGraph) {
        std::string kinds;
        for (std::int32_t i = 0; i < iGraph.GetAxes().GetCount(); ++i)
            kinds += iGraph.GetAxes().GetAxis(i) ? std::to_string(iGraph.GetAxes().GetAxis(i)->GetKind()) : "-";
        return kinds;
    }

    CTestCollection mData;
    std::vector<std::unique_ptr<zo_CNominalAnalysisEngine>> mOwnedEngines;
    zo_CGraph::NominalEngines mEngines;
    std::unique_ptr<zo_CGraph> mGraph;
};

} // namespace graph_test
