// zan_UWindowHelpers: window helpers, input state, posted calls and messages, for code without Qt.
#include "zan_UWindowHelpers.h"

#include "zan_UPromptDialogs.h"
#include "zan_win_CCommandEvent.h"
#include "zan_win_CInputState.h"
#include "zan_win_CNestedLoopScope.h"
#include "zan_win_CRegionHandle.h"
#include "zan_win_CWnd.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

// One call that was posted and has not run yet. Window, function and argument together identify
// it; there is no serial number, so two equal posts leave two equal records.
struct PrivPendingCall {
    zan_HWND window;
    zan_PostedFunction function;
    std::intptr_t argument;
};

// Built on first use, so it does not depend on the initialization order of other globals. The list
// has no lock, so everything that posts, takes, forgets or counts calls must stay on one thread.
std::vector<PrivPendingCall>& PrivPending() {
    static std::vector<PrivPendingCall> sPending;
    return sPending;
}

// Kept as a handle rather than a pointer, because the window may go away while this still names
// it. Users resolve it again at each use.
zan_HWND sMainWindow = nullptr;

// Answers the handle of the nearest framework window, starting with the widget itself and climbing
// through its parents. Qt reports plain widgets, such as the viewport inside a text control, for
// focus or pointer position, and this maps them to the window that holds them. Null in, or no
// framework window on the way up, gives null.
zan_HWND PrivHandleOf(QWidget* iWidget) {
    for (QWidget* widget = iWidget; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* window = dynamic_cast<zan_win_CWnd*>(widget)) {
            return window->GetHandle();
        }
    }
    return nullptr;
}

} // namespace

bool zan_IsWindow(zan_HWND iWindow) {
    return zan_win_CWnd::FromHandle(iWindow) != nullptr;
}

void zan_InvalidateRect(zan_HWND iWindow, const zan_win_SIntRect& iArea) {
    if (zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow)) {
        // The area excludes its right and bottom edges, while a QRect made from two points
        // includes both corners, hence the 1 taken off. Left 10 and right 20 become columns 10 to
        // 19, a width of 10.
        window->InvalidateArea(
            QRect(QPoint(iArea.left, iArea.top), QPoint(iArea.right - 1, iArea.bottom - 1)));
    }
}

void zan_UpdateWindow(zan_HWND iWindow) {
    if (zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow)) {
        window->UpdateNow();
    }
}

void zan_EnumAllWindows() {
    // The child search goes through the whole tree below each top-level widget. A dialog that has
    // a parent is both a top-level widget and a child, so it can be told to update twice.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<zan_win_CWnd*>(widget)) {
            window->UpdateNow();
        }
        // Framework windows carry no meta-object of their own: find them among all child widgets.
        for (QWidget* child : widget->findChildren<QWidget*>()) {
            if (auto* window = dynamic_cast<zan_win_CWnd*>(child)) {
                window->UpdateNow();
            }
        }
    }
}

// For a dead window the point stays as it was, still in client coordinates, and nothing tells the
// caller so.
void zan_ClientToScreenPoint(zan_HWND iWindow, zan_win_SIntPoint& ioPoint) {
    if (zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow)) {
        const QPoint global = window->mapToGlobal(QPoint(ioPoint.x, ioPoint.y));
        ioPoint = {global.x(), global.y()};
    }
}

void zan_ScreenToClientPoint(zan_HWND iWindow, zan_win_SIntPoint& ioPoint) {
    if (zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow)) {
        const QPoint local = window->mapFromGlobal(QPoint(ioPoint.x, ioPoint.y));
        ioPoint = {local.x(), local.y()};
    }
}

zan_win_SIntPoint zan_GetClientSize(zan_HWND iWindow) {
    if (zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow)) {
        return {window->width(), window->height()};
    }
    return {};
}

zan_win_CImageSurface* zan_GetWindowSurface(zan_HWND iWindow) {
    zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow);
    return window == nullptr ? nullptr : &window->GetSurface();
}

