// zan_win_CWnd: a framework window: a widget with a handle, an image surface and message records.
#include "zan_win_CWnd.h"

#include "zan_UWindowHelpers.h"
#include "zan_win_CCommandEvent.h"
#include "zan_win_CInputState.h"
#include "zan_win_CNestedLoopScope.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QPointer>

#include <cmath>
#include <exception>
#include <unordered_map>
#include <vector>

namespace UM = zan_win_UMessages;

namespace {

/// The window paints under way: Qt paints no window while another paints.
int sPaintsUnderWay = 0;

/// Counts one paint under way for as long as it lives.
class PrivPaintUnderWay {
public:
    PrivPaintUnderWay() { ++sPaintsUnderWay; }
    ~PrivPaintUnderWay() { --sPaintsUnderWay; }
    PrivPaintUnderWay(const PrivPaintUnderWay&) = delete;
    PrivPaintUnderWay& operator=(const PrivPaintUnderWay&) = delete;
};

/// A message that travels through the event loop.
class PrivPostedMessage : public QEvent {
public:
    // PrivEvent casts on the strength of this number alone, so no other event class sent to these
    // windows may use it.
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 0x400);
    PrivPostedMessage(std::uint32_t iMessage, std::uintptr_t iWParam, std::intptr_t iLParam)
        : QEvent(kType), mMessage(iMessage), mWParam(iWParam), mLParam(iLParam) {}
    std::uint32_t mMessage;
    std::uintptr_t mWParam;
    std::intptr_t mLParam;
};

/// Whether the widget lies in a document window of a work area that is not the area's current one.
bool PrivIsInBackgroundDocumentWindow(const QWidget& iWidget) {
    // The climb ends at the first top-level window, and a widget that meets no document window on
    // the way is not in the background.
    for (const QWidget* widget = &iWidget; widget != nullptr && !widget->isWindow();
         widget = widget->parentWidget()) {
        if (const auto* document = qobject_cast<const QMdiSubWindow*>(widget)) {
            const QMdiArea* area = document->mdiArea();
            return area != nullptr && area->currentSubWindow() != document;
        }
    }
    return false;
}

// A posted call held back during a nested loop. It names its window by handle, not by pointer,
// because the window may be gone when the call is released.
struct PrivDeferred {
    zan_HWND window;
    std::uint32_t message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

// The living windows by handle: the constructor adds an entry and the destructor removes it.
std::unordered_map<zan_HWND, zan_win_CWnd*>& PrivRegistry() {
    static std::unordered_map<zan_HWND, zan_win_CWnd*> sRegistry;
    return sRegistry;
}

// The calls held back by PrivEvent, in the order they came, until PrivReleaseDeferredCalls posts
// them again.
std::vector<PrivDeferred>& PrivDeferredCalls() {
    static std::vector<PrivDeferred> sDeferred;
    return sDeferred;
}

// Handles are running numbers in pointer form (0x10, then 0x11) and must not be dereferenced.
// Starting above 0 keeps them apart from null, which means no window.
std::uintptr_t sNextHandle = 0x10;
zan_win_SMessage sNoMessage;
// Points at the empty record while no message is handled, so GetCurrentMessage can dereference it
// without a test.
const zan_win_SMessage* sCurrentMessage = &sNoMessage;
bool sDiscardChars = false;

/// Makes the record current for the time of its handling.
class PrivCurrentMessage {
public:
    // Keeps the outer record, so a message sent from inside a handler gives it back when done,
    // also when the handler throws. Just the address is stored, so the record must outlive this
    // object.
    explicit PrivCurrentMessage(const zan_win_SMessage& iMessage) : mOuter(sCurrentMessage) {
        sCurrentMessage = &iMessage;
    }
    ~PrivCurrentMessage() { sCurrentMessage = mOuter; }
    PrivCurrentMessage(const PrivCurrentMessage&) = delete;
    PrivCurrentMessage& operator=(const PrivCurrentMessage&) = delete;

private:
    const zan_win_SMessage* mOuter;
};

std::uintptr_t PrivMouseKeyFlags(Qt::MouseButtons iButtons, Qt::KeyboardModifiers iModifiers) {
    std::uintptr_t flags = 0;
    if (iButtons & Qt::LeftButton) {
        flags |= UM::kMkLButton;
    }
    if (iButtons & Qt::RightButton) {
        flags |= UM::kMkRButton;
    }
    if (iButtons & Qt::MiddleButton) {
        flags |= UM::kMkMButton;
    }
    if (iModifiers & Qt::ShiftModifier) {
        flags |= UM::kMkShift;
    }
    if (iModifiers & Qt::ControlModifier) {
        flags |= UM::kMkControl;
    }
    return flags;
}

// Rounds down and not towards zero: -0.5 becomes -1, where a plain cast would give 0 and place a
// point left of the window in its first column.
zan_win_SIntPoint PrivIntPoint(const QPointF& iPoint) {
    return {static_cast<std::int32_t>(std::floor(iPoint.x())),
            static_cast<std::int32_t>(std::floor(iPoint.y()))};
}

} // namespace

