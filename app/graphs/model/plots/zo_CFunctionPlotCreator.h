// The creator of the function plot.
#pragma once

#include "zo_CPlotCreator.h"

/** Offers the function plot for a graph without attributes on its axes. */
class zo_CFunctionPlotCreator : public zo_CPlotCreator {
public:
    zo_CFunctionPlotCreator() : zo_CPlotCreator(1) {}

    [[nodiscard]] std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const override;
    [[nodiscard]] std::uint32_t GetKind() const override;
    [[nodiscard]] bool Accepts(const zo_CAttributePlacement& iPlacement) const override;
};
