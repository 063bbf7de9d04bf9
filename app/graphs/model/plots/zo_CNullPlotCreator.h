// The creator of the empty plot.
#pragma once

#include "zo_CPlotCreator.h"

/** Offers the empty plot for a placement of no attributes. */
class zo_CNullPlotCreator : public zo_CPlotCreator {
public:
    zo_CNullPlotCreator() : zo_CPlotCreator(0) {}

    [[nodiscard]] std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const override;
    [[nodiscard]] std::uint32_t GetKind() const override;
    [[nodiscard]] bool Accepts(const zo_CAttributePlacement& iPlacement) const override;
};
