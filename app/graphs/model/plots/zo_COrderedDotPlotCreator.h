// The creator of the line plot.
#pragma once

#include "zo_CPlotCreator.h"

/** Offers the line plot for a placement of one numeric attribute. */
class zo_COrderedDotPlotCreator : public zo_CPlotCreator {
public:
    zo_COrderedDotPlotCreator() : zo_CPlotCreator(1) {}

    [[nodiscard]] std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const override;
    [[nodiscard]] std::uint32_t GetKind() const override;
    [[nodiscard]] bool Accepts(const zo_CAttributePlacement& iPlacement) const override;
};
