// zo_mfc_CAboutBoxWindow: the about box: a borderless window centred over the main window, run modally.
#include "zo_mfc_CAboutBoxWindow.h"

#include "zo_PaintViewOnSurface.h"

#include "framework/core/zan_CIdleTaskList.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CImageSurface.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

namespace {

// Shows a drawn picture in a borderless window and holds the caller in a nested event loop until a
// press, a key or a close request. RunModal runs the steps in their required order: the
// constructor disables the owner, Open makes the root view, StartAnimations needs that view, and
// RunModalLoop waits while a timer runs the idle tasks. The input handlers meet in PrivEnd, which
// ends the loop and calls Close. Close enables the owner again and does its work once, whether
// PrivEnd or the destructor gets there first.
constexpr int kPictureWidth = 401;
constexpr int kPictureHeight = 327;
constexpr std::uint32_t kSysChar = 0x0106;

/// The about picture: the logo with its ball at (108, 68), the maker's notice and a drawn OK button on
/// the dark band along the bottom.
zan_CPicture MakePicture() {
    zan_win_CImageSurface surface(kPictureWidth, kPictureHeight);
    QImage& image = surface.GetImage();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kPictureHeight);
    sky.setColorAt(0.0, QColor(38, 70, 128));
    sky.setColorAt(1.0, QColor(92, 140, 200));
    painter.fillRect(image.rect(), sky);
    painter.fillRect(QRect(0, kPictureHeight - 50, kPictureWidth, 50), QColor(20, 28, 48));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 196, 40));
    painter.drawEllipse(QPointF(108, 68), 18, 18);
    painter.setPen(Qt::white);
    QFont title(QStringLiteral("Arial"), 40, QFont::Bold);
    painter.setFont(title);
    painter.drawText(QPoint(132, 84), QStringLiteral("eltra"));
    QFont body(QStringLiteral("Arial"), 10);
    painter.setFont(body);
    painter.drawText(
        QRect(24, 120, 330, 110), Qt::TextWordWrap,
        QStringLiteral("Explore data and statistics: collections, case tables, graphs, summaries, "
                       "tests and estimates, all live.\n\nVeltra Project"));
    painter.setPen(QColor(200, 200, 200));
    painter.setBrush(QColor(70, 80, 100));
    // The button is only paint, from 287 to 313 within the band that starts at 277. This window
    // does no hit test on it: a left press anywhere closes the box.
    painter.drawRoundedRect(QRect(12, kPictureHeight - 40, 60, 26), 4, 4);
    painter.setPen(Qt::white);
    painter.drawText(QRect(12, kPictureHeight - 40, 60, 26), Qt::AlignCenter, QStringLiteral("OK"));
    // The painter has to finish with the image before the surface is turned into a picture.
    painter.end();
    return zan_CPicture::FromBitmap(surface);
}

} // namespace

zo_mfc_CAboutBoxWindow::zo_mfc_CAboutBoxWindow(QWidget* iOwner)
    : mEventDispatcher(std::make_unique<zan_CEventDispatcher>()) {
    // Owned, the window manager keeps it over the owner's window, where a plain window went behind the
    // disabled owner at a click there. Application modal, Qt hands it back the activation such a click
    // takes, and with it the keys (window modal, Qt 6.4 does not).
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("abox"));
    // A child widget may be passed as owner; its top-level window is the one disabled and centred
    // on.
    mOwnerWindow = iOwner != nullptr ? iOwner->window() : nullptr;
    zan_SetWindowOwner(*this, mOwnerWindow);
    // An owner that is already disabled is left alone and mOwnerDisabled is not set, so Close does
    // not enable a window that something else had disabled.
    if (mOwnerWindow != nullptr && mOwnerWindow->isEnabled()) {
        mOwnerFocus = zan_DisableWindowForModal(*mOwnerWindow);
        mOwnerDisabled = true;
    }
    connect(&mIdleTimer, &QTimer::timeout, this, [this] { PrivKickIdle(); });
}

zo_mfc_CAboutBoxWindow::~zo_mfc_CAboutBoxWindow() {
    mIdleTimer.stop();
    // Covers a box destroyed without being dismissed, which would otherwise leave its owner
    // disabled.
    if (!mClosed) {
        Close();
    }
    mRootView.reset();
}

zan_SPoint zo_mfc_CAboutBoxWindow::GetPictureSize() {
    return zan_SPoint(kPictureWidth, kPictureHeight);
}

bool zo_mfc_CAboutBoxWindow::RunModal(QWidget* iOwner, zo_CAboutBoxFrame::SAnimationSources iSources) {
    zo_mfc_CAboutBoxWindow window(iOwner);
    window.Open();
    window.StartAnimations(std::move(iSources));
    // PrivEnd sets the result to 1, so a box dismissed by the user returns true.
    return window.RunModalLoop() != 0;
}

bool zo_mfc_CAboutBoxWindow::Open() {
    const zan_SPoint size = GetPictureSize();
    zan_SRect rect(0, 0, size.h, size.v);
    if (mOwnerWindow != nullptr) {
        const QRect owner = mOwnerWindow->frameGeometry();
        // The centre in whole pixels, truncated toward zero, as the owner's rectangle gives it.
        const int cx = (owner.left() + owner.left() + owner.width()) / 2;
        const int cy = (owner.top() + owner.top() + owner.height()) / 2;
        // An owner at left 100 and 1001 wide has its centre at 1201 / 2 = 600; less 200.5 that is
        // 399.5, and the cast below gives 399. Without an owner the rectangle stays at (0, 0).
        rect.Offset(cx - size.h * 0.5, cy - size.v * 0.5);
    }
    setGeometry(static_cast<int>(rect.left), static_cast<int>(rect.top),
                static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top));
    // Made before show, so that the first paint already has a view to draw.
    mRootView =
        std::make_unique<zo_CAboutBoxFrame>(GetHandle(), zan_SRect(0, 0, size.h, size.v), MakePicture());
    show();
    raise();
    activateWindow();
    mRootView->Invalidate();
    return true;
}

