// zo_mfc_CMainFrame: the program's main window with its menus, toolbar band, status bar and work area.
#pragma once

#include "app/shell/zo_ShellCodes.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>

#include <QKeySequence>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QShortcut;
class QToolBar;
class zo_CToolbarFrame;
class zo_CToolbarWindow;
class zo_mfc_CChildFrame;

/// The main window: the menu bar (menu 128 while no document window is open, the shared document menu
/// 129 otherwise), a fixed toolbar band, the status bar and the work area of the document windows.
/// Before a menu of the bar opens, the menu update handler sets every item's text and enabled state; a
/// chosen item goes to the command handler by its command id. Keyboard shortcuts are the accelerator
/// table made from the items' shortcut texts: a shortcut runs the menu update first and sends its command
/// only when its item is then enabled. The main frame serves the Window menu itself (Cascade, Tile, Arrange
/// Icons and the list of document windows).
class zo_mfc_CMainFrame : public QMainWindow {
public:
    /// Receives the command id of a chosen menu item; answers whether it was handled.
    using CommandHandler = std::function<bool(std::uint32_t)>;
    /// Asked whether the main window may close (the documents' save questions); true closes it.
    using CloseQuery = std::function<bool()>;
    /// The height of the toolbar band.
    static constexpr int kToolbarHeight = 35;
    /// The Window menu's commands and the ids of its window list ("&1 Document1", ...).
    static constexpr std::uint32_t kWindowArrange = zo_kCmdWindowArrange;
    static constexpr std::uint32_t kWindowCascade = zo_kCmdWindowCascade;
    static constexpr std::uint32_t kWindowTile = zo_kCmdWindowTile;
    static constexpr std::uint32_t kFirstChildWindow = 0xFF00;
    static constexpr int kMaxListedWindows = 9;
    /// After nine listed windows: the item that asks for any document window by its title.
    static constexpr std::uint32_t kMoreWindows = kFirstChildWindow + kMaxListedWindows;
    /// The icons of the program (its main window) and of its documents (their windows).
    static constexpr int kProgramIconId = 128;
    static constexpr int kDocumentIconId = 129;

    zo_mfc_CMainFrame();
    ~zo_mfc_CMainFrame() override;

    /// Builds the menus, the toolbar band and the status bar; false when a menu resource is missing.
    [[nodiscard]] bool OnCreate();
    void SetCommandHandler(CommandHandler iHandler) { mHandler = std::move(iHandler); }
    /// The menu update of the document menu bar (129); none for the main frame's own bar.
    void SetMenuUpdateHandler(std::function<void()> iHandler) { mMenuUpdate = std::move(iHandler); }
    void SetCloseQuery(CloseQuery iQuery) { mCloseQuery = std::move(iQuery); }
    /// Chooses one of the document windows' titles for "More Windows..." (its index, -1 for none); by
    /// default a selection dialog.
    void SetWindowChooser(std::function<int(const QStringList&)> iChooser) {
        mChooseWindow = std::move(iChooser);
    }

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
    [[nodiscard]] zo_CToolbarWindow* GetToolbarWindow() const noexcept { return mToolbarWindow; }
    /// The toolbar's frame view, through which the document views read and set the tool.
    [[nodiscard]] zo_CToolbarFrame* GetToolbarFrame() const;
    /// The application was deactivated: the toolbar returns to the selection tool.
    void OnActivateApp(bool iActive);
    /// Shows menu 129 while a document window is open, else menu 128.
    void UpdateMenuBar();
    /// Runs the command of an id as a chosen item would.
    bool DoCommand(std::uint32_t iCommandId);
    /// The menu update that runs before a menu of the shown bar opens: the handler, then the window list.
    void UpdateMenus();
    /// The item of the command in the shown bar, or null.
    [[nodiscard]] QAction* FindItem(std::uint32_t iCommandId) const;
    /// The accelerator table: key sequences and their commands, in menu order, each key once.
    [[nodiscard]] const std::vector<std::pair<QKeySequence, std::uint32_t>>&
    GetAccelerators() const noexcept {
        return mAccelerators;
    }
    /// A shortcut pressed: the menu update, then the command when its item is enabled. False when the
    /// key is no accelerator or its command's item is not enabled. While a nested loop runs (a menu
    /// shown, a drag) the key is held and acts once the loop has ended; that answers true.
    bool TranslateAccelerator(const QKeySequence& iKey);
    /// Gives a window of the program's own (this one, the inspector, a component's window) the shortcuts,
    /// so that they work while it is active: each takes the shortcut path above, whose menu update and
    /// command reach the active window first. Answers the shortcuts made, which the window owns.
    std::vector<QShortcut*> AddShortcutsTo(QWidget& ioWindow);

