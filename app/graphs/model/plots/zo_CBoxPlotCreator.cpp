// The creator of the box plot.
#include "zo_CBoxPlotCreator.h"

#include "zo_CBoxPlot.h"

#include "zo_UPlotKinds.h"

// Creates the box plot and offers it when the base class's test finds one numeric attribute in the
// placement; construction goes through MakePlot.
std::unique_ptr<zo_CInquiry> zo_CBoxPlotCreator::CreatePlot(std::uint32_t iDocumentKey) const {
    return MakePlot<zo_CBoxPlot>(iDocumentKey);
}

std::uint32_t zo_CBoxPlotCreator::GetKind() const {
    return zo_kBoxPlotKind;
}

bool zo_CBoxPlotCreator::Accepts(const zo_CAttributePlacement& iPlacement) const {
    return AcceptsOneNumericAttribute(iPlacement);
}
