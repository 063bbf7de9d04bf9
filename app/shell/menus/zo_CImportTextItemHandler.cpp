// zo_CImportTextItemHandler: the document's handler of command 38913.
#include "zo_CImportTextItemHandler.h"

#include "app/shell/components/zo_CComponentMaker.h"
#include "app/shell/container/zo_PendingInsertRecord.h"
#include "app/shell/zo_SImportSteps.h"
#include "app/shell/container/cdc_CFrameContainer.h"

#include "framework/core/zan_CUndoGroup.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/graphics/zan_CFileSpec.h"

#include <limits>

// Imports a text file into a newly made collection. DoIt asks for the file before it changes
// anything, then opens an undo group, makes the collection and imports into it. Asking and
// importing are callable steps that may be empty.
zo_CImportTextItemHandler::zo_CImportTextItemHandler(zan_MCommandOwner* iOwner, zan_HWND iWindow,
                                                     cdc_CComponentContainer& ioComponents,
                                                     cdc_CFrameContainer& ioFrames, zo_CComponentMaker& ioMaker)
    : zan_CMenuItemHandler(kCommandId), mOwner(iOwner), mWindow(iWindow), mComponents(ioComponents),
      mFrames(ioFrames), mMaker(ioMaker) {}

zo_CImportTextItemHandler::~zo_CImportTextItemHandler() = default;

bool zo_CImportTextItemHandler::IsEnabled() {
    return mFrames.GetCurrentFrame() == nullptr;
}

bool zo_CImportTextItemHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    const zo_SImportSteps& steps = zo_GetImportSteps();
    zan_CFileSpec file;
    // True even without a file: the command was taken, and the pending point stays for a later
    // insert.
    if (!steps.mAskForFile || !steps.mAskForFile(mWindow, file))
        return true;
    zan_CUndoGroup group(mOwner != nullptr ? mOwner->GetUndoHistory() : nullptr, mOwner);
    const zan_SPoint point = zo_GetPendingInsertRecord();
    constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    // The point serves one insert only; NaN marks it unset. NaN never equals itself, so == cannot
    // detect it.
    zo_SetPendingInsertRecord(zan_SPoint(kUnset, kUnset));
    zan_CComponent* collection = mMaker.MakeCollection(point, 1);
    if (collection == nullptr)
        return true;
    // A failed or empty import step skips Close, and the group that ends unclosed takes the
    // collection away.
    if (steps.mImportFile && steps.mImportFile(mWindow, file, *collection))
        group.Close();
    return true;
}
