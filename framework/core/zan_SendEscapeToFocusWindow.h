// zan_SendEscapeToFocusWindow: the Escape key-down that closes an in-place editor's editing level.
#pragma once

#include <functional>

/// Sends a key-down message for Escape to the window that has the keyboard focus and returns once it has
/// been handled; false when no window has the focus. The platform layer installs how this is done
/// (zan_SetFocusEscapeHook); until then no window has the focus.
bool zan_SendEscapeToFocusWindow();

/// The platform's form of zan_SendEscapeToFocusWindow: true when a window had the focus and received the
/// key. An empty hook means that no window has the focus.
using zan_FocusEscapeHook = std::function<bool()>;

/// Installs the hook and returns the one installed before.
zan_FocusEscapeHook zan_SetFocusEscapeHook(zan_FocusEscapeHook iHook);
