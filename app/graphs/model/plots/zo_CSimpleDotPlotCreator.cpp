// The creator of the dot plot.
#include "zo_CSimpleDotPlotCreator.h"

#include "zo_CSimpleDotPlot.h"

#include "zo_UPlotKinds.h"

std::unique_ptr<zo_CInquiry> zo_CSimpleDotPlotCreator::CreatePlot(std::uint32_t iDocumentKey) const {
    return MakePlot<zo_CSimpleDotPlot>(iDocumentKey);
}

std::uint32_t zo_CSimpleDotPlotCreator::GetKind() const {
    return zo_kDotPlotKind;
}

// Accepting is not the same as being the default: zo_FindDefaultCreator takes the first creator in
// sorted order that accepts, so this one's place decides.
bool zo_CSimpleDotPlotCreator::Accepts(const zo_CAttributePlacement& iPlacement) const {
    return AcceptsOneNumericAttribute(iPlacement);
}
