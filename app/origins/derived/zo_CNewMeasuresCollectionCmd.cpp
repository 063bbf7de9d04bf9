// zo_CNewMeasuresCollectionCmd: Collect Measures: a new collection of a source's measures over repeated
// re-runs.
#include "zo_CNewMeasuresCollectionCmd.h"

#include "zo_CMeasuresModel.h"

// Supplies the texts and the origin for collecting measures, leaving creation, start, undo and
// redo to the base command.
zo_CNewMeasuresCollectionCmd::zo_CNewMeasuresCollectionCmd(const zan_CComponentFrame& iSourceFrame)
    : zo_CNewDerivedCollectionCmd(iSourceFrame) {}

zo_CNewMeasuresCollectionCmd::~zo_CNewMeasuresCollectionCmd() = default;

void zo_CNewMeasuresCollectionCmd::SetTexts(const zan_CComponent& /*iComponent*/) {
    // The component is ignored, so the texts are the same for every source.
    SetUndoRedoTextFromList(580, 28, 29);
}

std::unique_ptr<zo_CCollectionOrigin>
zo_CNewMeasuresCollectionCmd::MakeOrigin(const zan_CComponentReference& iSource,
                                         zo_CCollection& ioCollection) {
    // Only builds the model; the base command's StartOrigin runs it later.
    return std::make_unique<zo_CMeasuresModel>(&ioCollection, iSource);
}
