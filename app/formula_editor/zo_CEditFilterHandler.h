// zo_CEditFilterHandler: edits a filter's formula in its frame's formula bar.
#pragma once

#include "framework/core/zan_MReceiver.h"
#include "framework/ui/zan_CMenuItemHandler.h"

#include <memory>

class zo_CCaseDataFilter;
class zo_CFilterChangeCommand;
class zo_CFormulaBarView;

/// Command 39037, on the bar's handler chain: the bar begins editing the filter's formula. Each accepted
/// formula goes into the change command made when the edit began; when the edit ends the command is
/// posted (and filters the cases) only when the formula differs from the filter in force, so one edit
/// records one command however often it was accepted.
class zo_CEditFilterHandler : public zan_CMenuItemHandler, public zan_MReceiver {
public:
    static constexpr std::uint32_t kCommandId = 39037;

    zo_CEditFilterHandler(zo_CFormulaBarView& ioBar, zo_CCaseDataFilter* iFilter);
    ~zo_CEditFilterHandler() override;

    [[nodiscard]] bool IsEnabled() override { return mFilter != nullptr; }
    bool DoIt(zan_CMenuEvent& iEvent) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    void PrivEndEdit();

    zo_CFormulaBarView& mBar;
    zo_CCaseDataFilter* mFilter;
    std::unique_ptr<zo_CFilterChangeCommand> mCommand; // while an edit runs
};
