// CRobotDisplay: the robot's X connection: device events through XTest, the program's windows, pings.
#include "CRobotDisplay.h"
#include "RequestWindowClose.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <thread>

namespace {

// X errors since the last TakeErrors. The handler is a plain function without an object, so the
// count is shared by the whole process.
int gErrors = 0;

// Xlib's default handler ends the process. The program's windows can vanish between being listed
// and being asked about, so an error is only counted here and the failed call's own result tells
// its caller.
int PrivOnError(Display*, XErrorEvent*) {
    ++gErrors;
    return 0;
}

void PrivPause(int iMs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(iMs));
}

} // namespace

// Connects to the display named by the environment. Without a display or the XTest extension it
// returns before mDisplay and mRoot are assigned, and the error handler is installed only when
// both are there.
CRobotDisplay::CRobotDisplay() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        return;
    }
    XSetErrorHandler(&PrivOnError);
    mDisplay = display;
    mRoot = DefaultRootWindow(display);
    // Qt sends its answer to a ping to the root window for StructureNotify and SubstructureRedirect.
    XSelectInput(display, mRoot, StructureNotifyMask);
}

CRobotDisplay::~CRobotDisplay() {
    if (mDisplay != nullptr) {
        // Must come before the connection closes: it lets go of buttons and modifiers that are
        // still held.
        ReleaseAll();
        XCloseDisplay(mDisplay);
    }
}

int CRobotDisplay::ScreenWidth() const {
    return DisplayWidth(mDisplay, DefaultScreen(mDisplay));
}

int CRobotDisplay::ScreenHeight() const {
    return DisplayHeight(mDisplay, DefaultScreen(mDisplay));
}

void CRobotDisplay::Move(int iX, int iY) {
    // Screen -1 means the screen the pointer is on. XSync returns once the server has handled the
    // motion; the pause then gives the program time to react, a pattern the other input methods
    // share.
    XTestFakeMotionEvent(mDisplay, -1, iX, iY, CurrentTime);
    XSync(mDisplay, False);
    PrivPause(5);
}

void CRobotDisplay::Click(int iX, int iY, int iButton, unsigned iModifiers) {
    Move(iX, iY);
    // The modifiers go down before the button and up after it, so that both the press and the
    // release carry them in their state.
    PrivModifiers(iModifiers, true);
    XTestFakeButtonEvent(mDisplay, static_cast<unsigned>(iButton), True, CurrentTime);
    XSync(mDisplay, False);
    PrivPause(8);
    XTestFakeButtonEvent(mDisplay, static_cast<unsigned>(iButton), False, CurrentTime);
    PrivModifiers(iModifiers, false);
    XSync(mDisplay, False);
    PrivPause(10);
}

// The pointer stays put between the clicks, and the second press follows the first after about 45
// ms, which is well within the usual double-click time.
void CRobotDisplay::DoubleClick(int iX, int iY) {
    Move(iX, iY);
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(mDisplay, 1, True, CurrentTime);
        XSync(mDisplay, False);
        PrivPause(15);
        XTestFakeButtonEvent(mDisplay, 1, False, CurrentTime);
        XSync(mDisplay, False);
        PrivPause(30);
    }
}

// Presses the left button at the start, moves in six steps to the end and releases there. The
// pauses matter as much as the events: a program that gets all the moves at once may see only the
// last one.
void CRobotDisplay::Drag(int iX, int iY, int iX2, int iY2, unsigned iModifiers) {
    Move(iX, iY);
    PrivModifiers(iModifiers, true);
    XTestFakeButtonEvent(mDisplay, 1, True, CurrentTime);
    XSync(mDisplay, False);
    PrivPause(30);
    constexpr int kSteps = 6;
    for (int i = 1; i <= kSteps; ++i) {
        // Multiplying before dividing keeps the integer steps even and makes the sixth land
        // exactly on the end. From x 10 to x 70 the steps are 20, 30, 40, 50, 60 and 70.
        XTestFakeMotionEvent(mDisplay, -1, iX + (iX2 - iX) * i / kSteps, iY + (iY2 - iY) * i / kSteps,
                             CurrentTime);
        XSync(mDisplay, False);
        // The first moves pass the drag distance; a drag's own loop needs a moment to start.
        PrivPause(i <= 2 ? 30 : 6);
    }
    // One pixel past the end and back: the place of the drop gets moves of its own before the
    // release, which still happens at exactly iX2, iY2.
    XTestFakeMotionEvent(mDisplay, -1, iX2 + 1, iY2, CurrentTime);
    XSync(mDisplay, False);
    PrivPause(15);
    XTestFakeMotionEvent(mDisplay, -1, iX2, iY2, CurrentTime);
    XSync(mDisplay, False);
    PrivPause(20);
    XTestFakeButtonEvent(mDisplay, 1, False, CurrentTime);
    PrivModifiers(iModifiers, false);
    XSync(mDisplay, False);
    PrivPause(30);
}

