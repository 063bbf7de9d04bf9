// Start-up registration of the graph model.
#include "zo_RegisterGraphModel.h"

#include "app/graphs/model/axes/zo_CAxisArchiver.h"
#include "app/graphs/model/plots/zo_CBarChart.h"
#include "app/graphs/model/plots/zo_CBoxPlot.h"
#include "app/graphs/model/plots/zo_CBreakdownPlot.h"
#include "app/graphs/model/plots/zo_CDescPlot.h"
#include "app/graphs/model/plots/zo_CFunctionPlot.h"
#include "app/graphs/model/plots/zo_CFunctionPlotCreator.h"
#include "app/graphs/model/plots/zo_CHistogram.h"
#include "app/graphs/model/plots/zo_CNormalQuantPlotCreator.h"
#include "app/graphs/model/plots/zo_CNormalQuantilePlot.h"
#include "app/graphs/model/plots/zo_CNtigram.h"
#include "app/graphs/model/plots/zo_CNullPlot.h"
#include "app/graphs/model/plots/zo_COrderedDotPlot.h"
#include "app/graphs/model/plots/zo_CPercentilePlot.h"
#include "app/graphs/model/axes/zo_CProportionalAxis.h"
#include "app/graphs/model/plots/zo_CRibbonChart.h"
#include "app/graphs/model/plots/zo_CRibbonChartCreator.h"
#include "app/graphs/model/plots/zo_CSimpleDotPlot.h"
#include "app/graphs/model/plots/zo_CSimpleDotPlotCreator.h"
#include "app/graphs/model/plots/zo_CBarChartCreator.h"
#include "app/graphs/model/axes/zo_CCellAxis.h"
#include "app/graphs/model/axes/zo_CCellLinearAxis.h"
#include "app/graphs/model/plots/zo_CBoxPlotCreator.h"
#include "app/graphs/model/plots/zo_CBreakdownPlotCreator.h"
#include "app/graphs/model/plots/zo_CDescPlotCreator.h"
#include "app/graphs/model/plots/zo_CHistogramCreator.h"
#include "app/graphs/model/plots/zo_CLineScatterPlot.h"
#include "app/graphs/model/plots/zo_CLineScatterPlotCreator.h"
#include "app/graphs/model/plots/zo_CNtigramCreator.h"
#include "app/graphs/model/axes/zo_CNullAxis.h"
#include "app/graphs/model/plots/zo_CNullPlotCreator.h"
#include "app/graphs/model/plots/zo_COrderedDotPlotCreator.h"
#include "app/graphs/model/plots/zo_CPercentilePlotCreator.h"
#include "app/graphs/model/plots/zo_CPlotArchiver.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/graphs/model/plots/zo_CScatterPlotCreator.h"

#include <memory>

