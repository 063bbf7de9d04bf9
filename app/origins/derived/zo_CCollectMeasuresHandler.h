// zo_CCollectMeasuresHandler: Collect Measures on a test's or an estimate's frame.
#pragma once

#include "framework/ui/zan_CMenuItemHandler.h"
#include "app/summary_tables/zo_SummaryTablesCodes.h"

class zan_CComponentFrame;

/// Always enabled; 38994 posts a new measures collection whose source is the frame's component.
class zo_CCollectMeasuresHandler : public zan_CMenuItemHandler {
public:
    static constexpr std::uint32_t kCollectMeasures = zo_kCmdCollectMeasures;

    zo_CCollectMeasuresHandler(std::uint32_t iCommandId, zan_CComponentFrame& ioFrame)
        : zan_CMenuItemHandler(iCommandId), mFrame(ioFrame) {}
    ~zo_CCollectMeasuresHandler() override;

    [[nodiscard]] bool IsEnabled() override { return true; }
    bool DoIt(zan_CMenuEvent& iEvent) override;

private:
    zan_CComponentFrame& mFrame;
};
