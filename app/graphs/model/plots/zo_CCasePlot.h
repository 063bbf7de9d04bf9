// The base of plots that show each case as one point.
#pragma once

#include "zo_CPlot.h"

/** A plot of one point per case at (x, y) over a bivariate engine; adds an empty 'Pcse' level. */
class zo_CCasePlot : public zo_CPlot {
public:
    explicit zo_CCasePlot(std::uint32_t iDocumentKey) : zo_CPlot(iDocumentKey) {}

    ZAN_STREAMABLE_CLASS(zo_CCasePlot, zo_CPlot, zan_FourCC("Pcse"))

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateAnalysisEngine() const override;
    [[nodiscard]] bool IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const override;
};
