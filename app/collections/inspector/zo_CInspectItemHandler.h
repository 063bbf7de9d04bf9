// zo_CInspectItemHandler: the Inspect command of the frames that show a collection's cases.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "platform/zan_win_UMessages.h"
#include "app/shell/zo_ShellCodes.h"

class zan_CComponent;
class zan_MCommandOwner;
class zo_CCaseDataNode;

/// Command 38983, "&Inspect " followed by "Collection", "Case" or "Cases" by the shown node's selected
/// cases; grey while the node reaches no case source. Opens or raises the inspector of the collection
/// that GetComponent finds, for the parent window.
class zo_CInspectItemHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kInspectCommand = zo_kCmdInspect;

    zo_CInspectItemHandler(zan_HWND iParentWindow, zan_MCommandOwner* iOwner, zo_CCaseDataNode* iNode,
                           zan_CComponent* iComponent);
    ~zo_CInspectItemHandler() override = default;

    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    [[nodiscard]] bool IsEnabled() override;
    bool GetItemText(bool iEnabled, zan_CString& oText) override;
    bool DoIt(zan_CMenuEvent& iEvent) override;
    /// The collection component to inspect.
    [[nodiscard]] virtual zan_CComponent* GetComponent() const = 0;

protected:
    [[nodiscard]] zan_CComponent* GetOwnComponent() const noexcept { return mComponent; }
    [[nodiscard]] bool ReachesSource() const;

private:
    zan_HWND mParentWindow;
    zan_MCommandOwner* mOwner;
    zo_CCaseDataNode* mNode;
    zan_CComponent* mComponent;
};
