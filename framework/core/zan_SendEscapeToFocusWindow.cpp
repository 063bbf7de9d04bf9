// zan_SendEscapeToFocusWindow: the Escape key-down that closes an in-place editor's editing level.
#include "zan_SendEscapeToFocusWindow.h"

#include <utility>

namespace {

zan_FocusEscapeHook& FocusEscapeHook() {
    static zan_FocusEscapeHook hook;
    return hook;
}

} // namespace

bool zan_SendEscapeToFocusWindow() {
    // A copy, so that a hook that replaces itself while it runs stays alive until it returns.
    const zan_FocusEscapeHook hook = FocusEscapeHook();
    return hook ? hook() : false;
}

zan_FocusEscapeHook zan_SetFocusEscapeHook(zan_FocusEscapeHook iHook) {
    return std::exchange(FocusEscapeHook(), std::move(iHook));
}
