// zo_mfc_CMainFrame: the program's main window with its menus, toolbar band, status bar and work area.
#include "zo_mfc_CMainFrame.h"

#include "app/shell/container/zo_PendingInsertRecord.h"
#include "zo_CToolbarFrame.h"
#include "zo_CToolbarWindow.h"
#include "zo_mfc_CChildFrame.h"

#include "app/shell/documents/CLoomfieldView.h"
#include "framework/ui/controls/zan_CStatusBar.h"

#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CNestedLoopScope.h"
#include "platform/zan_win_UMenus.h"
#include "platform/zan_win_UResources.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QInputDialog>
#include <QCloseEvent>
#include <QCursor>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

/// The shortcut part of an item text ("&New\tCtrl+N" gives Ctrl+N); empty without one.
QKeySequence ShortcutOf(const QAction* iAction) {
    const QString text = iAction->text();
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? QKeySequence() : QKeySequence(text.mid(tab + 1), QKeySequence::PortableText);
}

/// How far each document window of a stair stands down and right of the one before: a title bar and
/// a frame's width.
int CascadeStep(const QMdiSubWindow& iWindow) {
    return std::max(iWindow.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &iWindow) +
                        iWindow.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &iWindow),
                    8);
}

} // namespace

zo_mfc_CMainFrame::zo_mfc_CMainFrame() : mArea(new QMdiArea(this)) {
    setCentralWidget(mArea);
    setWindowTitle(QStringLiteral("Veltra"));
    // The program's icon (128) for the main window and every window without its own.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(kProgramIconId)));
    setWindowIcon(QApplication::windowIcon());
    resize(1024, 720);
    connect(mArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* iActive) {
        if (iActive != mActiveDocument)
            PrivTakeMenuBarBack();
        PrivTellDocumentsOfActivation(iActive);
        UpdateMenuBar();
    });
}

zo_mfc_CMainFrame::~zo_mfc_CMainFrame() {
    // The work area's windows go after this part of the window: their deactivation must not call back.
    disconnect(mArea, nullptr, this, nullptr);
}

QMenuBar* zo_mfc_CMainFrame::PrivBuildBar(std::uint16_t iResourceId) {
    const std::vector<zan_win_SMenuEntry>* entries = zan_win_FindMenuResource(iResourceId);
    if (entries == nullptr) {
        return nullptr;
    }
    QMenuBar* bar = zan_win_UMenus::BuildMenuBar(*entries);
    for (QAction* action : bar->actions()) {
        if (QMenu* menu = action->menu()) {
            PrivAddAccelerators(menu);
            PrivUpdateOnShow(menu);
            if (iResourceId == 129 && menu->title() == QStringLiteral("&Window")) {
                mWindowMenu = menu;
            }
        }
    }
    // Menus a frame puts on the bar later (a graph's Graph menu) are updated as they open too.
    bar->installEventFilter(this);
    connect(bar, &QMenuBar::triggered, this,
            [this](QAction* iAction) { PrivRunCommand(zan_win_UMenus::GetId(iAction)); });
    return bar;
}

bool zo_mfc_CMainFrame::OnCreate() {
    mMainBar = PrivBuildBar(128);
    mDocumentBar = PrivBuildBar(129);
    if (mMainBar == nullptr || mDocumentBar == nullptr) {
        return false;
    }
    mShortcuts = AddShortcutsTo(*this);
    // Keys held during a nested loop act from the event loop once the outermost nested loop has ended.
    const QPointer<zo_mfc_CMainFrame> self(this);
    zan_win_CNestedLoopScope::AddExitHook([self] {
        if (self != nullptr && !self->mHeldKeys.empty())
            QMetaObject::invokeMethod(self.data(), &zo_mfc_CMainFrame::PrivReleaseHeldKeys,
                                      Qt::QueuedConnection);
    });
    // Both bars live in the menu area; the one that does not apply is hidden.
    auto* menuArea = new QWidget(this);
    auto* layout = new QVBoxLayout(menuArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mMainBar);
    layout->addWidget(mDocumentBar);
    setMenuWidget(menuArea);

    mToolbar = new QToolBar(this);
    mToolbar->setMovable(false);
    mToolbar->setFloatable(false);
    mToolbar->setFixedHeight(kToolbarHeight);
    mToolbar->setContentsMargins(0, 0, 0, 0);
    addToolBar(Qt::TopToolBarArea, mToolbar);
    mToolbarWindow = new zo_CToolbarWindow;
    if (!mToolbarWindow->Create(mToolbar)) {
        return false;
    }
    mToolbarWindow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mToolbar->addWidget(mToolbarWindow);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState iState) { OnActivateApp(iState == Qt::ApplicationActive); });

    setStatusBar(new QStatusBar(this));
    UpdateMenuBar();
    return true;
}

