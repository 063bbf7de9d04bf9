// zo_CNewSampleCollectionCmd: Sample Cases: a new collection holding a sample of a collection's cases.
#pragma once

#include "zo_CNewDerivedCollectionCmd.h"

/// "&Undo Sample Cases" / "&Redo Sample Cases"; the origin is a zo_CSamplerModel.
class zo_CNewSampleCollectionCmd : public zo_CNewDerivedCollectionCmd {
public:
    explicit zo_CNewSampleCollectionCmd(const zan_CComponentFrame& iSourceFrame);
    ~zo_CNewSampleCollectionCmd() override;

    void SetTexts(const zan_CComponent& iComponent) override;
    [[nodiscard]] std::unique_ptr<zo_CCollectionOrigin> MakeOrigin(const zan_CComponentReference& iSource,
                                                                   zo_CCollection& ioCollection) override;
};
