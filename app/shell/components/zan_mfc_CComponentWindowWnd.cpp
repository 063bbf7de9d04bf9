// zan_mfc_CComponentWindowWnd: the platform window of a component window.
#include "zan_mfc_CComponentWindowWnd.h"

#include "zan_CComponentWindow.h"

#include "app/formula_editor/zo_CFormulaEditWindow.h"
#include "app/shell/container/cdc_CContainerDropHandler.h"
#include "app/shell/container/cdc_CSingleFrameContainer.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/ui/mfc/zan_mfc_COleDropTarget.h"
#include "framework/ui/zan_CActivateEvent.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "platform/zan_OwnerFrameMargins.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CDeviceContext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

zan_mfc_CComponentWindowWnd::zan_mfc_CComponentWindowWnd(zan_CComponentWindow& ioOwner, zan_HWND iOwnerWindow)
    : zan_mfc_LWndDispatcher<zan_win_CWnd>(nullptr), mOwner(ioOwner), mOwnerWindow(iOwnerWindow) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QApplication::windowIcon());
    QWidget* owner = iOwnerWindow != nullptr ? zan_GetWindowWidget(iOwnerWindow) : nullptr;
    zan_SetWindowOwner(*this, owner);
    // The main window's keys work here too, for the component's frame: its Edit menu's Undo, Cut and Paste.
    if (auto* main = owner != nullptr ? dynamic_cast<zo_mfc_CMainFrame*>(owner->window()) : nullptr)
        main->AddShortcutsTo(*this);
}

zan_mfc_CComponentWindowWnd::~zan_mfc_CComponentWindowWnd() {
    if (zo_mfc_CMainFrame* main = PrivMainFrame())
        main->ReturnMenuBar(*this);
    mDropTarget.reset();
}

zo_mfc_CMainFrame* zan_mfc_CComponentWindowWnd::PrivMainFrame() const {
    QWidget* owner =
        mOwnerWindow != nullptr && zan_IsWindow(mOwnerWindow) ? zan_GetWindowWidget(mOwnerWindow) : nullptr;
    return owner != nullptr ? dynamic_cast<zo_mfc_CMainFrame*>(owner->window()) : nullptr;
}

zan_SPoint zan_mfc_CComponentWindowWnd::GetScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return {1024.0, 768.0};
    const QRect area = screen->availableGeometry();
    return {static_cast<double>(area.width()), static_cast<double>(area.height())};
}

void zan_mfc_CComponentWindowWnd::RegisterDropTarget() {
    cdc_CSingleFrameContainer* container = mOwner.GetFrameContainer();
    if (container == nullptr)
        return;
    mDropTarget = std::make_unique<zan_mfc_COleDropTarget>(
        std::make_unique<cdc_CContainerDropHandler>(*container), zan_mfc_COleDropTarget::SDefaults{});
    mDropTarget->Register(this);
}

void zan_mfc_CComponentWindowWnd::SetTitle(const zan_CString& iTitle) {
    setWindowTitle(QString::fromUtf8(iTitle.CStr()));
}

void zan_mfc_CComponentWindowWnd::Place(const zan_win_SIntPoint& iClientSize) {
    // The window's frame goes to the desktop's corner. Its border and caption are not known before it is
    // shown, and a move now would put the client area there and the caption above the screen: the
    // owner's, which the same window manager draws, stand in for them.
    const QMargins frame = zan_OwnerFrameMargins(*this);
    QPoint client(frame.left(), frame.top());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        client += screen->availableGeometry().topLeft();
    setGeometry(client.x(), client.y(), iClientSize.x, iClientSize.y);
}

void zan_mfc_CComponentWindowWnd::Resize(const zan_win_SIntPoint& iClientSize) {
    resize(iClientSize.x, iClientSize.y);
}

zan_win_SIntPoint zan_mfc_CComponentWindowWnd::GetClientSize() const {
    return {width(), height()};
}

void zan_mfc_CComponentWindowWnd::BringToFront() {
    show();
    raise();
    activateWindow();
}

bool zan_mfc_CComponentWindowWnd::IsActiveWindow() const {
    return QApplication::activeWindow() == this;
}

bool zan_mfc_CComponentWindowWnd::KeepsMenuBar() const {
    const zo_mfc_CMainFrame* main = PrivMainFrame();
    return main != nullptr && main->IsMenuBarLentTo(*this);
}

bool zan_mfc_CComponentWindowWnd::UsesMenuBar() const {
    const zo_mfc_CMainFrame* main = PrivMainFrame();
    return main != nullptr && main->IsMenuBarUsedBy(*this);
}

cdc_MFrameContainer* zan_mfc_CComponentWindowWnd::GetFrameContainer() {
    return mOwner.GetFrameContainer();
}

cdc_MFrameContainer* zan_mfc_CComponentWindowWnd::ContainerAtPoint(const zan_SPoint& iPoint) {
    cdc_CSingleFrameContainer* container = mOwner.GetFrameContainer();
    return container != nullptr && container->GetBounds().Contains(iPoint) ? container : nullptr;
}

cdc_MFrameContainer* zan_mfc_CComponentWindowWnd::ContainerOfFrame(const zan_MEventFrame* iFrame) {
    cdc_CSingleFrameContainer* container = mOwner.GetFrameContainer();
    const zan_CComponentFrame* frame = mOwner.GetFrame();
    return container != nullptr && frame != nullptr && static_cast<const zan_MEventFrame*>(frame) == iFrame
               ? container
               : nullptr;
}