zo_CToolbarFrame* zo_mfc_CMainFrame::GetToolbarFrame() const {
    return mToolbarWindow != nullptr ? mToolbarWindow->GetToolbarFrame() : nullptr;
}

void zo_mfc_CMainFrame::OnActivateApp(bool iActive) {
    if (!iActive) {
        if (zo_CToolbarFrame* toolbar = GetToolbarFrame()) {
            toolbar->SetTool(zo_CToolbarFrame::kPointerTool);
        }
    }
}

zo_mfc_CChildFrame* zo_mfc_CMainFrame::GetActiveChildFrame() const {
    return dynamic_cast<zo_mfc_CChildFrame*>(mArea->activeSubWindow());
}

void zo_mfc_CMainFrame::AddChildFrame(zo_mfc_CChildFrame* child) {
    mArea->addSubWindow(child);
    child->setWindowIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(kDocumentIconId)));
    // The window's own menu gives its Close the platform's close keys (Ctrl+W among them): a key that is
    // also the program's makes both ambiguous, and then neither runs.
    if (QMenu* own = child->systemMenu()) {
        for (QAction* action : own->actions()) {
            QList<QKeySequence> keys = action->shortcuts();
            keys.removeIf([this](const QKeySequence& iKey) {
                return std::any_of(mAccelerators.begin(), mAccelerators.end(),
                                   [&](const auto& iEntry) { return iEntry.first == iKey; });
            });
            action->setShortcuts(keys);
        }
    }
    // The work area lets go of a closed window after its destruction: look again once that is done.
    connect(child, &QObject::destroyed, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { UpdateMenuBar(); }, Qt::QueuedConnection);
    });
    // Made maximized, the window has no restored size of its own but its bare minimum: its first restore,
    // straight or by way of its minimized bar, gives it three quarters of the work area, a step down and
    // right for each window before it. A size given it after that is its own.
    connect(child, &QMdiSubWindow::windowStateChanged, this,
            [this, child, placed = false](Qt::WindowStates iOld, Qt::WindowStates iNew) mutable {
                // Windows out of the maximized state can reach past the work area once it is made
                // smaller: they can be scrolled to then (maximized ones need no scroll bars).
                if (iOld.testFlag(Qt::WindowMaximized) && !iNew.testFlag(Qt::WindowMaximized)) {
                    mArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                    mArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                }
                // Only a restore counts: the area passes a new window through the normal state as it comes.
                const Qt::WindowStates shrunk = Qt::WindowMaximized | Qt::WindowMinimized;
                if (placed || (iNew & shrunk) != 0 || (iOld & shrunk) == 0)
                    return;
                placed = true;
                const QRect area = mArea->viewport()->rect();
                const int step = CascadeStep(*child);
                const QSize size(area.width() * 3 / 4, area.height() * 3 / 4);
                const int steps =
                    std::max(0, std::min(area.width() - size.width(), area.height() - size.height())) / step;
                const int before = std::max(0, static_cast<int>(mArea->subWindowList().indexOf(child)));
                const int offset = before % (steps + 1) * step;
                child->setGeometry(QRect(area.topLeft() + QPoint(offset, offset), size));
            });
    child->showMaximized();
    child->raise();
    mArea->setActiveSubWindow(child);
    UpdateMenuBar();
}

QMenuBar* zo_mfc_CMainFrame::GetShownMenuBar() const {
    if (mDocumentBar != nullptr && !mDocumentBar->isHidden()) {
        return mDocumentBar;
    }
    return mMainBar;
}

