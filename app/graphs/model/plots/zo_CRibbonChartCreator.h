// The creator of the ribbon chart.
#pragma once

#include "zo_CPlotCreator.h"

/** Offers the ribbon chart where the bar chart is offered. */
class zo_CRibbonChartCreator : public zo_CPlotCreator {
public:
    zo_CRibbonChartCreator() : zo_CPlotCreator(1) {}

    [[nodiscard]] std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const override;
    [[nodiscard]] std::uint32_t GetKind() const override;
    [[nodiscard]] bool Accepts(const zo_CAttributePlacement& iPlacement) const override;
};
