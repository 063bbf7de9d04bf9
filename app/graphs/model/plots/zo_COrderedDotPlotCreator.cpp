// The creator of the line plot.
#include "zo_COrderedDotPlotCreator.h"

#include "zo_COrderedDotPlot.h"

#include "zo_UPlotKinds.h"

// Makes line plots for a document, reports their kind code and accepts a placement through the
// base class's test for one numeric attribute.
std::unique_ptr<zo_CInquiry> zo_COrderedDotPlotCreator::CreatePlot(std::uint32_t iDocumentKey) const {
    return MakePlot<zo_COrderedDotPlot>(iDocumentKey);
}

std::uint32_t zo_COrderedDotPlotCreator::GetKind() const {
    return zo_kOrderedDotPlotKind;
}

bool zo_COrderedDotPlotCreator::Accepts(const zo_CAttributePlacement& iPlacement) const {
    return AcceptsOneNumericAttribute(iPlacement);
}
