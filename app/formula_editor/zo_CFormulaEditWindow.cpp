// zo_CFormulaEditWindow: the top-level window in which one formula is edited in math notation.
#include "zo_CFormulaEditWindow.h"

#include "zo_CFormulaControlView.h"
#include "zo_CFormulaEditFrame.h"
#include "zo_CFormulaEditMenuHandler.h"

#include "app/formula/zo_CFormula.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Undo.h"

#include "framework/core/zan_CNotification.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CEventLoop.h"
#include "platform/zan_win_CNestedLoopScope.h"
#include "framework/ui/zan_UiCodes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t kSysChar = 0x0106;
constexpr std::uint32_t kControl = 0x08;
// The size of the buttons' font for which the minimum size was made.
constexpr double kNormalButtonTextSize = 14.0;

} // namespace

zo_CFormulaEditWindow::zo_CFormulaEditWindow(QWidget* iFrom, const zan_CString& iTitle) {
    setWindowFlags(Qt::Dialog);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("fedw"));
    setWindowTitle(QString::fromStdString(iTitle.ToStdString()));
    const zan_SPoint least = GetMinimumSize();
    setMinimumSize(static_cast<int>(least.h), static_cast<int>(least.v));
    SetAccelerators({{'Z', kControl, zo_CFormulaEditMenuHandler::kUndoCommand},
                     {'R', kControl, zo_CFormulaEditMenuHandler::kRedoCommand},
                     {'X', kControl, zan_kCmdCut},
                     {'C', kControl, zan_kCmdCopy},
                     {'V', kControl, zan_kCmdPaste}});
    mDisabledOwner = iFrom != nullptr ? iFrom->window() : zan_GetActiveTopLevelWidget();
    if (mDisabledOwner == this)
        mDisabledOwner = nullptr;
    zan_SetWindowOwner(*this, mDisabledOwner);
    if (mDisabledOwner != nullptr && mDisabledOwner->isEnabled()) {
        mOwnerFocus = zan_DisableWindowForModal(*mDisabledOwner);
        mOwnerWasDisabled = true;
    }
    // Opened from a window of its own (a component's), the edit disables the application's top-level
    // window as well, so that nothing there deletes what is being edited.
    QWidget* top = zan_GetTopLevelOwner(mDisabledOwner);
    if (top != nullptr && top != mDisabledOwner && top != this && top->isEnabled()) {
        mTopFocus = zan_DisableWindowForModal(*top);
        mDisabledTop = top;
    }
    const zan_SRect& rect = sWindowRect;
    setGeometry(static_cast<int>(rect.left), static_cast<int>(rect.top),
                static_cast<int>(std::max(rect.right - rect.left, least.h)),
                static_cast<int>(std::max(rect.bottom - rect.top, least.v)));
    sOpenWindows.push_back(this);
}

zan_SPoint zo_CFormulaEditWindow::GetMinimumSize() {
    const double scale = std::max(1.0, zan_GetStandardTextStyles()[0].mSize / kNormalButtonTextSize);
    return zan_SPoint(std::ceil(kMinimumWidth * scale), std::ceil(kMinimumHeight * scale));
}

zo_CFormulaEditWindow::~zo_CFormulaEditWindow() {
    sOpenWindows.erase(std::remove(sOpenWindows.begin(), sOpenWindows.end(), this), sOpenWindows.end());
    if (!mClosed)
        Close();
    StopListeningToAllNotifiers();
    mFrame.reset();
}

void zo_CFormulaEditWindow::Open() {
    // The editor library keeps one undo state for the program: it belongs to this edit from now on, and
    // the first change made here takes its snapshot (an earlier window may have left none due).
    ME_ClearUndo();
    ME_MarkUndoDue();
    // A window grown past the last one's size for a larger font lays its frame out at that size first:
    // the resize to its own size then gives each of the frame's areas a share of the growth.
    const zan_SRect& rect = sWindowRect;
    const zan_SPoint built(std::clamp<double>(rect.right - rect.left, kMinimumWidth, width()),
                           std::clamp<double>(rect.bottom - rect.top, kMinimumHeight, height()));
    mFrame = std::make_unique<zo_CFormulaEditFrame>(GetHandle(), zan_SRect(0, 0, built.h, built.v), mFormula);
    mFrame->FinishCreate();
    if (built.h != width() || built.v != height())
        mFrame->SetSize(zan_SPoint(width(), height()));
    if (sFirstOpen) {
        sFirstOpen = false;
        if (mDisabledOwner != nullptr) {
            const QRect owner = mDisabledOwner->frameGeometry();
            move(owner.center().x() - width() / 2, owner.center().y() - height() / 2);
        }
    }
    ListenTo(mFrame.get(), zo_CFormulaControlView::kOK);
    ListenTo(mFrame.get(), zo_CFormulaControlView::kCancel);
    ListenTo(mFrame.get(), zo_CFormulaControlView::kApply);
    show();
    raise();
    activateWindow();
    mFrame->Invalidate();
}

