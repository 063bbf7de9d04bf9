// GraphFuzzSupport: a graph over a small collection with the category engines a graph layout gives it,
// shared by the graph record target and the seed writer.
#pragma once

#include "FuzzSupport.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_RegisterAnalysisEngines.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/zo_RegisterGraphModel.h"

#include <memory>
#include <vector>

namespace fuzzsupport {

// Builds a six-case collection with two numeric columns and one text column, three nominal
// engines, and a graph connected to them. The graph is given the addresses of the collection and
// the engine list, so a host must stay where it was built. The derived host adds a graph content
// that reads the same collection.
class CGraphHost {
public:
    // The collection, the engines, the graph and the derived host's content are all made with this
    // one key.
    static constexpr std::uint32_t kDocument = 0x6772;

    CGraphHost() : mCollection(kDocument) {
        // Registration happens once per process, however many hosts are made, and starts with
        // Initialize.
        static const bool sRegistered = [] {
            Initialize();
            zo_RegisterFormulaLanguage();
            zo_RegisterFunctionLibrary();
            zo_RegisterAnalysisEngines();
            zo_RegisterGraphModel();
            return true;
        }();
        (void)sRegistered;
        mCollection.AppendCases(6);
        const char* const names[] = {"u", "w", "g"};
        for (int a = 0; a < 3; ++a)
            mCollection.AddAttribute(mAttributes[a], zan_CString(names[a]), 0);
        // Over i = 0 to 5, "u" rises evenly from 0 to 7.5, "w" takes 0, 2, 4, 1, 3, 0, and "g"
        // alternates q, p, giving two categories of three cases each.
        for (std::int32_t i = 0; i < 6; ++i) {
            mCollection.SetCaseDouble(i, mAttributes[0], i * 1.5);
            mCollection.SetCaseDouble(i, mAttributes[1], (i * 7) % 5);
            zo_CAttributeValue category;
            category.SetText(zan_CString(i % 2 ? "p" : "q"));
            mCollection.SetCaseValue(i, mAttributes[2], category);
        }
        for (int i = 0; i < 3; ++i) {
            mOwnedEngines.push_back(std::make_unique<zo_CNominalAnalysisEngine>(kDocument));
            // Plain pointers to the engines that mOwnedEngines keeps alive; both lists have the
            // same order.
            mEngines.push_back(mOwnedEngines.back().get());
        }
        mGraph = std::make_unique<zo_CGraph>(kDocument, &mCollection, &mEngines);
        mGraph->ConnectToCaseSource();
    }

    zo_CCollection mCollection;
    zo_CAttributeReference mAttributes[3];
    std::vector<std::unique_ptr<zo_CNominalAnalysisEngine>> mOwnedEngines;
    zo_CGraph::NominalEngines mEngines;
    // Declared last so that it is destroyed first, before the engines and the collection it points
    // at.
    std::unique_ptr<zo_CGraph> mGraph;
};

/** A graph content (filter, layout, main and residual graphs) whose filter reads the host's collection. */
class CGraphContentHost : public CGraphHost {
public:
    // The base class is complete by now, so the collection already has its cases; mContent is also
    // destroyed before it.
    CGraphContentHost() : mContent(kDocument) { mContent.SetSourceCollection(&mCollection); }

    [[nodiscard]] zo_CGraphLayout& Layout() { return mContent.GetLayout(); }
    [[nodiscard]] zo_CGraph& Main() { return *mContent.GetLayout().GetGraph(); }

    zo_CGraphContent mContent;
};

} // namespace fuzzsupport