// X reports the wheel as buttons: 4 is up, 5 is down. With iClicks -3 button 4 is clicked three
// times, with 2 button 5 twice, and with 0 only the pointer moves.
void CRobotDisplay::Wheel(int iX, int iY, int iClicks) {
    Move(iX, iY);
    const unsigned button = iClicks < 0 ? 4 : 5;
    for (int i = 0; i < (iClicks < 0 ? -iClicks : iClicks); ++i) {
        XTestFakeButtonEvent(mDisplay, button, True, CurrentTime);
        XTestFakeButtonEvent(mDisplay, button, False, CurrentTime);
        XSync(mDisplay, False);
        PrivPause(8);
    }
}

// Presses or releases the modifiers whose bits are set: 1 is Shift, 2 Control, 4 Alt, so 5 means
// Shift and Alt. Each press needs a later call with the same bits and iDown false, or the key
// stays held for the events that follow.
void CRobotDisplay::PrivModifiers(unsigned iModifiers, bool iDown) {
    const KeySym keys[] = {XK_Shift_L, XK_Control_L, XK_Alt_L};
    for (int i = 0; i < 3; ++i) {
        if ((iModifiers & (1u << i)) != 0) {
            XTestFakeKeyEvent(mDisplay, XKeysymToKeycode(mDisplay, keys[i]), iDown ? True : False,
                              CurrentTime);
            XSync(mDisplay, False);
        }
    }
}

void CRobotDisplay::PrivStroke(unsigned long iSym, unsigned iModifiers) {
    const KeyCode code = XKeysymToKeycode(mDisplay, iSym);
    // The keyboard has no key for this symbol, so nothing is sent.
    if (code == 0)
        return;
    int perCode = 0;
    KeySym* syms = XGetKeyboardMapping(mDisplay, code, 1, &perCode);
    // A key's first symbol is the plain one and its second the one with Shift. For "A" the key
    // holds "a" and "A", so Shift is added; for "a" or Return the first symbol already matches and
    // it is not.
    const bool shift = syms != nullptr && perCode > 1 && syms[0] != iSym && syms[1] == iSym;
    if (syms != nullptr)
        XFree(syms);
    // Joined as bits, so a Shift the caller also asked for is pressed once.
    const unsigned modifiers = iModifiers | (shift ? 1u : 0u);
    PrivModifiers(modifiers, true);
    XTestFakeKeyEvent(mDisplay, code, True, CurrentTime);
    XTestFakeKeyEvent(mDisplay, code, False, CurrentTime);
    XSync(mDisplay, False);
    PrivModifiers(modifiers, false);
    PrivPause(6);
}

// Takes an X keysym name such as "Return" or "Delete", without the XK_ prefix. False means that
// the name is unknown and no event was sent.
bool CRobotDisplay::Key(const std::string& iKeysym, unsigned iModifiers) {
    const KeySym sym = XStringToKeysym(iKeysym.c_str());
    if (sym == NoSymbol)
        return false;
    PrivStroke(sym, iModifiers);
    PrivPause(10);
    return true;
}

void CRobotDisplay::Type(const std::string& iText) {
    for (const char c : iText) {
        // Keysyms of printable Latin-1 characters equal their character codes, so no table is
        // needed. The cast keeps a byte above 127 from turning negative; each byte of the text is
        // one stroke.
        const KeySym sym = c == ' ' ? XK_space : static_cast<unsigned char>(c);
        PrivStroke(sym, 0);
    }
    PrivPause(10);
}