// Uses the position held by the input state, not the pointer's place at this moment, so that it
// agrees with the mouse events taken by zan_WaitForMouse. Use zan_GetPointerScreenPoint for the
// live position.
zan_win_SIntPoint zan_GetMouseInWindow(zan_HWND iWindow) {
    zan_win_SIntPoint point = zan_win_CInputState::Get().GetCursorPos();
    zan_ScreenToClientPoint(iWindow, point);
    return point;
}

bool zan_IsPrimaryButtonDown() {
    return zan_win_CInputState::Get().IsLeftDown();
}

bool zan_IsControlKeyDown() {
    return zan_win_CInputState::Get().IsControlDown();
}

bool zan_IsShiftKeyDown() {
    return zan_win_CInputState::Get().IsShiftDown();
}

bool zan_IsAltKeyDown() {
    return zan_win_CInputState::Get().IsAltDown();
}

// Asks the top-level window, since a child is not itself marked minimized when the window around
// it is.
bool zan_IsWindowMinimized(zan_HWND iWindow) {
    zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow);
    return window != nullptr && window->window()->isMinimized();
}

// Runs its own wait loop between BeginCapture and EndCapture. Past BeginCapture the loop is left
// only by its condition or by break, so that EndCapture is reached; a return added inside would
// leave the capture open.
bool zan_DetectDrag(zan_HWND iWindow, zan_win_SIntPoint iPoint) {
    if (!zan_IsWindow(iWindow) || zan_IsWindowMinimized(iWindow)) {
        return false;
    }
    const int distance = QApplication::startDragDistance();
    zan_win_CInputState& state = zan_win_CInputState::Get();
    state.BeginCapture();
    bool dragged = false;
    while (state.IsLeftDown() && zan_IsWindow(iWindow)) {
        // The timeout lets the loop look at the button and the window again even when no mouse
        // event comes.
        state.WaitForMouse(20);
        const zan_win_SIntPoint now = zan_GetMouseInWindow(iWindow);
        // Either axis alone is enough, and the distance must be exceeded, not just reached. With a
        // distance of 10 and a press at x = 100, x = 110 is not yet a drag and x = 111 is.
        if (std::abs(now.x - iPoint.x) > distance || std::abs(now.y - iPoint.y) > distance) {
            // The event just taken may have both moved the mouse and released the button; that
            // counts as no drag.
            dragged = state.IsLeftDown();
            break;
        }
    }
    state.EndCapture();
    return dragged;
}

std::uint32_t zan_GetTickCount() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits. Elapsed time stays right across the wrap when it is computed
    // by unsigned subtraction: from 0xFFFFFFF0 to 0x10 gives 0x20, which is 32 ms.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::uint32_t zan_GetDoubleClickTime() {
    // Without an application object a fixed 500 ms is answered instead of asking the style hints.
    if (QGuiApplication::instance() == nullptr) {
        return 500;
    }
    return static_cast<std::uint32_t>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

bool zan_PostCall(zan_HWND iWindow, zan_PostedFunction iFunction, std::intptr_t iArgument) {
    const zan_HWND window = iWindow != nullptr ? iWindow : sMainWindow;
    zan_win_CWnd* target = zan_win_CWnd::FromHandle(window);
    if (target == nullptr) {
        return false;
    }
    // The record holds the resolved window, so a call posted with a null handle is filed under the
    // main window and must be taken with that handle. It is added before the message is posted, so
    // that the record exists whenever the message arrives.
    PrivPending().push_back({window, iFunction, iArgument});
    target->PostMessage(zan_win_UMessages::kUser, reinterpret_cast<std::uintptr_t>(iFunction), iArgument);
    return true;
}

// Reverses the packing done by zan_PostCall. It does not look at the message number or the pending
// list; zan_PrivTakePostedCall tells whether such a call was really recorded.
void zan_StorePair(const zan_win_SMessage& iMessage, zan_PostedFunction& oFunction,
                   std::intptr_t& oArgument) {
    oFunction = reinterpret_cast<zan_PostedFunction>(iMessage.wParam);
    oArgument = iMessage.lParam;
}

