// The creator of the breakdown plot.
#include "zo_CBreakdownPlotCreator.h"

#include "zo_CBreakdownPlot.h"

#include "zo_UPlotKinds.h"

// Creates the breakdown plot and offers it when the base class's test finds two categorical
// attributes in the placement; construction goes through MakePlot.
std::unique_ptr<zo_CInquiry> zo_CBreakdownPlotCreator::CreatePlot(std::uint32_t iDocumentKey) const {
    return MakePlot<zo_CBreakdownPlot>(iDocumentKey);
}

std::uint32_t zo_CBreakdownPlotCreator::GetKind() const {
    return zo_kBreakdownPlotKind;
}

bool zo_CBreakdownPlotCreator::Accepts(const zo_CAttributePlacement& iPlacement) const {
    return AcceptsTwoCategorical(iPlacement);
}
