// CXTestInjector: pointer and key events put into the X server through XTest.
#include "CXTestInjector.h"

#include "robot/RequestWindowClose.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

// Default gap between two events of a gesture. The sleep blocks only the calling thread, so the
// program's event loop can take each event before the next one is sent.
constexpr auto kStepPause = std::chrono::milliseconds(12);

void PrivPause(std::chrono::milliseconds iTime = kStepPause) {
    std::this_thread::sleep_for(iTime);
}

// Screen -1 means the screen the pointer is on. XSync flushes the request and waits for the server
// to process it; otherwise the event could sit in Xlib's buffer through the pause that follows.
void PrivMotion(Display* iDisplay, QPoint iAt) {
    XTestFakeMotionEvent(iDisplay, -1, iAt.x(), iAt.y(), CurrentTime);
    XSync(iDisplay, False);
}

void PrivButton(Display* iDisplay, int iButton, bool iDown) {
    XTestFakeButtonEvent(iDisplay, static_cast<unsigned>(iButton), iDown ? True : False, CurrentTime);
    XSync(iDisplay, False);
}

void PrivKeyCode(Display* iDisplay, KeyCode iCode, bool iDown) {
    XTestFakeKeyEvent(iDisplay, iCode, iDown ? True : False, CurrentTime);
    XSync(iDisplay, False);
}

// Bit i of the mask picks keys[i], so the array must keep the order kShift (1), kControl (2), kAlt
// (4): a mask of 5 sends Shift and Alt.
void PrivModifiers(Display* iDisplay, unsigned iModifiers, bool iDown) {
    const KeySym keys[] = {XK_Shift_L, XK_Control_L, XK_Alt_L};
    for (int i = 0; i < 3; ++i) {
        if ((iModifiers & (1u << i)) != 0)
            PrivKeyCode(iDisplay, XKeysymToKeycode(iDisplay, keys[i]), iDown);
    }
}

/// The key code of a keysym and whether Shift must be held to get it.
bool PrivKeyOf(Display* iDisplay, KeySym iSym, KeyCode& oCode, bool& oShift) {
    // Zero means that no key of the current layout gives this keysym; PrivStroke then sends
    // nothing, not even the modifiers.
    oCode = XKeysymToKeycode(iDisplay, iSym);
    if (oCode == 0)
        return false;
    int perCode = 0;
    KeySym* syms = XGetKeyboardMapping(iDisplay, oCode, 1, &perCode);
    // The first column is the plain key, the second the shifted one. On a key mapped to a and A,
    // XK_A differs from the first and equals the second, so Shift is needed; XK_a matches the
    // first, so it is not.
    oShift = syms != nullptr && perCode > 1 && syms[0] != iSym && syms[1] == iSym;
    if (syms != nullptr)
        XFree(syms);
    return true;
}

void PrivStroke(Display* iDisplay, KeySym iSym, unsigned iModifiers) {
    KeyCode code = 0;
    bool shift = false;
    if (!PrivKeyOf(iDisplay, iSym, code, shift))
        return;
    // Merging by OR keeps Shift from being pressed twice when the caller asks for it as well:
    // kControl with a shifted character gives 2 | 1 = 3.
    const unsigned modifiers = iModifiers | (shift ? CXTestInjector::kShift : 0u);
    PrivModifiers(iDisplay, modifiers, true);
    PrivKeyCode(iDisplay, code, true);
    PrivKeyCode(iDisplay, code, false);
    PrivModifiers(iDisplay, modifiers, false);
    PrivPause(std::chrono::milliseconds(4));
}

// Leaves button 1 held at iTo, so each caller decides what happens before the drop and must send
// the release itself.
void PrivDragPath(Display* iDisplay, QPoint iFrom, QPoint iTo, int iSteps) {
    PrivMotion(iDisplay, iFrom);
    PrivPause();
    PrivButton(iDisplay, 1, true);
    PrivPause(std::chrono::milliseconds(40));
    // At least two steps, which also keeps the division below away from zero.
    const int steps = iSteps < 2 ? 2 : iSteps;
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps rounding from adding up: 100 pixels in 16 steps gives
        // 6 at the first step and exactly 100 at the last, where 16 rounded steps of 6 would end
        // at 96.
        const QPoint at = iFrom + (iTo - iFrom) * i / steps;
        PrivMotion(iDisplay, at);
        // The first moves pass the drag distance; the drag's own loop needs a moment to start.
        PrivPause(i <= 2 ? std::chrono::milliseconds(60) : kStepPause);
    }
    // A last small move over the target lets the drop side hear a position.
    PrivMotion(iDisplay, iTo + QPoint(1, 0));
    PrivPause(std::chrono::milliseconds(40));
    PrivMotion(iDisplay, iTo);
    PrivPause(std::chrono::milliseconds(60));
}

} // namespace

// Any failure leaves mDisplay null, so IsReady answers false and PrivRun drops every gesture.
CXTestInjector::CXTestInjector() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        // The destructor closes only what mDisplay holds, so this connection must be closed here.
        XCloseDisplay(display);
        return;
    }
    mDisplay = display;
}

CXTestInjector::~CXTestInjector() {
    if (mDisplay != nullptr)
        XCloseDisplay(mDisplay);
}

void CXTestInjector::PrivRun(const Action& iAction) {
    if (mDisplay == nullptr)
        return;
    iAction(mDisplay);
    // The server has the events; the program takes them on its own thread.
    PrivPause(std::chrono::milliseconds(50));
}

void CXTestInjector::MoveTo(QPoint iGlobal) {
    PrivRun([iGlobal](Display* d) {
        PrivMotion(d, iGlobal);
        PrivPause();
    });
}

