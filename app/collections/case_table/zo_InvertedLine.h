// zo_DrawInvertedLine: the inverting feedback line of the case table's size and drop trackers.
#pragma once

#include "framework/graphics/zan_SPoint.h"
#include "platform/zan_win_UMessages.h"

#include <cstdint>

class zan_CView;

/// Draws a line between the points (the view's content coordinates) straight on the window's surface in
/// the inverting fill, clipped to the view's local bounds; drawing the same line again erases it.
void zo_DrawInvertedLine(zan_HWND iWindow, const zan_CView& iView, const zan_SPoint& iFrom, const zan_SPoint& iTo,
                         std::int32_t iPenWidth);

/// The point, given in the first view's content coordinates, in the second's.
[[nodiscard]] zan_SPoint zo_ConvertViewPoint(const zan_CView& iFrom, const zan_CView& iTo, zan_SPoint iPoint);
