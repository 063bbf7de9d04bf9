// The creator of the dot plot.
#pragma once

#include "zo_CPlotCreator.h"

/** Offers the dot plot, the default kind of one numeric attribute. */
class zo_CSimpleDotPlotCreator : public zo_CPlotCreator {
public:
    zo_CSimpleDotPlotCreator() : zo_CPlotCreator(0) {}

    [[nodiscard]] std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const override;
    [[nodiscard]] std::uint32_t GetKind() const override;
    [[nodiscard]] bool Accepts(const zo_CAttributePlacement& iPlacement) const override;
};