// Letters and digits map to their ASCII codes and function keys count on from kVkF1, so Key_C
// gives 'A' + 2 = 'C'. The answer 0 means no code: PrivTranslate then sends no key message but
// still sends the typed characters.
std::uint16_t zan_win_VirtualKeyFromQt(int iQtKey) {
    if (iQtKey >= Qt::Key_A && iQtKey <= Qt::Key_Z) {
        return static_cast<std::uint16_t>('A' + (iQtKey - Qt::Key_A));
    }
    if (iQtKey >= Qt::Key_0 && iQtKey <= Qt::Key_9) {
        return static_cast<std::uint16_t>('0' + (iQtKey - Qt::Key_0));
    }
    if (iQtKey >= Qt::Key_F1 && iQtKey <= Qt::Key_F24) {
        return static_cast<std::uint16_t>(UM::kVkF1 + (iQtKey - Qt::Key_F1));
    }
    switch (iQtKey) {
    case Qt::Key_Backspace:
        return UM::kVkBack;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; here it is the Tab key again.
    case Qt::Key_Backtab:
        return UM::kVkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return UM::kVkReturn;
    case Qt::Key_Shift:
        return UM::kVkShift;
    case Qt::Key_Control:
        return UM::kVkControl;
    case Qt::Key_Alt:
        return UM::kVkMenu;
    case Qt::Key_Escape:
        return UM::kVkEscape;
    case Qt::Key_Space:
        return UM::kVkSpace;
    case Qt::Key_PageUp:
        return UM::kVkPrior;
    case Qt::Key_PageDown:
        return UM::kVkNext;
    case Qt::Key_End:
        return UM::kVkEnd;
    case Qt::Key_Home:
        return UM::kVkHome;
    case Qt::Key_Left:
        return UM::kVkLeft;
    case Qt::Key_Up:
        return UM::kVkUp;
    case Qt::Key_Right:
        return UM::kVkRight;
    case Qt::Key_Down:
        return UM::kVkDown;
    case Qt::Key_Execute:
        return UM::kVkExecute;
    case Qt::Key_Insert:
        return UM::kVkInsert;
    case Qt::Key_Delete:
        return UM::kVkDelete;
    default:
        return 0;
    }
}

// The window is registered under the next free number. Its surface starts at 0 by 0 and gets its
// real size in resizeEvent.
zan_win_CWnd::zan_win_CWnd(QWidget* iParent)
    : QWidget(iParent), mHandle(reinterpret_cast<zan_HWND>(sNextHandle++)),
      mSurface(std::make_unique<zan_win_CImageSurface>(0, 0)) {
    (void)zan_win_CInputState::Get();
    PrivRegistry()[mHandle] = this;
    mSurface->SetWindowSurface(true);
    // update schedules a paint event and does not paint at once, so a flush is cheap and several
    // can merge into one paint. The handler captures this, which is why the destructor clears it.
    mSurface->SetFlushHandler([this](const zan_win_SIntRect& iRect) {
        update(QRect(iRect.left, iRect.top, iRect.right - iRect.left, iRect.bottom - iRect.top));
    });
    // Without tracking, Qt reports moves just while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt need not erase the background, since paintEvent copies the surface over it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
}

