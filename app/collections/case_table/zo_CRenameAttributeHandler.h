// zo_CRenameAttributeHandler: Rename Attribute of a case table.
#pragma once

#include "zo_CTableMenuItemHandler.h"
#include "app/collections/zo_CollectionsCodes.h"

/// Command 38918: asks for a new name of the one selected attribute. Enabled for exactly one selected
/// attribute shown in tables, of a collection that is not locked.
class zo_CRenameAttributeHandler : public zo_CTableMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdRenameAttribute;

    explicit zo_CRenameAttributeHandler(zo_CTableFrame& ioFrame);
    ~zo_CRenameAttributeHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;
};
