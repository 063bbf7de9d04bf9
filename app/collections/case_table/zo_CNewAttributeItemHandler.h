// zo_CNewAttributeItemHandler: New Attribute... of a case table.
#pragma once

#include "zo_CTableMenuItemHandler.h"
#include "app/collections/zo_CollectionsCodes.h"

/// Command 38973: asks for a name and inserts the attribute before the first selected column (at the end
/// when none is selected), then scrolls sideways to it. Enabled unless the collection is locked; a table
/// without a collection gets one.
class zo_CNewAttributeItemHandler : public zo_CTableMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdNewAttribute;

    explicit zo_CNewAttributeItemHandler(zo_CTableFrame& ioFrame);
    ~zo_CNewAttributeItemHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool DoIt(zan_CMenuEvent& iEvent) override;
};
