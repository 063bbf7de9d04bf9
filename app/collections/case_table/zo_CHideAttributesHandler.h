// zo_CHideAttributesHandler: Hide Attribute(s) of a case table.
#pragma once

#include "zo_CTableMenuItemHandler.h"
#include "app/collections/zo_CollectionsCodes.h"

/// Command 38939: hides the selected columns in one undoable step. Reads "&Hide Attribute" for exactly one
/// selected column, "&Hide Attributes" otherwise (list 640 items 6, 7). Enabled with selected columns of a
/// table that shows cases; the lock does not matter.
class zo_CHideAttributesHandler : public zo_CTableMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdHideAttributes;

    explicit zo_CHideAttributesHandler(zo_CTableFrame& ioFrame);
    ~zo_CHideAttributesHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    bool GetItemText(bool iEnabled, zan_CString& oText) override;
    bool DoIt(zan_CMenuEvent& iEvent) override;
};