void zo_mfc_CAboutBoxWindow::StartAnimations(zo_CAboutBoxFrame::SAnimationSources iSources) {
    if (mRootView != nullptr) {
        mRootView->StartAnimations(std::move(iSources));
    }
}

int zo_mfc_CAboutBoxWindow::RunModalLoop() {
    // A box already closed must not enter the loop: its quit request has passed, and nothing
    // visible would be left to dismiss.
    if (mClosed || mRootView == nullptr) {
        return mResult;
    }
    QEventLoop loop;
    mLoop = &loop;
    // Ticking at half the frame's step interval keeps an animation step from waiting much longer
    // than half a step for its turn.
    mIdleTimer.start(zo_CAboutBoxFrame::kStepInterval / 2);
    loop.exec();
    mIdleTimer.stop();
    // The pointer refers to a local loop, so it is cleared before the function returns;
    // EndModalLoop then only stores a result.
    mLoop = nullptr;
    return mResult;
}

void zo_mfc_CAboutBoxWindow::EndModalLoop(int iResult) {
    mResult = iResult;
    if (mLoop != nullptr) {
        mLoop->quit();
    }
}

void zo_mfc_CAboutBoxWindow::PrivKickIdle() {
    // The idle time of the about box's own loop steps every pending idle task, its animations among them.
    zan_CIdleTaskList& tasks = zan_GetIdleTaskList();
    if (tasks.HasTasks()) {
        tasks.RunTasks();
    }
}

void zo_mfc_CAboutBoxWindow::Close() {
    if (mClosed) {
        return;
    }
    // Set before the work below, so that a close event arriving during it finds the box closed and
    // returns at once.
    mClosed = true;
    if (mRootView != nullptr) {
        mRootView->BecomeTarget(0);
    }
    // The owner is enabled before it is activated and before this window hides, since a disabled
    // window cannot take the activation and Windows might give it to another application.
    if (mOwnerDisabled && mOwnerWindow != nullptr) {
        zan_EnableWindowAfterModal(*mOwnerWindow, mOwnerFocus);
    }
    // Only an active box passes the activation on; if the user has moved to another window, the
    // owner does not take the focus from it.
    if (mOwnerWindow != nullptr && QApplication::activeWindow() == this) {
        mOwnerWindow->activateWindow();
    }
    hide();
}

void zo_mfc_CAboutBoxWindow::PrivEnd() {
    // Quitting only asks the loop to return, which happens after the current handler is done, so
    // Close still runs in full before RunModalLoop goes on.
    EndModalLoop(1);
    Close();
}

void zo_mfc_CAboutBoxWindow::closeEvent(QCloseEvent* iEvent) {
    PrivEnd();
    iEvent->accept();
}

bool zo_mfc_CAboutBoxWindow::event(QEvent* iEvent) {
    if (iEvent->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(iEvent);
        // Shift and the other modifiers are masked out. Alt+Shift+X therefore counts as Alt+X and
        // is swallowed without closing the box, while Ctrl+Alt+X leaves both bits set, fails the
        // comparison and goes on to the base class.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
        // Alt itself already comes as a system key.
        if ((modifiers == Qt::AltModifier && key->key() != Qt::Key_Alt) || key->key() == Qt::Key_F10) {
            key->accept();
            return true;
        }
    }
    return zan_mfc_LWndDispatcher<zan_win_CWnd>::event(iEvent);
}

bool zo_mfc_CAboutBoxWindow::HandleMouseMessage(const zan_win_SMessage& iMessage) {
    if (iMessage.message == zan_win_UMessages::kLButtonDown) {
        PrivEnd();
        return true;
    }
    return zan_mfc_LWndDispatcher<zan_win_CWnd>::HandleMouseMessage(iMessage);
}

bool zo_mfc_CAboutBoxWindow::HandleKeyMessage(const zan_win_SMessage& iMessage) {
    namespace UM = zan_win_UMessages;
    // The release of Alt and system characters are consumed here, so they neither close the box
    // nor reach the default handling.
    if ((iMessage.message == UM::kSysKeyUp && UM::LoWord(iMessage.wParam) == UM::kVkMenu) ||
        iMessage.message == kSysChar) {
        return true;
    }
    // A key-down message of any key dismisses the box, not just Enter or Escape; Alt combinations
    // and F10 were already taken in event.
    if (iMessage.message == UM::kKeyDown) {
        PrivEnd();
        return true;
    }
    return zan_mfc_LWndDispatcher<zan_win_CWnd>::HandleKeyMessage(iMessage);
}

bool zo_mfc_CAboutBoxWindow::DispatchMouseEvent(int iKind, const zan_win_SMessage&, const zan_SPoint&) {
    // Kind 6 is the second mouse-down kind of the framework (no constant of its own).
    if (iKind == zan_kEventMouseDown || iKind == 6) {
        PrivEnd();
        return true;
    }
    return false;
}

void zo_mfc_CAboutBoxWindow::OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect&) {
    zo_PaintViewOnSurface(ioSurface, mRootView.get());
}
