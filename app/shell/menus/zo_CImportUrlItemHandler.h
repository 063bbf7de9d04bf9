// zo_CImportUrlItemHandler: the document's handler of command 38914.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "platform/zan_win_UMessages.h"
#include "app/shell/zo_ShellCodes.h"

class cdc_CComponentContainer;
class cdc_CFrameContainer;
class zan_MCommandOwner;
class zo_CComponentMaker;

/// Import From Url with no current frame: after the internet check, asks for a location, makes a collapsed collection at the pending insert point and imports the location into it, as one undo step (a failed import takes the collection away again). Uses zo_GetImportSteps().
class zo_CImportUrlItemHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdImportFromUrl;

    zo_CImportUrlItemHandler(zan_MCommandOwner* iOwner, zan_HWND iWindow, cdc_CComponentContainer& ioComponents,
                            cdc_CFrameContainer& ioFrames, zo_CComponentMaker& ioMaker);
    ~zo_CImportUrlItemHandler() override;

    /// While no frame is current.
    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;

private:
    zan_MCommandOwner* mOwner;
    zan_HWND mWindow;
    cdc_CComponentContainer& mComponents;
    cdc_CFrameContainer& mFrames;
    zo_CComponentMaker& mMaker;
};
