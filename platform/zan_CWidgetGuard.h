// zan_CWidgetGuard: a pointer to a window that turns null when the window is deleted.
#pragma once

#include <QPointer>
#include <QWidget>

/// Kept by objects that outlive a window they may have to touch again (an owner they disabled, say).
using zan_CWidgetGuard = QPointer<QWidget>;
