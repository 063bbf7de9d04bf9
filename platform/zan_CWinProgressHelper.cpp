// zan_CWinProgressHelper: the window of a progress dialog: status line, Cancel button and progress bar.
#include "zan_CWinProgressHelper.h"

#include "zan_CProgressDialog.h"
#include "zan_UWindowHelpers.h"
#include "zan_win_UDialogUnits.h"
#include "zan_win_UMenus.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace {

/// How often at most the bar takes a position that moved less than a 16th of the range.
constexpr std::chrono::milliseconds kShowInterval(16);
/// The window's width in dialog units, when its texts need no more.
constexpr int kWidthUnits = 243;

/// The shown top-level window that owns the window, when it is one of the application's; null when none.
QWidget* PrivShownOwnerOf(const QWidget& iWindow) {
    const QWindow* handle = iWindow.windowHandle();
    const QWindow* owner = handle != nullptr ? handle->transientParent() : nullptr;
    if (owner == nullptr)
        return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != &iWindow && top->windowHandle() == owner)
            return top;
    return nullptr;
}

/// The window a progress window without a parent is kept over: the active window, or the nearest shown
/// window up its owners (the dialog that started the task may be closing); else the main window, the
/// first shown plain window no other window owns.
QWidget* PrivOwnerWindow() {
    QWidget* window = QApplication::activeWindow();
    for (int steps = 0; window != nullptr && !window->isVisible() && steps < 64; ++steps)
        window = PrivShownOwnerOf(*window);
    if (window != nullptr && window->isVisible())
        return window;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowType() == Qt::Window && PrivShownOwnerOf(*top) == nullptr)
            return top;
    return nullptr;
}

} // namespace

/// The dialog itself: Escape and the Cancel button end in the helper's OnCancel.
class zan_CWinProgressHelper::CWindow : public QDialog {
public:
    CWindow(zan_CWinProgressHelper* iHelper, QWidget* iParent) : QDialog(iParent), mHelper(iHelper) {}
    void reject() override { Cancel(); }
    void Cancel() {
        if (mHelper != nullptr)
            mHelper->OnCancel();
    }
    /// A window let go waits for its deletion: input that still reaches it goes nowhere.
    void Forget() { mHelper = nullptr; }

private:
    zan_CWinProgressHelper* mHelper;
};

zan_CWinProgressHelper::zan_CWinProgressHelper(zan_CProgressDialog* iOwner, QWidget* iParent)
    : mOwner(iOwner), mParent(iParent), mStatusText("Ready") {}

zan_CWinProgressHelper::~zan_CWinProgressHelper() {
    PrivDestroyWindow();
}

void zan_CWinProgressHelper::Create() {
    if (mWindow != nullptr) {
        return;
    }
    mWindow = new CWindow(this, mParent);
    mWindow->setWindowTitle(QStringLiteral("Progress"));
    mWindow->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    mWindow->setModal(false);
    auto* layout = new QGridLayout(mWindow);
    mStatus = new QLabel(mWindow);
    mStatus->setObjectName(QStringLiteral("4100"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), mWindow);
    cancel->setObjectName(QStringLiteral("2"));
    mBar = new QProgressBar(mWindow);
    mBar->setObjectName(QStringLiteral("4099"));
    mBar->setTextVisible(false);
    layout->addWidget(mStatus, 0, 0);
    layout->addWidget(cancel, 0, 1);
    layout->addWidget(mBar, 1, 0, 1, 2);
    // A wider window widens the status line, not Cancel.
    layout->setColumnStretch(0, 1);
    QObject::connect(cancel, &QPushButton::clicked, mWindow, [window = mWindow] { window->Cancel(); });
    mBar->setRange(0, 100);
    mStep = 10;
    mPosition = 0;
    mBar->setValue(0);
    mStatus->setText(zan_win_UMenus::ToQt(mStatusText.View()));
    PrivFitWidth();
    // Owned, it stays over the window it keeps waiting: the window manager lowered an unowned one behind
    // the main window at a click there, out of sight with its Cancel.
    if (mParent == nullptr)
        zan_SetWindowOwner(*mWindow, PrivOwnerWindow());
    mWindow->show();
    mWindow->raise();
}