// The handle is unregistered first, so from here on a lookup finds no window and a held-back call
// for it is dropped on release.
zan_win_CWnd::~zan_win_CWnd() {
    PrivRegistry().erase(mHandle);
    zan_PrivForgetPostedCalls(mHandle);
    // The surface is destroyed after this body, and its handler must not call into a window that
    // is partly gone.
    mSurface->SetFlushHandler({});
}

// Gives null for a handle whose window was destroyed, so a handle may be kept longer than its
// window and looked up again before use.
zan_win_CWnd* zan_win_CWnd::FromHandle(zan_HWND iHandle) {
    if (iHandle == nullptr) {
        return nullptr;
    }
    const auto found = PrivRegistry().find(iHandle);
    return found == PrivRegistry().end() ? nullptr : found->second;
}

// The record belongs to the message being handled, so the reference must not be kept after that
// handling ends.
const zan_win_SMessage& zan_win_CWnd::GetCurrentMessage() {
    return *sCurrentMessage;
}

// Works for the key message being routed: PrivTranslate clears the flag before routing it and
// reads the flag afterwards, so the characters of that press are dropped.
void zan_PrivDiscardPendingChars() {
    sDiscardChars = true;
}

// Runs the handlers before it returns, unlike PostMessage. Whether a handler took the message is
// not passed on; the result is all the caller gets.
std::intptr_t zan_win_CWnd::SendMessage(std::uint32_t iMessage, std::uintptr_t iWParam,
                                        std::intptr_t iLParam) {
    zan_win_SMessage message;
    message.hwnd = mHandle;
    message.message = iMessage;
    message.wParam = iWParam;
    message.lParam = iLParam;
    message.time = zan_GetTickCount();
    message.pt = zan_win_CInputState::Get().GetCursorPos();
    std::intptr_t result = 0;
    DeliverMessage(message, result);
    return result;
}

void zan_win_CWnd::PostMessage(std::uint32_t iMessage, std::uintptr_t iWParam, std::intptr_t iLParam) {
    // Qt takes ownership of the event and discards it if this window is destroyed before delivery.
    QCoreApplication::postEvent(this, new PrivPostedMessage(iMessage, iWParam, iLParam));
}

bool zan_win_CWnd::DeliverMessage(const zan_win_SMessage& iMessage, std::intptr_t& oResult) {
    // Routing takes a record it may change, so the caller's stays as it was.
    zan_win_SMessage message = iMessage;
    return PrivRoute(message, oResult);
}

bool zan_win_CWnd::PrivRoute(zan_win_SMessage& ioMessage, std::intptr_t& oResult) {
    const PrivCurrentMessage current(ioMessage);
    // Cleared for each message, because PrivTranslate routes several characters with one result
    // variable.
    oResult = 0;
    return OnWndMsg(ioMessage, oResult);
}

// The base class handles nothing; for most translated events this false sends the event on to
// QWidget::event.
bool zan_win_CWnd::OnWndMsg(const zan_win_SMessage&, std::intptr_t&) {
    return false;
}

void zan_win_CWnd::OnPaint(zan_win_CImageSurface&, const zan_win_SIntRect&) {}

// Both records are needed: mInvalid tells the next pass what OnPaint must draw, while update makes
// Qt send the paint event. update alone would just copy the surface as it stands. The area is
// clipped first, so one wholly outside the window changes nothing.
void zan_win_CWnd::InvalidateArea(const QRect& iArea) {
    const QRect area = iArea.intersected(rect());
    if (!area.isEmpty()) {
        mInvalid += area;
        update(area);
    }
}

