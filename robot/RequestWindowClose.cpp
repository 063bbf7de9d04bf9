// RequestWindowClose: asks a top-level window to close, as a window manager does.
#include "RequestWindowClose.h"

#include <X11/Xlib.h>

void RequestWindowClose(Display* iDisplay, unsigned long iWindow) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = iWindow;
    event.xclient.message_type = XInternAtom(iDisplay, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(iDisplay, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(iDisplay, iWindow, False, NoEventMask, &event);
    XSync(iDisplay, False);
}
