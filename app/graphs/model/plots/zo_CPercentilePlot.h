// The values of one numeric attribute against their percentile.
#pragma once

#include "zo_CCellPlot.h"

// Declares a plot that pairs values with percentiles through a percent engine, and that
// zo_CNormalQuantilePlot extends with another second coordinate. The engine class is needed here
// just as a pointer type, so a forward declaration is enough.
class zo_CPercentAnalysisEngine;

/** Two numeric axes over a percent engine, the percentile axis 0 .. 100; adds an empty 'plpr' level. */
class zo_CPercentilePlot : public zo_CCellPlot {
public:
    explicit zo_CPercentilePlot(std::uint32_t iDocumentKey);

    ZAN_ARCHIVABLE_CLASS(zo_CPercentilePlot, zo_CCellPlot, zan_FourCC("plpr"))

    [[nodiscard]] static std::unique_ptr<zo_CPlot> Create(std::uint32_t iDocumentKey) {
        return std::make_unique<zo_CPercentilePlot>(iDocumentKey);
    }

    // A derived plot must override this too, or it reports this class's kind.
    [[nodiscard]] std::uint32_t GetKind() const override { return kClassID; }
    /** Axis 1: "Percentile". */
    void GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const override;
    void DescribeCoordinateSpace(const zo_CAttributePlacement& iPlacement,
                                 zo_CCoordinateSpaceDescrip& oDescrip) const override;
    [[nodiscard]] bool IsReadyToPlot() const override;
    // Stays 1 although DescribeCoordinateSpace adds two numeric axes, so it can't be derived from
    // the number of axes.
    [[nodiscard]] std::int32_t CountValueAxes() const override { return 1; }
    [[nodiscard]] std::uint32_t GetOverlayKind() const override;
    /** Role 0 the values' range; any other 0 .. 100. */
    void GetValueRange(std::int32_t iRole, double& oLow, double& oHigh) override;

    [[nodiscard]] zo_CPercentAnalysisEngine* GetPercentEngine() const;
    void DoToEachPercentilePoint(zo_UAnalysis::CDoToEachPairedValueFunc& ioFunc);
    [[nodiscard]] std::int32_t FindPercentilePoint(zo_UAnalysis::CTestEachPairedValueFunc& ioTest);

    // The size, the writer and the reader must agree: a field added to one belongs in all three.
    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateAnalysisEngine() const override;
    [[nodiscard]] bool IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const override;
};
