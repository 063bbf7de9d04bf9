// zo_mfc_CMainFrame: the program's main window with its menus, toolbar band, status bar and work area.
#include "zo_mfc_CMainFrame.h"

#include "zo_mfc_CChildFrame.h"

#include "platform/zan_win_UMenus.h"
#include "platform/zan_win_UResources.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

/// Gives every item with a shortcut text ("&New\tCtrl+N") that shortcut, for the whole window.
void InstallShortcuts(QMenu* ioMenu) {
    for (QAction* action : ioMenu->actions()) {
        if (QMenu* submenu = action->menu()) {
            InstallShortcuts(submenu);
            continue;
        }
        const QString text = action->text();
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            action->setShortcut(QKeySequence(text.mid(tab + 1), QKeySequence::PortableText));
            action->setShortcutContext(Qt::WindowShortcut);
        }
    }
}

} // namespace

zo_mfc_CMainFrame::zo_mfc_CMainFrame() : mArea(new QMdiArea(this)) {
    setCentralWidget(mArea);
    setWindowTitle(QStringLiteral("Veltra"));
    resize(1024, 720);
    connect(mArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) { UpdateMenuBar(); });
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
            InstallShortcuts(menu);
        }
    }
    connect(bar, &QMenuBar::triggered, this,
            [this](QAction* iAction) { DoCommand(zan_win_UMenus::GetId(iAction)); });
    return bar;
}

bool zo_mfc_CMainFrame::OnCreate() {
    mMainBar = PrivBuildBar(128);
    mDocumentBar = PrivBuildBar(129);
    if (mMainBar == nullptr || mDocumentBar == nullptr) {
        return false;
    }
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
    addToolBar(Qt::TopToolBarArea, mToolbar);

    setStatusBar(new QStatusBar(this));
    UpdateMenuBar();
    return true;
}

zo_mfc_CChildFrame* zo_mfc_CMainFrame::GetActiveChildFrame() const {
    return dynamic_cast<zo_mfc_CChildFrame*>(mArea->activeSubWindow());
}

void zo_mfc_CMainFrame::AddChildFrame(zo_mfc_CChildFrame* child) {
    mArea->addSubWindow(child);
    // The work area lets go of a closed window after its destruction: look again once that is done.
    connect(child, &QObject::destroyed, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { UpdateMenuBar(); }, Qt::QueuedConnection);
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

void zo_mfc_CMainFrame::UpdateMenuBar() {
    if (mMainBar == nullptr || mDocumentBar == nullptr) {
        return;
    }
    const bool hasDocument = !mArea->subWindowList().isEmpty();
    mDocumentBar->setHidden(!hasDocument);
    mMainBar->setHidden(hasDocument);
}

bool zo_mfc_CMainFrame::DoCommand(std::uint32_t iCommandId) {
    return mHandler ? mHandler(iCommandId) : false;
}