// Pairs a delivered message with its record. The oldest match alone is removed, so a call posted
// twice can be taken twice and a third attempt answers false. False also comes after
// zan_PrivForgetPostedCalls has dropped the window's records.
bool zan_PrivTakePostedCall(zan_HWND iWindow, zan_PostedFunction iFunction, std::intptr_t iArgument) {
    auto& pending = PrivPending();
    const auto found = std::find_if(pending.begin(), pending.end(), [&](const PrivPendingCall& iCall) {
        return iCall.window == iWindow && iCall.function == iFunction && iCall.argument == iArgument;
    });
    if (found == pending.end()) {
        return false;
    }
    pending.erase(found);
    return true;
}

void zan_PrivForgetPostedCalls(zan_HWND iWindow) {
    auto& pending = PrivPending();
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [&](const PrivPendingCall& iCall) { return iCall.window == iWindow; }),
                  pending.end());
}

std::size_t zan_PrivCountPostedCalls() {
    return PrivPending().size();
}

// The handle is stored unchecked. Null means that zan_PostCall without a window has no target and
// answers false.
void zan_SetMainWindow(zan_HWND iWindow) {
    sMainWindow = iWindow;
}

zan_HWND zan_GetMainWindow() {
    // A handle whose window has gone is answered as null, though the stored value stays.
    return zan_IsWindow(sMainWindow) ? sMainWindow : nullptr;
}

zan_HWND zan_WindowFromScreenPoint(const zan_win_SIntPoint& iPoint) {
    return PrivHandleOf(QApplication::widgetAt(QPoint(iPoint.x, iPoint.y)));
}

zan_win_SIntPoint zan_GetPointerScreenPoint() {
    const QPoint pointer = QCursor::pos();
    return zan_win_SIntPoint{pointer.x(), pointer.y()};
}

zan_HWND zan_GetActiveWindow() {
    return PrivHandleOf(QApplication::activeWindow());
}

// The innermost document window around the given one decides. The answer is also true for a dead
// handle, where the loop never starts, and for a document window that belongs to no work area.
bool zan_IsInActiveDocumentWindow(zan_HWND iWindow) {
    for (QWidget* widget = zan_win_CWnd::FromHandle(iWindow); widget != nullptr;
         widget = widget->parentWidget()) {
        if (auto* document = qobject_cast<QMdiSubWindow*>(widget)) {
            return document->mdiArea() == nullptr || document->mdiArea()->activeSubWindow() == document;
        }
    }
    return true;
}

void zan_ActivateDocumentWindowOf(zan_HWND iWindow) {
    for (QWidget* widget = zan_win_CWnd::FromHandle(iWindow); widget != nullptr;
         widget = widget->parentWidget()) {
        if (auto* document = qobject_cast<QMdiSubWindow*>(widget)) {
            if (document->mdiArea() != nullptr && document->mdiArea()->activeSubWindow() != document)
                document->mdiArea()->setActiveSubWindow(document);
            // Stops at the innermost document window, whether or not it had to be activated;
            // document windows further out are left alone.
            return;
        }
    }
}

// The given window itself counts when it is a view window. Without any match the handle comes back
// unchanged, even a dead one, so the result still needs the usual liveness check.
zan_HWND zan_FindOwningViewWindow(zan_HWND iWindow) {
    zan_win_CWnd* start = zan_win_CWnd::FromHandle(iWindow);
    for (QWidget* widget = start; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* window = dynamic_cast<zan_win_CWnd*>(widget); window != nullptr && window->IsViewWindow()) {
            return window->GetHandle();
        }
    }
    return iWindow;
}

zan_HWND zan_GetFocusWindow() {
    return PrivHandleOf(QApplication::focusWidget());
}

void zan_SetFocusWindow(zan_HWND iWindow) {
    if (zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow)) {
        window->setFocus(Qt::OtherFocusReason);
    }
}

