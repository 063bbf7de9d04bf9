// zo_CCopyPictureHandler: Copy for a picture on the page.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "framework/ui/zan_UiCodes.h"

class zan_CPictureComponent;
class zan_MCommandOwner;

/// Command 57634 while the window's current frame shows a picture: puts the picture on the clipboard.
class zo_CCopyPictureHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zan_kCmdCopy;

    zo_CCopyPictureHandler(zan_MCommandOwner* iOwner, zan_HWND iWindow);
    ~zo_CCopyPictureHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;

private:
    [[nodiscard]] zan_CPictureComponent* PrivCurrentPicture() const;

    zan_MCommandOwner* mOwner;
    zan_HWND mWindow;
};
