// zan_UWindowHelpers: window helpers, input state, posted calls and messages, for code without Qt.
#pragma once

#include "zan_win_SIntRect.h"
#include "zan_win_UMessages.h"

#include <cstdint>
#include <exception>
#include <functional>

class QWidget;
class zan_win_CImageSurface;
class zan_win_CRegionHandle;

/// A posted call: a function of one argument, run later on the user-interface thread.
using zan_PostedFunction = void (*)(std::intptr_t);

/// The handle names a live framework window.
[[nodiscard]] bool zan_IsWindow(zan_HWND iWindow);
/// Marks the area (client coordinates) for painting, without erasing; nothing for a dead window.
void zan_InvalidateRect(zan_HWND iWindow, const zan_win_SIntRect& iArea);
/// Marks the region (client coordinates) for painting; nothing for a dead window.
void zan_InvalidateRegion(zan_HWND iWindow, const zan_win_CRegionHandle& iRegion);
/// Marks the whole client area for painting.
void zan_InvalidateClientArea(zan_HWND iWindow);
/// The client rectangle: left and top 0 ((0, 0, 0, 0) for a dead window).
[[nodiscard]] zan_win_SIntRect zan_GetClientRect(zan_HWND iWindow);
/// The outer rectangle of the window in screen coordinates.
[[nodiscard]] zan_win_SIntRect zan_GetWindowRect(zan_HWND iWindow);
void zan_ClientToScreenRect(zan_HWND iWindow, zan_win_SIntRect& ioRect);
/// Centres the window on its owner (its parent window, else the screen); nothing for none.
void zan_CenterWindow(zan_HWND iWindow);
/// Shows only the region (window coordinates) of the window, an empty region showing nothing; redraws it
/// when asked and the region changed. Nothing for a dead window.
void zan_SetWindowRegion(zan_HWND iWindow, const zan_win_CRegionHandle& iRegion, bool iRedraw);
/// Puts the window above its siblings; nothing for a dead window.
void zan_BringWindowToTop(zan_HWND iWindow);
/// The rectangle of the screen the program's windows show on, in screen coordinates; (0, 0, 0, 0) when
/// there is none.
[[nodiscard]] zan_win_SIntRect zan_GetDesktopRect();
/// Takes the oldest waiting key message (down, up or character) out of the input; true when it was
/// Escape, false when it was another key or none waits.
[[nodiscard]] bool zan_IsEscapePending();
/// Paints the window's invalid area at once.
void zan_UpdateWindow(zan_HWND iWindow);
/// Tells every top-level window of the program to paint its invalid area at once.
void zan_EnumAllWindows();
void zan_ClientToScreenPoint(zan_HWND iWindow, zan_win_SIntPoint& ioPoint);
void zan_ScreenToClientPoint(zan_HWND iWindow, zan_win_SIntPoint& ioPoint);
/// The client size of the window ((0, 0) for a dead one).
[[nodiscard]] zan_win_SIntPoint zan_GetClientSize(zan_HWND iWindow);
/// The drawing surface of a window, or null when it is gone.
[[nodiscard]] zan_win_CImageSurface* zan_GetWindowSurface(zan_HWND iWindow);

/// The cursor position in the window's client coordinates.
[[nodiscard]] zan_win_SIntPoint zan_GetMouseInWindow(zan_HWND iWindow);
[[nodiscard]] bool zan_IsPrimaryButtonDown();
[[nodiscard]] bool zan_IsControlKeyDown();
[[nodiscard]] bool zan_IsShiftKeyDown();
[[nodiscard]] bool zan_IsAltKeyDown();
/// The platform's drag detection from a press at the client point: true once the mouse moves beyond the
/// drag distance with the button held, false when the button is released first or the window is minimized.
[[nodiscard]] bool zan_DetectDrag(zan_HWND iWindow, zan_win_SIntPoint iPoint);
/// The low byte of the key is Page Up, Page Down, End or Home.
[[nodiscard]] constexpr bool zan_IsPageKey(std::uint16_t iKey) noexcept {
    const auto low = static_cast<std::uint8_t>(iKey & 0xFF);
    return low >= 33 && low <= 36;
}
/// True for key, mouse and non-client mouse messages.
[[nodiscard]] constexpr bool zan_IsInputMessage(const zan_win_SMessage& iMessage) noexcept {
    return zan_win_UMessages::IsInputMessage(iMessage.message);
}
/// Milliseconds of a monotonic clock, wrapping at 2^32.
[[nodiscard]] std::uint32_t zan_GetTickCount();
/// The platform's double-click time in milliseconds.
[[nodiscard]] std::uint32_t zan_GetDoubleClickTime();

/// Records the call as pending, then posts WM_USER (wParam the function, lParam the argument) to the
/// window, or to the main window when none is given. Answers false when there is no window to post to.
bool zan_PostCall(zan_HWND iWindow, zan_PostedFunction iFunction, std::intptr_t iArgument);
/// Takes a posted call apart.
void zan_StorePair(const zan_win_SMessage& iMessage, zan_PostedFunction& oFunction, std::intptr_t& oArgument);
/// Removes the pending record of the call; false when the call was never posted to the window (or ran).
[[nodiscard]] bool zan_PrivTakePostedCall(zan_HWND iWindow, zan_PostedFunction iFunction,
                                          std::intptr_t iArgument);
/// Drops the pending records of a window that is going away.
void zan_PrivForgetPostedCalls(zan_HWND iWindow);
/// Number of pending posted calls.
[[nodiscard]] std::size_t zan_PrivCountPostedCalls();

