// The creator of the ribbon chart.
#include "zo_CRibbonChartCreator.h"

#include "zo_CRibbonChart.h"

#include "zo_UPlotKinds.h"

std::unique_ptr<zo_CInquiry> zo_CRibbonChartCreator::CreatePlot(std::uint32_t iDocumentKey) const {
    // The chart's own Create only constructs it; MakePlot also calls ResetAnalysisEngine before
    // handing it over.
    return MakePlot<zo_CRibbonChart>(iDocumentKey);
}

std::uint32_t zo_CRibbonChartCreator::GetKind() const {
    return zo_kRibbonChartKind;
}

bool zo_CRibbonChartCreator::Accepts(const zo_CAttributePlacement& iPlacement) const {
    // Two filled axes are refused, even when both are categorical.
    return AcceptsOneCategorical(iPlacement);
}
