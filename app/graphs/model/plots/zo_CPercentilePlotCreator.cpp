// The creator of the percentile plot.
#include "zo_CPercentilePlotCreator.h"

#include "zo_CPercentilePlot.h"

#include "zo_UPlotKinds.h"

// Makes percentile plots for a document, reports their kind code and accepts a placement through
// the base class's test for one numeric attribute.
std::unique_ptr<zo_CInquiry> zo_CPercentilePlotCreator::CreatePlot(std::uint32_t iDocumentKey) const {
    return MakePlot<zo_CPercentilePlot>(iDocumentKey);
}

std::uint32_t zo_CPercentilePlotCreator::GetKind() const {
    return zo_kPercentilePlotKind;
}

bool zo_CPercentilePlotCreator::Accepts(const zo_CAttributePlacement& iPlacement) const {
    return AcceptsOneNumericAttribute(iPlacement);
}
