// The creator of the box plot.
#pragma once

#include "zo_CPlotCreator.h"

/** Offers the box plot for a placement of one numeric attribute. */
class zo_CBoxPlotCreator : public zo_CPlotCreator {
public:
    zo_CBoxPlotCreator() : zo_CPlotCreator(4) {}

    [[nodiscard]] std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const override;
    [[nodiscard]] std::uint32_t GetKind() const override;
    [[nodiscard]] bool Accepts(const zo_CAttributePlacement& iPlacement) const override;
};
