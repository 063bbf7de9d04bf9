// zo_mfc_CStatusBar: the program-wide status bar text model over the main window's status bar.
#pragma once

#include "framework/ui/controls/zan_CStatusBar.h"

#include <QPointer>
#include <QStatusBar>

#include <memory>

/// Puts texts into the message pane of the main window's status bar; with no text the pane shows the
/// idle text (string 57345). While it exists, the highlighted item of any menu shows its prompt there.
class zo_mfc_CStatusBar : public zan_CStatusBar {
public:
    explicit zo_mfc_CStatusBar(QStatusBar* iBar);
    ~zo_mfc_CStatusBar() override;
    void SetText(zan_HWND iWindow, const char* iText) override;
    void ClearText(zan_HWND iWindow) override;
    using zan_CStatusBar::SetText;

    /// The idle text of the message pane.
    [[nodiscard]] static const char* GetIdleText();

private:
    // Menus hide while the main window goes, which may be before this model.
    QPointer<QStatusBar> mBar;
    std::unique_ptr<QObject> mPromptFilter;
};
