// The creator of the scatter plot.
#pragma once

#include "zo_CPlotCreator.h"

/** Offers the scatter plot for two numeric attributes; the line scatter creator shares the test. */
class zo_CScatterPlotCreator : public zo_CPlotCreator {
public:
    zo_CScatterPlotCreator() : zo_CPlotCreator(0) {}
    explicit zo_CScatterPlotCreator(std::int32_t iPriority) : zo_CPlotCreator(iPriority) {}

    [[nodiscard]] std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const override;
    [[nodiscard]] std::uint32_t GetKind() const override;
    [[nodiscard]] bool Accepts(const zo_CAttributePlacement& iPlacement) const override;
};
