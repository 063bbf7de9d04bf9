// zo_CNewCellsCollectionCmd: Collect Measures on a summary table: a new collection of the table's cells.
#pragma once

#include "zo_CNewDerivedCollectionCmd.h"

/// Undo and redo texts of list 580 items 30 and 31; the origin is a zo_CCellAnalysisOrigin over the
/// analysis of the table the source frame shows, and starting it fills the collection with one case per
/// cell.
class zo_CNewCellsCollectionCmd : public zo_CNewDerivedCollectionCmd {
public:
    explicit zo_CNewCellsCollectionCmd(const zan_CComponentFrame& iSourceFrame);
    ~zo_CNewCellsCollectionCmd() override;

    void SetTexts(const zan_CComponent& iComponent) override;
    [[nodiscard]] std::unique_ptr<zo_CCollectionOrigin> MakeOrigin(const zan_CComponentReference& iSource,
                                                                   zo_CCollection& ioCollection) override;
    void StartOrigin(zo_CCollectionComponent& ioComponent, zo_CCollectionOrigin& ioOrigin) override;
};
