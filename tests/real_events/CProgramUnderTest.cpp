// CProgramUnderTest: the whole program in this process, shown on the X display.
#include "CProgramUnderTest.h"

#include "platform/zan_win_CWnd.h"
#include "platform/zan_win_UMenus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include <X11/keysym.h>

#include <thread>

namespace {

// Runs the whole application inside the test process and operates it with injected key and pointer
// events. Work on widgets is handed to the program's thread through OnMain, while injecting,
// sleeping and polling stay on the test's thread, so the program can handle events between steps.
// A menu command is found by its id, its menu opened on the bar, and the item clicked at a point
// read from the menu as shown. Dialogs are recognised as the visible modal window and answered
// with keys.
QAction* PrivFindIn(QMenu* iMenu, std::uint32_t iCommandId, QMenu*& oOwner) {
    for (QAction* action : iMenu->actions()) {
        // An entry with a submenu is searched into and is never matched by its own id.
        if (QMenu* submenu = action->menu()) {
            if (QAction* found = PrivFindIn(submenu, iCommandId, oOwner))
                return found;
        } else if (!action->isSeparator() && zan_win_UMenus::GetId(action) == iCommandId) {
            // The owner is the menu that directly holds the item, which tells the caller whether a
            // submenu must be opened. It stays untouched when nothing is found.
            oOwner = iMenu;
            return action;
        }
    }
    return nullptr;
}

// The window can have several menu bars, and the visible one is what a user could click. The
// fallback is never null, since QMainWindow::menuBar creates a bar when there is none.
QMenuBar* PrivShownBar(QMainWindow& iMain) {
    for (QMenuBar* bar : iMain.findChildren<QMenuBar*>()) {
        if (bar->isVisible())
            return bar;
    }
    return iMain.menuBar();
}

QWidget* PrivModal() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->isVisible() ? modal : nullptr;
}

// A message box has its text taken directly. For another window the non-empty labels are joined
// with newlines, and null gives an empty string.
std::string PrivMessageText(QWidget* iWindow) {
    if (auto* box = qobject_cast<QMessageBox*>(iWindow))
        return box->text().toStdString();
    std::string text;
    if (iWindow != nullptr) {
        for (const QLabel* label : iWindow->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                text += (text.empty() ? "" : "\n") + label->text().toStdString();
        }
    }
    return text;
}

} // namespace

CProgramUnderTest::CProgramUnderTest() {
    if (!mInput.IsReady())
        return;
    const bool started = OnMain([this] {
        mApp = std::make_unique<zo_mfc_CLoomfieldApp>();
        if (!mApp->InitInstance({}, false))
            return false;
        zo_mfc_CMainFrame& main = Main();
        // A fixed place and size keep screen points repeatable from run to run.
        main.setGeometry(40, 40, 1500, 900);
        main.show();
        main.raise();
        main.activateWindow();
        return true;
    });
    if (!started)
        return;
    // Injected keys go to the window that has the focus, so the program counts as up only once its
    // main window is active and a document window shows.
    mUp = WaitUntil([this] { return Main().isActiveWindow() && Child() != nullptr && Child()->isVisible(); });
    if (mUp)
        OnMain([this] { Child()->showMaximized(); });
    Settle(300);
}

CProgramUnderTest::~CProgramUnderTest() {
    // Anything left open by a failed test (a menu, a dialog, a drag) goes before the program does.
    if (mInput.IsReady()) {
        // Menus go first, because an open pop-up takes the keyboard and would swallow the Escape
        // meant for a dialog.
        PrivCloseMenus();
        // The count is bounded because a dialog may not close on Escape, and the teardown must
        // still end.
        for (int i = 0; i < 5 && HasModal(); ++i) {
            mInput.Key(XK_Escape);
            Settle(100);
        }
    }
    // Widgets have to be destroyed on the thread they belong to.
    OnMain([this] { mApp.reset(); });
    Settle(50);
}

// The condition runs on the program's thread and the sleep on the caller's, so call this from the
// test's thread only; otherwise the sleep would hold up the very events being waited for. The
// condition is tested before the clock, so it is tried at least once even with a limit of zero.
bool CProgramUnderTest::WaitUntil(const std::function<bool()>& iCondition, std::chrono::milliseconds iLimit) {
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (OnMain(iCondition))
            return true;
        if (timer.elapsed() > iLimit.count())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
}

void CProgramUnderTest::Settle(int iMilliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(iMilliseconds));
    // One round trip through the program's queue, so that what was posted before has run.
    OnMain([] {});
}

// View coordinates become window coordinates and then screen ones. The cast drops fractions, so
// 130.5 becomes 130. Without a window the point stays in window coordinates.
QPoint CProgramUnderTest::Global(const zan_CView& iView, double iH, double iV) {
    zan_SPoint at(iH, iV);
    iView.LocalToWindow(at);
    QWidget* window = zan_win_CWnd::FromHandle(iView.GetWindowHandle());
    const QPoint local(static_cast<int>(at.h), static_cast<int>(at.v));
    return window != nullptr ? window->mapToGlobal(local) : local;
}

