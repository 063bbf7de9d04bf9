// zo_CLockDataItemHandler: the lock toggle of the Data menu.
#include "zo_CLockDataItemHandler.h"

#include "zo_CLockDataCommand.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/collections/zo_CCollection.h"
#include "framework/core/zan_StringTable.h"

namespace {

// Shows the lock state of the case data as a menu toggle and changes it through a posted command.
// The state is read from the node at each query and not stored here, so undo and redo need not
// inform the handler.
static_assert(zan_UsesStringItems(577, 0, 1));

} // namespace

zo_CLockDataItemHandler::zo_CLockDataItemHandler(zan_MCommandOwner* iOwner, zo_CCaseDataNode* iCaseData)
    : zan_CToggleItemHandler(kCommandId), mCommandOwner(iOwner), mCaseData(iCaseData) {
    LoadItemTexts(577, 0, 1);
}

zo_CLockDataItemHandler::~zo_CLockDataItemHandler() = default;

bool zo_CLockDataItemHandler::IsEnabled() {
    // A collection is accepted by its own type, since it need not have a root source; other nodes
    // need one, as the command locks only a collection.
    return mCaseData != nullptr &&
           (dynamic_cast<zo_CCollection*>(mCaseData) != nullptr || mCaseData->HasRootSource());
}

bool zo_CLockDataItemHandler::IsOn() {
    return mCaseData != nullptr && mCaseData->IsLocked();
}

void zo_CLockDataItemHandler::SetOn(bool iOn) {
    if (mCaseData == nullptr)
        return;
    // The handler keeps no pointer to the command and does not delete it after posting.
    auto* command = new zo_CLockDataCommand(mCommandOwner, *mCaseData, iOn);
    (void)command->Post(true);
}
