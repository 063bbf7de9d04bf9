// zan_mfc_MFrameWnd: the mix-in of the program's frame windows, forwarding menus and activation to views.
#pragma once

#include "platform/zan_win_UMessages.h"

#include <cstdint>

class zan_CMenuBar;
class zan_mfc_CView;

/// A frame window of the program (the main window or a document window). Before a menu opens it lets the
/// active document's view prepare the menu bar and offer the menu update to its frames; activation of
/// the window goes to that view's frames. Subclasses say which frame is active, which view is active in
/// a frame and which menu bar the window shows.
class zan_mfc_MFrameWnd {
public:
    zan_mfc_MFrameWnd() = default;
    zan_mfc_MFrameWnd(const zan_mfc_MFrameWnd&) = delete;
    zan_mfc_MFrameWnd& operator=(const zan_mfc_MFrameWnd&) = delete;
    virtual ~zan_mfc_MFrameWnd() = default;

    /// Menu pop-up preparation and activation are handled here; anything else is not.
    virtual bool RouteFrameMessage(const zan_win_SMessage& iMessage, std::uint32_t iNumber,
                                   std::uintptr_t iWParam, std::intptr_t iLParam, std::intptr_t& oResult);
    /// The active frame's active view, when it is a document view window, prepares the menu bar and
    /// offers the update to its frames; false otherwise.
    virtual bool HandleInitMenuPopup(const zan_win_SMessage& iMessage);
    [[nodiscard]] virtual zan_CMenuBar* GetMenuBar() = 0;

    /// The active frame: a main window's active document window (none without one), a document window
    /// itself.
    [[nodiscard]] virtual zan_mfc_MFrameWnd* GetActiveFrame() { return this; }
    /// The frame's active view, or none.
    [[nodiscard]] virtual zan_mfc_CView* GetActiveView() { return nullptr; }
    /// Whether the window is a document window inside the main window.
    [[nodiscard]] virtual bool IsChildFrame() const { return false; }

protected:
    /// The activation goes to the frames of the active view of this window (a document window) or of its
    /// active frame.
    bool PrivForwardActivation(const zan_win_SMessage& iMessage);
};

/// The main window's mix-in: its menu bar is the program's standard menu bar.
class zan_mfc_MMainFrameWnd : public zan_mfc_MFrameWnd {
public:
    [[nodiscard]] zan_CMenuBar* GetMenuBar() override;
};

/// A document window's mix-in: the standard menu bar too.
class zan_mfc_MChildFrameWnd : public zan_mfc_MFrameWnd {
public:
    [[nodiscard]] zan_CMenuBar* GetMenuBar() override;
    [[nodiscard]] bool IsChildFrame() const override { return true; }
};
