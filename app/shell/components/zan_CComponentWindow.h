// zan_CComponentWindow: a component shown in a window of its own.
#pragma once

#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_SPoint.h"
#include "platform/zan_win_UMessages.h"

#include <memory>

class cdc_CSingleFrameContainer;
class zan_CComponent;
class zan_CComponentFrame;
class zan_CMenuBar;
class zan_mfc_CComponentWindowWnd;

/// A pop-up window owned by the document view that opened it, titled with the component's type name,
/// holding a single-frame container with a second frame of the component. There is at most one per
/// component (a program-wide registry); asking again brings it to the front. Its frame follows the
/// window's size within the frame's limits and its activation; the window closes when the user closes it,
/// when the document removes the component and when the component is destroyed. The window object
/// deletes itself when it closes.
class zan_CComponentWindow : public zan_MReceiver {
public:
    /// The window of the frame's component, made (1.5 times the frame's size, within its limits and the
    /// screen less 32) or brought to the front.
    static zan_CComponentWindow* Open(zan_HWND iParent, zan_CComponentFrame& iFrame);
    /// The component's window, or null.
    [[nodiscard]] static zan_CComponentWindow* Find(const zan_CComponent* iComponent);
    /// The window whose platform window has the handle, or null.
    [[nodiscard]] static zan_CComponentWindow* FromHandle(zan_HWND iWindow);
    /// The registered window that is the active window, or else the one the main window's menu bar
    /// serves (a press on the bar took its activation); null when there is neither.
    [[nodiscard]] static zan_CComponentWindow* GetActive();
    /// The registered window whose frame keeps its activation and its menus on the main window's menu bar
    /// while the main window is active, or null.
    [[nodiscard]] static zan_CComponentWindow* GetMenuBarKeeper();
    /// The client size of a new window for the frame: its size (300 by 245 while it is collapsed) grown
    /// by half, clamped to its size limits, in whole units, at most the screen's size less 32.
    [[nodiscard]] static zan_win_SIntPoint ComputeClientSize(const zan_CComponentFrame& iFrame,
                                                             const zan_SPoint& iScreenSize);

    ~zan_CComponentWindow() override;

    /// Closes and deletes the window (the frame first gives up the keyboard target and its activation).
    void Close();
    [[nodiscard]] bool IsActive() const;
    /// Whether the frame keeps its activation and its menus on the main window's menu bar though the main
    /// window is active (it took the activation with the pointer over the bar).
    [[nodiscard]] bool KeepsMenuBar() const;
    /// A framework event redirected from the document view: a menu update (kind 10) offered along the
    /// frame's chain with the menu bar, any other kind dispatched to the frame.
    bool DispatchEvent(int iKind, const zan_win_SMessage& iMessage, zan_CMenuBar* ioMenuBar);

    [[nodiscard]] zan_CComponent* GetComponent() const noexcept { return mComponent; }
    [[nodiscard]] zan_CComponentFrame* GetFrame() const noexcept { return mFrame; }
    [[nodiscard]] cdc_CSingleFrameContainer* GetFrameContainer() const noexcept { return mContainer.get(); }
    [[nodiscard]] zan_HWND GetHandle() const;
    [[nodiscard]] zan_mfc_CComponentWindowWnd& GetPlatformWindow() const noexcept { return *mWindow; }

    // From the platform window.
    /// The window's client area took the size: the frame takes it, within its limits.
    void ClientResized(const zan_SPoint& iClientSize);
    /// The window became active or inactive: so does the frame.
    void ActivateFrames(bool iActive);

    void ReceiveNotification(zan_CNotification& ioNotification) override;

private:
    zan_CComponentWindow(zan_CComponent& ioComponent, zan_HWND iParent, const zan_win_SIntPoint& iClientSize);
    void PrivShow();

    zan_CComponent* mComponent;
    zan_CComponentFrame* mFrame = nullptr; // owned by the container
    std::unique_ptr<cdc_CSingleFrameContainer> mContainer;
    std::unique_ptr<zan_mfc_CComponentWindowWnd> mWindow;
    bool mClosing = false;
};

/// Closes the component's window when it has one.
void zan_CloseComponentWindow(const zan_CComponent* iComponent);
