// The creator of the line scatter plot.
#pragma once

#include "zo_CScatterPlotCreator.h"

/** Offers the line scatter plot after the scatter plot, for two numeric attributes. */
class zo_CLineScatterPlotCreator : public zo_CScatterPlotCreator {
public:
    zo_CLineScatterPlotCreator() : zo_CScatterPlotCreator(1) {}

    [[nodiscard]] std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const override;
    [[nodiscard]] std::uint32_t GetKind() const override;
};