QPoint CProgramUnderTest::Centre(const zan_CView& iView) {
    zan_SPoint size;
    iView.GetSize(size);
    return Global(iView, size.h / 2, size.v / 2);
}

QPoint CProgramUnderTest::PagePoint(double iH, double iV) {
    return Child()->GetView()->mapToGlobal(QPoint(static_cast<int>(iH), static_cast<int>(iV)));
}

// The picture is grabbed from the screen, so whatever lies over the area is in it too. The fixed
// format lets two grabs be compared pixel by pixel.
QImage CProgramUnderTest::ScreenPixels(QPoint iAt, int iWidth, int iHeight) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, iAt.x(), iAt.y(), iWidth, iHeight)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage CProgramUnderTest::ViewPixels(const zan_CView& iView) {
    zan_SPoint size;
    iView.GetSize(size);
    return ScreenPixels(Global(iView, 0, 0), static_cast<int>(size.h), static_cast<int>(size.v));
}

// The right and bottom edges are exclusive: a rectangle from 10 to 110 gives a picture 100 wide.
QImage CProgramUnderTest::PagePixels(const zan_SRect& iRect) {
    return ScreenPixels(PagePoint(iRect.left, iRect.top), static_cast<int>(iRect.right - iRect.left),
                        static_cast<int>(iRect.bottom - iRect.top));
}

// An Escape closes one level, a submenu before its parent, so it is repeated, at most four times.
void CProgramUnderTest::PrivCloseMenus() {
    for (int i = 0; i < 4 && OnMain([] { return QApplication::activePopupWidget() != nullptr; }); ++i) {
        mInput.Key(XK_Escape);
        Settle(30);
    }
}

// On success the menu is left open with the item showing, and some failures leave it open too, so
// each caller has to click the item or close the menus. The item's point, state and text are set
// only on success, but the title's point as soon as the menu is found.
bool CProgramUnderTest::PrivOpenMenuOf(std::uint32_t iCommandId, QPoint& oItem, bool& oEnabled,
                                       std::string* oText, QPoint* oTitle) {
    PrivCloseMenus();
    QMenu* menu = nullptr;
    const QPoint top = OnMain([&] {
        QMenuBar* bar = PrivShownBar(Main());
        for (QAction* entry : bar->actions()) {
            QMenu* owner = nullptr;
            if (entry->menu() != nullptr && PrivFindIn(entry->menu(), iCommandId, owner) != nullptr) {
                menu = entry->menu();
                return bar->mapToGlobal(bar->actionGeometry(entry).center());
            }
        }
        return QPoint();
    });
    if (menu == nullptr)
        return false;
    if (oTitle != nullptr)
        *oTitle = top;
    mInput.Click(top);
    if (!WaitUntil([&] { return menu->isVisible(); }))
        return false;
    Settle(80);
    // Opening the menu updated its items: find the item again in what is shown now.
    QMenu* owner = nullptr;
    QPoint parentItem;
    const bool found = OnMain([&] {
        QAction* item = PrivFindIn(menu, iCommandId, owner);
        if (item == nullptr)
            return false;
        // A different owner means the item sits in a submenu. The entry that opens it is looked
        // for in the drop-down itself, so one level of nesting is handled.
        if (owner != menu) {
            for (QAction* entry : menu->actions()) {
                if (entry->menu() == owner)
                    parentItem = menu->mapToGlobal(menu->actionGeometry(entry).center());
            }
        }
        return true;
    });
    if (!found)
        return false;
    if (owner != menu) {
        mInput.MoveTo(parentItem);
        // The short second move gives the menu a motion inside the entry, which opens the submenu
        // by hovering.
        mInput.MoveTo(parentItem + QPoint(6, 0));
        if (!WaitUntil([&] { return owner->isVisible(); }))
            return false;
        Settle(80);
    }
    return OnMain([&] {
        QMenu* unused = nullptr;
        // Showing the submenu can update its items as well, so the item is looked up once more
        // before its place and state are read.
        QAction* item = PrivFindIn(owner, iCommandId, unused);
        if (item == nullptr)
            return false;
        oItem = owner->mapToGlobal(owner->actionGeometry(item).center());
        oEnabled = item->isEnabled();
        // The part after a tab is the shortcut: "Undo\tCtrl+Z" gives "Undo". Ampersands are kept.
        if (oText != nullptr)
            *oText = item->text().section(QLatin1Char('\t'), 0, 0).toStdString();
        return true;
    });
}

// A command found in no menu counts as not enabled.
bool CProgramUnderTest::IsEnabled(std::uint32_t iCommandId) {
    QPoint at;
    bool enabled = false;
    const bool shown = PrivOpenMenuOf(iCommandId, at, enabled);
    PrivCloseMenus();
    return shown && enabled;
}

std::string CProgramUnderTest::ItemText(std::uint32_t iCommandId) {
    QPoint at;
    bool enabled = false;
    std::string text;
    QPoint title;
    if (!PrivOpenMenuOf(iCommandId, at, enabled, &text, &title))
        text.clear();
    // The title's point is null when the command was in no menu. Otherwise a click on the title
    // closes the open menu, and the Escapes below deal with anything left.
    if (!title.isNull() && OnMain([] { return QApplication::activePopupWidget() != nullptr; })) {
        mInput.Click(title);
        WaitUntil([] { return QApplication::activePopupWidget() == nullptr; },
                  std::chrono::milliseconds(2000));
    }
    PrivCloseMenus();
    return text;
}

