// zan_CHideObjectHandler: the menu item that hides the selected frame of a page.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "app/shell/zo_ShellCodes.h"

#include <cstdint>

class cdc_COverlapFrameContainer;

/// The Hide item (command 38941, "Hide &Object", Ctrl+H) of a page: enabled while a frame is selected,
/// named "&Hide " with the kind name of the first selected frame's component, and posting an undoable
/// hide command for that frame.
class zan_CHideObjectHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kHideCommand = zo_kCmdHideObject;

    zan_CHideObjectHandler(std::uint32_t iCommandId, cdc_COverlapFrameContainer& ioFrames, std::int32_t iValue)
        : zan_CMenuItemHandler(iCommandId), mFrames(&ioFrames), mValue(iValue) {}

    [[nodiscard]] bool IsEnabled() override;
    /// False (the text kept) without a selected frame.
    bool GetItemText(bool iEnabled, zan_CString& oText) override;
    /// Deactivates the current frame, then hides the first selected frame; answers true.
    bool DoIt(zan_CMenuEvent& iEvent) override;

    [[nodiscard]] std::int32_t GetValue() const noexcept { return mValue; }

private:
    cdc_COverlapFrameContainer* mFrames;
    std::int32_t mValue;
};
