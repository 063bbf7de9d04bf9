// zan_CStatusBar: the interface through which views put a one-line text into the status bar.
#pragma once

#include "platform/zan_win_UMessages.h"

#include <cstdint>

class zan_CString;

/// A status bar. The program keeps one current bar (none at start), installed with `zan_SetStatusBar`.
class zan_CStatusBar {
public:
    zan_CStatusBar() = default;
    zan_CStatusBar(const zan_CStatusBar&) = delete;
    zan_CStatusBar& operator=(const zan_CStatusBar&) = delete;
    virtual ~zan_CStatusBar() = default;

    /// Shows the text on behalf of the frame in the window.
    virtual void SetText(zan_HWND iWindow, const char* iText) = 0;
    /// Shows no text (a subclass may show a default text instead).
    virtual void ClearText(zan_HWND iWindow) { SetText(iWindow, ""); }
    void SetText(zan_HWND iWindow, const zan_CString& iText);
    /// Shows item `iItem` of string list `iList`, read into a buffer of 512 characters.
    void SetTextFromList(zan_HWND iWindow, std::int32_t iList, std::int32_t iItem);
};

/// The current status bar, or none.
[[nodiscard]] zan_CStatusBar* zan_GetStatusBar();
/// Destroys the current bar and installs the given one (or none), taking it over.
void zan_SetStatusBar(zan_CStatusBar* iBar);
