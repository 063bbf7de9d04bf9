// zo_UInspectorPlacement: where an inspector window goes on the desktop.
#pragma once

#include "framework/graphics/zan_SPoint.h"
#include "framework/graphics/zan_SRect.h"

/// A new inspector's screen rectangle, 255 by 245, beside the frame at the screen position with the size
/// (both (0, 0) without a frame), by the first rule that fits the desktop: left of the frame with the
/// tops aligned; 20 below it; right of it; else above it. The top is never under 20. Comparisons are
/// strict, and one with a value that is not a number fails.
[[nodiscard]] zan_SRect zo_CalcInspectorRect(const zan_SPoint& iFramePosition, const zan_SPoint& iFrameSize,
                                             const zan_SRect& iDesktop);
/// A new inspector's rectangle widened by the extra width its tabs need: leftwards when it lies left of
/// the frame's left edge (it then keeps off the frame), else rightwards; then moved across, as far as it
/// fits, to lie on the desktop, though it may then cover part of the frame.
[[nodiscard]] zan_SRect zo_WidenInspectorRect(zan_SRect iRect, double iExtra, double iFrameLeft,
                                              const zan_SRect& iDesktop);
/// Moves a rectangle whose 20-unit band above it misses the desktop so that its top-left corner lies
/// 20 right of and below the desktop's; its size stays. False when it was left alone.
bool zo_KeepRectOnDesktop(zan_SRect& ioRect, const zan_SRect& iDesktop);
/// All four coordinates finite.
[[nodiscard]] bool zo_IsFiniteRect(const zan_SRect& iRect);
