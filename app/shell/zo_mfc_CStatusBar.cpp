// zo_mfc_CStatusBar: the program-wide status bar text model over the main window's status bar.
#include "zo_mfc_CStatusBar.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"

#include <QStatusBar>
#include <QString>

#include <string>

// Forwards status texts to a Qt status bar and starts by showing the idle text, which ClearText
// puts back later.
zo_mfc_CStatusBar::zo_mfc_CStatusBar(QStatusBar* iBar) : mBar(iBar) {
    ClearText(nullptr);
}

const char* zo_mfc_CStatusBar::GetIdleText() {
    // Built on the first call and kept for the program's life, so the returned pointer stays valid
    // for callers.
    static const std::string text = [] {
        zan_CString item("Ready");
        (void)zan_CStringList(3584).TryGetItem(1, item);
        return std::string(item.CStr());
    }();
    return text.c_str();
}

void zo_mfc_CStatusBar::SetText(zan_HWND /*iWindow*/, const char* iText) {
    // Without a bar, texts are dropped silently.
    if (mBar != nullptr) {
        mBar->showMessage(QString::fromUtf8(iText));
    }
}

void zo_mfc_CStatusBar::ClearText(zan_HWND iWindow) {
    SetText(iWindow, GetIdleText());
}
