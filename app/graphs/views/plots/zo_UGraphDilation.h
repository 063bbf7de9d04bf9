// Zooming a plot's numeric axes with Control-clicks and Control-drags.
#pragma once

#include "framework/graphics/zan_SRect.h"

#include <cstdint>

class zan_CMouseEvent;
class zo_CAxisView;
class zo_CPlotView;

/**
 * A Control-click halves the spans of a plot's numeric axes about the clicked values (Control-Shift
 * doubles them); a Control-drag makes the marked rectangle fill the plot. Ten animated steps, one undo
 * step: "Dilate Plot" or "Shrink Plot". Mode 3 shrinks, any other dilates.
 */
namespace zo_UGraphDilation {

/// Both axes of a two-axis plot, from the marquee the press starts (a click when it does not move).
bool DilatePlot(zo_CPlotView& ioView, zo_CAxisView* iFirst, zo_CAxisView* iSecond,
                const zan_CMouseEvent& iEvent, std::int32_t iMode);
/// The one axis of a one-axis plot.
bool DilatePlotAlongAxis(zo_CPlotView& ioView, zo_CAxisView* iAxis, const zan_CMouseEvent& iEvent,
                         std::int32_t iMode);
/// The zoom itself, for the rectangle (plot view coordinates) or, when it is empty along an axis, for the
/// click at the point. A null axis view, or one that is not numeric, is left alone.
void DilateToRect(zo_CPlotView& ioView, zo_CAxisView* iFirst, zo_CAxisView* iSecond, const zan_SRect& iRect,
                  const zan_SPoint& iClick, std::int32_t iMode);

} // namespace zo_UGraphDilation
