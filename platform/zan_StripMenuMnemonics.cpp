// zan_StripMenuMnemonics: removes the mnemonic marks from a context menu's item texts.
#include "zan_StripMenuMnemonics.h"

#include "zan_CMenu.h"

// Goes through the items by position and rewrites only those whose visible text holds an '&', so
// "Save &As" becomes "Save As"; an item without one is never written back.
void zan_StripMenuMnemonics(zan_CMenu& ioMenu) {
    const int count = ioMenu.GetItemCount();
    for (int position = 0; position < count; ++position) {
        zan_CString visible;
        ioMenu.GetItemTextNoShortcut(position, visible);
        if (visible.Find('&') < 0) {
            continue;
        }
        std::string stripped;
        for (const char c : visible.View()) {
            if (c != '&') {
                stripped += c;
            }
        }
        ioMenu.SetItemTextKeepShortcut(position, zan_CString(stripped));
    }
}