std::intptr_t zan_SendMessage(zan_HWND iWindow, std::uint32_t iMessage, std::uintptr_t iWParam,
                              std::intptr_t iLParam) {
    zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow);
    // A dead window and a handler that answers 0 look the same to the caller; use zan_IsWindow
    // first where the difference matters.
    return window == nullptr ? 0 : window->SendMessage(iMessage, iWParam, iLParam);
}

bool zan_PostMessage(zan_HWND iWindow, std::uint32_t iMessage, std::uintptr_t iWParam,
                     std::intptr_t iLParam) {
    zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow);
    if (window == nullptr) {
        return false;
    }
    window->PostMessage(iMessage, iWParam, iLParam);
    return true;
}

bool zan_PostCommand(zan_HWND iWindow, std::uint16_t iCommandId) {
    zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow);
    if (window == nullptr) {
        return false;
    }
    // The cast selects the overload that takes a QObject target instead of this function.
    zan_PostCommand(static_cast<QObject*>(window), iCommandId);
    return true;
}

void zan_SendCommand(zan_HWND iWindow, std::uint16_t iCommandId) {
    (void)zan_SendMessage(iWindow, zan_win_UMessages::kCommand, iCommandId, 0);
}

// Needs exactly one zan_EndMouseCapture afterwards, which undoes the steps in reverse order. The
// calls on the input state are made even for a dead window, so a window destroyed between the two
// leaves the begin and end calls balanced.
void zan_BeginMouseCapture(zan_HWND iWindow) {
    zan_win_CInputState& state = zan_win_CInputState::Get();
    state.EnterNestedLoop();
    state.BeginCapture();
    // Platforms without a pointer (offscreen) cannot grab; the capture queue still holds the input.
    if (zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow);
        window != nullptr && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        window->grabMouse();
    }
}

void zan_EndMouseCapture(zan_HWND iWindow) {
    if (zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow);
        window != nullptr && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        window->releaseMouse();
    }
    zan_win_CInputState& state = zan_win_CInputState::Get();
    state.EndCapture();
    state.LeaveNestedLoop();
}

bool zan_WaitForMouse(int iTimeoutMs) {
    return zan_win_CInputState::Get().WaitForMouse(iTimeoutMs);
}

bool zan_IsScrollView(zan_HWND iWindow) {
    zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow);
    return window != nullptr && window->CanDragScroll();
}

bool zan_ScrollWindowByCode(zan_HWND iWindow, std::uint16_t iCode, bool iDoScroll) {
    zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow);
    return window != nullptr && window->ScrollByCode(iCode, iDoScroll);
}

// Example with a client size of 200 by 100 and an inset of 10: at (195, 50) x is in the right
// band, so the low byte is 1, and y is in neither band, so the high byte is 0xFF; the code is
// 0xFF01. At (5, 5) both bytes are 0, which means back in both directions.
std::uint16_t zan_DragScrollCodeAt(zan_HWND iWindow, zan_win_SIntPoint iPoint, int iInset) {
    constexpr std::uint16_t kNone = 0xFFFF;
    if (!zan_IsScrollView(iWindow))
        return kNone;
    const zan_win_SIntPoint size = zan_GetClientSize(iWindow);
    const int x = iPoint.x;
    const int y = iPoint.y;
    const bool inClient = x >= 0 && x < size.x && y >= 0 && y < size.y;
    // A point in the client area but outside this inner rectangle lies in at least one band, so at
    // least one byte below is not 0xFF and a real code can never equal kNone.
    const bool inInner = x >= iInset && x < size.x - iInset && y >= iInset && y < size.y - iInset;
    if (!inClient || inInner)
        return kNone;
    // The near edge is tested first, so in a window narrower than two insets, where the bands
    // overlap, left wins over right. The next line does the same with top and bottom.
    const std::uint16_t low = x < iInset ? 0 : (x >= size.x - iInset ? 1 : 0xFF);
    const std::uint16_t high = y < iInset ? 0 : (y >= size.y - iInset ? 1 : 0xFF);
    const auto code = static_cast<std::uint16_t>((high << 8) | low);
    // Only asks whether the scroll is possible; nothing moves here.
    return zan_ScrollWindowByCode(iWindow, code, false) ? code : kNone;
}

