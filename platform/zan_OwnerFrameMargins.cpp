// zan_OwnerFrameMargins: the window frame a top-level window will get, before it is shown.
#include "zan_OwnerFrameMargins.h"

#include <QWidget>
#include <QWindow>

QMargins zan_OwnerFrameMargins(const QWidget& iWindow) {
    const QWindow* owner =
        iWindow.windowHandle() != nullptr ? iWindow.windowHandle()->transientParent() : nullptr;
    if (owner == nullptr && iWindow.parentWidget() != nullptr)
        owner = iWindow.parentWidget()->window()->windowHandle();
    return owner != nullptr ? owner->frameMargins() : QMargins();
}
