// zo_CNewMeasuresCollectionCmd: Collect Measures: a new collection of a source's measures over repeated
// re-runs.
#pragma once

#include "zo_CNewDerivedCollectionCmd.h"

/// Undo and redo texts of list 580 items 28 and 29; the origin is a zo_CMeasuresModel.
class zo_CNewMeasuresCollectionCmd : public zo_CNewDerivedCollectionCmd {
public:
    explicit zo_CNewMeasuresCollectionCmd(const zan_CComponentFrame& iSourceFrame);
    ~zo_CNewMeasuresCollectionCmd() override;

    void SetTexts(const zan_CComponent& iComponent) override;
    [[nodiscard]] std::unique_ptr<zo_CCollectionOrigin> MakeOrigin(const zan_CComponentReference& iSource,
                                                                   zo_CCollection& ioCollection) override;
};
