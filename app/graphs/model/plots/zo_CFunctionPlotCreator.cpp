// The creator of the function plot.
#include "zo_CFunctionPlotCreator.h"

#include "zo_CFunctionPlot.h"

#include "zo_UPlotKinds.h"

std::unique_ptr<zo_CInquiry> zo_CFunctionPlotCreator::CreatePlot(std::uint32_t iDocumentKey) const {
    return MakePlot<zo_CFunctionPlot>(iDocumentKey);
}

std::uint32_t zo_CFunctionPlotCreator::GetKind() const {
    // FindByKind compares this code with the kind asked for and takes the first match, so no other
    // registered creator should return it.
    return zo_kFunctionPlotKind;
}

bool zo_CFunctionPlotCreator::Accepts(const zo_CAttributePlacement& iPlacement) const {
    return AcceptsNoAttributes(iPlacement);
}
