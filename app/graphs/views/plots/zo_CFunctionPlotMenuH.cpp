// The Graph menu items of the function plot view: Movable Line, Plot Value and Plot Function.
#include "zo_CFunctionPlotMenuH.h"

#include "app/graphs/model/plots/zo_CFunctionPlot.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/lines/zo_CMovableLineCommand.h"

#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/views/zan_CView.h"
#include "platform/zan_CMenuBar.h"
#include "platform/zan_UWindowHelpers.h"
#include "app/graphs/model/zo_GraphsCodes.h"

namespace {

// DoMenuUpdate takes the texts of its three items from this list.
constexpr std::int32_t kGraphMenuList = 710;

} // namespace

// Attaches itself to the view but never detaches; zo_CFunctionPlotView detaches and deletes it.
// The layout and plot are kept as plain pointers, so it must be replaced when either changes.
zo_CFunctionPlotMenuH::zo_CFunctionPlotMenuH(zan_CView& ioView, zo_CGraphLayout& ioLayout,
                                             zo_CFunctionPlot& ioPlot)
    : mView(&ioView), mLayout(&ioLayout), mPlot(&ioPlot) {
    ioView.AttachHandler(this);
}

zo_CFunctionPlotMenuH::~zo_CFunctionPlotMenuH() = default;

// Returns false even after it has set the items up.
bool zo_CFunctionPlotMenuH::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    if (!iApply || ioMenuBar == nullptr)
        return false;
    const std::pair<std::uint32_t, std::int32_t> items[] = {
        {zo_kCmdMovableLine, 8}, {zo_kCmdPlotValue, 7}, {zo_kCmdPlotFunction, 24}};
    for (const auto& [id, item] : items) {
        ioMenuBar->EnableItem(id, true);
        ioMenuBar->SetItemTextFromList(id, kGraphMenuList, item);
        ioMenuBar->CheckItem(id, false);
    }
    // Has to follow the loop, which unchecks all three items, this one included.
    ioMenuBar->CheckItem(zo_kCmdMovableLine, mPlot->IsMovableLineShown());
    return false;
}

bool zo_CFunctionPlotMenuH::DoMenuCommand(zan_CMenuEvent& iEvent) {
    const std::uint32_t id = iEvent.GetCommandId();
    switch (id) {
    case zo_kCmdPlotValue:
    case zo_kCmdPlotFunction: {
        // The selection is cleared before the plot prepares its new entry.
        mLayout->NotifyClearSelection();
        // The plot answers with the command to send on to the window, which need not be the one
        // chosen here.
        const std::uint32_t command = mPlot->PrepareNewEntry(id);
        zan_SendCommand(mView->GetWindowHandle(), static_cast<std::uint16_t>(command));
        return true;
    }
    case zo_kCmdMovableLine:
        if (zo_CGraph* graph = mLayout->GetGraph())
            (new zo_CMovableLineCommand(mView->GetCommandOwner(), *graph))->Post(true);
        // Counts as handled even when the layout has no graph and nothing was posted.
        return true;
    default:
        return false;
    }
}
