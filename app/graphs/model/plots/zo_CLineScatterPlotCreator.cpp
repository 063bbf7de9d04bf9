// The creator of the line scatter plot.
#include "zo_CLineScatterPlotCreator.h"

#include "zo_CLineScatterPlot.h"

#include "zo_UPlotKinds.h"

std::unique_ptr<zo_CInquiry> zo_CLineScatterPlotCreator::CreatePlot(std::uint32_t iDocumentKey) const {
    auto plot = std::make_unique<zo_CLineScatterPlot>(iDocumentKey);
    // The plot gets its analysis engine before it is handed out, because callers of CreatePlot
    // expect a model that already has one.
    plot->ResetAnalysisEngine();
    return plot;
}

std::uint32_t zo_CLineScatterPlotCreator::GetKind() const {
    return zo_kLineScatterKind;
}
