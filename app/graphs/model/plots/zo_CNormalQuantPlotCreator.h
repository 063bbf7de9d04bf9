// The creator of the normal quantile plot.
#pragma once

#include "zo_CPlotCreator.h"

/** Offers the normal quantile plot for a placement of one numeric attribute. */
class zo_CNormalQuantPlotCreator : public zo_CPlotCreator {
public:
    zo_CNormalQuantPlotCreator() : zo_CPlotCreator(6) {}

    [[nodiscard]] std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const override;
    [[nodiscard]] std::uint32_t GetKind() const override;
    [[nodiscard]] bool Accepts(const zo_CAttributePlacement& iPlacement) const override;
};
