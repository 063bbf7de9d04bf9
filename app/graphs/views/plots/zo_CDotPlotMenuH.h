// The Graph menu's "Stack Dots" item of a simple dot plot view.
#pragma once

#include "framework/ui/zan_CMenuHandler.h"

class zan_MCommandOwner;
class zo_CSimpleDotPlot;

/** Enables "Stack Dots" (41234), checked while the plot is stacked, and posts a zo_CStackDotsCommand on
 *  the layout of the graph component that owns the commands. */
class zo_CDotPlotMenuH : public zan_CMenuHandler {
public:
    zo_CDotPlotMenuH(zan_MCommandOwner* iOwner, zo_CSimpleDotPlot* iPlot);
    ~zo_CDotPlotMenuH() override;

    /** Always true: the item is this handler's alone. */
    bool DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) override;
    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;

private:
    zan_MCommandOwner* mCommandOwner;
    zo_CSimpleDotPlot* mPlot;
};
