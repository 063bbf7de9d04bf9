// zo_CShowHiddenItemHandler: Show Hidden Objects: every hidden frame of the page shows, as one undo step.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "app/shell/zo_ShellCodes.h"

class cdc_CFrameContainer;
class zan_MCommandOwner;

/// Show Hidden Objects (38942): enabled while a frame of the page is hidden; shows every hidden frame in
/// list order, one undo step ("&Undo Show Hidden Objects") that hides them all again.
class zo_CShowHiddenItemHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdShowHiddenObjects;

    /// The document as command owner (its history takes the step) and the page's frame container.
    zo_CShowHiddenItemHandler(zan_MCommandOwner* iOwner, cdc_CFrameContainer& ioFrames);

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;
    void ShowAllHiddenFrames();

private:
    zan_MCommandOwner* mOwner;
    cdc_CFrameContainer& mFrames;
};