void zo_mfc_CMainFrame::PrivTellDocumentsOfActivation(QMdiSubWindow* iActive) {
    // A document window that stops being the active one deactivates its page's current frame (which takes
    // its menu off the bar), as a document window's deactivation does on the platform; the window that
    // becomes active activates its own.
    if (mActiveDocument == iActive)
        return;
    const auto tell = [](QMdiSubWindow* iWindow, bool iActivate) {
        // Only a live document window: one being destroyed has left the list.
        const std::vector<zo_mfc_CChildFrame*>& open = zo_mfc_CChildFrame::GetAll();
        const auto found = std::find_if(open.begin(), open.end(), [iWindow](zo_mfc_CChildFrame* iOpen) {
            return static_cast<QMdiSubWindow*>(iOpen) == iWindow;
        });
        CLoomfieldView* view = found != open.end() ? (*found)->GetView() : nullptr;
        if (view == nullptr)
            return;
        (void)zan_SendMessage(view->GetHandle(), zan_win_UMessages::kActivate,
                              static_cast<std::uintptr_t>(iActivate ? zan_win_UMessages::kWaActive
                                                                    : zan_win_UMessages::kWaInactive),
                              0);
    };
    QPointer<QMdiSubWindow> previous = mActiveDocument;
    mActiveDocument = iActive;
    if (previous != nullptr)
        tell(previous, false);
    // What the status bar shows was written for the window under the mouse before: the idle text until
    // the pointer moves over the window now active.
    if (zan_CStatusBar* bar = zan_GetStatusBar())
        bar->ClearText(nullptr);
    if (iActive != nullptr)
        tell(iActive, true);
}

void zo_mfc_CMainFrame::UpdateMenuBar() {
    if (mMainBar == nullptr || mDocumentBar == nullptr) {
        return;
    }
    const bool hasDocument = !mArea->subWindowList().isEmpty();
    mDocumentBar->setHidden(!hasDocument);
    mMainBar->setHidden(hasDocument);
}

bool zo_mfc_CMainFrame::DoCommand(std::uint32_t iCommandId) {
    if (PrivDoWindowCommand(iCommandId)) {
        return true;
    }
    return mHandler ? mHandler(iCommandId) : false;
}

bool zo_mfc_CMainFrame::PrivRunCommand(std::uint32_t iCommandId) {
    return zan_CallReportingExceptions([&] { return DoCommand(iCommandId); }, true);
}

void zo_mfc_CMainFrame::PrivUpdateOnShow(QMenu* iMenu) {
    if (iMenu == nullptr || iMenu->property("zo_updatesOnShow").toBool()) {
        return;
    }
    iMenu->setProperty("zo_updatesOnShow", true);
    connect(iMenu, &QMenu::aboutToShow, this, [this] {
        // Opening any menu of the main window forgets the place a page context menu chose.
        const double unset = std::numeric_limits<double>::quiet_NaN();
        zo_SetPendingInsertRecord(zan_SPoint(unset, unset));
        UpdateMenus();
    });
}

bool zo_mfc_CMainFrame::eventFilter(QObject* iWatched, QEvent* iEvent) {
    if (iEvent->type() == QEvent::ActionAdded && (iWatched == mMainBar || iWatched == mDocumentBar)) {
        PrivUpdateOnShow(static_cast<QActionEvent*>(iEvent)->action()->menu());
    }
    // While the bar is lent, a press on it takes the loan up; any other use of this window ends the loan
    // before it acts.
    if (mGiveBack) {
        const int used = PrivWhereUsed(iWatched, *iEvent);
        if (used > 0)
            mLoanTaken = true;
        else if (used < 0)
            PrivTakeMenuBarBack();
    }
    return QMainWindow::eventFilter(iWatched, iEvent);
}

int zo_mfc_CMainFrame::PrivWhereUsed(QObject* iWatched, const QEvent& iEvent) const {
    const QEvent::Type type = iEvent.type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!press && type != QEvent::KeyPress)
        return 0;
    const auto* widget = qobject_cast<const QWidget*>(iWatched);
    if (widget == nullptr || widget->window() != this)
        return 0;
    const QMenuBar* bar = GetShownMenuBar();
    if (bar != nullptr && (widget == bar || bar->isAncestorOf(widget)))
        return press ? 1 : 0;
    return -1;
}

bool zo_mfc_CMainFrame::OpenMenuByMnemonic(QChar iLetter) {
    QMenuBar* bar = GetShownMenuBar();
    if (bar == nullptr || !bar->isVisible())
        return false;
    const QKeySequence key(
        QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(iLetter.toUpper().unicode())));
    for (QAction* action : bar->actions()) {
        if (action->menu() != nullptr && action->isVisible() && action->isEnabled() &&
            QKeySequence::mnemonic(action->text()) == key) {
            bar->setActiveAction(action);
            return true;
        }
    }
    return false;
}

