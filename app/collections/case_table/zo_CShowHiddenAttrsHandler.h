// zo_CShowHiddenAttrsHandler: Show Hidden Attributes of a case table.
#pragma once

#include "zo_CTableMenuItemHandler.h"
#include "app/collections/zo_CollectionsCodes.h"

/// Command 38940: shows every hidden column again in one undoable step, whatever is selected. Enabled
/// while the table shows cases and hides columns; the lock does not matter.
class zo_CShowHiddenAttrsHandler : public zo_CTableMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdShowHiddenAttributes;

    explicit zo_CShowHiddenAttrsHandler(zo_CTableFrame& ioFrame);
    ~zo_CShowHiddenAttrsHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;
};