    /// Opens the shown bar's menu whose title has the letter as its mnemonic, as Alt and the letter do in
    /// this window: for another of the program's windows, whose frame the menu then serves; false when no
    /// title has it.
    bool OpenMenuByMnemonic(QChar iLetter);
    /// Whether the pointer is over the menu bar shown, as it is when a press there activates this window.
    [[nodiscard]] bool IsPointerOverMenuBar() const;
    /// Offers the bar to another of the program's windows as this window takes its activation with the
    /// pointer over the bar: the borrower's menus stay on the bar. A press on the bar takes the loan up (it
    /// may have come first, with a menu open now): the bar's updates and commands then serve the borrower.
    /// The loan ends when this window is used otherwise (a press or a key outside the bar and its menus),
    /// loses the activation or changes its document window, or another window borrows the bar: then
    /// `iGiveBack` runs, once.
    void LendMenuBar(QWidget& ioBorrower, std::function<void()> iGiveBack);
    /// Ends the loan without giving back: the borrower is active again or goes away.
    void ReturnMenuBar(const QWidget& iBorrower);
    /// Whether the bar is lent to the window, taken up or not.
    [[nodiscard]] bool IsMenuBarLentTo(const QWidget& iWindow) const;
    /// Whether the window took up the loan of the bar: the bar serves it.
    [[nodiscard]] bool IsMenuBarUsedBy(const QWidget& iWindow) const;

protected:
    void closeEvent(QCloseEvent* iEvent) override;
    /// A menu added to either bar runs the menu update as it opens, as the bars' own menus do.
    bool eventFilter(QObject* iWatched, QEvent* iEvent) override;
    /// While another of the program's windows is active (an inspector, which carries the same shortcuts
    /// and sends them here), this window's shortcuts are off, so that a key is never claimed twice.
    void changeEvent(QEvent* iEvent) override;

private:
    QMenuBar* PrivBuildBar(std::uint16_t iResourceId);
    void PrivAddAccelerators(QMenu* iMenu);
    void PrivUpdateOnShow(QMenu* iMenu);
    void PrivEnableShortcuts();
    void PrivUpdateWindowList();
    bool PrivDoWindowCommand(std::uint32_t iCommandId);
    /// DoCommand for a menu item or shortcut, which Qt's signals call: an exception ends here, reported.
    bool PrivRunCommand(std::uint32_t iCommandId);
    /// Makes the document window the active one, restoring it when it is minimized.
    void PrivBringForward(QMdiSubWindow& ioWindow);
    void PrivCascade();
    int PrivAskForWindow(const QStringList& iTitles, int iCurrent);
    /// The document windows the Window menu lists, in its order.
    [[nodiscard]] QList<QMdiSubWindow*> PrivListedWindows() const;
    void PrivReleaseHeldKeys();
    void PrivTellDocumentsOfActivation(QMdiSubWindow* iActive);
    void PrivTakeMenuBarBack();
    /// A press or a key of the event in this window: on the bar (1), elsewhere (-1); 0 for neither.
    [[nodiscard]] int PrivWhereUsed(QObject* iWatched, const QEvent& iEvent) const;

    QMdiArea* mArea;
    QPointer<QMdiSubWindow> mActiveDocument;
    QMenuBar* mMainBar = nullptr;
    QMenuBar* mDocumentBar = nullptr;
    QToolBar* mToolbar = nullptr;
    QMenu* mWindowMenu = nullptr;
    zo_CToolbarWindow* mToolbarWindow = nullptr;
    CommandHandler mHandler;
    std::function<void()> mMenuUpdate;
    CloseQuery mCloseQuery;
    std::function<int(const QStringList&)> mChooseWindow;
    std::vector<std::pair<QKeySequence, std::uint32_t>> mAccelerators;
    std::vector<QShortcut*> mShortcuts;
    std::vector<QKeySequence> mHeldKeys; // shortcuts pressed during a nested loop
    QPointer<QWidget> mBorrower;         // the window the bar serves while it is lent
    std::function<void()> mGiveBack;
    bool mLoanTaken = false;
};
