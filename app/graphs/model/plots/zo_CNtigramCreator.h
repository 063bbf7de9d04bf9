// The creator of the Ntigram.
#pragma once

#include "zo_CPlotCreator.h"

/** Offers the Ntigram for a placement of one numeric attribute. */
class zo_CNtigramCreator : public zo_CPlotCreator {
public:
    zo_CNtigramCreator() : zo_CPlotCreator(3) {}

    [[nodiscard]] std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const override;
    [[nodiscard]] std::uint32_t GetKind() const override;
    [[nodiscard]] bool Accepts(const zo_CAttributePlacement& iPlacement) const override;
};
