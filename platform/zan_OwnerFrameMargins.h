// zan_OwnerFrameMargins: the window frame a top-level window will get, before it is shown.
#pragma once

#include <QMargins>

class QWidget;

/// The caption and border the window manager draws round the window's owner (its transient parent, else
/// its parent's window): they stand in for the window's own, which are not known before it is first
/// shown. None without an owner.
[[nodiscard]] QMargins zan_OwnerFrameMargins(const QWidget& iWindow);
