// Registration of the graph's plot and axis views.
#include "zo_RegisterGraphViews.h"

#include "app/graphs/views/axes/zo_CCellAxisView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/axes/zo_CNullAxisView.h"
#include "app/graphs/views/axes/zo_CProportionalAxisView.h"
#include "app/graphs/views/plots/zo_CLineScatterView.h"
#include "app/graphs/views/plots/zo_CNormalQuantilePlotView.h"
#include "app/graphs/views/plots/zo_CNullPlotView.h"
#include "app/graphs/views/plots/zo_COrderedDotPlotView.h"
#include "app/graphs/views/plots/zo_CScatterView.h"
#include "app/graphs/views/plots/zo_CSimpleDotPlotView.h"

// Binned and category plot views.
#include "app/graphs/views/plots/zo_CBarChartView.h"
#include "app/graphs/views/plots/zo_CBreakdownPlotView.h"
#include "app/graphs/views/plots/zo_CHistogramView.h"
#include "app/graphs/views/plots/zo_CNtigramView.h"
#include "app/graphs/views/plots/zo_CRibbonChartView.h"

// Curves and summary plot views.
#include "app/graphs/views/plots/zo_CBoxPlotView.h"
#include "app/graphs/views/plots/zo_CDescPlotView.h"
#include "app/graphs/views/plots/zo_CFunctionPlotView.h"
#include "app/graphs/views/plots/zo_CPercentilePlotView.h"

#include "app/graphs/model/plots/zo_UPlotKinds.h"

#include <stdexcept>
#include <vector>

// Connects the kind codes of the graph model to the view classes that display them. Axis kinds go
// into one factory and plot kinds into another, each entry pairing a view type with its kind
// constant. After the last entry a completeness check runs over the kinds and throws
// std::logic_error if one has no view, so a gap shows up at registration and not when a graph
// first needs that view. The check has to stay last, since it would report kinds that are
// registered after it.
void zo_RegisterGraphViews() {
    // Bound by reference: a plain auto would fill a local copy, and the entries would be lost on
    // return.
    auto& axes = zo_GetAxisViewFactory();
    // The null axis has a view of its own, so this kind needs an entry like the others.
    axes.Register<zo_CNullAxisView>(zo_kNullAxisViewKind);
    axes.Register<zo_CCellAxisView>(zo_kCellAxisViewKind);
    axes.Register<zo_CCellLinearAxisView>(zo_kCellLinearAxisViewKind);
    axes.Register<zo_CProportionalAxisView>(zo_kProportionalAxisViewKind);
    // Plot kinds are kept in their own factory, so a new plot view belongs below this line and a
    // new axis view above it.
    auto& plots = zo_GetPlotViewFactory();
    plots.Register<zo_CNullPlotView>(zo_kNullPlotKind);
    plots.Register<zo_CSimpleDotPlotView>(zo_kDotPlotKind);
    plots.Register<zo_COrderedDotPlotView>(zo_kOrderedDotPlotKind);
    // Scatter family.
    plots.Register<zo_CScatterView>(zo_kScatterPlotKind);
    plots.Register<zo_CLineScatterView>(zo_kLineScatterKind);
    plots.Register<zo_CNormalQuantilePlotView>(zo_kNormalQuantilePlotKind);
    // Binned and category plot views.
    plots.Register<zo_CHistogramView>(zo_kHistogramKind);
    plots.Register<zo_CNtigramView>(zo_kNtigramKind);
    plots.Register<zo_CBarChartView>(zo_kBarChartKind);
    plots.Register<zo_CBreakdownPlotView>(zo_kBreakdownPlotKind);
    plots.Register<zo_CRibbonChartView>(zo_kRibbonChartKind);

    // Curves and summary plots.
    plots.Register<zo_CFunctionPlotView>(zo_kFunctionPlotKind);
    plots.Register<zo_CPercentilePlotView>(zo_kPercentilePlotKind);
    plots.Register<zo_CBoxPlotView>(zo_kBoxPlotKind);
    plots.Register<zo_CDescPlotView>(zo_kDescPlotKind);

    // Every kind a graph can hold must have its view: a kind without one is a build fault.
    if (const std::vector<std::uint32_t> missing = zo_FindKindsWithoutViews(); !missing.empty())
        throw std::logic_error("zo_RegisterGraphViews: a plot or axis kind has no view");
}