int zo_CFormulaEditWindow::RunModalLoop() {
    if (mEnded || mClosed)
        return mResult;
    zan_win_CEventLoop loop;
    mLoop = &loop;
    {
        zan_win_CNestedLoopScope scope;
        loop.Run();
    }
    mLoop = nullptr;
    if (!mEnded) {
        // The application quits: the edit ends as cancelled.
        mResult = -1;
        mEnded = true;
        Close();
        return -1;
    }
    return mResult;
}

void zo_CFormulaEditWindow::PrivEndLoop(int iResult) {
    mEnded = true;
    mResult = iResult;
    if (mLoop != nullptr)
        mLoop->Quit();
}

void zo_CFormulaEditWindow::GetFormula(zo_CFormula& oFormula) const {
    if (mFrame != nullptr)
        mFrame->GetFormula(oFormula);
}

zo_CFormulaEditMenuHandler* zo_CFormulaEditWindow::GetEditMenuHandler() const {
    return mFrame != nullptr ? mFrame->GetEditMenuHandler() : nullptr;
}

void zo_CFormulaEditWindow::Accept() {
    if (mEnded || mClosed)
        return;
    mRefused = false;
    BroadcastCode(kAccepted);
    if (mRefused)
        return;
    PrivEndLoop(1);
    Close();
}

void zo_CFormulaEditWindow::Cancel() {
    if (mEnded || mClosed)
        return;
    PrivEndLoop(0);
    Close();
}

void zo_CFormulaEditWindow::Apply() {
    if (mEnded || mClosed)
        return;
    if (mIsModal)
        Accept();
    else
        BroadcastCode(kAccepted);
}

void zo_CFormulaEditWindow::Close() {
    if (mClosed)
        return;
    mClosed = true;
    // The client area's rectangle, in which the next editor window is made (its constructor places the
    // client area): the frame's corner would put each opening a caption higher than the last.
    const QRect inner = geometry();
    sWindowRect =
        zan_SRect(inner.left(), inner.top(), inner.left() + inner.width(), inner.top() + inner.height());
    if (mFrame != nullptr)
        mFrame->BecomeTarget(false);
    if (mOwnerWasDisabled && mDisabledOwner != nullptr)
        zan_EnableWindowAfterModal(*mDisabledOwner, mOwnerFocus);
    if (mDisabledTop != nullptr)
        zan_EnableWindowAfterModal(*mDisabledTop, mTopFocus);
    if (mDisabledOwner != nullptr && zan_GetActiveTopLevelWidget() == this)
        mDisabledOwner->activateWindow();
    hide();
}

void zo_CFormulaEditWindow::ReceiveNotification(zan_CNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    case zo_CFormulaControlView::kOK:
        Accept();
        break;
    case zo_CFormulaControlView::kCancel:
        Cancel();
        break;
    case zo_CFormulaControlView::kApply:
        Apply();
        break;
    default:
        break;
    }
}

bool zo_CFormulaEditWindow::HandleKeyMessage(const zan_win_SMessage& iMessage) {
    namespace UM = zan_win_UMessages;
    // Neither Alt alone nor Alt with a character opens the system menu.
    if ((iMessage.message == UM::kSysKeyUp && UM::LoWord(iMessage.wParam) == UM::kVkMenu) ||
        iMessage.message == kSysChar)
        return true;
    return zan_mfc_LWndDispatcher<zan_win_CWnd>::HandleKeyMessage(iMessage);
}

bool zo_CFormulaEditWindow::HandleMouseMove(const zan_win_SMessage& iMessage) {
    return mFrame != nullptr &&
           mFrame->GetEventDispatcher()->Dispatch(zan_kEventMouseWithin, iMessage, GetHandle(), mFrame.get());
}

bool zo_CFormulaEditWindow::DispatchEvent(int iKind, const zan_win_SMessage& iMessage) {
    return mFrame != nullptr &&
           mFrame->GetEventDispatcher()->Dispatch(iKind, iMessage, GetHandle(), mFrame.get());
}

bool zo_CFormulaEditWindow::DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage,
                                               const zan_SPoint& iPoint) {
    if (mFrame == nullptr || !mFrame->ContainsPoint(iPoint))
        return false;
    return mFrame->GetEventDispatcher()->DispatchMouse(iKind, iMessage, GetHandle(), mFrame.get(), iPoint);
}

void zo_CFormulaEditWindow::OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect&) {
    if (mFrame == nullptr)
        return;
    zan_win_CDeviceContext device(ioSurface);
    zan_CPaintCanvas canvas(device);
    (void)mFrame->DrawIfVisible(canvas);
}

bool zo_CFormulaEditWindow::OnCloseRequest() {
    // The close box and Alt+F4 accept the edit; a refused formula keeps the window open.
    Accept();
    return mClosed;
}

void zo_CFormulaEditWindow::OnResized() {
    if (mFrame != nullptr) {
        mFrame->SetSize(zan_SPoint(width(), height()));
        update();
    }
}
