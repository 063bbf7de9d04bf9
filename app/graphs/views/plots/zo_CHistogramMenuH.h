// The Graph menu's Scale submenu of a histogram: Count, Relative Frequency, Density.
#pragma once

#include "framework/ui/zan_CMenuHandler.h"

class zan_MCommandOwner;
class zo_CGraphLayout;
class zo_CHistogram;

/** Enables the submenu (41238) and its items, the current scale's item checked; choosing another scale
 *  posts a zo_CSetHistScaleCommand on the layout, choosing the checked one posts nothing. */
class zo_CHistogramMenuH : public zan_CMenuHandler {
public:
    zo_CHistogramMenuH(zan_MCommandOwner* iOwner, zo_CGraphLayout* iLayout, zo_CHistogram* iPlot);
    ~zo_CHistogramMenuH() override;

    /// Changes nothing unless applying; handled either way.
    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    /// True only when a command was posted.
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

    /// The scale of a menu item (0 count, 1 density, 2 relative frequency), -1 for another command.
    [[nodiscard]] static std::int32_t GetScaleOfCommand(std::uint32_t iCommand);

private:
    zan_MCommandOwner* mCommandOwner;
    zo_CHistogram* mPlot;
    zo_CGraphLayout* mLayout;
};