void zan_win_CWnd::UpdateNow() {
    if (mInvalid.isEmpty()) {
        return;
    }
    const QRect bounds = mInvalid.boundingRect();
    // Taken before the pass, as a paint event takes it: what a view invalidates while it draws waits for
    // the next pass.
    mInvalid = QRegion();
    // OnPaint gets one bounding rectangle even when the invalid area is in pieces. QRect's right
    // is the last column inside, so columns 10 to 14 are passed as left 10 and right 15.
    OnPaint(*mSurface, {bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1});
    if (sPaintsUnderWay > 0) {
        // Asked while a window paints (a frame clipping its windows): a repaint now would start a second
        // pass inside the first, which Qt refuses and which leaves the first unpainted. The drawing is
        // shown in this pass or the next, where the window's mask shows.
        update(mask().isEmpty() ? QRegion(bounds) : QRegion(bounds) & mask());
        return;
    }
    // The drawing is already in the surface, so paintEvent calls OnPaint again just for what was
    // invalidated during this pass.
    repaint(bounds);
}

void zan_win_CWnd::PrivReleaseDeferredCalls() {
    std::vector<PrivDeferred> deferred;
    // The swap empties the shared list before anything is posted, so a call held back again by a
    // later nested loop enters a fresh list and is not posted twice.
    deferred.swap(PrivDeferredCalls());
    for (const PrivDeferred& call : deferred) {
        // Calls whose window was destroyed in the meantime are skipped.
        if (zan_win_CWnd* window = FromHandle(call.window)) {
            window->PostMessage(call.message, call.wParam, call.lParam);
        }
    }
}

bool zan_win_CWnd::event(QEvent* iEvent) {
    // An exception must not leave through Qt's event delivery: it is reported and the event ends here.
    return zan_CallReportingExceptions([&] { return PrivEvent(iEvent); }, true);
}

// The order of the tests matters. The program's own events come first and so reach a disabled
// window too; user input to a disabled window then goes to Qt; other events are tried as messages.
// What is left goes to QWidget::event, which calls paintEvent, resizeEvent and closeEvent.
bool zan_win_CWnd::PrivEvent(QEvent* iEvent) {
    if (iEvent->type() == zan_win_CCommandEvent::GetType()) {
        // Commands that arrive during a nested loop were held back before they reached the window.
        SendMessage(UM::kCommand, static_cast<zan_win_CCommandEvent*>(iEvent)->GetCommandId(), 0);
        return true;
    }
    if (iEvent->type() == PrivPostedMessage::kType) {
        auto* posted = static_cast<PrivPostedMessage*>(iEvent);
        // Other posted messages do not wait and are sent even while a nested loop runs.
        if ((posted->mMessage == UM::kUser || posted->mMessage == UM::kCommand) &&
            zan_win_CNestedLoopScope::IsActive()) {
            // Posted calls and commands run only at the outermost event loop.
            PrivDeferredCalls().push_back({mHandle, posted->mMessage, posted->mWParam, posted->mLParam});
            return true;
        }
        SendMessage(posted->mMessage, posted->mWParam, posted->mLParam);
        return true;
    }
    if (!isEnabled() && PrivIsUserInput(iEvent->type())) {
        // A window disabled for a modal one (the formula editor's) takes no pointer or keys, as Qt's own
        // widgets do: the page went on opening its frames' menus under the editor.
        return QWidget::event(iEvent);
    }
    if (PrivTranslate(iEvent)) {
        // An accepted event is not passed on to the parent widget.
        iEvent->accept();
        return true;
    }
    return QWidget::event(iEvent);
}

