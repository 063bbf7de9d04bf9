// The box plot of one numeric attribute per cell.
#pragma once

#include "zo_CCellPlot.h"

#include <vector>

class zo_CPercentAnalysisEngine;

/**
 * One box per cell: quartiles, whiskers to the last values within 1.5 IQR of the box, and the values
 * beyond them as outliers. Over a percent engine; adds an empty 'plbx' level.
 */
class zo_CBoxPlot : public zo_CCellPlot {
public:
    /** Parts of a box. */
    static constexpr std::int32_t kLowerHalf = 1;
    static constexpr std::int32_t kUpperHalf = 2;
    static constexpr std::int32_t kLowerWhisker = 3;
    static constexpr std::int32_t kUpperWhisker = 4;
    static constexpr std::int32_t kOutlier = 5;

    /** Passes on the values strictly outside the fences. */
    class DoToOutlierPointFunc : public zo_UAnalysis::CDoToEachValueFunc {
    public:
        DoToOutlierPointFunc(zo_UAnalysis::CDoToEachValueFunc& ioInner, double iLowerFence, double iUpperFence)
            : mInnerFunc(ioInner), mLowerFence(iLowerFence), mUpperFence(iUpperFence) {}
        void operator()(double iValue, std::int32_t iCell, std::int32_t iLegend, std::int32_t iCase,
                        bool iSelected) override;

    private:
        zo_UAnalysis::CDoToEachValueFunc& mInnerFunc;
        double mLowerFence;
        double mUpperFence;
    };

    explicit zo_CBoxPlot(std::uint32_t iDocumentKey) : zo_CCellPlot(iDocumentKey) {}

    ZAN_ARCHIVABLE_CLASS(zo_CBoxPlot, zo_CCellPlot, zan_FourCC("plbx"))

    [[nodiscard]] static std::unique_ptr<zo_CPlot> Create(std::uint32_t iDocumentKey) {
        return std::make_unique<zo_CBoxPlot>(iDocumentKey);
    }

    [[nodiscard]] std::uint32_t GetKind() const override { return kClassID; }
    [[nodiscard]] bool IsReadyToPlot() const override;
    [[nodiscard]] bool HasLegendCategories() const override { return false; }
    [[nodiscard]] std::int32_t CountValueAxes() const override { return 1; }
    [[nodiscard]] std::uint32_t GetOverlayKind() const override;

    virtual double GetPercentile(std::int32_t iCell, double iFraction);
    /** The largest value within Q3 + 1.5 IQR when above Q3, else missing (also without quartiles). */
    virtual double GetUpperWhiskerEnd(std::int32_t iCell);
    /** The smallest value within Q1 - 1.5 IQR when below Q1, else missing. */
    virtual double GetLowerWhiskerEnd(std::int32_t iCell);
    /** Box parts 1 to 4 act on the part's value range; part 5 (an outlier) on the one case. */
    virtual void SelectBoxPart(std::int32_t iCell, std::int32_t iPart, std::int32_t iCase);
    /** True when every case of the part is selected (false for a part without cases). */
    [[nodiscard]] virtual bool IsBoxPartSelected(std::int32_t iCell, std::int32_t iPart, std::int32_t iCase);
    /** Deselects a part selected as a whole; otherwise toggles it through the engine's range toggle. */
    virtual void ToggleBoxPart(std::int32_t iCell, std::int32_t iPart, std::int32_t iCase);
    /** The cell's values strictly beyond the fences, in sorted order. */
    virtual void DoToEachOutlier(std::int32_t iCell, zo_UAnalysis::CDoToEachValueFunc& ioFunc);
    /** The first value beyond the whisker ends (the quartiles without whiskers) the test accepts, or -1. */
    virtual std::int32_t FindOutlier(std::int32_t iCell, zo_UAnalysis::CTestEachValueFunc& ioTest);

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateAnalysisEngine() const override;
    [[nodiscard]] bool IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const override;

private:
    [[nodiscard]] zo_CPercentAnalysisEngine* PrivEngine() const;
    /** False for part 5 or an unknown part. */
    bool PrivPartRange(std::int32_t iCell, std::int32_t iPart, double& oLow, double& oHigh);
    /** The cases of the cell whose values lie in low..high, both included. */
    [[nodiscard]] std::vector<std::int32_t> PrivCasesInRange(std::int32_t iCell, double iLow, double iHigh);
};