bool zo_mfc_CMainFrame::IsPointerOverMenuBar() const {
    const QMenuBar* bar = GetShownMenuBar();
    return bar != nullptr && bar->isVisible() && bar->rect().contains(bar->mapFromGlobal(QCursor::pos()));
}

void zo_mfc_CMainFrame::LendMenuBar(QWidget& ioBorrower, std::function<void()> iGiveBack) {
    if (mBorrower != &ioBorrower)
        PrivTakeMenuBarBack();
    mBorrower = &ioBorrower;
    mGiveBack = std::move(iGiveBack);
    const QMenuBar* bar = GetShownMenuBar();
    mLoanTaken = bar != nullptr && bar->activeAction() != nullptr;
    // The presses and keys of every widget of this window pass here while the loan lasts.
    qApp->installEventFilter(this);
}

void zo_mfc_CMainFrame::ReturnMenuBar(const QWidget& iBorrower) {
    if (mBorrower != &iBorrower)
        return;
    qApp->removeEventFilter(this);
    mBorrower = nullptr;
    mGiveBack = nullptr;
    mLoanTaken = false;
}

bool zo_mfc_CMainFrame::IsMenuBarLentTo(const QWidget& iWindow) const {
    return mGiveBack && mBorrower == &iWindow;
}

bool zo_mfc_CMainFrame::IsMenuBarUsedBy(const QWidget& iWindow) const {
    return mLoanTaken && IsMenuBarLentTo(iWindow);
}

void zo_mfc_CMainFrame::PrivTakeMenuBarBack() {
    if (!mGiveBack)
        return;
    qApp->removeEventFilter(this);
    const std::function<void()> giveBack = std::move(mGiveBack);
    mGiveBack = nullptr;
    mLoanTaken = false;
    const bool borrowerLives = mBorrower != nullptr;
    mBorrower = nullptr;
    if (borrowerLives)
        giveBack();
}

void zo_mfc_CMainFrame::PrivAddAccelerators(QMenu* iMenu) {
    for (QAction* action : iMenu->actions()) {
        if (QMenu* submenu = action->menu()) {
            PrivAddAccelerators(submenu);
            continue;
        }
        const QKeySequence key = ShortcutOf(action);
        const bool known = std::any_of(mAccelerators.begin(), mAccelerators.end(),
                                       [&](const auto& iEntry) { return iEntry.first == key; });
        if (!key.isEmpty() && !known) {
            mAccelerators.emplace_back(key, zan_win_UMenus::GetId(action));
        }
    }
}

void zo_mfc_CMainFrame::UpdateMenus() {
    if (GetShownMenuBar() != mDocumentBar) {
        return;
    }
    if (mMenuUpdate) {
        mMenuUpdate();
    }
    PrivUpdateWindowList();
}

