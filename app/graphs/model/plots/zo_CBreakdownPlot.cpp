// The breakdown plot of two categorical attributes.
#include "zo_CBreakdownPlot.h"

#include "app/graphs/model/axes/zo_CCoordinateSpaceDescrip.h"

#include "app/analysis/zo_CBreakdownAnalysisEngine.h"

// Sets up two axes of the same kind and passes cell queries on to a breakdown engine, which does
// the counting, walking and searching. The engine is cast to its type on each call; without one,
// counts are 0, walks do nothing and searches return -1.
void zo_CBreakdownPlot::DescribeCoordinateSpace(const zo_CAttributePlacement& /*iPlacement*/,
                                                zo_CCoordinateSpaceDescrip& oDescrip) const {
    oDescrip.AddAxisKind(3);
    oDescrip.AddAxisKind(3);
}

bool zo_CBreakdownPlot::IsReadyToPlot() const {
    // One valid attribute is not enough, since a cell stands for a pair of categories.
    return zo_CPlot::IsReadyToPlot() && GetAnalysisEngine()->GetValidAttributeCount() >= 2;
}

zo_CBreakdownAnalysisEngine* zo_CBreakdownPlot::GetBreakdownEngine() const {
    return dynamic_cast<zo_CBreakdownAnalysisEngine*>(GetAnalysisEngine());
}

std::int32_t zo_CBreakdownPlot::GetMaxCellCount() const {
    zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine();
    return engine ? engine->GetMaxCellCount() : 0;
}

void zo_CBreakdownPlot::DoToEachBreakdownCell(zo_UBreakdown::zo_CDoToCellFunc& ioFunc) {
    if (zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine())
        engine->DoToEachCell(ioFunc);
}

std::int32_t zo_CBreakdownPlot::FindBreakdownCell(zo_UBreakdown::CTestCellFunc& ioTest, std::int32_t& oRow,
                                                  std::int32_t& oColumn) {
    // Set before the engine is looked up, so both outputs hold -1 even when there is no engine to
    // search.
    oRow = -1;
    oColumn = -1;
    zo_CBreakdownAnalysisEngine* engine = GetBreakdownEngine();
    return engine ? engine->TestEachCell(ioTest, oRow, oColumn) : -1;
}

std::unique_ptr<zo_CAnalysisEngine> zo_CBreakdownPlot::CreateAnalysisEngine() const {
    return std::make_unique<zo_CBreakdownAnalysisEngine>(GetDocumentKey());
}

// Has to accept the type made by CreateAnalysisEngine, the same one GetBreakdownEngine casts to.
bool zo_CBreakdownPlot::IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const {
    return dynamic_cast<const zo_CBreakdownAnalysisEngine*>(&iEngine) != nullptr;
}
