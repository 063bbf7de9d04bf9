// The Graph menu's Scale submenu of a histogram: Count, Relative Frequency, Density.
#include "zo_CHistogramMenuH.h"

#include "app/graphs/model/plots/zo_CHistogram.h"
#include "app/graphs/model/plots/zo_CSetHistScaleCommand.h"

#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"
#include "app/graphs/model/zo_GraphsCodes.h"
#include "app/graphs/views/zo_GraphViewsCodes.h"

// Shows the histogram's scale as a check mark in the Scale submenu and turns a choice of another
// scale into a posted command. GetScaleOfCommand links the two: the update uses it to find the
// checked item, the command to find the scale asked for. The scale itself is read from the plot
// each time, never kept here.
zo_CHistogramMenuH::zo_CHistogramMenuH(zan_MCommandOwner* iOwner, zo_CGraphLayout* iLayout,
                                       zo_CHistogram* iPlot)
    : mCommandOwner(iOwner), mPlot(iPlot), mLayout(iLayout) {}

zo_CHistogramMenuH::~zo_CHistogramMenuH() = default;

// The scale numbers do not follow the menu's order: the second item is 2 and the third 1.
std::int32_t zo_CHistogramMenuH::GetScaleOfCommand(std::uint32_t iCommand) {
    switch (iCommand) {
    case zo_kCmdScaleCount:
        return 0;
    case zo_kCmdScaleRelativeFrequency:
        return 2;
    case zo_kCmdScaleDensity:
        return 1;
    default:
        return -1;
    }
}

bool zo_CHistogramMenuH::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    if (!iApply || ioMenuBar == nullptr)
        return true;
    ioMenuBar->EnableItem(zo_kCmdScaleMenu, true);
    // Without a plot the scale counts as 0, so Count is checked.
    const std::int32_t scale = mPlot != nullptr ? mPlot->GetScale() : 0;
    for (const std::uint32_t item : {zo_kCmdScaleCount, zo_kCmdScaleRelativeFrequency, zo_kCmdScaleDensity}) {
        ioMenuBar->EnableItem(item, true);
        ioMenuBar->CheckItem(item, GetScaleOfCommand(item) == scale);
    }
    return true;
}

bool zo_CHistogramMenuH::DoMenuCommand(zan_CMenuEvent& iEvent) {
    const std::int32_t scale = GetScaleOfCommand(iEvent.GetCommandId());
    // The -1 of a foreign command ends here, as does choosing the present scale, so no command is
    // posted that would change nothing.
    if (scale < 0 || mPlot == nullptr || mLayout == nullptr || mPlot->GetScale() == scale)
        return false;
    (new zo_CSetHistScaleCommand(mCommandOwner, *mLayout, scale))->Post(true);
    return true;
}
