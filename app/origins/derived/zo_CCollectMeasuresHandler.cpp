// zo_CCollectMeasuresHandler: Collect Measures on a test's or an estimate's frame.
#include "zo_CCollectMeasuresHandler.h"

#include "zo_CNewMeasuresCollectionCmd.h"

zo_CCollectMeasuresHandler::~zo_CCollectMeasuresHandler() = default;

bool zo_CCollectMeasuresHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    if (GetCommandId() == kCollectMeasures && zo_CNewDerivedCollectionCmd::CanMake(mFrame))
        (void)(new zo_CNewMeasuresCollectionCmd(mFrame))->Post(true);
    return true;
}
