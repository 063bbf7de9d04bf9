// zan_mfc_CComponentWindowWnd: the platform window of a component window.
#pragma once

#include "framework/ui/cdc_MFrameDispatcherWnd.h"
#include "framework/ui/mfc/zan_mfc_LWndDispatcher.h"

#include <memory>

class zan_CComponentWindow;
class zan_mfc_COleDropTarget;
class zo_mfc_CMainFrame;

/// A top-level window over its owner (the document view): paints its component window's frame over the
/// window colour, passes its mouse and key events to the frame, its size and activation to the component
/// window, and asks the component window to close when the user closes it. It accepts drops on its frame.
class zan_mfc_CComponentWindowWnd : public zan_mfc_LWndDispatcher<zan_win_CWnd>,
                                    public cdc_MFrameDispatcherWnd {
public:
    /// A window of its own (no Qt parent: the component window deletes it), owned by the window of the
    /// handle, which gets the keyboard focus back when the application is left.
    zan_mfc_CComponentWindowWnd(zan_CComponentWindow& ioOwner, zan_HWND iOwnerWindow);
    ~zan_mfc_CComponentWindowWnd() override;

    /// The screen's available size.
    [[nodiscard]] static zan_SPoint GetScreenSize();

    /// Accepts drags over the frame container.
    void RegisterDropTarget();
    void SetTitle(const zan_CString& iTitle);
    /// At the screen's top-left corner with the client size.
    void Place(const zan_win_SIntPoint& iClientSize);
    [[nodiscard]] zan_win_SIntPoint GetClientSize() const;
    void Resize(const zan_win_SIntPoint& iClientSize);
    /// Shows the window above the others and activates it.
    void BringToFront();
    [[nodiscard]] bool IsActiveWindow() const;
    /// Whether the main window took the activation with the pointer over its menu bar: the frame keeps its
    /// activation and its menus there until the main window is used otherwise.
    [[nodiscard]] bool KeepsMenuBar() const;
    /// Whether, moreover, the bar was pressed: its menu updates and commands serve this window's frame.
    [[nodiscard]] bool UsesMenuBar() const;

    cdc_MFrameContainer* GetFrameContainer() override;
    cdc_MFrameContainer* ContainerAtPoint(const zan_SPoint& iPoint) override;
    cdc_MFrameContainer* ContainerOfFrame(const zan_MEventFrame* iFrame) override;

    bool DispatchEvent(int iKind, const zan_win_SMessage& iMessage) override;
    bool DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage, const zan_SPoint& iPoint) override;
    bool HandleActivateMessage(const zan_win_SMessage& iMessage) override;

protected:
    /// Alt and a letter open the main window's menu of that mnemonic, for this window's frame.
    bool TranslateAccelerator(const zan_win_SMessage& iKeyDown) override;
    void OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect& iArea) override;
    void resizeEvent(QResizeEvent* iEvent) override;
    void closeEvent(QCloseEvent* iEvent) override;

private:
    /// The owner's main window, or null.
    [[nodiscard]] zo_mfc_CMainFrame* PrivMainFrame() const;
    /// Tells the owner (the document view) that it becomes active or inactive, as its window's activation
    /// does: its current frame takes or gives up its activation and its menus.
    void PrivTellOwner(bool iActive);
    /// The main window keeps the bar again: the frame gives up its activation, to the document view's
    /// current frame while the main window is active.
    void PrivGiveMenuBarBack();

    zan_CComponentWindow& mOwner;
    zan_HWND mOwnerWindow;
    std::unique_ptr<zan_mfc_COleDropTarget> mDropTarget;
};
