// zan_ScrollByWheel: the mouse wheel over a frame scrolls the scroller around the view under the pointer.
#pragma once

#include "framework/graphics/zan_SPoint.h"

#include <cstdint>

class zan_MEventFrame;

/// Three lines a notch (a rotation of 120), forward (a positive rotation) towards the start, in the
/// vertical scroll info of the nearest scroller view around the handler under the window point; part
/// notches count as one line; a scroller view that can move no further that way passes the turn to the
/// next one out. False when none of them moved or the rotation is zero.
bool zan_ScrollByWheel(zan_MEventFrame& ioFrame, const zan_SPoint& iWindowPoint, std::int32_t iRotation);
