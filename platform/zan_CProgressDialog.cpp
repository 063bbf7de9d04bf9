// zan_CProgressDialog: the modeless progress window of a long operation, with its Cancel.
#include "zan_CProgressDialog.h"

#include "zan_CWinProgressHelper.h"
#include "zan_win_CNestedLoopScope.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

bool PrivIsUserInput(const QEvent* iEvent) {
    switch (iEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
        return true;
    default:
        return false;
    }
}

/// Drops the user input that is not addressed to the progress window or one of its parts.
class InputGate : public QObject {
public:
    explicit InputGate(const QWidget* iWindow) : mWindow(const_cast<QWidget*>(iWindow)) {}

    bool eventFilter(QObject* iReceiver, QEvent* iEvent) override {
        if (!PrivIsUserInput(iEvent)) {
            return false;
        }
        if (mWindow.isNull()) {
            return true;
        }
        // Input reaches the dialog's native window first, then its widgets.
        bool elsewhere = false;
        if (const auto* window = qobject_cast<const QWindow*>(iReceiver)) {
            elsewhere = window != mWindow->windowHandle();
        } else {
            const auto* widget = qobject_cast<const QWidget*>(iReceiver);
            elsewhere = widget == nullptr || (widget != mWindow && !mWindow->isAncestorOf(widget));
        }
        // The window does not take the focus when shown: Escape typed into another window of the program
        // is its Cancel, once (the key press comes to the native window and then to the widget).
        if (elsewhere && iEvent->type() == QEvent::KeyPress &&
            static_cast<const QKeyEvent*>(iEvent)->key() == Qt::Key_Escape && !mEscaped) {
            if (auto* dialog = qobject_cast<QDialog*>(mWindow.data())) {
                mEscaped = true;
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        return elsewhere;
    }

private:
    // The window may go while the pump runs (a cancel destroys it).
    QPointer<QWidget> mWindow;
    bool mEscaped = false;
};

} // namespace

zan_CProgressDialog::zan_CProgressDialog()
    : mWindow(std::make_unique<zan_CWinProgressHelper>(this, nullptr)) {}

zan_CProgressDialog::~zan_CProgressDialog() {
    mWindow.reset();
}

void zan_CProgressDialog::Show() {
    mWindow->Create();
}

QDialog* zan_CProgressDialog::GetWindowHandle() const noexcept {
    return mWindow->GetSafeHandle();
}

void zan_CProgressDialog::SetTitle(const zan_CString& iTitle) {
    mWindow->SetTitle(iTitle);
}

void zan_CProgressDialog::SetStatusText(const zan_CString& iText) {
    mWindow->SetStatusText(iText);
}

void zan_CProgressDialog::SetRange(std::int32_t iLow, std::int32_t iHigh) {
    mWindow->SetRange(iLow, iHigh);
}

std::int32_t zan_CProgressDialog::OffsetPosition(std::int32_t iDelta) {
    return mWindow->OffsetPosition(iDelta);
}

std::int32_t zan_CProgressDialog::SetStep(std::int32_t iStep) {
    return mWindow->SetStep(iStep);
}

std::int32_t zan_CProgressDialog::StepIt() {
    return mWindow->StepIt();
}

void zan_CProgressDialog::PumpMessages() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return;
    }
    const zan_win_CNestedLoopScope loop;
    InputGate gate(mWindow->GetSafeHandle());
    application->installEventFilter(&gate);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    application->removeEventFilter(&gate);
}

void zan_CProgressDialog::Abort() {
    BroadcastCode(zan_kProgressStopCode);
}