QDialog* zan_CWinProgressHelper::GetSafeHandle() const noexcept {
    return mWindow;
}

QProgressBar* zan_CWinProgressHelper::GetProgressControl() const noexcept {
    return mWindow != nullptr ? mBar : nullptr;
}

void zan_CWinProgressHelper::SetTitle(const zan_CString& iTitle) {
    if (mWindow != nullptr) {
        mWindow->setWindowTitle(zan_win_UMenus::ToQt(iTitle.View()));
        PrivFitWidth();
    }
}

void zan_CWinProgressHelper::SetStatusText(const zan_CString& iText) {
    mStatusText = iText;
    if (mWindow != nullptr) {
        mStatus->setText(zan_win_UMenus::ToQt(mStatusText.View()));
        PrivFitWidth();
    }
}

void zan_CWinProgressHelper::SetRange(std::int32_t iLow, std::int32_t iHigh) {
    if (mWindow != nullptr) {
        PrivShowPosition(true);
        mBar->setRange(iLow, std::max(iLow, iHigh));
        mPosition = mBar->value();
    }
}

std::int32_t zan_CWinProgressHelper::OffsetPosition(std::int32_t iDelta) {
    if (mWindow == nullptr) {
        return 0;
    }
    const std::int32_t previous = mPosition;
    const std::int64_t next = static_cast<std::int64_t>(previous) + iDelta;
    mPosition = static_cast<std::int32_t>(std::clamp<std::int64_t>(next, mBar->minimum(), mBar->maximum()));
    PrivShowPosition(true);
    return previous;
}

std::int32_t zan_CWinProgressHelper::SetStep(std::int32_t iStep) {
    if (mWindow == nullptr) {
        return 0;
    }
    const std::int32_t previous = mStep;
    mStep = iStep;
    return previous;
}

std::int32_t zan_CWinProgressHelper::StepIt() {
    if (mWindow == nullptr) {
        return 0;
    }
    const std::int32_t previous = mPosition;
    std::int64_t next = static_cast<std::int64_t>(previous) + mStep;
    if (next > mBar->maximum()) {
        next = mBar->minimum();
    }
    mPosition = static_cast<std::int32_t>(next);
    // A step costs far less than the bar's own bookkeeping of a new value and its painting.
    PrivShowPosition(false);
    return previous;
}

void zan_CWinProgressHelper::OnCancel() {
    if (mWindow == nullptr) {
        return;
    }
    mOwner->Abort();
    PrivDestroyWindow();
}

void zan_CWinProgressHelper::PrivShowPosition(bool iNow) {
    const std::int64_t shown = mBar->value();
    if (mPosition == shown)
        return;
    const std::int64_t range = static_cast<std::int64_t>(mBar->maximum()) - mBar->minimum();
    const std::int64_t moved = std::abs(mPosition - shown);
    const bool now =
        iNow || mPosition == mBar->minimum() || mPosition == mBar->maximum() || moved * 16 >= range;
    if (!now && moved * 128 < range)
        return;
    const std::chrono::steady_clock::time_point time = std::chrono::steady_clock::now();
    if (!now && time - mShownAt < kShowInterval)
        return;
    mShownAt = time;
    mBar->setUpdatesEnabled(false);
    mBar->setValue(mPosition);
    mBar->setUpdatesEnabled(true);
    mBar->update();
}

void zan_CWinProgressHelper::PrivFitWidth() {
    // An explicit minimum width takes the place of the layout's, so it takes in what the status line and
    // Cancel need.
    const int laidOut = mWindow->layout()->totalMinimumSize().width();
    mWindow->setMinimumWidth(
        std::max({zan_win_UDialogUnits::Width(*mWindow, kWidthUnits),
                  zan_win_UDialogUnits::TitledWidth(*mWindow, mWindow->windowTitle()), laidOut}));
}

void zan_CWinProgressHelper::PrivDestroyWindow() {
    if (mWindow != nullptr) {
        CWindow* window = mWindow;
        mWindow = nullptr;
        mStatus = nullptr;
        mBar = nullptr;
        window->Forget();
        window->hide();
        window->deleteLater();
    }
}
