// zan_UWindowPlacement: the show state and normal-position rectangle of a top-level window.
#include "zan_UWindowPlacement.h"

#include "zan_win_CWnd.h"

#include <QRect>
#include <QWidget>

namespace {

// Reads and sets a top-level window's show state and normal rectangle through Qt. Both functions
// accept the handle of a widget inside the window, climb to the top-level widget, and return false
// when the handle finds none. The rectangle travels as edges with right and bottom outside, while
// Qt works with a corner and a size.
QWidget* TopLevelOf(zan_HWND iWindow) {
    QWidget* widget = zan_win_CWnd::FromHandle(iWindow);
    return widget != nullptr ? widget->window() : nullptr;
}

} // namespace

bool zan_GetWindowPlacement(zan_HWND iWindow, zan_win_SWindowPlacement& oPlacement) {
    QWidget* window = TopLevelOf(iWindow);
    if (window == nullptr)
        return false;
    oPlacement.showCmd = window->isMinimized()   ? zan_kShowMinimized
                         : window->isMaximized() ? zan_kShowMaximized
                                                 : zan_kShowNormal;
    const QRect normal = window->isMaximized() || window->isMinimized() ? window->normalGeometry()
                                                                         : window->geometry();
    // QRect::right() is left + width - 1, so the outside edge is built from the width: left 10 and
    // width 100 give 110.
    oPlacement.normalPosition = {normal.left(), normal.top(), normal.left() + normal.width(),
                                 normal.top() + normal.height()};
    return true;
}

bool zan_SetWindowPlacement(zan_HWND iWindow, const zan_win_SWindowPlacement& iPlacement) {
    QWidget* window = TopLevelOf(iWindow);
    if (window == nullptr)
        return false;
    const zan_win_SIntRect& r = iPlacement.normalPosition;
    if (iPlacement.showCmd == zan_kShowNormal && (window->isMaximized() || window->isMinimized()))
        window->showNormal();
    window->setGeometry(r.left, r.top, r.Width(), r.Height());
    // The state follows setGeometry, so the rectangle is given before the window is maximized or
    // minimized.
    if (iPlacement.showCmd == zan_kShowMaximized)
        window->showMaximized();
    else if (iPlacement.showCmd == zan_kShowMinimized)
        window->showMinimized();
    return true;
}