// Lists what a disabled window leaves to Qt. Focus and activation are not in it, so their messages
// still reach a disabled window.
bool zan_win_CWnd::PrivIsUserInput(QEvent::Type iType) {
    switch (iType) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Builds a message record from a Qt event and routes it. True ends the event; false lets
// QWidget::event have it as well. The time and position set first serve events that carry none,
// and the cases below replace them where the event has its own.
bool zan_win_CWnd::PrivTranslate(QEvent* iEvent) {
    zan_win_SMessage message;
    message.hwnd = mHandle;
    message.time = zan_GetTickCount();
    message.pt = zan_win_CInputState::Get().GetCursorPos();
    std::intptr_t result = 0;
    switch (iEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(iEvent);
        const bool move = iEvent->type() == QEvent::MouseMove;
        const bool release = iEvent->type() == QEvent::MouseButtonRelease;
        const bool doubleClick = iEvent->type() == QEvent::MouseButtonDblClick;
        if (move) {
            message.message = UM::kMouseMove;
        } else {
            std::uint32_t base = 0;
            switch (mouse->button()) {
            case Qt::LeftButton:
                base = UM::kLButtonDown;
                break;
            case Qt::RightButton:
                base = UM::kRButtonDown;
                break;
            case Qt::MiddleButton:
                base = UM::kMButtonDown;
                break;
            default:
                // Other buttons, such as back and forward, have no message here and are left to
                // Qt.
                return false;
            }
            // Relies on each button's codes running down, up, double-click: a release is base + 1
            // and a double-click base + 2.
            message.message = base + (release ? 1u : (doubleClick ? 2u : 0u));
        }
        // buttons() is the state after the event, so a released button is missing from the flags
        // of its own release.
        message.wParam = PrivMouseKeyFlags(mouse->buttons(), mouse->modifiers());
        const zan_win_SIntPoint local = PrivIntPoint(mouse->position());
        message.lParam = UM::MakePointParam(local.x, local.y);
        message.time = static_cast<std::uint32_t>(mouse->timestamp());
        message.pt = PrivIntPoint(mouse->globalPosition());
        return PrivRoute(message, result);
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(iEvent);
        const int rotation = wheel->angleDelta().y();
        if (rotation == 0) {
            // A purely sideways turn has no vertical amount and is left to Qt.
            return false;
        }
        message.message = UM::kMouseWheel;
        // The rotation fills bits 16 to 31 in two's complement: -120 becomes 0xFF88, so without
        // keys or buttons wParam is 0xFF880000. The cast to 16 bits keeps the sign from spilling
        // into the bits above.
        message.wParam = (static_cast<std::uintptr_t>(static_cast<std::uint16_t>(rotation)) << 16) |
                         PrivMouseKeyFlags(wheel->buttons(), wheel->modifiers());
        message.pt = PrivIntPoint(wheel->globalPosition());
        // The wheel message carries screen coordinates here, where the mouse messages above carry
        // window coordinates.
        message.lParam = UM::MakePointParam(message.pt.x, message.pt.y);
        message.time = static_cast<std::uint32_t>(wheel->timestamp());
        return PrivRoute(message, result);
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(iEvent);
        const bool press = iEvent->type() == QEvent::KeyPress;
        // Alt alone is a system key, as it is where it opens the menu bar.
        const bool system = key->key() == Qt::Key_Alt;
        if (system) {
            message.message = press ? UM::kSysKeyDown : UM::kSysKeyUp;
        } else {
            message.message = press ? UM::kKeyDown : UM::kKeyUp;
        }
        message.wParam = zan_win_VirtualKeyFromQt(key->key());
        // The low bits hold the repeat count, which stays 1 because each automatic repeat arrives
        // as its own event.
        std::uint32_t flags = 1;
        if (system && press) {
            // Bit 29 says that Alt is held.
            flags |= 1u << 29;
        }
        if (key->isAutoRepeat()) {
            // Bit 30 says that the key was already down.
            flags |= 1u << 30;
        }
        if (!press) {
            // A release sets bit 30 (was down) and bit 31 (going up), so a plain one gives
            // 0xC0000001.
            flags |= 3u << 30;
        }
        // The step through a signed 32-bit value makes bit 31 the sign, so a release has a
        // negative lParam on 64-bit builds too.
        message.lParam = static_cast<std::intptr_t>(static_cast<std::int32_t>(flags));
        // Accelerators see the press first; one that takes it leaves no key message and no
        // characters.
        if (press && message.wParam != 0 && TranslateAccelerator(message)) {
            return true;
        }
        // A handler may run a nested loop in which other keys are translated. Saving the flag here
        // and restoring it after routing keeps an inner key from changing the outer key's answer.
        const bool outerDiscard = sDiscardChars;
        sDiscardChars = false;
        bool handled = message.wParam != 0 && PrivRoute(message, result);
        const bool discard = sDiscardChars;
        sDiscardChars = outerDiscard;
        if (press && !discard) {
            // Each byte of the typed text arrives as one character message.
            const QByteArray text = key->text().toUtf8();
            for (const char byte : text) {
                const auto code = static_cast<unsigned char>(byte);
                // Of the control codes just backspace, tab, return and escape pass; 0x7F, the text
                // of the Delete key, is dropped as well.
                if (code == 0x7F || (code < 0x20 && code != 8 && code != 9 && code != 13 && code != 27)) {
                    continue;
                }
                zan_win_SMessage character = message;
                character.message = UM::kChar;
                character.wParam = code;
                // PrivRoute stands first in the expression, so later characters are still routed
                // once one has been handled.
                handled = PrivRoute(character, result) || handled;
            }
        }
        return handled;
    }
    case QEvent::InputMethod: {
        // Text composed by an input method arrives as characters, byte by byte.
        const QByteArray text = static_cast<QInputMethodEvent*>(iEvent)->commitString().toUtf8();
        bool handled = false;
        for (const char byte : text) {
            zan_win_SMessage character = message;
            character.message = UM::kChar;
            // Where char is signed, a byte such as 0xC3 would otherwise be sign-extended into a
            // huge wParam.
            character.wParam = static_cast<unsigned char>(byte);
            handled = PrivRoute(character, result) || handled;
        }
        // Committed text ends the event even when no handler wanted it. An event without committed
        // text, as while composing, goes on to Qt.
        return handled || !text.isEmpty();
    }
    case QEvent::ContextMenu: {
        auto* menu = static_cast<QContextMenuEvent*>(iEvent);
        message.message = UM::kContextMenu;
        message.wParam = reinterpret_cast<std::uintptr_t>(mHandle);
        message.lParam = UM::MakePointParam(menu->globalPos().x(), menu->globalPos().y());
        message.pt = {menu->globalPos().x(), menu->globalPos().y()};
        return PrivRoute(message, result);
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        message.message = iEvent->type() == QEvent::FocusIn ? UM::kSetFocus : UM::kKillFocus;
        PrivRoute(message, result);
        // False although the message was routed, so that QWidget::event still does Qt's own focus
        // work.
        return false;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // Qt tells every widget of the main window when it is activated: of the document windows in its
        // work area only the current one hears it, as only the active document window is told on Windows.
        if (PrivIsInBackgroundDocumentWindow(*this))
            return false;
        message.message = UM::kActivate;
        message.wParam = iEvent->type() == QEvent::WindowActivate ? UM::kWaActive : UM::kWaInactive;
        PrivRoute(message, result);
        return false;
    default:
        return false;
    }
}

void zan_win_CWnd::paintEvent(QPaintEvent* iEvent) {
    // While this lives, UpdateNow schedules its repaint instead of starting one inside this pass.
    const PrivPaintUnderWay underWay;
    // An area UpdateNow has already drawn is no longer in mInvalid and is just copied below.
    if (!mInvalid.isEmpty()) {
        const QRect bounds = mInvalid.boundingRect();
        mInvalid = QRegion();
        OnPaint(*mSurface, {bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1});
    }
    // The surface's open drawing is ended before its image is read.
    mSurface->EndDrawing();
    QPainter painter(this);
    // Surface and window share one coordinate system, so the same rectangle is both target and
    // source.
    painter.drawImage(iEvent->rect(), mSurface->GetImage(), iEvent->rect());
}

void zan_win_CWnd::resizeEvent(QResizeEvent* iEvent) {
    mSurface->Resize(width(), height());
    // The whole window is drawn anew at the new size, not just the strip that was added.
    mInvalid += rect();
    QWidget::resizeEvent(iEvent);
    // Called last, when the surface has its new size and the area is marked for drawing.
    OnResized();
}

// OnCloseRequest decides; an ignored close event leaves the window open.
void zan_win_CWnd::closeEvent(QCloseEvent* iEvent) {
    if (OnCloseRequest())
        iEvent->accept();
    else
        iEvent->ignore();
}