namespace {

QAction* PrivFindIn(const QMenu* iMenu, std::uint32_t iCommandId) {
    for (QAction* action : iMenu->actions()) {
        if (const QMenu* submenu = action->menu()) {
            if (QAction* found = PrivFindIn(submenu, iCommandId)) {
                return found;
            }
        } else if (!action->isSeparator() && zan_win_UMenus::GetId(action) == iCommandId) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

QAction* zo_mfc_CMainFrame::FindItem(std::uint32_t iCommandId) const {
    const QMenuBar* bar = GetShownMenuBar();
    if (bar == nullptr) {
        return nullptr;
    }
    for (const QAction* action : bar->actions()) {
        if (const QMenu* menu = action->menu()) {
            if (QAction* found = PrivFindIn(menu, iCommandId)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool zo_mfc_CMainFrame::TranslateAccelerator(const QKeySequence& iKey) {
    const auto entry = std::find_if(mAccelerators.begin(), mAccelerators.end(),
                                    [&](const auto& iEntry) { return iEntry.first == iKey; });
    if (entry == mAccelerators.end()) {
        return false;
    }
    // The view that runs a menu's loop (or a drag's) goes on after it: a command must not delete it
    // meanwhile.
    if (zan_win_CNestedLoopScope::IsActive()) {
        mHeldKeys.push_back(iKey);
        return true;
    }
    UpdateMenus();
    const QAction* item = FindItem(entry->second);
    if (item == nullptr || !item->isEnabled()) {
        return false;
    }
    PrivRunCommand(entry->second);
    return true;
}

std::vector<QShortcut*> zo_mfc_CMainFrame::AddShortcutsTo(QWidget& ioWindow) {
    const QPointer<zo_mfc_CMainFrame> self(this);
    std::vector<QShortcut*> shortcuts;
    for (const auto& [key, command] : mAccelerators) {
        auto* shortcut = new QShortcut(key, &ioWindow);
        shortcuts.push_back(shortcut);
        shortcut->setContext(Qt::WindowShortcut);
        const QKeySequence pressed = key;
        connect(shortcut, &QShortcut::activated, &ioWindow, [self, pressed] {
            if (self != nullptr)
                (void)self->TranslateAccelerator(pressed);
        });
    }
    return shortcuts;
}

void zo_mfc_CMainFrame::PrivReleaseHeldKeys() {
    std::vector<QKeySequence> held;
    held.swap(mHeldKeys);
    const QPointer<zo_mfc_CMainFrame> self(this);
    for (const QKeySequence& key : held) {
        if (self == nullptr)
            return;
        (void)TranslateAccelerator(key);
    }
}

void zo_mfc_CMainFrame::PrivUpdateWindowList() {
    if (mWindowMenu == nullptr) {
        return;
    }
    for (QAction* action : mWindowMenu->actions()) {
        if (action->property("zo_windowList").toBool()) {
            mWindowMenu->removeAction(action);
            delete action;
        }
    }
    const QList<QMdiSubWindow*> all = mArea->subWindowList(QMdiArea::CreationOrder);
    if (all.isEmpty()) {
        return;
    }
    const QList<QMdiSubWindow*> windows = PrivListedWindows();
    QAction* separator = zan_win_UMenus::MakeSeparator(mWindowMenu);
    separator->setProperty("zo_windowList", true);
    mWindowMenu->addAction(separator);
    const QMdiSubWindow* active = mArea->activeSubWindow();
    for (int i = 0; i < windows.size(); ++i) {
        const std::string text = "&" + std::to_string(i + 1) + " " +
                                 zan_win_UMenus::Literal(windows.at(i)->windowTitle().toStdString());
        QAction* item =
            zan_win_UMenus::MakeItem(mWindowMenu, text, kFirstChildWindow + static_cast<std::uint32_t>(i));
        item->setProperty("zo_windowList", true);
        zan_win_UMenus::SetChecked(item, windows.at(i) == active);
        mWindowMenu->addAction(item);
    }
    if (all.size() > kMaxListedWindows) {
        QAction* more = zan_win_UMenus::MakeItem(mWindowMenu, "&More Windows...", kMoreWindows);
        more->setProperty("zo_windowList", true);
        mWindowMenu->addAction(more);
    }
}

bool zo_mfc_CMainFrame::PrivDoWindowCommand(std::uint32_t iCommandId) {
    switch (iCommandId) {
    case kWindowCascade:
        PrivCascade();
        return true;
    case kWindowTile:
        mArea->tileSubWindows();
        return true;
    case kWindowArrange: {
        // Minimized document windows line up along the bottom of the work area, left to right.
        int left = 0;
        const int bottom = mArea->viewport()->height();
        for (QMdiSubWindow* window : mArea->subWindowList(QMdiArea::CreationOrder)) {
            if (window->isMinimized()) {
                window->move(left, bottom - window->height());
                left += window->width();
            }
        }
        return true;
    }
    default:
        break;
    }
    if (iCommandId == kMoreWindows) {
        // Every document window by its title; the chosen one becomes active.
        const QList<QMdiSubWindow*> windows = mArea->subWindowList(QMdiArea::CreationOrder);
        QStringList titles;
        for (const QMdiSubWindow* window : windows) {
            titles << window->windowTitle();
        }
        const int current = static_cast<int>(windows.indexOf(mArea->activeSubWindow()));
        const int chosen = mChooseWindow ? mChooseWindow(titles) : PrivAskForWindow(titles, current);
        if (chosen >= 0 && chosen < windows.size()) {
            PrivBringForward(*windows.at(chosen));
        }
        return true;
    }
    if (iCommandId >= kFirstChildWindow && iCommandId < kFirstChildWindow + kMaxListedWindows) {
        const QList<QMdiSubWindow*> windows = PrivListedWindows();
        const auto index = static_cast<qsizetype>(iCommandId - kFirstChildWindow);
        if (index < windows.size()) {
            PrivBringForward(*windows.at(index));
        }
        return true;
    }
    return false;
}

void zo_mfc_CMainFrame::PrivBringForward(QMdiSubWindow& ioWindow) {
    // A document chosen by name is one to work in: a minimized one is restored first.
    if (ioWindow.isMinimized()) {
        ioWindow.showNormal();
    }
    mArea->setActiveSubWindow(&ioWindow);
}

void zo_mfc_CMainFrame::PrivCascade() {
    // Qt's own cascade sizes each window to its content's size hint, which a document view does not
    // give: the windows here step down and right by a title bar's height and share one size, so that
    // the last one reaches the area's bottom right corner.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : mArea->subWindowList(QMdiArea::StackingOrder)) {
        if (!window->isMinimized() && !window->isHidden()) {
            windows.push_back(window);
        }
    }
    if (windows.isEmpty()) {
        return;
    }
    // The active window ends the stair, in front.
    QMdiSubWindow* active = mArea->activeSubWindow();
    if (windows.removeOne(active)) {
        windows.push_back(active);
    }
    const QRect area = mArea->viewport()->rect();
    const QMdiSubWindow* first = windows.front();
    const int step = CascadeStep(*first);
    // Past the step count that leaves two thirds of the area, the stair starts again at the top.
    const int steps = std::clamp(static_cast<int>(windows.size()) - 1, 0,
                                 std::max(0, std::min(area.width(), area.height()) / 3 / step));
    const QSize size(area.width() - steps * step, area.height() - steps * step);
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows.at(i);
        if (window->isMaximized()) {
            window->showNormal();
        }
        const int at = steps > 0 ? i % (steps + 1) : 0;
        window->setGeometry(QRect(area.topLeft() + QPoint(at * step, at * step), size));
        window->raise();
    }
}

int zo_mfc_CMainFrame::PrivAskForWindow(const QStringList& iTitles, int iCurrent) {
    bool accepted = false;
    const QString choice =
        QInputDialog::getItem(this, QStringLiteral("Select Window"), QStringLiteral("&Select Window:"),
                              iTitles, std::max(iCurrent, 0), false, &accepted);
    return accepted ? static_cast<int>(iTitles.indexOf(choice)) : -1;
}

QList<QMdiSubWindow*> zo_mfc_CMainFrame::PrivListedWindows() const {
    // The first ones in the order they were made; the active window always among them, last when it
    // comes later.
    QList<QMdiSubWindow*> windows = mArea->subWindowList(QMdiArea::CreationOrder);
    if (windows.size() <= kMaxListedWindows)
        return windows;
    QMdiSubWindow* active = mArea->activeSubWindow();
    const bool late = active != nullptr && windows.indexOf(active) >= kMaxListedWindows;
    windows = windows.mid(0, late ? kMaxListedWindows - 1 : kMaxListedWindows);
    if (late)
        windows.append(active);
    return windows;
}

void zo_mfc_CMainFrame::changeEvent(QEvent* iEvent) {
    if (iEvent->type() == QEvent::ActivationChange) {
        PrivEnableShortcuts();
        if (!isActiveWindow())
            PrivTakeMenuBarBack();
    }
    QMainWindow::changeEvent(iEvent);
}

void zo_mfc_CMainFrame::PrivEnableShortcuts() {
    // Qt offers a tool window's parent's shortcuts too while the tool window is active: the same key in
    // both would be ambiguous and neither would fire.
    const QWidget* active = QApplication::activeWindow();
    const bool enabled = active == nullptr || active == this;
    for (QShortcut* shortcut : mShortcuts)
        shortcut->setEnabled(enabled);
}

void zo_mfc_CMainFrame::closeEvent(QCloseEvent* iEvent) {
    // A modal window over the frame (the about box, a dialog) disabled it: the frame does not close under it,
    // which would leave the program running without a window once the modal one goes.
    if (!isEnabled()) {
        iEvent->ignore();
        return;
    }
    if (mCloseQuery && !mCloseQuery()) {
        iEvent->ignore();
        return;
    }
    QMainWindow::closeEvent(iEvent);
}
