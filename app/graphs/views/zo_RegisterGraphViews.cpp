// Registration of the graph's plot and axis views.
#include "zo_RegisterGraphViews.h"

#include "app/graphs/views/axes/zo_CCellAxisView.h"
#include "app/graphs/views/axes/zo_CCellLinearAxisView.h"
#include "app/graphs/views/axes/zo_CNullAxisView.h"
#include "app/graphs/views/axes/zo_CProportionalAxisView.h"
#include "app/graphs/views/plots/zo_CNullPlotView.h"
#include "app/graphs/views/plots/zo_COrderedDotPlotView.h"
#include "app/graphs/views/plots/zo_CSimpleDotPlotView.h"

#include "framework/ui/zo_UPlotKinds.h"

void zo_RegisterGraphViews() {
    auto& axes = zo_GetAxisViewFactory();
    axes.Register<zo_CNullAxisView>(zo_kNullAxisViewKind);
    axes.Register<zo_CCellAxisView>(zo_kCellAxisViewKind);
    axes.Register<zo_CCellLinearAxisView>(zo_kCellLinearAxisViewKind);
    axes.Register<zo_CProportionalAxisView>(zo_kProportionalAxisViewKind);
    auto& plots = zo_GetPlotViewFactory();
    plots.Register<zo_CNullPlotView>(zo_kNullPlotKind);
    plots.Register<zo_CSimpleDotPlotView>(zo_kDotPlotKind);
    plots.Register<zo_COrderedDotPlotView>(zo_kOrderedDotPlotKind);
}