// True means that an enabled item was clicked, not that the command has finished, so callers wait
// for its effect themselves.
bool CProgramUnderTest::Choose(std::uint32_t iCommandId) {
    QPoint at;
    bool enabled = false;
    if (!PrivOpenMenuOf(iCommandId, at, enabled) || !enabled) {
        PrivCloseMenus();
        return false;
    }
    mInput.MoveTo(at);
    mInput.Click(at);
    WaitUntil([] { return QApplication::activePopupWidget() == nullptr; }, std::chrono::milliseconds(2000));
    Settle(50);
    return true;
}

// Matches by text because the caller has no id: "&Copy\tCtrl+C" answers to "Copy". Disabled items
// are passed over, so asking for one gives false.
bool CProgramUnderTest::ChoosePopupItem(const std::string& iText) {
    if (!WaitUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }))
        return false;
    Settle(100);
    const QPoint at = OnMain([&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* action : menu->actions()) {
            QString text = action->text();
            text.remove(QLatin1Char('&'));
            text = text.section(QLatin1Char('\t'), 0, 0);
            if (!action->isSeparator() && action->isEnabled() && text.toStdString() == iText)
                return menu->mapToGlobal(menu->actionGeometry(action).center());
        }
        return QPoint(-1, -1);
    });
    if (at.x() < 0) {
        PrivCloseMenus();
        return false;
    }
    mInput.MoveTo(at);
    mInput.Click(at);
    return WaitUntil([] { return QApplication::activePopupWidget() == nullptr; });
}

bool CProgramUnderTest::HasModal() {
    return OnMain([] { return PrivModal() != nullptr; });
}

bool CProgramUnderTest::WaitForModal(std::string* oText, std::chrono::milliseconds iLimit) {
    if (!WaitUntil([] { return PrivModal() != nullptr; }, iLimit))
        return false;
    Settle(200);
    // The dialog may have closed during the pause; the text is then empty and the result still
    // true.
    if (oText != nullptr)
        *oText = OnMain([] { return PrivMessageText(PrivModal()); });
    return true;
}

// Return presses the default button. A further dialog opened by the answer keeps a modal window
// up, so the wait would run out and give false.
bool CProgramUnderTest::AcceptModal() {
    if (!HasModal())
        return false;
    mInput.Key(XK_Return);
    return WaitUntil([] { return PrivModal() == nullptr; });
}

bool CProgramUnderTest::TypeIntoFileDialog(const std::string& iPath) {
    if (!WaitUntil([] { return qobject_cast<QFileDialog*>(PrivModal()) != nullptr; }))
        return false;
    Settle(300);
    // The field is looked up each time and not kept, since the dialog can close between two steps.
    // The name is the one Qt gives the field in its own file dialog. Both lambdas touch widgets,
    // so they run on the program's thread.
    const auto fileNameEdit = []() -> QLineEdit* {
        auto* dialog = qobject_cast<QFileDialog*>(PrivModal());
        if (!dialog)
            return nullptr;
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
            if (edit->isVisible() && edit->objectName() == QStringLiteral("fileNameEdit"))
                return edit;
        }
        return nullptr;
    };
    const QString wanted = QString::fromStdString(iPath);
    const auto held = [&] {
        QLineEdit* edit = fileNameEdit();
        return edit && edit->text() == wanted;
    };
    // A dialog still settling under load can lose the first keys, so the name is typed again until
    // the field holds it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QPoint field = OnMain([&] {
            QLineEdit* edit = fileNameEdit();
            return edit ? edit->mapToGlobal(edit->rect().center()) : QPoint(-1, -1);
        });
        if (field.x() < 0)
            return false;
        mInput.Click(field);
        // Selecting everything first makes the typed path replace the old text, also on a second
        // attempt.
        mInput.Key(XK_a, CXTestInjector::kControl);
        mInput.Type(iPath);
        if (WaitUntil(held, std::chrono::milliseconds(2000)))
            break;
        Settle(300);
    }
    Settle(300);
    // Checked again after the pause, since the field may have changed since the loop saw the right
    // text.
    return OnMain(held);
}

bool CProgramUnderTest::AnswerFileDialog(const std::string& iPath) {
    // Keys lost while the completer's list opens can leave only the folder in the field, which Return
    // opens instead of answering: the name is then typed and answered again.
    for (int round = 0; round < 2; ++round) {
        (void)TypeIntoFileDialog(iPath);
        // The result of the typing is ignored; what counts is whether a file dialog is still there
        // to be answered. True at the end means that the dialog closed, not that the file was read
        // or written.
        if (!OnMain([] { return qobject_cast<QFileDialog*>(PrivModal()) != nullptr; }))
            return false;
        mInput.Key(XK_Return);
        if (WaitUntil([] { return qobject_cast<QFileDialog*>(PrivModal()) == nullptr; }))
            return true;
    }
    return false;
}
