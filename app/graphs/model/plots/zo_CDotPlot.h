// The base of the dot plots.
#pragma once

#include "zo_CCellPlot.h"

/** One dot per value over a univariate engine, with the descriptive statistics plot laid over it; adds
 *  an empty 'Pdot' level. */
class zo_CDotPlot : public zo_CCellPlot {
public:
    explicit zo_CDotPlot(std::uint32_t iDocumentKey) : zo_CCellPlot(iDocumentKey) {}

    ZAN_STREAMABLE_CLASS(zo_CDotPlot, zo_CCellPlot, zan_FourCC("Pdot"))

    [[nodiscard]] bool IsReadyToPlot() const override;
    [[nodiscard]] std::uint32_t GetOverlayKind() const override;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateAnalysisEngine() const override;
    [[nodiscard]] bool IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const override;
};