// Fills three registries: the creators, the axis classes and the plot classes. A new plot class
// with a creator needs a line in both the first and the last group, and its creator and class
// headers included above.
void zo_RegisterGraphModel() {
    // The initializer of a local static runs once, even if several threads arrive together, so
    // further calls register nothing twice. Should a registration throw, the static stays
    // uninitialized and the next call runs the whole list again from the top.
    static const bool sRegistered = [] {
        zo_SCreatorRegistry& creators = zo_CInquiryCreator::GetCreators();
        // Each creator is passed as a unique_ptr, so the caller keeps no ownership. The fifteen
        // creators here match the fifteen plot classes registered below, though the two lists are
        // in different order.
        zo_CInquiryCreator::RegisterCreator(creators, std::make_unique<zo_CBarChartCreator>());
        zo_CInquiryCreator::RegisterCreator(creators, std::make_unique<zo_CBoxPlotCreator>());
        zo_CInquiryCreator::RegisterCreator(creators, std::make_unique<zo_CBreakdownPlotCreator>());
        zo_CInquiryCreator::RegisterCreator(creators, std::make_unique<zo_CDescPlotCreator>());
        zo_CInquiryCreator::RegisterCreator(creators, std::make_unique<zo_CHistogramCreator>());
        zo_CInquiryCreator::RegisterCreator(creators, std::make_unique<zo_CNtigramCreator>());
        zo_CInquiryCreator::RegisterCreator(creators, std::make_unique<zo_CNullPlotCreator>());
        zo_CInquiryCreator::RegisterCreator(creators, std::make_unique<zo_COrderedDotPlotCreator>());
        zo_CInquiryCreator::RegisterCreator(creators, std::make_unique<zo_CPercentilePlotCreator>());
        zo_CInquiryCreator::RegisterCreator(creators, std::make_unique<zo_CScatterPlotCreator>());
        zo_CInquiryCreator::RegisterCreator(creators, std::make_unique<zo_CLineScatterPlotCreator>());
        zo_CInquiryCreator::RegisterCreator(creators, std::make_unique<zo_CRibbonChartCreator>());
        zo_CInquiryCreator::RegisterCreator(creators, std::make_unique<zo_CFunctionPlotCreator>());
        zo_CInquiryCreator::RegisterCreator(creators, std::make_unique<zo_CNormalQuantPlotCreator>());
        zo_CInquiryCreator::RegisterCreator(creators, std::make_unique<zo_CSimpleDotPlotCreator>());
        // Axes have no creator objects here; they are registered just by class ID and factory
        // function.
        zo_CAxisArchiver& axes = zo_CAxisArchiver::Get();
        // The class ID is the key under which the factory is filed, so two classes must not share
        // one.
        axes.Register(zo_CCellAxis::kClassID, &zo_CCellAxis::Create);
        axes.Register(zo_CCellLinearAxis::kClassID, &zo_CCellLinearAxis::Create);
        axes.Register(zo_CNullAxis::kClassID, &zo_CNullAxis::Create);
        // This ID is 'axpr', from the class declaration. Its Create ignores the pointer it is
        // given and returns a default-constructed axis, which has no data of its own level to
        // read.
        axes.Register(zo_CProportionalAxis::kClassID, &zo_CProportionalAxis::Create);
        // The null axis is registered a second time, under the archiver's fallback ID, so one
        // factory serves two keys.
        axes.Register(zo_CAxisArchiver::kFallbackID, &zo_CNullAxis::Create);
        // The plot list follows the same pattern as the axes but has no fallback entry.
        zo_CPlotArchiver& plots = zo_CPlotArchiver::Instance();
        plots.Register(zo_CScatterPlot::kClassID, &zo_CScatterPlot::Create);
        plots.Register(zo_CLineScatterPlot::kClassID, &zo_CLineScatterPlot::Create);
        plots.Register(zo_CNullPlot::kClassID, &zo_CNullPlot::Create);
        plots.Register(zo_CSimpleDotPlot::kClassID, &zo_CSimpleDotPlot::Create);
        plots.Register(zo_COrderedDotPlot::kClassID, &zo_COrderedDotPlot::Create);
        plots.Register(zo_CHistogram::kClassID, &zo_CHistogram::Create);
        plots.Register(zo_CNtigram::kClassID, &zo_CNtigram::Create);
        plots.Register(zo_CBoxPlot::kClassID, &zo_CBoxPlot::Create);
        plots.Register(zo_CPercentilePlot::kClassID, &zo_CPercentilePlot::Create);
        plots.Register(zo_CNormalQuantilePlot::kClassID, &zo_CNormalQuantilePlot::Create);
        plots.Register(zo_CDescPlot::kClassID, &zo_CDescPlot::Create);
        plots.Register(zo_CBarChart::kClassID, &zo_CBarChart::Create);
        plots.Register(zo_CRibbonChart::kClassID, &zo_CRibbonChart::Create);
        plots.Register(zo_CBreakdownPlot::kClassID, &zo_CBreakdownPlot::Create);
        // Function plots are registered like the other kinds, with a creator above and a factory
        // here.
        plots.Register(zo_CFunctionPlot::kClassID, &zo_CFunctionPlot::Create);
        // The value has no meaning of its own; it gives the static something to be initialized
        // with, and the cast below keeps it from counting as unused.
        return true;
    }();
    (void)sRegistered;
}
