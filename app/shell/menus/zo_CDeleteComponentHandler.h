// zo_CDeleteComponentHandler: Delete Object: the selected component and its frame as one undo step.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "app/shell/zo_ShellCodes.h"

class cdc_CComponentContainer;
class cdc_COverlapFrameContainer;
class zan_CComponentFrame;
class zan_MCommandOwner;

/// Command 34305: enabled while the page has a current frame; its text is "&Delete " and the current
/// component's type name ("Object" without one). Deleting lets the components that show the deleted one
/// as their source let go of it, in the same undo step.
class zo_CDeleteComponentHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdDeleteObject;

    zo_CDeleteComponentHandler(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                               cdc_COverlapFrameContainer& ioFrames);
    ~zo_CDeleteComponentHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool GetItemText(bool iEnabled, zan_CString& oText) override;
    bool DoIt(zan_CMenuEvent& iEvent) override;

    /// Deletes the frame's component as one undo step: the container hears of it first (sources let go),
    /// then the delete command is posted.
    void DeleteFrameComponent(zan_CComponentFrame& ioFrame);

private:
    zan_MCommandOwner* mOwner;
    cdc_CComponentContainer& mComponents;
    cdc_COverlapFrameContainer& mFrames;
};
