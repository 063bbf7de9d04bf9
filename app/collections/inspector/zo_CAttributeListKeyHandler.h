// zo_CAttributeListKeyHandler: the key handler of the inspector's attribute list tables.
#pragma once

#include "framework/ui/table/zan_CTableKeyHandler.h"

#include <cstdint>

/// Tab moves the edit to the next editable cell and Shift+Tab to the previous one while option bit 0 is
/// set; without it Tab goes on along the chain. Every other key is the table key handler's. It attaches
/// itself to the table view, which owns it from then on.
class zo_CAttributeListKeyHandler : public zan_CTableKeyHandler {
public:
    zo_CAttributeListKeyHandler(zan_CTableView* iTableView, zan_CScroller* iScroller, std::uint32_t iOptions);

    bool DoKeyDown(zan_CKeyEvent& iEvent) override;

private:
    std::uint32_t mOptions;
};
