// zo_CDerivedCollectionHandler: a collection frame's Sample Cases, Scramble Attribute Values and Collect
// Measures.
#include "zo_CDerivedCollectionHandler.h"

#include "zo_CNewMeasuresCollectionCmd.h"
#include "zo_CNewSampleCollectionCmd.h"
#include "zo_CNewScrambleCollectionCmd.h"

#include "app/collections/zo_CCollectionFrame.h"
#include "app/data/attributes/zo_AttributeNames.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_CComplexThing.h"
#include "framework/ui/zan_CMenuEvent.h"

// Decides whether a collection's three derive commands are available and starts the chosen one.
// IsEnabled judges by the collection's case and attribute counts alone. DoIt does not repeat those
// counts: it asks CanMake, then builds the command for the id and posts it.
zo_CDerivedCollectionHandler::~zo_CDerivedCollectionHandler() = default;

bool zo_CDerivedCollectionHandler::IsEnabled() {
    zo_CCollection* collection = GetCollection();
    if (collection == nullptr)
        return false;
    switch (GetCommandId()) {
    case kSampleCases:
        return collection->GetCaseCount() > 0;
    case kScrambleAttribute:
        // The display composite every collection carries is flagged and not a case attribute.
        return collection->GetCaseCount() > 0 &&
               collection->GetAttributeCount() > zo_CountFlaggedAttributes(collection->GetAttributeList());
    // Only the collection's own list counts here, and no cases are needed. With two attributes,
    // both flagged, the item is off; a third, unflagged one turns it on.
    case kCollectMeasures: {
        zo_CAttributeList& own = collection->GetOwnAttributeList();
        return own.GetCount() > zo_CountFlaggedAttributes(&own);
    }
    default:
        return false;
    }
}

bool zo_CDerivedCollectionHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    zo_CCollectionFrame& frame = GetFrame();
    if (!zo_CNewDerivedCollectionCmd::CanMake(frame))
        return true;
    std::unique_ptr<zan_CCommand> command;
    switch (GetCommandId()) {
    case kSampleCases:
        command = std::make_unique<zo_CNewSampleCollectionCmd>(frame);
        break;
    case kScrambleAttribute:
        command = std::make_unique<zo_CNewScrambleCollectionCmd>(frame);
        break;
    case kCollectMeasures:
        command = std::make_unique<zo_CNewMeasuresCollectionCmd>(frame);
        break;
    default:
        break;
    }
    // An unknown id leaves the pointer null and posts nothing. Otherwise release gives up
    // ownership before Post, so the command must not be touched here afterwards.
    if (command)
        (void)command.release()->Post(true);
    return true;
}
