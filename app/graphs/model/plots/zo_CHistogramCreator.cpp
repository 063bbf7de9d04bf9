// The creator of the histogram.
#include "zo_CHistogramCreator.h"

#include "zo_CHistogram.h"

#include "zo_UPlotKinds.h"

std::unique_ptr<zo_CInquiry> zo_CHistogramCreator::CreatePlot(std::uint32_t iDocumentKey) const {
    // The caller owns the plot through its zo_CInquiry base, whose virtual destructor lets it be
    // deleted without knowing the histogram type.
    return MakePlot<zo_CHistogram>(iDocumentKey);
}

std::uint32_t zo_CHistogramCreator::GetKind() const {
    return zo_kHistogramKind;
}

bool zo_CHistogramCreator::Accepts(const zo_CAttributePlacement& iPlacement) const {
    return AcceptsOneNumericAttribute(iPlacement);
}
