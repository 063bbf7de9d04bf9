// The creator of the descriptive statistics plot.
#pragma once

#include "zo_CPlotCreator.h"

/** Offers the descriptive statistics plot for a placement of nothing: the graph asks for it by kind or name.
 */
class zo_CDescPlotCreator : public zo_CPlotCreator {
public:
    zo_CDescPlotCreator() : zo_CPlotCreator(7) {}

    [[nodiscard]] std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const override;
    [[nodiscard]] std::uint32_t GetKind() const override;
    [[nodiscard]] bool Accepts(const zo_CAttributePlacement& iPlacement) const override;
};