void zan_SetMainWindow(zan_HWND iWindow);
[[nodiscard]] zan_HWND zan_GetMainWindow();
/// The active window of the program, or null.
[[nodiscard]] zan_HWND zan_GetActiveWindow();
/// Whether the window lies in the active document window of the main window's work area, or in none.
[[nodiscard]] bool zan_IsInActiveDocumentWindow(zan_HWND iWindow);
/// Makes the document window holding the window the active one of its work area (none: nothing).
void zan_ActivateDocumentWindowOf(zan_HWND iWindow);
/// The first window, walking up from the given one, that shows a document's views; else the given one.
[[nodiscard]] zan_HWND zan_FindOwningViewWindow(zan_HWND iWindow);
/// The framework window under the screen point (the innermost one holding it), or null.
[[nodiscard]] zan_HWND zan_WindowFromScreenPoint(const zan_win_SIntPoint& iPoint);
/// Where the pointer is now, in screen coordinates, as the window system tells it: also while it is over no
/// window of the program, where no input event tells the last one's position.
[[nodiscard]] zan_win_SIntPoint zan_GetPointerScreenPoint();
/// The window with the keyboard focus, or null.
[[nodiscard]] zan_HWND zan_GetFocusWindow();
void zan_SetFocusWindow(zan_HWND iWindow);
[[nodiscard]] bool zan_IsWindowMinimized(zan_HWND iWindow);

/// Hands the message to the window at once and answers its result (0 for a dead window).
std::intptr_t zan_SendMessage(zan_HWND iWindow, std::uint32_t iMessage, std::uintptr_t iWParam,
                              std::intptr_t iLParam);
/// Queues the message for the window; false for a dead window.
bool zan_PostMessage(zan_HWND iWindow, std::uint32_t iMessage, std::uintptr_t iWParam, std::intptr_t iLParam);
/// Posts a menu command (WM_COMMAND, lParam 0).
bool zan_PostCommand(zan_HWND iWindow, std::uint16_t iCommandId);
/// Sends a menu command and answers when it has been handled.
void zan_SendCommand(zan_HWND iWindow, std::uint16_t iCommandId);
/// Drops the character messages that the key message being handled would produce.
void zan_PrivDiscardPendingChars();

/// Grabs the mouse for the window and queues mouse input for `zan_WaitForMouse` until the capture ends;
/// also counts as a nested event loop (posted calls and commands wait until it ends).
void zan_BeginMouseCapture(zan_HWND iWindow);
void zan_EndMouseCapture(zan_HWND iWindow);
/// Takes the next queued mouse event into the input state, waiting up to the timeout while events are
/// processed; false when none came.
bool zan_WaitForMouse(int iTimeoutMs);

/// Whether the window scrolls its content when a drag is held near its edge.
[[nodiscard]] bool zan_IsScrollView(zan_HWND iWindow);
/// Scrolls the window one step by the drag-scroll code (low byte horizontal, high byte vertical: 0 back,
/// 1 forward, 0xFF none), or with `iDoScroll` false only answers whether it could.
bool zan_ScrollWindowByCode(zan_HWND iWindow, std::uint16_t iCode, bool iDoScroll);
/// The drag-scroll code of a point (client coordinates) held in the band `iInset` pixels wide inside the
/// client edges of a window that scrolls, when the window can scroll that way; 0xFFFF (none) for a point
/// inside the band or outside the client area, and for a window that does not scroll.
[[nodiscard]] std::uint16_t zan_DragScrollCodeAt(zan_HWND iWindow, zan_win_SIntPoint iPoint, int iInset);

/// The widget of a framework window (for the menus and dialogs it owns), or null.
[[nodiscard]] QWidget* zan_GetWindowWidget(zan_HWND iWindow);
/// Makes a tool or dialog window owned by the top-level window of `iOwner` (its transient parent), which
/// the window manager keeps it over; a null owner leaves it unowned. X carries the hint for those kinds
/// of window only.
void zan_SetWindowOwner(QWidget& ioWindow, QWidget* iOwner);
/// The last window up the chain of owners that `zan_SetWindowOwner` sets, starting at the given window's
/// top-level window; null for null.
[[nodiscard]] QWidget* zan_GetTopLevelOwner(QWidget* iWindow);
/// Disables a window for a modal window of the program's own over it, when it is enabled, and answers the
/// widget in it that had the keys (null when it was disabled already): Qt takes the focus off a disabled
/// widget for good.
[[nodiscard]] QWidget* zan_DisableWindowForModal(QWidget& ioWindow);
/// Enables the window again and gives the keys back to the widget `zan_DisableWindowForModal` answered,
/// when that is still in it and enabled (at once if the window is active, else once it is activated).
void zan_EnableWindowAfterModal(QWidget& ioWindow, QWidget* iFocus);
/// Reports an exception that left a message handler or a posted call; by default an error alert.
void zan_ReportWindowException(const char* iWhat);
/// Replaces the report of such exceptions (null restores the alert).
void zan_SetWindowExceptionReporter(void (*iReporter)(const char*));
/// Runs the call where an exception must not leave through Qt's delivery (an event, a signal's slot): one
/// that does is reported by zan_ReportWindowException, and iFallback is answered.
template <class T, class F> T zan_CallReportingExceptions(F&& iCall, T iFallback) {
    try {
        return iCall();
    } catch (const std::exception& iError) {
        zan_ReportWindowException(iError.what());
    } catch (...) {
        zan_ReportWindowException("unknown error");
    }
    return iFallback;
}
/// The active top-level widget of the program (a framework window or not), or null.
[[nodiscard]] QWidget* zan_GetActiveTopLevelWidget();
/// Runs the call from the event loop once the event being handled is over.
void zan_CallLater(std::function<void()> iCall);
/// The same, and when a nested event loop (a menu, a dialog) runs by then, once the outermost one has
/// ended: for a call that deletes a window whose views may have started the loop.
void zan_CallLaterOutsideNestedLoops(std::function<void()> iCall);
