// zan_mfc_MDocument: the mix-in that makes a document the owner and container of components.
#include "zan_mfc_MDocument.h"

#include "framework/ui/zan_CWindowDispatcher.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_CWnd.h"

#include <QWidget>

zan_HWND zan_mfc_TopLevelWindowOf(zan_HWND iWindow) {
    QWidget* widget = zan_GetWindowWidget(iWindow);
    if (widget == nullptr) {
        return nullptr;
    }
    // The outermost framework window above the view.
    zan_HWND top = iWindow;
    for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (const auto* window = dynamic_cast<const zan_win_CWnd*>(up)) {
            top = window->GetHandle();
        }
    }
    return top;
}

zan_CMenuBar* zan_mfc_MenuBarOfWindow(zan_HWND iWindow) {
    zan_CWindowDispatcher* dispatcher =
        iWindow != nullptr ? zan_CWindowDispatcher::FromHandle(iWindow) : nullptr;
    return dispatcher != nullptr ? dispatcher->GetMenuBar() : nullptr;
}