// Sends releases without asking what is held, so it can follow a gesture that stopped at any
// point. The 7 is the bits of all three modifiers.
void CRobotDisplay::ReleaseAll() {
    for (unsigned button = 1; button <= 3; ++button)
        XTestFakeButtonEvent(mDisplay, button, False, CurrentTime);
    PrivModifiers(7, false);
    XSync(mDisplay, False);
}

// Reads one number from a window's property. The result is -1 when the property is missing, has
// another type or the window is gone, which matches no real process id.
long CRobotDisplay::PrivCardinal(unsigned long iWindow, const char* iProperty) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long value = -1;
    if (XGetWindowProperty(mDisplay, iWindow, XInternAtom(mDisplay, iProperty, False), 0, 1, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data != nullptr && count == 1 && format == 32)
        value = *reinterpret_cast<long*>(data);
    if (data != nullptr)
        XFree(data);
    return value;
}

std::string CRobotDisplay::PrivTitle(unsigned long iWindow) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length is counted in units of four bytes, so a title is cut at 4096 bytes. A window
    // without this property gets an empty title.
    if (XGetWindowProperty(mDisplay, iWindow, XInternAtom(mDisplay, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(mDisplay, "UTF8_STRING", False), &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data != nullptr)
        XFree(data);
    return title;
}

// Fills in the position on the screen and the size. When the window is gone the fields stay as
// they are; WindowsOf then keeps only windows with a width above 0.
void CRobotDisplay::PrivGeometry(SRobotWindow& ioWindow) const {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(mDisplay, ioWindow.mId, &attributes) == 0)
        return;
    Window child = 0;
    // A window manager usually puts a window into a frame, which makes the window's own x and y
    // relative to that frame. Translating its corner to the root gives screen coordinates that the
    // input methods can use.
    XTranslateCoordinates(mDisplay, ioWindow.mId, mRoot, 0, 0, &ioWindow.mX, &ioWindow.mY, &child);
    ioWindow.mWidth = attributes.width;
    ioWindow.mHeight = attributes.height;
}

// Collects the windows in two passes, as no single list has them all: first those the window
// manager lists, from the bottom of the stack to the top, then the pop-ups, which bypass the
// manager. Pop-ups therefore come last in the result. Windows are matched to the program by their
// _NET_WM_PID property, so one without it is left out.
std::vector<SRobotWindow> CRobotDisplay::WindowsOf(int iPid) {
    std::vector<SRobotWindow> windows;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(mDisplay, mRoot, XInternAtom(mDisplay, "_NET_CLIENT_LIST_STACKING", False), 0,
                           4096, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        const auto* ids = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            if (PrivCardinal(ids[i], "_NET_WM_PID") != iPid)
                continue;
            SRobotWindow window;
            window.mId = ids[i];
            window.mTitle = PrivTitle(ids[i]);
            PrivGeometry(window);
            if (window.mWidth > 0)
                windows.push_back(window);
        }
    }
    if (data != nullptr)
        XFree(data);
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    if (XQueryTree(mDisplay, mRoot, &rootReturn, &parent, &children, &childCount) != 0) {
        for (unsigned int i = 0; i < childCount; ++i) {
            XWindowAttributes attributes;
            // Pop-ups such as menus are visible override-redirect children of the root. The window
            // manager's frames and hidden windows drop out here.
            if (XGetWindowAttributes(mDisplay, children[i], &attributes) == 0 ||
                attributes.map_state != IsViewable || attributes.override_redirect == 0 ||
                PrivCardinal(children[i], "_NET_WM_PID") != iPid)
                continue;
            SRobotWindow window;
            window.mId = children[i];
            window.mPopup = true;
            // The root is the parent here, so x and y are screen coordinates already and need no
            // translation.
            window.mX = attributes.x;
            window.mY = attributes.y;
            window.mWidth = attributes.width;
            window.mHeight = attributes.height;
            // Tool tips and the like are small; a menu is at least a row of an item.
            if (window.mWidth >= 30 && window.mHeight >= 20)
                windows.push_back(window);
        }
        if (children != nullptr)
            XFree(children);
    }
    return windows;
}

