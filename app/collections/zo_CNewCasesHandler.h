// zo_CNewCasesHandler: the New Cases item of the Data menu and the context menus.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "zo_CollectionsCodes.h"

#include <cstdint>

using zan_HWND = struct zan_win_SWindowTag*; // as platform/zan_win_UMessages.h has it
class zan_MCommandOwner;
class zo_CCaseDataNode;

/// Command 38972. Asks for a count ("1" to start, list 1345 item 16) and posts a zo_CNewCaseCommand that
/// appends that many empty cases to the collection at the root of the node. A count that is not a whole
/// number from 1 to 1000 shows list 1345 item 17 and posts nothing. Grey without a collection upstream
/// and while it is locked.
class zo_CNewCasesHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdNewCases;
    static constexpr std::int32_t kMaxCases = 1000;

    /// None is owned; the node may be null.
    zo_CNewCasesHandler(zan_HWND iWindow, zan_MCommandOwner* iOwner, zo_CCaseDataNode* iNode);
    ~zo_CNewCasesHandler() override;

    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;

private:
    /// The count the user entered, or 0 when cancelled or refused.
    [[nodiscard]] std::int32_t PrivAskCaseCount() const;

    zan_HWND mWindow;
    zan_MCommandOwner* mOwner;
    zo_CCaseDataNode* mNode;
};
