// The creator of the percentile plot.
#pragma once

#include "zo_CPlotCreator.h"

/** Offers the percentile plot for a placement of one numeric attribute. */
class zo_CPercentilePlotCreator : public zo_CPlotCreator {
public:
    zo_CPercentilePlotCreator() : zo_CPlotCreator(5) {}

    [[nodiscard]] std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const override;
    [[nodiscard]] std::uint32_t GetKind() const override;
    [[nodiscard]] bool Accepts(const zo_CAttributePlacement& iPlacement) const override;
};
