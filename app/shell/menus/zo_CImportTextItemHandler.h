// zo_CImportTextItemHandler: the document's handler of command 38913.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "platform/zan_win_UMessages.h"
#include "app/shell/zo_ShellCodes.h"

class cdc_CComponentContainer;
class cdc_CFrameContainer;
class zan_MCommandOwner;
class zo_CComponentMaker;

/// Import From File with no current frame: asks for a text file, makes a collapsed collection at the pending insert point and imports the file into it; the collection and the import are one undo step, and a failed import takes the collection away again. Uses zo_GetImportSteps().
class zo_CImportTextItemHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdImportFromFile;

    zo_CImportTextItemHandler(zan_MCommandOwner* iOwner, zan_HWND iWindow, cdc_CComponentContainer& ioComponents,
                            cdc_CFrameContainer& ioFrames, zo_CComponentMaker& ioMaker);
    ~zo_CImportTextItemHandler() override;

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
