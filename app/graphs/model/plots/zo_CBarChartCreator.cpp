// The creator of the bar chart.
#include "zo_CBarChartCreator.h"

#include "zo_CBarChart.h"

#include "zo_UPlotKinds.h"

// Creates the bar chart and offers it when the base class's test finds one categorical attribute
// in the placement; construction goes through MakePlot.
std::unique_ptr<zo_CInquiry> zo_CBarChartCreator::CreatePlot(std::uint32_t iDocumentKey) const {
    return MakePlot<zo_CBarChart>(iDocumentKey);
}

std::uint32_t zo_CBarChartCreator::GetKind() const {
    return zo_kBarChartKind;
}

bool zo_CBarChartCreator::Accepts(const zo_CAttributePlacement& iPlacement) const {
    return AcceptsOneCategorical(iPlacement);
}
