// zan_CMenuItemHandler: the menu handler of one command: its item's text and enabled state, and its run.
#include "zan_CMenuItemHandler.h"

#include "zan_CMenuEvent.h"

#include "framework/core/zan_CString.h"
#include "platform/zan_CMenuBar.h"

bool zan_CMenuItemHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    if (!iApply || ioMenuBar == nullptr) {
        return false;
    }
    const bool enabled = IsEnabled();
    zan_CString text;
    if (GetItemText(enabled, text)) {
        ioMenuBar->SetItemText(mCommandId, text);
    }
    ioMenuBar->EnableItem(mCommandId, enabled);
    return false;
}

bool zan_CMenuItemHandler::DoMenuCommand(zan_CMenuEvent& iEvent) {
    return iEvent.GetCommandId() == mCommandId && IsEnabled() && DoIt(iEvent);
}
