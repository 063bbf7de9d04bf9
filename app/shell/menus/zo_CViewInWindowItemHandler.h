// zo_CViewInWindowItemHandler: View in Window: the current frame's component in a window of its own.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "app/shell/zo_ShellCodes.h"

class cdc_CFrameContainer;

/// View in Window (38944, Alt+V): enabled while the page has a current frame that is not a text or
/// control-text frame; opens the component's window, or brings the one it has to the front.
class zo_CViewInWindowItemHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdViewInWindow;

    /// The document view's window (the windows' owner) and the page's frame container.
    zo_CViewInWindowItemHandler(zan_HWND iWindow, cdc_CFrameContainer& ioFrames);

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;

private:
    zan_HWND mWindow;
    cdc_CFrameContainer& mFrames;
};