bool zan_mfc_CComponentWindowWnd::DispatchEvent(int iKind, const zan_win_SMessage& iMessage) {
    cdc_CSingleFrameContainer* container = mOwner.GetFrameContainer();
    return container != nullptr && container->DispatchToCurrentFrame(iKind, iMessage, GetHandle());
}

bool zan_mfc_CComponentWindowWnd::DispatchMouseEvent(int iKind, const zan_win_SMessage& iMessage,
                                                     const zan_SPoint& iPoint) {
    cdc_CSingleFrameContainer* container = mOwner.GetFrameContainer();
    return container != nullptr && container->DispatchToFrameAt(iKind, iMessage, GetHandle(), iPoint);
}

bool zan_mfc_CComponentWindowWnd::HandleActivateMessage(const zan_win_SMessage& iMessage) {
    namespace UM = zan_win_UMessages;
    if (iMessage.message == UM::kActivateApp) {
        // Leaving the application gives the keyboard focus back to the document view that owns the window.
        if (iMessage.wParam == 0 && mOwnerWindow != nullptr && zan_IsWindow(mOwnerWindow))
            if (QWidget* owner = zan_GetWindowWidget(mOwnerWindow))
                owner->setFocus();
        return false;
    }
    if (zan_CSystemEvent::IsActivating(iMessage) || iMessage.message == UM::kActivate) {
        const bool active = zan_CSystemEvent::ComputeActive(iMessage);
        zo_mfc_CMainFrame* main = PrivMainFrame();
        if (active && main != nullptr)
            main->ReturnMenuBar(*this);
        // A press on the main window's menu bar activates the main window as the button goes down: the
        // frame keeps its activation and its menus there, so that the titles do not move under the pointer
        // and the menus opened are this window's.
        if (!active && main != nullptr && QApplication::activeWindow() == main &&
            main->IsPointerOverMenuBar() && mOwner.GetFrame() != nullptr && mOwner.GetFrame()->IsActive()) {
            PrivTellOwner(false);
            main->LendMenuBar(*this, [this] { PrivGiveMenuBarBack(); });
            return false;
        }
        // The document view's current frame gives its activation (and its menu on the bar) up to this
        // window's, as the window that was active does on the platform; the toolkit does not always tell
        // the main window, whose frame the document window's activation can have activated meanwhile.
        if (active)
            PrivTellOwner(false);
        mOwner.ActivateFrames(active);
    }
    return false;
}

bool zan_mfc_CComponentWindowWnd::TranslateAccelerator(const zan_win_SMessage& iKeyDown) {
    // The menu opens while this window stays the active one: its update and its items serve the frame.
    const std::uint16_t key = zan_win_UMessages::LoWord(iKeyDown.wParam);
    const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    if (letter && zan_IsAltKeyDown() && !zan_IsControlKeyDown())
        if (zo_mfc_CMainFrame* main = PrivMainFrame();
            main != nullptr && main->OpenMenuByMnemonic(QChar(key)))
            return true;
    return zan_mfc_LWndDispatcher<zan_win_CWnd>::TranslateAccelerator(iKeyDown);
}

void zan_mfc_CComponentWindowWnd::PrivTellOwner(bool iActive) {
    namespace UM = zan_win_UMessages;
    if (mOwnerWindow != nullptr && zan_IsWindow(mOwnerWindow))
        (void)zan_SendMessage(mOwnerWindow, UM::kActivate,
                              static_cast<std::uintptr_t>(iActive ? UM::kWaActive : UM::kWaInactive), 0);
}

void zan_mfc_CComponentWindowWnd::PrivGiveMenuBarBack() {
    mOwner.ActivateFrames(false);
    const zo_mfc_CMainFrame* main = PrivMainFrame();
    if (main != nullptr && QApplication::activeWindow() == main)
        PrivTellOwner(true);
}

void zan_mfc_CComponentWindowWnd::OnPaint(zan_win_CImageSurface& ioSurface,
                                          const zan_win_SIntRect& /*iArea*/) {
    zan_win_CDeviceContext device(ioSurface);
    zan_CPaintCanvas canvas(device);
    {
        zan_CGraphicsContext context(canvas);
        const zan_SColor window = zan_GetSystemColors().GetWindowColor();
        zan_DrawRect(context, zan_SRect(0.0, 0.0, width(), height()), 2, zan_SFillStyle(window, window, 0),
                     zan_kDefaultPen);
    }
    if (zan_CComponentFrame* frame = mOwner.GetFrame())
        (void)frame->DrawIfVisible(canvas);
}

void zan_mfc_CComponentWindowWnd::resizeEvent(QResizeEvent* iEvent) {
    zan_mfc_LWndDispatcher<zan_win_CWnd>::resizeEvent(iEvent);
    mOwner.ClientResized(zan_SPoint(iEvent->size().width(), iEvent->size().height()));
}

void zan_mfc_CComponentWindowWnd::closeEvent(QCloseEvent* iEvent) {
    // A formula edit runs its own loop over the windows it may have disabled: none closes until it ends.
    if (zo_CFormulaEditWindow::CountOpenWindows() > 0) {
        iEvent->ignore();
        return;
    }
    // The window hides at once: the quit that closing the main window makes closes every window and gives
    // up while one stays open. The component window deletes this window once the event is over and no menu
    // or dialog opened from it runs; handles are never reused, so a window already closed by then is not
    // found.
    iEvent->accept();
    const zan_HWND handle = GetHandle();
    zan_CallLaterOutsideNestedLoops([handle] {
        if (zan_CComponentWindow* window = zan_CComponentWindow::FromHandle(handle))
            window->Close();
    });
}
