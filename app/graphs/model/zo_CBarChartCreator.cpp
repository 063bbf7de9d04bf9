// The creator of the bar chart.
#include "zo_CBarChartCreator.h"

#include "framework/ui/zo_UPlotKinds.h"

// The bar chart model comes with the other plot kinds.
std::unique_ptr<zo_CInquiry> zo_CBarChartCreator::CreatePlot(std::uint32_t /*iDocumentKey*/) const {
    return nullptr;
}

std::uint32_t zo_CBarChartCreator::GetKind() const {
    return zo_kBarChartKind;
}

bool zo_CBarChartCreator::Accepts(const zo_CAttributePlacement& iPlacement) const {
    return AcceptsOneCategorical(iPlacement);
}
