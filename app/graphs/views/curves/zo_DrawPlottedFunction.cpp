// One plotted function of a plot: its curve and the shading below, between or above its bounds.
#include "zo_DrawPlottedFunction.h"

#include "zo_PlotCurve.h"

#include "app/graphs/views/plots/zo_CPlotSpec.h"

#include "app/graphs/model/plots/zo_CPlot.h"

#include "app/analysis/zo_CFunctionEvaluator.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/formula/zo_CFormula.h"

#include "framework/core/zan_UFourCC.h"
#include "framework/graphics/zan_SFillStyle.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

// Draws a formula's curve across the x axis, then shades up to three areas chosen by option
// formulas kept in the plot under these keys. Flags and bounds are read through one lookup that
// gives null for a missing or empty formula, which the flag reader turns into false and the number
// reader into NaN. The curve and the shading have separate evaluators over the same formula,
// because only the curve may reuse cached summaries.
constexpr std::uint32_t kShadeBelowKey = zan_FourCC("bsbl");
constexpr std::uint32_t kShadeBetweenKey = zan_FourCC("bsmd");
constexpr std::uint32_t kShadeAboveKey = zan_FourCC("bsav");
constexpr std::uint32_t kLowerBoundKey = zan_FourCC("vlwr");
constexpr std::uint32_t kUpperBoundKey = zan_FourCC("vupr");

/// The option's formula, made empty in the set when missing; null when it holds nothing.
zo_CFormula* OptionFormula(std::int16_t iIndex, std::uint32_t iKey, zo_CPlot& ioPlot) {
    // An index outside the plot's formulas stops here, before the lookup that could create an
    // option for it.
    if (iIndex < 0 || iIndex >= ioPlot.CountFormulas())
        return nullptr;
    zo_CFormula* formula = ioPlot.GetKeyedFormula(iKey, iIndex, true);
    if (formula == nullptr || formula->IsEmpty())
        return nullptr;
    // Results kept from an earlier evaluation are dropped at each lookup, so the callers evaluate
    // the option anew.
    formula->InvalidateCachedResults();
    return formula;
}

} // namespace

bool zo_GetFunctionOptionFlag(std::int16_t iIndex, std::uint32_t iKey, zo_CPlot& ioPlot) {
    zo_CFormula* formula = OptionFormula(iIndex, iKey, ioPlot);
    if (formula == nullptr)
        return false;
    zo_CAttributeValue value;
    formula->Evaluate(value, 0);
    return value.GetBoolean();
}

double zo_GetFunctionOptionValue(std::int16_t iIndex, std::uint32_t iKey, zo_CPlot& ioPlot) {
    zo_CFormula* formula = OptionFormula(iIndex, iKey, ioPlot);
    // NaN lets the caller test a missing bound and a bound without a number with the same finite
    // check.
    return formula != nullptr ? formula->EvaluateAsDouble(0) : std::numeric_limits<double>::quiet_NaN();
}

void zo_DrawPlottedFunction(zan_CGraphicsContext& ioContext, zo_CCellLinearAxisView& ioXView,
                            zo_CCellLinearAxisView& ioYView, zo_CPlot& ioPlot, std::int16_t iIndex,
                            std::int32_t iCell, bool iTransposed, bool iSummariesStand) {
    zo_CFunctionEvaluator curve(ioPlot.GetFormula(iIndex), iSummariesStand);
    zo_CFunctionEvaluator evaluator(ioPlot.GetFormula(iIndex));
    const zan_SColor color =
        zo_CPlotSpec::GetPlotSpec().GetCategoryColor(static_cast<std::uint32_t>(iIndex < 0 ? 0 : iIndex));
    const zan_SFillStyle areaFill(color, zan_SColor(255, 255, 255), 1);
    const zan_SFillStyle curveFill(color, zan_SColor(255, 255, 255), 0);
    zo_DrawFunctionCurve(ioContext, ioXView, ioYView, curve, iCell, curveFill, iTransposed);
    const bool below = zo_GetFunctionOptionFlag(iIndex, kShadeBelowKey, ioPlot);
    const bool between = zo_GetFunctionOptionFlag(iIndex, kShadeBetweenKey, ioPlot);
    const bool above = zo_GetFunctionOptionFlag(iIndex, kShadeAboveKey, ioPlot);
    double lower = zo_GetFunctionOptionValue(iIndex, kLowerBoundKey, ioPlot);
    double upper = zo_GetFunctionOptionValue(iIndex, kUpperBoundKey, ioPlot);
    // Bounds of 5 and 2 become 2 and 5. A NaN compares false, so a missing bound stays on its own
    // side and the other is not moved.
    if (upper < lower)
        std::swap(lower, upper);
    // Stands for an open side, which the sampler clips to the axis: on an axis from 0 to 10,
    // shading below 3 covers 0 to 3.
    constexpr double kLargest = std::numeric_limits<double>::max();
    // Each area asks only for the bounds it touches, so a missing upper bound does not stop the
    // left area.
    if (below && std::isfinite(lower))
        zo_ShadeFunctionArea(ioContext, ioXView, ioYView, evaluator, -kLargest, lower, iCell, areaFill,
                             iTransposed);
    if (between && std::isfinite(lower) && std::isfinite(upper))
        zo_ShadeFunctionArea(ioContext, ioXView, ioYView, evaluator, lower, upper, iCell, areaFill,
                             iTransposed);
    if (above && std::isfinite(upper))
        zo_ShadeFunctionArea(ioContext, ioXView, ioYView, evaluator, upper, kLargest, iCell, areaFill,
                             iTransposed);
}
