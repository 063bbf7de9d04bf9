// zo_CNewScrambleCollectionCmd: Scramble Attribute Values: a new copy of a collection with one attribute's
// values shuffled.
#include "zo_CNewScrambleCollectionCmd.h"

#include "zo_CScramblerModel.h"

zo_CNewScrambleCollectionCmd::zo_CNewScrambleCollectionCmd(const zan_CComponentFrame& iSourceFrame)
    : zo_CNewDerivedCollectionCmd(iSourceFrame) {}

zo_CNewScrambleCollectionCmd::~zo_CNewScrambleCollectionCmd() = default;

void zo_CNewScrambleCollectionCmd::SetTexts(const zan_CComponent& /*iComponent*/) {
    SetUndoRedoTextFromList(580, 26, 27);
}

std::unique_ptr<zo_CCollectionOrigin>
zo_CNewScrambleCollectionCmd::MakeOrigin(const zan_CComponentReference& iSource,
                                         zo_CCollection& ioCollection) {
    return std::make_unique<zo_CScramblerModel>(&ioCollection, iSource);
}
