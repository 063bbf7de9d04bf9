// The creator of the histogram.
#pragma once

#include "zo_CPlotCreator.h"

/** Offers the histogram for a placement of one numeric attribute. */
class zo_CHistogramCreator : public zo_CPlotCreator {
public:
    zo_CHistogramCreator() : zo_CPlotCreator(2) {}

    [[nodiscard]] std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const override;
    [[nodiscard]] std::uint32_t GetKind() const override;
    [[nodiscard]] bool Accepts(const zo_CAttributePlacement& iPlacement) const override;
};
