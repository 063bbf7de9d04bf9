// zo_CNewSampleCollectionCmd: Sample Cases: a new collection holding a sample of a collection's cases.
#include "zo_CNewSampleCollectionCmd.h"

#include "zo_CSamplerModel.h"

zo_CNewSampleCollectionCmd::zo_CNewSampleCollectionCmd(const zan_CComponentFrame& iSourceFrame)
    : zo_CNewDerivedCollectionCmd(iSourceFrame) {}

zo_CNewSampleCollectionCmd::~zo_CNewSampleCollectionCmd() = default;

void zo_CNewSampleCollectionCmd::SetTexts(const zan_CComponent& /*iComponent*/) {
    SetUndoRedoTextFromList(580, 24, 25);
}

std::unique_ptr<zo_CCollectionOrigin>
zo_CNewSampleCollectionCmd::MakeOrigin(const zan_CComponentReference& iSource, zo_CCollection& ioCollection) {
    return std::make_unique<zo_CSamplerModel>(&ioCollection, iSource);
}
