// zan_win_UMenus: the menu system calls of the platform layer over QMenu, QMenuBar and QAction.
#include "zan_win_UMenus.h"

#include "framework/core/zan_CStringList.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace zan_win_UMenus {

namespace {
// Turns lists of menu entries into Qt menus and menu bars, with each action carrying its command
// id in its data and its check mark in a dynamic property. BuildMenu and BuildMenuBar pass entries
// to PrivFill, which makes the actions and calls itself for pop-ups. Ids go through SetId, which
// also fetches the status tip from the string lists through GetPrompt.
constexpr const char* kCheckedProperty = "zan_checked";
constexpr std::uint32_t kLastStringId = 0xFFFF;
} // namespace

// Qt flips a checkable action before it emits triggered, so the handler writes back the mark that
// SetChecked stored. The text limit counts UTF-8 bytes, not characters.
QAction* MakeItem(QWidget* iOwner, const std::string& iText, std::uint32_t iId) {
    auto* action = new QAction(ToQt(Cut(iText, kMaxItemText)), iOwner);
    SetId(action, iId);
    // Choosing an item never changes its check mark: only SetChecked does.
    QObject::connect(action, &QAction::triggered, action,
                     [action] { action->setChecked(IsChecked(action)); });
    return action;
}

std::string Literal(std::string_view iText) {
    std::string literal;
    literal.reserve(iText.size());
    for (const char c : iText) {
        if (c == '&')
            literal += '&';
        literal += c;
    }
    return literal;
}

// An action that never went through SetChecked has no such property and reads as unchecked.
bool IsChecked(const QAction* iAction) {
    return iAction->property(kCheckedProperty).toBool();
}

void SetChecked(QAction* iAction, bool iChecked) {
    // The property is set first, so a slot run by the two calls below already reads the new mark
    // from IsChecked.
    iAction->setProperty(kCheckedProperty, iChecked);
    iAction->setCheckable(iChecked);
    iAction->setChecked(iChecked);
}

QAction* MakeSeparator(QWidget* iOwner) {
    auto* action = new QAction(iOwner);
    action->setSeparator(true);
    action->setEnabled(false);
    // Id 0 stands for no command: GetPrompt answers it with an empty text, which leaves the status
    // tip empty.
    SetId(action, 0);
    return action;
}

std::uint32_t GetId(const QAction* iAction) {
    return iAction->data().toUInt();
}

void SetId(QAction* iAction, std::uint32_t iId) {
    iAction->setData(QVariant(static_cast<uint>(iId)));
    iAction->setStatusTip(ToQt(GetPrompt(iId).View()));
}

// Texts are stored in lists of 16, so id 100 is item 4 of list 6 (100 / 16 = 6, remainder 4).
zan_CString GetPrompt(std::uint32_t iId) {
    zan_CString text;
    if (iId == 0 || iId > kLastStringId ||
        !zan_CStringList(static_cast<std::int32_t>(iId / 16))
             .TryGetItem(static_cast<std::int32_t>(iId % 16), text))
        return zan_CString();
    const std::string_view view = text.View();
    // Without a line break find gives npos, and substr then takes the whole text.
    return zan_CString(view.substr(0, view.find('\n')));
}

namespace {

void PrivFill(QMenu* ioMenu, const std::vector<zan_win_SMenuEntry>& iEntries) {
    for (const zan_win_SMenuEntry& entry : iEntries) {
        switch (entry.mKind) {
        case zan_win_SMenuEntry::kItem:
            ioMenu->addAction(MakeItem(ioMenu, entry.mText, entry.mId));
            break;
        case zan_win_SMenuEntry::kSeparator:
            ioMenu->addAction(MakeSeparator(ioMenu));
            break;
        case zan_win_SMenuEntry::kPopup: {
            auto* submenu = new QMenu(ToQt(Cut(entry.mText, kMaxTitle)), ioMenu);
            // The submenu is a child of ioMenu, so deleting the outermost menu deletes the whole
            // tree.
            PrivFill(submenu, entry.mEntries);
            SetId(submenu->menuAction(), entry.mId);
            ioMenu->addAction(submenu->menuAction());
            break;
        }
        }
    }
}

} // namespace

namespace {

// Sees the events of the whole application, so it sorts by event type before it casts. Returning
// true stops delivery; objects that are not menus and menus on screen get their events as usual.
class PrivClosedMenuFilter : public QObject {
public:
    bool eventFilter(QObject* iObject, QEvent* iEvent) override {
        switch (iEvent->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto* menu = qobject_cast<const QMenu*>(iObject);
            return menu != nullptr && !menu->isVisible();
        }
        default:
            return false;
        }
    }
};

} // namespace

void GuardClosedMenus() {
    QCoreApplication* application = QCoreApplication::instance();
    // The application owns the filter, and the QPointer turns null when it is deleted, so a later
    // application can get a filter of its own.
    static QPointer<QObject> sFilter;
    if (application == nullptr || !sFilter.isNull()) {
        return;
    }
    sFilter = new PrivClosedMenuFilter;
    sFilter->setParent(application);
    application->installEventFilter(sFilter);
}

QMenu* BuildMenu(const std::vector<zan_win_SMenuEntry>& iEntries) {
    auto* menu = new QMenu();
    PrivFill(menu, iEntries);
    return menu;
}

QMenuBar* BuildMenuBar(const std::vector<zan_win_SMenuEntry>& iEntries) {
    auto* bar = new QMenuBar();
    for (const zan_win_SMenuEntry& entry : iEntries) {
        if (entry.mKind == zan_win_SMenuEntry::kPopup) {
            // addMenu does not take ownership, so the bar is made the parent here.
            auto* menu = new QMenu(ToQt(Cut(entry.mText, kMaxTitle)), bar);
            PrivFill(menu, entry.mEntries);
            SetId(menu->menuAction(), entry.mId);
            bar->addMenu(menu);
        }
    }
    return bar;
}

std::string Cut(std::string_view iText, std::int32_t iMaxBytes) {
    if (static_cast<std::int32_t>(iText.size()) <= iMaxBytes) {
        return std::string(iText);
    }
    std::size_t end = static_cast<std::size_t>(iMaxBytes);
    // Looks at the first byte to be dropped: if it continues a character, the cut moves back to
    // that character's lead byte. With bytes 61 C3 A9 and a limit of 2, A9 moves the end to 1,
    // where C3 stops it, leaving 61.
    while (end > 0 && (static_cast<unsigned char>(iText[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(iText.substr(0, end));
}

QString ToQt(std::string_view iText) {
    return QString::fromUtf8(iText.data(), static_cast<qsizetype>(iText.size()));
}

zan_CString FromQt(const QString& iText) {
    const QByteArray bytes = iText.toUtf8();
    return zan_CString(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace zan_win_UMenus
