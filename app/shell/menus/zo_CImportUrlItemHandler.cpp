// zo_CImportUrlItemHandler: the document's handler of command 38914.
#include "zo_CImportUrlItemHandler.h"

#include "app/shell/components/zo_CComponentMaker.h"
#include "app/shell/container/zo_PendingInsertRecord.h"
#include "app/shell/zo_SImportSteps.h"
#include "app/shell/container/cdc_CFrameContainer.h"

#include "framework/core/zan_CUndoGroup.h"
#include "framework/core/zan_MCommandOwner.h"
#include "platform/zan_CUrl.h"

#include <limits>

// Runs the import command as a chain of optional steps from zo_GetImportSteps(): check the
// connection, ask for the URL, make a collection, import into it. The handler is enabled only
// while no frame is current. DoIt returns true on each exit, also after a cancel or a failure.
zo_CImportUrlItemHandler::zo_CImportUrlItemHandler(zan_MCommandOwner* iOwner, zan_HWND iWindow,
                                                     cdc_CComponentContainer& ioComponents,
                                                     cdc_CFrameContainer& ioFrames, zo_CComponentMaker& ioMaker)
    : zan_CMenuItemHandler(kCommandId), mOwner(iOwner), mWindow(iWindow), mComponents(ioComponents),
      mFrames(ioFrames), mMaker(ioMaker) {}

zo_CImportUrlItemHandler::~zo_CImportUrlItemHandler() = default;

bool zo_CImportUrlItemHandler::IsEnabled() {
    return mFrames.GetCurrentFrame() == nullptr;
}

bool zo_CImportUrlItemHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    const zo_SImportSteps& steps = zo_GetImportSteps();
    // A missing check counts as passed, whereas a missing URL prompt below ends the command.
    if (steps.mInternetAvailable && !steps.mInternetAvailable(mWindow))
        return true;
    zan_CUrl url;
    if (!steps.mAskForUrl || !steps.mAskForUrl(mWindow, url))
        return true;
    // Opened after the prompts, so that a cancel creates no undo group.
    zan_CUndoGroup group(mOwner != nullptr ? mOwner->GetUndoHistory() : nullptr, mOwner);
    const zan_SPoint point = zo_GetPendingInsertRecord();
    constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    // Reset before the collection is made, so that the point serves one insert.
    zo_SetPendingInsertRecord(zan_SPoint(kUnset, kUnset));
    zan_CComponent* collection = mMaker.MakeCollection(point, 1);
    if (collection == nullptr)
        return true;
    // Leaving without Close() is what takes the collection away when the import fails.
    if (steps.mImportUrl && steps.mImportUrl(mWindow, url, *collection))
        group.Close();
    return true;
}
