// The opening animation of categorical and numeric axes.
#pragma once

#include <cstdint>

class zo_CAxis;

/** Milliseconds of a monotonic clock, and the repaint between animation steps. */
using zo_AxisAnimationClock = std::uint32_t (*)();
using zo_AxisAnimationRepaint = void (*)();

/**
 * Raises the axis's draw factor from 0 to 1.0 in eleven steps, each sending 'AXch' and 'GRne' and then
 * repainting every window. A step that takes more than 250 ms ends the animation with the factor 1.0 (one
 * more 'AXch'). An axis already open sends nothing. Runs to its end inside the caller.
 */
void zo_AnimateAxisOpen(zo_CAxis& ioAxis);

/** Replaces the clock and the repaint (null: the system's); answers the clock that was in force. */
zo_AxisAnimationClock zo_SetAxisAnimationClock(zo_AxisAnimationClock iClock);
zo_AxisAnimationRepaint zo_SetAxisAnimationRepaint(zo_AxisAnimationRepaint iRepaint);
