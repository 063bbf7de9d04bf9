// The creator of the normal quantile plot.
#include "zo_CNormalQuantPlotCreator.h"

#include "zo_CNormalQuantilePlot.h"

#include "zo_UPlotKinds.h"

std::unique_ptr<zo_CInquiry> zo_CNormalQuantPlotCreator::CreatePlot(std::uint32_t iDocumentKey) const {
    return MakePlot<zo_CNormalQuantilePlot>(iDocumentKey);
}

std::uint32_t zo_CNormalQuantPlotCreator::GetKind() const {
    return zo_kNormalQuantilePlotKind;
}

bool zo_CNormalQuantPlotCreator::Accepts(const zo_CAttributePlacement& iPlacement) const {
    // The histogram's creator applies the same test, so one numeric attribute is accepted by both
    // kinds, and their priorities decide which comes first in the sorted registry.
    return AcceptsOneNumericAttribute(iPlacement);
}
