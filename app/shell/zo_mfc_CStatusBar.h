// zo_mfc_CStatusBar: the program-wide status bar text model over the main window's status bar.
#pragma once

#include "framework/ui/zan_CStatusBar.h"

class QStatusBar;

/// Puts texts into the message pane of the main window's status bar; with no text the pane shows the
/// idle text (string 57345).
class zo_mfc_CStatusBar : public zan_CStatusBar {
public:
    explicit zo_mfc_CStatusBar(QStatusBar* iBar);
    void SetText(zan_HWND iWindow, const char* iText) override;
    void ClearText(zan_HWND iWindow) override;
    using zan_CStatusBar::SetText;

    /// The idle text of the message pane.
    [[nodiscard]] static const char* GetIdleText();

private:
    QStatusBar* mBar;
};
