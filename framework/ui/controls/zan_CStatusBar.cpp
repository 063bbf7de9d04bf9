// zan_CStatusBar: the interface through which views put a one-line text into the status bar.
#include "zan_CStatusBar.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"

#include <memory>

namespace {

// Holds the program's current status bar in a function-local static, empty until one is installed,
// and turns strings and list items into the character text a subclass shows.
std::unique_ptr<zan_CStatusBar>& PrivCurrent() {
    static std::unique_ptr<zan_CStatusBar> sCurrent;
    return sCurrent;
}

} // namespace

void zan_CStatusBar::SetText(zan_HWND iWindow, const zan_CString& iText) {
    SetText(iWindow, iText.CStr());
}

void zan_CStatusBar::SetTextFromList(zan_HWND iWindow, std::int32_t iList, std::int32_t iItem) {
    char buffer[512] = {};
    if (!zan_CStringList(iList).TryGetItem(iItem, buffer, static_cast<std::int32_t>(sizeof buffer))) {
        // A failed read shows an empty text.
        buffer[0] = '\0';
    }
    SetText(iWindow, buffer);
}

zan_CStatusBar* zan_GetStatusBar() {
    return PrivCurrent().get();
}

void zan_SetStatusBar(zan_CStatusBar* iBar) {
    // The bar must come from new, as the pointer deletes it.
    PrivCurrent().reset(iBar);
}
