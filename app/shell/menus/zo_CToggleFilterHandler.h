// zo_CToggleFilterHandler: the Add Filter / Remove Filter item of a filtered frame.
#pragma once

#include "framework/ui/zan_CToggleItemHandler.h"
#include "app/shell/zo_ShellCodes.h"

class zan_MCommandOwner;
class zo_CCaseDataFilter;
class zo_CFormulaBarView;

/// Command 38975 ("Add &Filter" while the filter is off, "Remove &Filter" while on; Ctrl+F): enabled when
/// a collection lies upstream of the filter. Turning the filter on for a filter without a condition also
/// starts editing the formula in the bar.
class zo_CToggleFilterHandler : public zan_CToggleItemHandler {
public:
    static constexpr std::uint32_t kCommandId = zo_kCmdToggleFilter;

    zo_CToggleFilterHandler(zan_MCommandOwner* iOwner, zo_CCaseDataFilter* iFilter, zo_CFormulaBarView* iBar);
    ~zo_CToggleFilterHandler() override;

    [[nodiscard]] bool IsEnabled() override;
    [[nodiscard]] bool IsOn() override;
    void SetOn(bool iOn) override;

private:
    zo_CCaseDataFilter* mFilter;
    zo_CFormulaBarView* mBar;
    zan_MCommandOwner* mOwner;
};