QWidget* zan_GetWindowWidget(zan_HWND iWindow) {
    return zan_win_CWnd::FromHandle(iWindow);
}

void zan_SetWindowOwner(QWidget& ioWindow, QWidget* iOwner) {
    // Ownership is between top-level windows, so a widget inside the owner stands for its whole
    // window. If that turns out to be ioWindow itself, it is treated as having no owner, since a
    // window cannot own itself.
    QWidget* owner = iOwner != nullptr ? iOwner->window() : nullptr;
    if (owner == &ioWindow)
        owner = nullptr;
    // The hint lives on the platform windows: both are made now, the owned one before it is first shown.
    (void)ioWindow.winId();
    if (owner != nullptr)
        (void)owner->winId();
    // windowHandle() is null until the platform window exists, which is why winId() is called
    // first. Setting a null parent also clears an owner given earlier.
    if (QWindow* window = ioWindow.windowHandle())
        window->setTransientParent(owner != nullptr ? owner->windowHandle() : nullptr);
}

// Owners are recorded on the platform windows, so each step goes from widget to QWindow to its
// transient parent, then searches the top-level widgets for the one with that QWindow. An owner
// that belongs to no widget ends the walk at the last widget found.
QWidget* zan_GetTopLevelOwner(QWidget* iWindow) {
    QWidget* top = iWindow != nullptr ? iWindow->window() : nullptr;
    const QWidgetList tops = top != nullptr ? QApplication::topLevelWidgets() : QWidgetList();
    // The limit of 64 steps ends the walk if the owners form a ring, such as A owned by B and B
    // owned by A.
    for (int steps = 0; top != nullptr && steps < 64; ++steps) {
        const QWindow* window = top->windowHandle();
        const QWindow* owner = window != nullptr ? window->transientParent() : nullptr;
        if (owner == nullptr)
            break;
        const auto next = std::find_if(tops.begin(), tops.end(), [&](const QWidget* iCandidate) {
            return iCandidate->windowHandle() == owner;
        });
        if (next == tops.end() || *next == top)
            break;
        top = *next;
    }
    return top;
}

QWidget* zan_DisableWindowForModal(QWidget& ioWindow) {
    if (!ioWindow.isEnabled())
        return nullptr;
    // Read before disabling, because disabling the window takes the focus away from its widgets.
    QWidget* focus = ioWindow.focusWidget();
    ioWindow.setEnabled(false);
    return focus;
}

// iFocus is dereferenced here, so it must be null or still exist; a caller whose widget may be
// deleted during the modal window has to track that.
void zan_EnableWindowAfterModal(QWidget& ioWindow, QWidget* iFocus) {
    ioWindow.setEnabled(true);
    // Tested after the window is enabled, since a widget counts as disabled as long as its window
    // is. The window comparison leaves out a widget that has been moved elsewhere meanwhile.
    if (iFocus != nullptr && iFocus->isEnabled() && iFocus->window() == &ioWindow)
        iFocus->setFocus(Qt::OtherFocusReason);
}

namespace {

void (*sExceptionReporter)(const char*) = nullptr;

} // namespace

// Called from inside the catch blocks of zan_CallReportingExceptions, where nothing catches again.
// A replacement reporter must therefore not throw.
void zan_ReportWindowException(const char* iWhat) {
    if (sExceptionReporter != nullptr) {
        sExceptionReporter(iWhat);
    } else {
        zan_AlertError(zan_CString(iWhat));
    }
}

void zan_SetWindowExceptionReporter(void (*iReporter)(const char*)) {
    sExceptionReporter = iReporter;
}

