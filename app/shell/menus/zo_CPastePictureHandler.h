// zo_CPastePictureHandler: Paste of a picture into a new picture component.
#pragma once

#include "framework/graphics/zan_SPoint.h"
#include "framework/ui/zan_CMenuItemHandler.h"
#include "framework/ui/zan_UiCodes.h"

class cdc_CComponentContainer;
class zan_CComponent;
class zan_CPicture;
class zan_MCommandOwner;

/// Command 57637 while the clipboard holds a picture (a metafile, or a bitmap): makes a picture component
/// showing it, at its natural size, as one undoable new-component step ("&Undo New Picture"). A picture
/// that cannot be read is reported as a failed creation.
class zo_CPastePictureHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zan_kCmdPaste;

    zo_CPastePictureHandler(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                            zan_HWND iWindow);
    ~zo_CPastePictureHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;
    /// Makes the picture component at the page point (NaN: placed automatically); null when it failed.
    zan_CComponent* PastePicture(const zan_CPicture& iPicture, const zan_SPoint& iPoint);

private:
    zan_MCommandOwner* mOwner;
    cdc_CComponentContainer& mComponents;
    zan_HWND mWindow;
};
