// zan_CStdMenuBar: the program's one menu bar, shared by all its windows.
#include "zan_CStdMenuBar.h"

namespace {
// Publishes the living menu bar through one static pointer, which the constructors set and the
// destructor clears.
zan_CStdMenuBar* sStandardBar = nullptr;
} // namespace

zan_CStdMenuBar::zan_CStdMenuBar(zan_HMenuBar iHandle, QWidget* iWindow) : zan_CMenuBar(iHandle, iWindow) {
    sStandardBar = this;
}

zan_CStdMenuBar::zan_CStdMenuBar() {
    sStandardBar = this;
}

zan_CStdMenuBar::~zan_CStdMenuBar() {
    sStandardBar = nullptr;
}

zan_CStdMenuBar* zan_CStdMenuBar::Get() noexcept {
    return sStandardBar;
}

void zan_CStdMenuBar::AddMenu(zan_CMenu* iMenu) {
    static const zan_CString kWindowTitle("&Window");
    for (zan_CMenu* menu : GetMenus()) {
        // The title must match in full, ampersand included; a null entry in the list is passed
        // over.
        if (menu != nullptr && menu->GetTitle() == kWindowTitle) {
            // The id names the menu to insert before.
            InsertMenu(menu->GetMenuId(), iMenu);
            return;
        }
    }
    zan_CMenuBar::AddMenu(iMenu);
}