// Describes the program's windows that are direct children of the root although they do not bypass
// the window manager. Under a manager that uses frames, such a window has not been taken in, or
// has been withdrawn. A line reads like "Save" 400x300 mapped.
std::vector<std::string> CRobotDisplay::UnmanagedWindowsOf(int iPid) {
    std::vector<std::string> lines;
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    if (XQueryTree(mDisplay, mRoot, &rootReturn, &parent, &children, &childCount) == 0)
        return lines;
    for (unsigned int i = 0; i < childCount; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(mDisplay, children[i], &attributes) == 0 || attributes.override_redirect != 0 ||
            PrivCardinal(children[i], "_NET_WM_PID") != iPid)
            continue;
        lines.push_back("\"" + PrivTitle(children[i]) + "\" " + std::to_string(attributes.width) + "x" +
                        std::to_string(attributes.height) +
                        (attributes.map_state == IsViewable ? " mapped" : " not mapped"));
    }
    if (children != nullptr)
        XFree(children);
    return lines;
}

// The window manager may change or refuse the request, so the resulting geometry has to be read
// anew through WindowsOf. Width and height must be at least 1, as X answers a zero size with an
// error.
void CRobotDisplay::MoveResize(unsigned long iWindow, int iX, int iY, int iWidth, int iHeight) {
    XMoveResizeWindow(mDisplay, iWindow, iX, iY, static_cast<unsigned>(iWidth),
                      static_cast<unsigned>(iHeight));
    XSync(mDisplay, False);
    PrivPause(60);
}

void CRobotDisplay::RequestClose(unsigned long iWindow) {
    RequestWindowClose(mDisplay, iWindow);
    PrivPause(40);
}

