// zo_CCellCollectionCmd: a summary table dropped on a collection's frame makes it the collection of the
// table's cells.
#include "zo_CCellCollectionCmd.h"

#include "app/collections/zo_CCollectionContent.h"
#include "app/summary_tables/zo_CCellAnalysisOrigin.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMeasuresTableComponent.h"
#include "framework/ui/cdc_CContainerInterface.h"

// Makes a collection hold a summary table's cells by parking a zo_CCellAnalysisOrigin built on the
// table's analysis. The base class's DoIt puts that origin in place and calls RunInstalledOrigin,
// which fills the collection.
zo_CCellCollectionCmd::zo_CCellCollectionCmd(zan_MCommandOwner* iOwner, zan_HWND iWindow,
                                             zan_CComponentReference iSource)
    : zo_CDerivedCollectionCmd(iOwner, iWindow, iSource) {
    zo_CCollection* collection = GetTargetCollection();
    zo_CMeasuresAnalysis* analysis = FindTableAnalysis(GetSourceReference());
    if (zo_CCollectionContent* content = GetContent())
        content->SetSourceRef(GetSourceReference());
    // The origin takes the analysis by reference, so a null one cannot be passed on. With nothing
    // parked, DoIt does nothing.
    if (collection != nullptr && analysis != nullptr)
        SetParkedOrigin(
            std::make_unique<zo_CCellAnalysisOrigin>(collection, GetSourceReference(), *analysis));
    SetUndoRedoTextFromList(580, 30, 31);
}

zo_CCellCollectionCmd::~zo_CCellCollectionCmd() = default;

zo_CMeasuresAnalysis* zo_CCellCollectionCmd::FindTableAnalysis(const zan_CComponentReference& iTable) {
    // The cast gives null both for a reference that resolves to nothing and for a component of
    // another kind.
    auto* table = dynamic_cast<zo_CMeasuresTableComponent*>(
        cdc_ResolveReference(iTable.GetDocumentKey(), iTable.GetComponentKey()));
    return table != nullptr && table->GetModel() != nullptr ? table->GetModel()->GetAnalysis() : nullptr;
}

void zo_CCellCollectionCmd::RunInstalledOrigin(zo_CCollectionOrigin& ioOrigin) {
    if (zo_CCollectionContent* content = GetContent())
        content->SetSourceRef(GetSourceReference());
    // This is called after an undo as well, when the origin given back need not be a cell origin;
    // such a one is refreshed instead.
    if (auto* cells = dynamic_cast<zo_CCellAnalysisOrigin*>(&ioOrigin))
        cells->Update();
    else
        ioOrigin.Refresh(GetWindow(), GetOwner());
}
