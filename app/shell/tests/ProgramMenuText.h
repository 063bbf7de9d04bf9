// The program's menu bar as the user sees it after the active child frame's update: an item's text and
// whether it is enabled.
#pragma once

#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "framework/ui/controls/zan_CStdMenuBar.h"
#include "platform/zan_CMenu.h"
#include "platform/zan_CMenuBar.h"

#include <cstdint>
#include <string>

namespace programtest {

/// The item's text without its shortcut ("" when no menu holds it) after the update; oEnabled says
/// whether the update enabled it (it is disabled first, so a handler must enable it).
inline std::string MenuText(zo_mfc_CLoomfieldApp& ioApp, zo_mfc_CChildFrame& ioChild, std::uint32_t iId,
                            bool& oEnabled) {
    zan_CMenuBar& bar = *ioApp.GetMenuBar();
    bar.EnableItem(iId, false);
    ioChild.UpdateMenus(bar);
    int position = -1;
    const zan_CMenu* menu = bar.FindMenuContainingItem(iId, position);
    zan_CString text;
    oEnabled = menu != nullptr && menu->IsItemEnabled(position);
    if (menu != nullptr)
        menu->GetItemTextNoShortcut(position, text);
    return std::string(text.CStr());
}

} // namespace programtest
