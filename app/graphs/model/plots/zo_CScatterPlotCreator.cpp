// The creator of the scatter plot.
#include "zo_CScatterPlotCreator.h"

#include "zo_CScatterPlot.h"

#include "zo_UPlotKinds.h"

std::unique_ptr<zo_CInquiry> zo_CScatterPlotCreator::CreatePlot(std::uint32_t iDocumentKey) const {
    auto plot = std::make_unique<zo_CScatterPlot>(iDocumentKey);
    // The scatter plot's constructor does not do this, so it must happen before the plot is handed
    // out; MakeResidualPlot may later put its source's engine in place.
    plot->ResetAnalysisEngine();
    return plot;
}

std::uint32_t zo_CScatterPlotCreator::GetKind() const {
    return zo_kScatterPlotKind;
}

bool zo_CScatterPlotCreator::Accepts(const zo_CAttributePlacement& iPlacement) const {
    return AcceptsTwoNumeric(iPlacement);
}
