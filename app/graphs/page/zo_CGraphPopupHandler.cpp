/*
 * Resolves a pop-up command id to the text of its menu item and posts a plot-creating command with
 * that text. The menu as it stands at the moment of the choice therefore decides what is created.
 */
#include "zo_CGraphPopupHandler.h"

#include "app/graphs/model/plots/zo_CCreatePlotCommand.h"

#include "framework/core/zan_CString.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/controls/zan_CPopupMenuView.h"
#include "platform/zan_CPopupMenu.h"

zo_CGraphPopupHandler::zo_CGraphPopupHandler(zan_MEventHandler* iNext, zo_CGraphContent& iContent,
                                             zan_CPopupMenuView& iPopupView)
    : zan_CMenuHandler(iNext, 0), mContent(&iContent), mPopupView(&iPopupView) {}

zo_CGraphPopupHandler::~zo_CGraphPopupHandler() = default;

bool zo_CGraphPopupHandler::DoMenuCommand(zan_CMenuEvent& iEvent) {
    const std::uint32_t id = iEvent.GetCommandId();
    const zan_CPopupMenu& menu = mPopupView->GetMenu();
    // With 3 items the ids 41316 to 41318 pass and 41319 is refused; an empty menu refuses every
    // id.
    if (id < kFirstItem || id >= kFirstItem + static_cast<std::uint32_t>(menu.GetItemCount()))
        return false;
    int position = -1;
    if (!menu.FindItemIndex(id, position))
        return false;
    zan_CString name;
    menu.GetItemTextNoShortcut(position, name);
    (new zo_CCreatePlotCommand(mPopupView->GetCommandOwner(), *mContent, name))->Post(true);
    return true;
}
