// The plot-kind pop-up in a graph frame's title bar.
#pragma once

#include "framework/ui/zan_CMenuHandler.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include <cstdint>

class zan_CPopupMenuView;
class zo_CGraphContent;

/** Item i of the pop-up (command 41316 + i) names an accepting plot kind; choosing it posts a
 *  zo_CCreatePlotCommand with that name through the pop-up view's command owner. Ids beyond the pop-up's
 *  items go on along the chain. */
class zo_CGraphPopupHandler : public zan_CMenuHandler {
public:
    static constexpr std::uint32_t kFirstItem = zo_kCmdFirstPlotKind;

    zo_CGraphPopupHandler(zan_MEventHandler* iNext, zo_CGraphContent& iContent, zan_CPopupMenuView& iPopupView);
    ~zo_CGraphPopupHandler() override;

    bool DoMenuUpdate(zan_CMenuBar* /*ioMenuBar*/, bool /*iApply*/) override { return false; }
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;
    /** The title bar's pop-up after the frame's views were made again. */
    void SetPopupView(zan_CPopupMenuView& iPopupView) noexcept { mPopupView = &iPopupView; }

private:
    zo_CGraphContent* mContent;
    zan_CPopupMenuView* mPopupView;
};
