// zo_mfc_CInspectorWindow: the platform half of an inspector window.
#pragma once

#include "framework/graphics/zan_SPoint.h"
#include "framework/graphics/zan_SRect.h"
#include "framework/ui/mfc/zan_mfc_LWndDispatcher.h"

class zan_CView;
class zo_CInspectorFrame;

/// A captioned, resizable tool window over its owner (the document view's window) that paints its root
/// view, gives it the client size (never under 150 by 150) and sends every event to the inspector frame
/// through the frame's own dispatcher, not the page's shared mouse tracking. Activation goes to the
/// frame; leaving the application gives the keyboard focus back to the owner.
class zo_mfc_CInspectorWindow : public zan_mfc_LWndDispatcher<zan_win_CWnd> {
public:
    static constexpr int kMinimumContent = 150;

    explicit zo_mfc_CInspectorWindow(zan_HWND iOwnerWindow);
    ~zo_mfc_CInspectorWindow() override;

    [[nodiscard]] virtual zo_CInspectorFrame* GetInspectorFrame() const = 0;
    [[nodiscard]] virtual zan_CView* GetRootView() const = 0;
    virtual void Show();
    /// Brings the window to the top and activates it.
    virtual bool FinishCreate();

    /// The whole window's rectangle on the screen, caption and border included.
    [[nodiscard]] zan_SRect GetWindowBounds() const;
    /// Places the whole window at the rectangle (refused placement is left to the window system).
    void SetWindowBounds(const zan_SRect& iRect);
    [[nodiscard]] zan_SPoint GetClientSize() const;
    [[nodiscard]] bool IsActiveWindow() const;
    [[nodiscard]] zan_HWND GetOwnerWindow() const noexcept { return mOwnerWindow; }
    void ForgetOwner() noexcept { mOwnerWindow = nullptr; }
    void SetTitle(const zan_CString& iTitle);
    /// The screens' available area.
    [[nodiscard]] static zan_SRect GetDesktopRect();
    /// The program's keyboard shortcuts work while the window is active: each goes to the main window's
    /// shortcut path (when the owner's parent is the main window), whose menu update and command reach the
    /// active inspector first.
    void InstallMainWindowShortcuts();

    bool HandleMouseMove(const zan_win_SMessage& iMessage) override;
    bool DispatchEvent(int iKind, const zan_win_SMessage& iMessage) override;
    bool DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage, const zan_SPoint& iPoint) override;
    /// The wheel scrolls the scroller around the view under the pointer in the inspector frame.
    bool HandleMouseWheel(const zan_win_SMessage& iMessage) override;
    /// A menu update (kind 10) walks the frame's chain with the menu bar, keeping what the document set;
    /// others are dispatched.
    bool DispatchMenuEvent(int iKind, const zan_win_SMessage& iMessage, zan_CMenuBar* ioMenuBar);
    bool HandleActivateMessage(const zan_win_SMessage& iMessage) override;
    /// A command no handler of the inspector took goes on to the owner (the document's commands).
    bool DoMenuCommand(std::uint16_t iCommandId) override;

protected:
    void OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect& iArea) override;
    void resizeEvent(QResizeEvent* iEvent) override;

private:
    zan_HWND mOwnerWindow;
    bool mActive = false;
};
