// zo_CNewCellsCollectionCmd: Collect Measures on a summary table: a new collection of the table's cells.
#include "zo_CNewCellsCollectionCmd.h"

#include "zo_CCellCollectionCmd.h"

#include "app/summary_tables/zo_CCellAnalysisOrigin.h"

zo_CNewCellsCollectionCmd::zo_CNewCellsCollectionCmd(const zan_CComponentFrame& iSourceFrame)
    : zo_CNewDerivedCollectionCmd(iSourceFrame) {}

zo_CNewCellsCollectionCmd::~zo_CNewCellsCollectionCmd() = default;

void zo_CNewCellsCollectionCmd::SetTexts(const zan_CComponent& /*iComponent*/) {
    SetUndoRedoTextFromList(580, 30, 31);
}

std::unique_ptr<zo_CCollectionOrigin>
zo_CNewCellsCollectionCmd::MakeOrigin(const zan_CComponentReference& iSource, zo_CCollection& ioCollection) {
    zo_CMeasuresAnalysis* analysis = zo_CCellCollectionCmd::FindTableAnalysis(iSource);
    if (analysis != nullptr)
        return std::make_unique<zo_CCellAnalysisOrigin>(&ioCollection, iSource, *analysis);
    // The table went before the command ran: a detached origin, which fills nothing.
    auto detached = std::make_unique<zo_CCellAnalysisOrigin>();
    detached->SetCollection(&ioCollection);
    return detached;
}

void zo_CNewCellsCollectionCmd::StartOrigin(zo_CCollectionComponent& ioComponent,
                                            zo_CCollectionOrigin& ioOrigin) {
    zo_CNewDerivedCollectionCmd::StartOrigin(ioComponent, ioOrigin);
    if (auto* cells = dynamic_cast<zo_CCellAnalysisOrigin*>(&ioOrigin))
        cells->Update();
}
