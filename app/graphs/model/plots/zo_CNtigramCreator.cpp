// The creator of the Ntigram.
#include "zo_CNtigramCreator.h"

#include "zo_CNtigram.h"

#include "zo_UPlotKinds.h"

// Makes Ntigram plots for a document, reports their kind code and leaves the choice of placements
// to the base class's test for one numeric attribute.
std::unique_ptr<zo_CInquiry> zo_CNtigramCreator::CreatePlot(std::uint32_t iDocumentKey) const {
    return MakePlot<zo_CNtigram>(iDocumentKey);
}

std::uint32_t zo_CNtigramCreator::GetKind() const {
    return zo_kNtigramKind;
}

bool zo_CNtigramCreator::Accepts(const zo_CAttributePlacement& iPlacement) const {
    return AcceptsOneNumericAttribute(iPlacement);
}
