// zo_mfc_CInspectorWindow: the platform half of an inspector window.
#include "zo_mfc_CInspectorWindow.h"

#include "zo_CInspectorFrame.h"

#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/ui/zan_CEventDispatcher.h"
#include "framework/ui/views/zan_UWheelScrolling.h"
#include "platform/zan_OwnerFrameMargins.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CDeviceContext.h"

#include <QApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

// Puts the inspector on a Qt tool window: it sets up the window, converts between outer rectangles
// and client sizes, and passes events, activation, painting and resizing to the frame. The frame
// is fetched through the virtual GetInspectorFrame and GetRootView at each use, and the handlers
// do nothing with it while it is null. The owner window gives the Qt parent, receives menu
// commands and takes the focus when the program is left.
zo_mfc_CInspectorWindow::zo_mfc_CInspectorWindow(zan_HWND iOwnerWindow)
    : zan_mfc_LWndDispatcher<zan_win_CWnd>(nullptr), mOwnerWindow(iOwnerWindow) {
    QWidget* owner = iOwnerWindow != nullptr ? zan_GetWindowWidget(iOwnerWindow) : nullptr;
    // The top-level window is the parent, not the view itself, so the tool window stays above the
    // whole main window.
    if (owner != nullptr)
        setParent(owner->window());
    // Must follow setParent, which resets the window type and would leave an ordinary child
    // widget.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Qt then does not clear the background first, so painting has to cover the window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("inspector"));
}

zo_mfc_CInspectorWindow::~zo_mfc_CInspectorWindow() = default;

void zo_mfc_CInspectorWindow::Show() {
    show();
}

// Serves a new window and also one already open, which it brings to the front.
bool zo_mfc_CInspectorWindow::FinishCreate() {
    show();
    raise();
    activateWindow();
    return true;
}

namespace {
// The caption and border the window manager gave the last inspector shown: the owner's stand in for them
// only until one was, since a tool window's frame need not be its owner's (a maximized owner has none).
QMargins& ShownInspectorMargins() {
    // Shared by all inspectors and null until GetWindowBounds has met a window with a known frame.
    static QMargins margins;
    return margins;
}
} // namespace

zan_SRect zo_mfc_CInspectorWindow::GetWindowBounds() const {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    // Equal rectangles mean that no caption or border is known, so the margins kept from an
    // earlier window stay. This query thus also feeds later SetWindowBounds calls.
    if (outer != inner)
        ShownInspectorMargins() = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                           outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // Built from left plus width because QRect's right() is one less: left 100 and width 255 give
    // 355 here, where right() is 354.
    return zan_SRect(outer.left(), outer.top(), outer.left() + outer.width(), outer.top() + outer.height());
}

void zo_mfc_CInspectorWindow::SetWindowBounds(const zan_SRect& iRect) {
    const zan_win_SIntRect r = iRect.ToIntRect();
    // The caption and border lie outside the client area: place the frame, size the client to the rest.
    // Before the window is first shown they are not known: those of the last inspector shown, or before
    // any the owner's, stand in for them (else the window would grow by them at each opening).
    move(r.left, r.top);
    const QRect outer = frameGeometry();
    int extraWidth = std::max(0, outer.width() - width());
    int extraHeight = std::max(0, outer.height() - height());
    // With margins of 4 left, right and below and 30 above, an outer rectangle of 255 by 245
    // leaves a client area of 247 by 211.
    if (extraWidth == 0 && extraHeight == 0) {
        const QMargins margins =
            ShownInspectorMargins().isNull() ? zan_OwnerFrameMargins(*this) : ShownInspectorMargins();
        extraWidth = margins.left() + margins.right();
        extraHeight = margins.top() + margins.bottom();
    }
    // At least one unit each way remains when the margins use up the rectangle.
    resize(std::max(1, r.right - r.left - extraWidth), std::max(1, r.bottom - r.top - extraHeight));
}

zan_SPoint zo_mfc_CInspectorWindow::GetClientSize() const {
    return zan_SPoint(width(), height());
}

bool zo_mfc_CInspectorWindow::IsActiveWindow() const {
    return QApplication::activeWindow() == this;
}

void zo_mfc_CInspectorWindow::SetTitle(const zan_CString& iTitle) {
    setWindowTitle(QString::fromUtf8(iTitle.CStr()));
}

zan_SRect zo_mfc_CInspectorWindow::GetDesktopRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return zan_SRect(0, 0, 1024, 768);
    // Covers the available area of all screens that form one virtual desktop with the primary one,
    // so its left or top can be negative.
    const QRect area = screen->availableVirtualGeometry();
    return zan_SRect(area.left(), area.top(), area.left() + area.width(), area.top() + area.height());
}

bool zo_mfc_CInspectorWindow::HandleMouseMove(const zan_win_SMessage& iMessage) {
    return DispatchEvent(zan_kEventMouseWithin, iMessage);
}

bool zo_mfc_CInspectorWindow::DispatchEvent(int iKind, const zan_win_SMessage& iMessage) {
    zo_CInspectorFrame* frame = GetInspectorFrame();
    return frame != nullptr && frame->GetEventDispatcher()->Dispatch(iKind, iMessage, GetHandle(), frame);
}

