// zo_SFloatingWindowHooks: how the document reaches floating windows made by other subsystems.
#pragma once

#include "platform/zan_win_UMessages.h"

#include <cstdint>
#include <functional>

class zan_CComponent;
class zan_CMenuBar;

/// Installed at start-up by the subsystem that makes the windows (the inspector's). The document view
/// asks for the active one and hands it menu updates and commands; the document tells it when a
/// component leaves.
struct zo_SFloatingWindowHooks {
    /// The handle of the active floating window, or null.
    std::function<zan_HWND()> mActiveWindow;
    /// A framework event (a menu update with the menu bar) for the window of the handle.
    std::function<bool(int, const zan_win_SMessage&, zan_HWND, zan_CMenuBar*)> mDispatch;
    /// The component is being removed from its document.
    std::function<void(const zan_CComponent&)> mComponentRemoved;
    /// The key of the document whose component the window of the handle shows; 0 for none.
    std::function<std::uint32_t(zan_HWND)> mDocumentKeyOf;
};

[[nodiscard]] zo_SFloatingWindowHooks& zo_GetFloatingWindowHooks();
