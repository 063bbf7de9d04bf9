// zo_CUpdateDynamItemHandler: a frame's Re-randomize item, which the frame may name and carry out itself.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "app/shell/zo_ShellCodes.h"

class zo_CCaseDataNode;
class zo_CComponentFrame;

/// Re-randomize (38976) for one frame's case data. Enabled while the case data exists and is not locked.
/// A frame that has its own text for the item (a collection whose origin can run again) shows it and
/// carries the command out itself; otherwise the collection's formulas are computed again.
class zo_CUpdateDynamItemHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdRerandomize;

    /// The frame's case data (may be none) and the frame; neither is owned.
    zo_CUpdateDynamItemHandler(zo_CCaseDataNode* iSource, zo_CComponentFrame* iFrame);

    [[nodiscard]] bool IsEnabled() override;
    bool GetItemText(bool iEnabled, zan_CString& oText) override;
    bool DoIt(zan_CMenuEvent& iEvent) override;

private:
    zo_CCaseDataNode* mSource;
    zo_CComponentFrame* mFrame;
};
