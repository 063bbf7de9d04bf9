// zo_CRenameDataSourceHandler: the Data menu's Rename Collection item of a frame.
#include "zo_CRenameDataSourceHandler.h"

#include "app/shell/components/zo_CRenameDataSourceCommand.h"

// Passes the rename command on to shared functions: zo_CanRenameDataSource decides whether the
// item is enabled, and zo_RenameDataSource does the work.
zo_CRenameDataSourceHandler::zo_CRenameDataSourceHandler(zan_HWND iWindow, zan_MCommandOwner* iOwner,
                                                         zo_CCaseDataNode* iSource)
    : zan_CMenuItemHandler(kCommandId), mWindow(iWindow), mSource(iSource), mOwner(iOwner) {}

zo_CRenameDataSourceHandler::~zo_CRenameDataSourceHandler() = default;

bool zo_CRenameDataSourceHandler::IsEnabled() {
    return zo_CanRenameDataSource(mSource);
}

bool zo_CRenameDataSourceHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    // The rename function takes a reference, so a missing source has to be stopped here; the
    // command then does nothing.
    if (mSource != nullptr)
        (void)zo_RenameDataSource(mWindow, mOwner, *mSource);
    return true;
}