bool zo_mfc_CInspectorWindow::DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage,
                                                 const zan_SPoint& iPoint) {
    zo_CInspectorFrame* frame = GetInspectorFrame();
    // Points outside the frame are reported as not handled and never reach the dispatcher.
    if (frame == nullptr || !frame->ContainsPoint(iPoint))
        return false;
    return frame->GetEventDispatcher()->DispatchMouse(iKind, iMessage, GetHandle(), frame, iPoint);
}

bool zo_mfc_CInspectorWindow::HandleMouseWheel(const zan_win_SMessage& iMessage) {
    zo_CInspectorFrame* frame = GetInspectorFrame();
    if (frame == nullptr)
        return false;
    // Wheel messages carry a screen position, while the frame works in client coordinates.
    zan_win_SIntPoint client = iMessage.pt;
    zan_ScreenToClientPoint(GetHandle(), client);
    const zan_SPoint point(client.x, client.y);
    if (!frame->ContainsPoint(point))
        return false;
    // The high word is signed, and the cast restores its sign: 0x0078 is 120, 0xFF88 is -120.
    const auto rotation = static_cast<std::int16_t>((iMessage.wParam >> 16) & 0xFFFF);
    return zan_ScrollByWheel(*frame, point, rotation);
}

// The document reaches this through the mDispatch hook. A menu update with a bar goes along the
// chain from the frame's target; one without a bar goes through the frame's dispatcher, as do the
// other kinds.
bool zo_mfc_CInspectorWindow::DispatchMenuEvent(int iKind, const zan_win_SMessage& iMessage,
                                                zan_CMenuBar* ioMenuBar) {
    zo_CInspectorFrame* frame = GetInspectorFrame();
    if (frame == nullptr)
        return false;
    // The program's bar was already updated by the document: the inspector's handlers add their items
    // to it rather than greying it first.
    if (iKind == zan_kEventMenuUpdate)
        return ioMenuBar != nullptr ? zan_UpdateMenuAlongChain(frame->GetTarget(), ioMenuBar, true)
                                    : frame->GetEventDispatcher()->DispatchMenuUpdate(iKind, iMessage, GetHandle(),
                                                                                      frame, nullptr);
    return DispatchEvent(iKind, iMessage);
}

// Each path returns false, so the message is not reported as used up here.
bool zo_mfc_CInspectorWindow::HandleActivateMessage(const zan_win_SMessage& iMessage) {
    namespace UM = zan_win_UMessages;
    if (iMessage.message == UM::kActivateApp) {
        // A wParam of 0 means the program is losing activation. The owner's handle is tested
        // first, as that window may be gone already.
        if (iMessage.wParam == 0 && mOwnerWindow != nullptr && zan_IsWindow(mOwnerWindow))
            if (QWidget* owner = zan_GetWindowWidget(mOwnerWindow))
                owner->setFocus();
        return false;
    }
    if (!zan_CSystemEvent::IsActivating(iMessage) && iMessage.message != UM::kActivate)
        return false;
    const bool active = zan_CSystemEvent::ComputeActive(iMessage);
    zo_CInspectorFrame* frame = GetInspectorFrame();
    // Repeated messages for the same state stop here, so the frame gets Activate and Deactivate in
    // turn.
    if (active == mActive)
        return false;
    mActive = active;
    if (frame != nullptr) {
        if (active)
            frame->Activate();
        else
            frame->Deactivate();
    }
    return false;
}

bool zo_mfc_CInspectorWindow::DoMenuCommand(std::uint16_t iCommandId) {
    // Commands are carried out by the owner window; without a living one the command is reported
    // as not handled.
    if (mOwnerWindow == nullptr || !zan_IsWindow(mOwnerWindow))
        return false;
    zan_SendCommand(mOwnerWindow, iCommandId);
    return true;
}

void zo_mfc_CInspectorWindow::OnPaint(zan_win_CImageSurface& ioSurface, const zan_win_SIntRect& /*iArea*/) {
    zan_CView* root = GetRootView();
    if (root == nullptr)
        return;
    zan_win_CDeviceContext device(ioSurface);
    zan_CPaintCanvas canvas(device);
    (void)root->DrawIfVisible(canvas);
}

void zo_mfc_CInspectorWindow::resizeEvent(QResizeEvent* iEvent) {
    zan_win_CWnd::resizeEvent(iEvent);
    // The first sizing in OpenInspector comes before there is a frame and does nothing here, which
    // is why the frame is built with the client size.
    if (zan_CView* root = GetRootView()) {
        // The content never gets smaller than the minimum in either direction, even when the
        // window does; the part beyond the edge is cut off.
        root->SetSize(zan_SPoint(std::max(iEvent->size().width(), kMinimumContent),
                                 std::max(iEvent->size().height(), kMinimumContent)));
        update();
    }
}

void zo_mfc_CInspectorWindow::InstallMainWindowShortcuts() {
    // The parent is the owner's top-level window, set in the constructor; when that is not a main
    // frame no shortcuts are added.
    if (auto* main = dynamic_cast<zo_mfc_CMainFrame*>(parentWidget()))
        main->AddShortcutsTo(*this);
}