void CRobotDisplay::Activate(unsigned long iWindow) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = iWindow;
    event.xclient.message_type = XInternAtom(mDisplay, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // asked by a pager: the window manager does not second-guess it
    event.xclient.data.l[1] = CurrentTime;
    // The message goes to the root with these two masks because that is where the window manager
    // listens for such requests; the window itself is named only inside the event.
    XSendEvent(mDisplay, DefaultRootWindow(mDisplay), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(mDisplay, False);
    PrivPause(100);
}

// Tells whether the program's event loop still runs. A toolkit that supports _NET_WM_PING sends
// the message back to the root window, where the constructor's event selection lets this
// connection receive it. False means no answer within the limit.
bool CRobotDisplay::Ping(unsigned long iWindow, int iLimitMs) {
    const Atom protocols = XInternAtom(mDisplay, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(mDisplay, "_NET_WM_PING", False);
    // A new number for each ping, sent in the place of the time stamp and returned in the answer.
    // A late answer to an earlier ping thus can't pass for this one.
    const long serial = ++mPingSerial;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = iWindow;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = serial;
    event.xclient.data.l[2] = static_cast<long>(iWindow);
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(mDisplay, iWindow, False, NoEventMask, &event);
    XFlush(mDisplay);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(iLimitMs);
    while (std::chrono::steady_clock::now() < deadline) {
        // XNextEvent blocks when nothing waits, which would overrun the deadline, so XPending is
        // asked first. Other events read here are dropped, which also keeps the queue from growing
        // between pings.
        while (XPending(mDisplay) > 0) {
            XEvent answer;
            XNextEvent(mDisplay, &answer);
            if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
                static_cast<Atom>(answer.xclient.data.l[0]) == ping && answer.xclient.data.l[1] == serial)
                return true;
        }
        PrivPause(5);
    }
    return false;
}

// Picks random pixels of the window that differ from white and from the background, as places
// where something is likely drawn. The same seed on the same picture gives the same points.
std::vector<std::pair<int, int>> CRobotDisplay::DrawnPoints(const SRobotWindow& iWindow, int iCount,
                                                            std::uint64_t iSeed) {
    std::vector<std::pair<int, int>> points;
    if (iWindow.mWidth <= 0 || iWindow.mHeight <= 0)
        return points;
    // X refuses a picture of a window that is not viewable or lies partly off the screen. The
    // result is then null, and the refusal is counted in gErrors.
    XImage* image = XGetImage(mDisplay, iWindow.mId, 0, 0, static_cast<unsigned>(iWindow.mWidth),
                              static_cast<unsigned>(iWindow.mHeight), AllPlanes, ZPixmap);
    if (image == nullptr)
        return points;
    std::mt19937_64 random(iSeed);
    // The pixel near the lower right corner stands for the background colour.
    const unsigned long background = XGetPixel(image, iWindow.mWidth - 2, iWindow.mHeight - 2);
    // At most 20 tries for each wanted point: for 5 points 100 pixels are looked at. A nearly
    // empty window thus ends the loop too, with fewer points or none.
    for (int tries = 0; tries < iCount * 20 && static_cast<int>(points.size()) < iCount; ++tries) {
        const int x = static_cast<int>(random() % static_cast<unsigned>(iWindow.mWidth));
        const int y = static_cast<int>(random() % static_cast<unsigned>(iWindow.mHeight));
        const unsigned long pixel = XGetPixel(image, x, y);
        const unsigned long white = 0xffffff;
        // The mask keeps the 24 colour bits, so white is recognised whatever the bits above them
        // hold.
        if ((pixel & white) != white && pixel != background)
            points.emplace_back(iWindow.mX + x, iWindow.mY + y);
    }
    XDestroyImage(image);
    return points;
}

// Tells whether the middle of the window shows a single colour. It reads half the width and height
// from a quarter in, so borders and bars at the edges don't count: of a 400x300 window the 200x150
// pixels from 100, 75. False also comes back when the window is too small or its picture can't be
// read.
bool CRobotDisplay::IsPlainInside(const SRobotWindow& iWindow) {
    const int width = iWindow.mWidth / 2;
    const int height = iWindow.mHeight / 2;
    if (width <= 0 || height <= 0)
        return false;
    XImage* image =
        XGetImage(mDisplay, iWindow.mId, iWindow.mWidth / 4, iWindow.mHeight / 4,
                  static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    const unsigned long first = XGetPixel(image, 0, 0);
    bool plain = true;
    // Every seventh pixel in both directions is compared with the first, and the loops stop at the
    // first difference.
    for (int y = 0; y < height && plain; y += 7)
        for (int x = 0; x < width && plain; x += 7)
            plain = XGetPixel(image, x, y) == first;
    XDestroyImage(image);
    return plain;
}

bool CRobotDisplay::HasWindowManager() const {
    // The manager's check window names itself; the root still names it after the manager went.
    auto checkWindow = [&](unsigned long iWindow) -> unsigned long {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        unsigned long value = 0;
        if (XGetWindowProperty(mDisplay, iWindow, XInternAtom(mDisplay, "_NET_SUPPORTING_WM_CHECK", False), 0,
                               1, False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
            data != nullptr && count == 1 && format == 32)
            value = *reinterpret_cast<unsigned long*>(data);
        if (data != nullptr)
            XFree(data);
        return value;
    };
    const unsigned long check = checkWindow(mRoot);
    // A living manager's check window carries the property too and names itself. After the manager
    // went, the window is gone and the second lookup gives 0; that lookup also adds an X error to
    // the count.
    return check != 0 && checkWindow(check) == check;
}

bool CRobotDisplay::StartWindowManager() {
    // The configuration the display's script gave the first window manager (one desktop, no root menus).
    std::string command = "openbox --sm-disable";
    // The path is put in single quotes for the shell. A path that holds a single quote would end
    // the quoting early, so it is left out and the manager starts with its default configuration.
    if (const char* config = std::getenv("VELTRA_OPENBOX_CONFIG");
        config != nullptr && *config != '\0' && std::string_view(config).find('\'') == std::string_view::npos)
        command += std::string(" --config-file '") + config + "'";
    command += " > /dev/null 2>&1 &";
    // The command runs in the background, so the status only tells that the shell could launch it.
    // Whether the manager came up is seen in the loop below.
    if (std::system(command.c_str()) != 0)
        return false;
    // Up to 50 looks, 100 ms apart, so about five seconds before giving up.
    for (int wait = 0; wait < 50; ++wait) {
        PrivPause(100);
        if (HasWindowManager())
            return true;
    }
    return false;
}

// Errors arrive some time after the request that caused them. XSync waits until the server has
// handled all requests so far, so their errors are in the count before it is read; setting it to
// zero reports each error once.
int CRobotDisplay::TakeErrors() {
    XSync(mDisplay, False);
    const int errors = gErrors;
    gErrors = 0;
    return errors;
}
