// zo_mfc_CStatusBar: the program-wide status bar text model over the main window's status bar.
#include "zo_mfc_CStatusBar.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QString>

#include <string>

namespace {

/// Shows the status tip of a highlighted menu item, in any menu, pop-ups without a parent included; an
/// empty tip and a closed menu give the idle text back.
class CMenuPromptFilter : public QObject {
public:
    explicit CMenuPromptFilter(zo_mfc_CStatusBar& ioBar) : mBar(ioBar) {}

    bool eventFilter(QObject* iObject, QEvent* iEvent) override {
        if (iEvent->type() == QEvent::StatusTip) {
            const QString tip = static_cast<QStatusTipEvent*>(iEvent)->tip();
            if (tip.isEmpty())
                mBar.ClearText(nullptr);
            else
                mBar.SetText(nullptr, tip.toUtf8().constData());
            return true;
        }
        if (iEvent->type() == QEvent::Hide && qobject_cast<QMenu*>(iObject) != nullptr)
            mBar.ClearText(nullptr);
        return false;
    }

private:
    zo_mfc_CStatusBar& mBar;
};

} // namespace

zo_mfc_CStatusBar::zo_mfc_CStatusBar(QStatusBar* iBar) : mBar(iBar) {
    ClearText(nullptr);
    if (QCoreApplication* application = QCoreApplication::instance()) {
        mPromptFilter = std::make_unique<CMenuPromptFilter>(*this);
        application->installEventFilter(mPromptFilter.get());
    }
}

zo_mfc_CStatusBar::~zo_mfc_CStatusBar() = default;

const char* zo_mfc_CStatusBar::GetIdleText() {
    static const std::string text = [] {
        zan_CString item("Ready");
        (void)zan_CStringList(3584).TryGetItem(1, item);
        return std::string(item.CStr());
    }();
    return text.c_str();
}

void zo_mfc_CStatusBar::SetText(zan_HWND /*iWindow*/, const char* iText) {
    if (mBar != nullptr) {
        mBar->showMessage(QString::fromUtf8(iText));
    }
}

void zo_mfc_CStatusBar::ClearText(zan_HWND iWindow) {
    SetText(iWindow, GetIdleText());
}