void zan_InvalidateRegion(zan_HWND iWindow, const zan_win_CRegionHandle& iRegion) {
    if (zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow)) {
        // Marks the region's rectangles one by one instead of its bounding box, so gaps between
        // them are not requested. They are QRects already and need no edge correction.
        for (const QRect& rect : iRegion.GetQRegion()) {
            window->InvalidateArea(rect);
        }
    }
}

void zan_InvalidateClientArea(zan_HWND iWindow) {
    if (zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow)) {
        window->InvalidateArea(window->rect());
    }
}

zan_win_SIntRect zan_GetClientRect(zan_HWND iWindow) {
    const zan_win_SIntPoint size = zan_GetClientSize(iWindow);
    return {0, 0, size.x, size.y};
}

zan_win_SIntRect zan_GetWindowRect(zan_HWND iWindow) {
    zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow);
    if (window == nullptr) {
        return {};
    }
    // A top-level window is measured with its title bar and borders. A child has no such frame,
    // and its geometry is relative to its parent, so its origin is mapped to the screen instead.
    const QRect frame = window->isWindow() ? window->frameGeometry()
                                           : QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    // Right and bottom are computed because QRect::right() is one less than left plus width: at
    // left 100 and width 50 this gives 150, where right() gives 149.
    return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

void zan_ClientToScreenRect(zan_HWND iWindow, zan_win_SIntRect& ioRect) {
    zan_win_SIntPoint topLeft{ioRect.left, ioRect.top};
    zan_win_SIntPoint bottomRight{ioRect.right, ioRect.bottom};
    zan_ClientToScreenPoint(iWindow, topLeft);
    zan_ClientToScreenPoint(iWindow, bottomRight);
    ioRect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// The parent's top-level window takes precedence over the screen. Child windows are not moved. The
// result is not clamped, so a window centred on an owner near the screen's edge may reach past it.
void zan_CenterWindow(zan_HWND iWindow) {
    zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow);
    if (window == nullptr || !window->isWindow()) {
        return;
    }
    QRect area;
    if (QWidget* owner = window->parentWidget()) {
        area = owner->window()->frameGeometry();
    } else if (QScreen* screen = window->screen()) {
        area = screen->availableGeometry();
    } else {
        return;
    }
    QRect frame = window->frameGeometry();
    // Moves the frame without resizing it. An owner of 400 by 300 at (100, 100) has its centre at
    // (299, 249), and a frame of 200 by 100 then gets its top left at (200, 200).
    frame.moveCenter(area.center());
    // Placement that the display server refuses is left as it is.
    window->move(frame.topLeft());
}

namespace {

/// Takes the first key event that is processed while it is installed.
class PrivFirstKey : public QObject {
public:
    // Sits on the application object and so sees key events before their receivers do. Returning
    // true swallows the first one, whichever key it is; later keys pass through because mTaken is
    // set.
    bool eventFilter(QObject*, QEvent* iEvent) override {
        if (mTaken || (iEvent->type() != QEvent::KeyPress && iEvent->type() != QEvent::KeyRelease)) {
            return false;
        }
        mTaken = true;
        mKey = static_cast<QKeyEvent*>(iEvent)->key();
        return true;
    }
    bool mTaken = false;
    int mKey = 0;
};

} // namespace

