// The creator of the breakdown plot.
#pragma once

#include "zo_CPlotCreator.h"

/** Offers the breakdown plot for a placement of two categorical attributes. */
class zo_CBreakdownPlotCreator : public zo_CPlotCreator {
public:
    zo_CBreakdownPlotCreator() : zo_CPlotCreator(0) {}

    [[nodiscard]] std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const override;
    [[nodiscard]] std::uint32_t GetKind() const override;
    [[nodiscard]] bool Accepts(const zo_CAttributePlacement& iPlacement) const override;
};
