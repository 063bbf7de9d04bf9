// zan_CMenuItemHandler: the menu handler of one command: its item's text and enabled state, and its run.
#pragma once

#include "zan_CMenuHandler.h"

#include <cstdint>

class zan_CString;

/// Handles one command id. The update sets only this command's item: its text when `GetItemText` gives
/// one, and its enabled state from `IsEnabled`; it answers false so that the other handlers see the update
/// too. The command runs `DoIt` only when the id is this handler's and `IsEnabled` holds. (`IsEnabled`
/// here says whether the command can run now; the handler's own enabled flag gates both entries.)
class zan_CMenuItemHandler : public zan_CMenuHandler {
public:
    explicit zan_CMenuItemHandler(std::uint32_t iCommandId, zan_MEventHandler* iNextHandler = nullptr,
                                  std::int32_t iPriority = 0)
        : zan_CMenuHandler(iNextHandler, iPriority), mCommandId(iCommandId) {}

    [[nodiscard]] std::uint32_t GetCommandId() const noexcept { return mCommandId; }
    /// Whether the command can run now.
    [[nodiscard]] virtual bool IsEnabled() = 0;
    /// Fills the item text for the state and answers true, or answers false to keep the menu's text.
    virtual bool GetItemText(bool, zan_CString&) { return false; }
    virtual bool DoIt(zan_CMenuEvent& iEvent) = 0;

    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

private:
    std::uint32_t mCommandId;
};
