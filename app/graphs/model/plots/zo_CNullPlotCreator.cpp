// The creator of the empty plot.
#include "zo_CNullPlotCreator.h"

#include "zo_CNullPlot.h"

#include "zo_UPlotKinds.h"

// Makes the empty plot for a document, reports its kind code and accepts a placement through the
// base class's test for no attributes.
std::unique_ptr<zo_CInquiry> zo_CNullPlotCreator::CreatePlot(std::uint32_t iDocumentKey) const {
    return MakePlot<zo_CNullPlot>(iDocumentKey);
}

std::uint32_t zo_CNullPlotCreator::GetKind() const {
    return zo_kNullPlotKind;
}

bool zo_CNullPlotCreator::Accepts(const zo_CAttributePlacement& iPlacement) const {
    return AcceptsNoAttributes(iPlacement);
}
