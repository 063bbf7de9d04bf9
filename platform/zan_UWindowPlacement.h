// zan_UWindowPlacement: the show state and normal-position rectangle of a top-level window.
#pragma once

#include "zan_win_SIntRect.h"
#include "zan_win_UMessages.h"

/// Show states of a placement.
inline constexpr int zan_kShowNormal = 1;
inline constexpr int zan_kShowMinimized = 2;
inline constexpr int zan_kShowMaximized = 3;

/// Where a top-level window stands: its show state and the rectangle it has when shown normal (screen
/// coordinates of the frame's client area, as the platform keeps it).
struct zan_win_SWindowPlacement {
    int showCmd = zan_kShowNormal;
    zan_win_SIntRect normalPosition;
};

/// The placement of the top-level window that holds the window; false for a window that is gone.
bool zan_GetWindowPlacement(zan_HWND iWindow, zan_win_SWindowPlacement& oPlacement);
/// Gives that top-level window the placement; false for a window that is gone.
bool zan_SetWindowPlacement(zan_HWND iWindow, const zan_win_SWindowPlacement& iPlacement);
