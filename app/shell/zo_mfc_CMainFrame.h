// zo_mfc_CMainFrame: the program's main window with its menus, toolbar band, status bar and work area.
#pragma once

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <string>

class QMdiArea;
class QMenuBar;
class QToolBar;
class zo_mfc_CChildFrame;

/// The main window: the menu bar (menu 128 while no document window is open, the shared document menu
/// 129 otherwise), a fixed toolbar band, the status bar and the work area of the document windows.
/// Chosen menu items go to the command handler by their command id.
class zo_mfc_CMainFrame : public QMainWindow {
public:
    /// Receives the command id of a chosen menu item; answers whether it was handled.
    using CommandHandler = std::function<bool(std::uint32_t)>;
    /// The height of the toolbar band.
    static constexpr int kToolbarHeight = 35;

    zo_mfc_CMainFrame();
    ~zo_mfc_CMainFrame() override;

    /// Builds the menus, the toolbar band and the status bar; false when a menu resource is missing.
    [[nodiscard]] bool OnCreate();
    void SetCommandHandler(CommandHandler iHandler) { mHandler = std::move(iHandler); }

    /// Shows a new document window, maximized and above the others.
    void AddChildFrame(zo_mfc_CChildFrame* iChild);
    /// The active document window, or null.
    [[nodiscard]] zo_mfc_CChildFrame* GetActiveChildFrame() const;
    [[nodiscard]] QMdiArea* GetMdiArea() const noexcept { return mArea; }
    /// The menu bar of the shared document menu (129) and that of the main frame (128).
    [[nodiscard]] QMenuBar* GetDocumentMenuBar() const noexcept { return mDocumentBar; }
    [[nodiscard]] QMenuBar* GetMainMenuBar() const noexcept { return mMainBar; }
    /// The menu bar now shown.
    [[nodiscard]] QMenuBar* GetShownMenuBar() const;
    [[nodiscard]] QToolBar* GetToolbarBand() const noexcept { return mToolbar; }
    /// Shows menu 129 while a document window is open, else menu 128.
    void UpdateMenuBar();
    /// Runs the command of an id as a chosen item would.
    bool DoCommand(std::uint32_t iCommandId);

private:
    QMenuBar* PrivBuildBar(std::uint16_t iResourceId);

    QMdiArea* mArea;
    QMenuBar* mMainBar = nullptr;
    QMenuBar* mDocumentBar = nullptr;
    QToolBar* mToolbar = nullptr;
    CommandHandler mHandler;
};
