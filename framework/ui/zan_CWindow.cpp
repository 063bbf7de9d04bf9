// zan_CWindow: the window object of a frame view.
#include "zan_CWindow.h"

#include "platform/zan_UWindowHelpers.h"

bool zan_CWindow::HasFocus() const {
    return mWindow != nullptr && (zan_GetFocusWindow() == mWindow || zan_GetActiveWindow() == mWindow);
}

void zan_CWindow::TakeFocus() {
    if (!HasFocus()) {
        zan_SetFocusWindow(mWindow);
    }
}
