// zo_CEditFilterHandler: starts editing a filter's formula in its frame's formula bar.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"

class zo_CCaseDataFilter;
class zo_CFormulaBarView;

/// Command 39037, on the bar's handler chain: the bar begins editing the filter's formula.
class zo_CEditFilterHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCommandId = 39037;

    zo_CEditFilterHandler(zo_CFormulaBarView& ioBar, zo_CCaseDataFilter* iFilter);
    ~zo_CEditFilterHandler() override;

    [[nodiscard]] bool IsEnabled() override { return mFilter != nullptr; }
    bool DoIt(zan_CMenuEvent& iEvent) override;

private:
    zo_CFormulaBarView& mBar;
    zo_CCaseDataFilter* mFilter;
};