// Processes the waiting events without blocking until one comes. Everything except the first key
// event is delivered normally, so handlers, paints and posted work may run inside this call, and
// the caller must be ready for its windows to have changed.
bool zan_IsEscapePending() {
    if (QCoreApplication::instance() == nullptr) {
        return false;
    }
    PrivFirstKey filter;
    QCoreApplication::instance()->installEventFilter(&filter);
    {
        // Makes this pass count as a nested loop, so that calls from
        // zan_CallLaterOutsideNestedLoops arriving in it are held back instead of run under the
        // caller.
        const zan_win_CNestedLoopScope nested;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QCoreApplication::instance()->removeEventFilter(&filter);
    return filter.mTaken && filter.mKey == Qt::Key_Escape;
}

void zan_SetWindowRegion(zan_HWND iWindow, const zan_win_CRegionHandle& iRegion, bool iRedraw) {
    zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow);
    if (window == nullptr) {
        return;
    }
    // The region is set while the parent paints, and a window already waiting to be painted in that pass
    // takes the updates asked of it (its own and those Qt asks for a new mask) as they are, past the
    // parent's edges: the mask keeps to the part of the window inside the parent.
    QRegion region = iRegion.GetQRegion();
    if (const QWidget* parent = window->parentWidget()) {
        // The parent's rectangle in this window's coordinates. A window at (-10, 5) in a parent of
        // 100 by 80 gets a rectangle starting at (10, -5), which cuts off its columns 0 to 9.
        region &= QRect(-window->pos(), parent->size());
    }
    // Qt clears the mask for an empty region: a rectangle outside the window shows nothing instead.
    const QRegion nothing(-2, -2, 1, 1);
    // The region may also have become empty through the clipping above, when the window lies
    // wholly outside its parent.
    const QRegion mask = region.isEmpty() ? nothing : region;
    // Frames clip their child windows on every paint: an unchanged region must not ask for another one.
    if (window->mask() == mask) {
        return;
    }
    // First masked to nothing: Qt renews its record of the parts a masked window covers only when the
    // new mask leaves some of the window out, so a window whose mask grows to its whole rectangle (a
    // scroll bar widened under its old mask) would go on repainting only its old part, and its parent,
    // which still counted it as covering nothing, would paint over it. (Cleared instead, the window
    // would show whole, past the parent, in the paint under way.) A window masked to nothing already
    // (one on a page behind another) takes another nothing first, or Qt would see no change at all.
    window->setMask(window->mask() == nothing ? QRegion(-3, -3, 1, 1) : nothing);
    window->setMask(mask);
    if (iRedraw) {
        window->update(mask);
        // Qt repaints the part a mask uncovers for the window alone: its children (a text control's
        // viewport) would keep showing what lay there before.
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisible()) {
                // Shifts the mask into the child's coordinates: for a child at (20, 30), the
                // mask's point (25, 40) becomes (5, 10).
                child->update(mask.translated(-child->mapTo(window, QPoint())));
            }
        }
    }
}

void zan_BringWindowToTop(zan_HWND iWindow) {
    if (zan_win_CWnd* window = zan_win_CWnd::FromHandle(iWindow)) {
        window->raise();
    }
}

zan_win_SIntRect zan_GetDesktopRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    // The whole primary screen, including space taken by panels, unlike the available area that
    // zan_CenterWindow uses.
    const QRect area = screen->geometry();
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

QWidget* zan_GetActiveTopLevelWidget() {
    return QApplication::activeWindow();
}

void zan_CallLater(std::function<void()> iCall) {
    // The application object is the receiver, so it must exist, and the call runs on its thread
    // whichever thread asked.
    QMetaObject::invokeMethod(qApp, std::move(iCall), Qt::QueuedConnection);
}

// Whether a nested loop is running is checked when the call is delivered, not when it is
// requested. A call that finds one is parked in the waiting list, and the exit hook queues it
// again.
void zan_CallLaterOutsideNestedLoops(std::function<void()> iCall) {
    static std::vector<std::function<void()>> waiting;
    static const bool hooked = [] {
        // Registered once, on the first use of this function. The list is swapped into a local one
        // before it is walked, so that it is already empty for calls parked later. Each call goes
        // through the outer function again instead of running inside the hook, so it is checked
        // anew and parked again if a nested loop is active by then.
        zan_win_CNestedLoopScope::AddExitHook([] {
            std::vector<std::function<void()>> calls;
            calls.swap(waiting);
            for (std::function<void()>& call : calls)
                zan_CallLaterOutsideNestedLoops(std::move(call));
        });
        return true;
    }();
    (void)hooked;
    // The lambda is mutable because parking moves the call out of it.
    zan_CallLater([call = std::move(iCall)]() mutable {
        if (zan_win_CNestedLoopScope::IsActive())
            waiting.push_back(std::move(call));
        else
            call();
    });
}
