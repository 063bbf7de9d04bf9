// One plotted function of a plot: its curve and the shading below, between or above its bounds.
#pragma once

#include <cstdint>

class zan_CGraphicsContext;
class zo_CCellLinearAxisView;
class zo_CPlot;

/**
 * Draws formula set iIndex's function ('pfun') across the x axis in the set's category colour, then shades
 * in that colour, transparently: left of 'vlwr' with 'bsbl', between the bounds with 'bsmd', right of
 * 'vupr' with 'bsav' (bounds exchanged when upper < lower; a bound that is not finite shades nothing).
 * With iSummariesStand the curve uses the summary results the formula has cached, which the caller knows
 * to be those of the data as it stands; the shading computes them afresh.
 */
void zo_DrawPlottedFunction(zan_CGraphicsContext& ioContext, zo_CCellLinearAxisView& ioXView,
                            zo_CCellLinearAxisView& ioYView, zo_CPlot& ioPlot, std::int16_t iIndex,
                            std::int32_t iCell, bool iTransposed, bool iSummariesStand = false);

/// The option's boolean for case 0 (only a boolean true counts); false for a missing or empty formula.
[[nodiscard]] bool zo_GetFunctionOptionFlag(std::int16_t iIndex, std::uint32_t iKey, zo_CPlot& ioPlot);
/// The option's number for case 0; NaN for a missing or empty formula or a value that is not a number.
[[nodiscard]] double zo_GetFunctionOptionValue(std::int16_t iIndex, std::uint32_t iKey, zo_CPlot& ioPlot);
