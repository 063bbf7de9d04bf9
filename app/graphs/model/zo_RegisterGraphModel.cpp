// Start-up registration of the graph model.
#include "zo_RegisterGraphModel.h"

#include "zo_CAxisArchiver.h"
#include "zo_CBarChartCreator.h"
#include "zo_CCellAxis.h"
#include "zo_CCellLinearAxis.h"
#include "zo_CBoxPlotCreator.h"
#include "zo_CBreakdownPlotCreator.h"
#include "zo_CDescPlotCreator.h"
#include "zo_CHistogramCreator.h"
#include "zo_CLineScatterPlot.h"
#include "zo_CLineScatterPlotCreator.h"
#include "zo_CNtigramCreator.h"
#include "zo_CNullAxis.h"
#include "zo_CNullPlotCreator.h"
#include "zo_COrderedDotPlotCreator.h"
#include "zo_CPercentilePlotCreator.h"
#include "zo_CPlotArchiver.h"
#include "zo_CScatterPlot.h"
#include "zo_CScatterPlotCreator.h"

#include <memory>

void zo_RegisterGraphModel() {
    static const bool sRegistered = [] {
        zo_SCreatorRegistry& creators = zo_CInquiryCreator::GetCreators();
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
        zo_CAxisArchiver& axes = zo_CAxisArchiver::Get();
        axes.Register(zo_CCellAxis::kClassID, &zo_CCellAxis::Create);
        axes.Register(zo_CCellLinearAxis::kClassID, &zo_CCellLinearAxis::Create);
        axes.Register(zo_CNullAxis::kClassID, &zo_CNullAxis::Create);
        axes.Register(zo_CAxisArchiver::kFallbackID, &zo_CNullAxis::Create);
        zo_CPlotArchiver& plots = zo_CPlotArchiver::Instance();
        plots.Register(zo_CScatterPlot::kClassID, &zo_CScatterPlot::Create);
        plots.Register(zo_CLineScatterPlot::kClassID, &zo_CLineScatterPlot::Create);
        return true;
    }();
    (void)sRegistered;
}
