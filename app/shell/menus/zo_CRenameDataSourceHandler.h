// zo_CRenameDataSourceHandler: the Data menu's Rename Collection item of a frame.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "app/shell/zo_ShellCodes.h"

class zan_MCommandOwner;
class zo_CCaseDataNode;

/// Command 38920 ("Rename &Collection"): enabled while the frame's source can be renamed; asks for the
/// new name and posts the rename command.
class zo_CRenameDataSourceHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdRenameCollection;

    zo_CRenameDataSourceHandler(zan_HWND iWindow, zan_MCommandOwner* iOwner, zo_CCaseDataNode* iSource);
    ~zo_CRenameDataSourceHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;

private:
    zan_HWND mWindow;
    zo_CCaseDataNode* mSource;
    zan_MCommandOwner* mOwner;
};