void CXTestInjector::Click(QPoint iGlobal, int iButton, unsigned iModifiers) {
    PrivRun([=](Display* d) {
        PrivMotion(d, iGlobal);
        PrivPause();
        // The modifiers enclose both the press and the release, so the program sees them with
        // each.
        PrivModifiers(d, iModifiers, true);
        PrivButton(d, iButton, true);
        PrivPause();
        PrivButton(d, iButton, false);
        PrivModifiers(d, iModifiers, false);
        PrivPause();
    });
}

void CXTestInjector::DoubleClick(QPoint iGlobal) {
    PrivRun([=](Display* d) {
        PrivMotion(d, iGlobal);
        PrivPause();
        // The second press comes about 60 ms after the first (20 held, 40 between) with no move in
        // between, so the two count as one double click.
        for (int i = 0; i < 2; ++i) {
            PrivButton(d, 1, true);
            PrivPause(std::chrono::milliseconds(20));
            PrivButton(d, 1, false);
            PrivPause(std::chrono::milliseconds(40));
        }
    });
}

// The button stays down after the return until Release is called with the same button.
void CXTestInjector::Press(QPoint iGlobal, int iButton) {
    PrivRun([=](Display* d) {
        PrivMotion(d, iGlobal);
        PrivPause();
        PrivButton(d, iButton, true);
        PrivPause();
    });
}

void CXTestInjector::HoldModifiers(unsigned iModifiers, bool iDown) {
    PrivRun([=](Display* d) {
        PrivModifiers(d, iModifiers, iDown);
        PrivPause();
    });
}

void CXTestInjector::Release(QPoint iGlobal, int iButton) {
    PrivRun([=](Display* d) {
        PrivMotion(d, iGlobal);
        PrivPause();
        PrivButton(d, iButton, false);
        PrivPause();
    });
}

void CXTestInjector::Drag(QPoint iFrom, QPoint iTo, int iSteps, unsigned iModifiers) {
    PrivRun([=](Display* d) {
        // Held before the press, so that the press itself carries them, and let go only after the
        // drop.
        PrivModifiers(d, iModifiers, true);
        PrivDragPath(d, iFrom, iTo, iSteps);
        PrivButton(d, 1, false);
        PrivModifiers(d, iModifiers, false);
        PrivPause(std::chrono::milliseconds(60));
    });
}

void CXTestInjector::DragWithModifiersAtDrop(QPoint iFrom, QPoint iTo, unsigned iModifiers) {
    PrivRun([=](Display* d) {
        PrivDragPath(d, iFrom, iTo, 16);
        PrivModifiers(d, iModifiers, true);
        PrivPause(std::chrono::milliseconds(60));
        // A move after the modifiers go down gives the drop side a position event that carries
        // them. The button is then released at this point, one pixel right of iTo.
        PrivMotion(d, iTo + QPoint(1, 0));
        PrivPause(std::chrono::milliseconds(60));
        PrivButton(d, 1, false);
        PrivModifiers(d, iModifiers, false);
        PrivPause(std::chrono::milliseconds(60));
    });
}

void CXTestInjector::DragAndEscape(QPoint iFrom, QPoint iTo) {
    PrivRun([=](Display* d) {
        PrivDragPath(d, iFrom, iTo, 16);
        // Escape goes out while the button is still down, so it reaches the running drag; the
        // later release keeps the button from staying pressed for the next gesture.
        PrivStroke(d, XK_Escape, 0);
        PrivPause(std::chrono::milliseconds(60));
        PrivButton(d, 1, false);
        PrivPause(std::chrono::milliseconds(60));
    });
}

void CXTestInjector::Wheel(QPoint iGlobal, int iClicks) {
    PrivRun([=](Display* d) {
        PrivMotion(d, iGlobal);
        PrivPause();
        // X reports the wheel as buttons, 4 for up and 5 for down. iClicks of -3 sends three
        // clicks of button 4; 0 only moves the pointer.
        const int button = iClicks < 0 ? 4 : 5;
        for (int i = 0; i < (iClicks < 0 ? -iClicks : iClicks); ++i) {
            PrivButton(d, button, true);
            PrivButton(d, button, false);
            PrivPause();
        }
    });
}

void CXTestInjector::Key(unsigned long iKeysym, unsigned iModifiers) {
    PrivRun([=](Display* d) { PrivStroke(d, iKeysym, iModifiers); });
}

void CXTestInjector::Keys(std::initializer_list<std::pair<unsigned long, unsigned>> iStrokes) {
    // Copying an initializer_list does not copy its elements, so the vector gives the action
    // strokes of its own.
    const std::vector<std::pair<unsigned long, unsigned>> strokes(iStrokes);
    PrivRun([strokes](Display* d) {
        for (const auto& [sym, modifiers] : strokes)
            PrivStroke(d, sym, modifiers);
    });
}

void CXTestInjector::AskToClose(unsigned long iWindow) {
    PrivRun([iWindow](Display* d) { RequestWindowClose(d, iWindow); });
}

void CXTestInjector::Type(const std::string& iText) {
    PrivRun([iText](Display* d) {
        for (const char c : iText) {
            // Printable ASCII characters have keysyms equal to their codes, but newline and tab do
            // not and are mapped below.
            KeySym sym = static_cast<unsigned char>(c);
            if (c == '\n')
                sym = XK_Return;
            else if (c == '\t')
                sym = XK_Tab;
            // No modifiers are passed even for capitals, since PrivStroke adds Shift where the
            // layout needs it.
            PrivStroke(d, sym, 0);
        }
    });
}
