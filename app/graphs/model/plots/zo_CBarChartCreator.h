// The creator of the bar chart.
#pragma once

#include "zo_CPlotCreator.h"

/** Offers the bar chart for a placement of one categorical attribute. */
class zo_CBarChartCreator : public zo_CPlotCreator {
public:
    zo_CBarChartCreator() : zo_CPlotCreator(0) {}

    [[nodiscard]] std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const override;
    [[nodiscard]] std::uint32_t GetKind() const override;
    [[nodiscard]] bool Accepts(const zo_CAttributePlacement& iPlacement) const override;
};
