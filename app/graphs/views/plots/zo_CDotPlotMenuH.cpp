/*
 * Keeps a menu item in step with whether a dot plot is stacked, and answers the item with a posted
 * command. The update only reads the plot, while the command acts on the layout reached through
 * the command owner, so nothing here changes the plot directly.
 */
#include "zo_CDotPlotMenuH.h"

#include "app/graphs/model/zo_CGraphComponent.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/plots/zo_CSimpleDotPlot.h"
#include "app/graphs/model/plots/zo_CStackDotsCommand.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"

zo_CDotPlotMenuH::zo_CDotPlotMenuH(zan_MCommandOwner* iOwner, zo_CSimpleDotPlot* iPlot)
    : mCommandOwner(iOwner), mPlot(iPlot) {}

zo_CDotPlotMenuH::~zo_CDotPlotMenuH() = default;

bool zo_CDotPlotMenuH::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    if (iApply && ioMenuBar != nullptr) {
        ioMenuBar->EnableItem(zo_kCmdStackDots, true);
        // Without a plot the item stays enabled but unchecked.
        ioMenuBar->CheckItem(zo_kCmdStackDots, mPlot != nullptr && mPlot->IsStacked());
    }
    return true;
}

bool zo_CDotPlotMenuH::DoMenuCommand(zan_CMenuEvent& iEvent) {
    if (iEvent.GetCommandId() != zo_kCmdStackDots)
        return false;
    // The layout is reachable only when the owner is a graph component with content; otherwise
    // false leaves the command unhandled.
    auto* component = dynamic_cast<zo_CGraphComponent*>(mCommandOwner);
    if (component == nullptr || component->GetGraphContent() == nullptr)
        return false;
    (new zo_CStackDotsCommand(mCommandOwner, component->GetGraphContent()->GetLayout()))->Post(true);
    return true;
}
