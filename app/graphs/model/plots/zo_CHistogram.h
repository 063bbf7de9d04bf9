// Counts of one numeric attribute's values in bins of equal width.
#pragma once

#include "zo_CDistributionPlot.h"

class zo_CFreqDistAnalysisEngine;
class zo_COperand;

/**
 * The bins of a frequency-distribution engine shown as counts, densities or relative frequencies. Gives
 * the graph's formulas the operand "binWidth". Streamed as the 1-byte 'plhs' level (true for density).
 */
class zo_CHistogram : public zo_CDistributionPlot {
public:
    explicit zo_CHistogram(std::uint32_t iDocumentKey) : zo_CDistributionPlot(iDocumentKey) {}
    ~zo_CHistogram() override;

    ZAN_ARCHIVABLE_CLASS(zo_CHistogram, zo_CDistributionPlot, zan_FourCC("plhs"))

    [[nodiscard]] static std::unique_ptr<zo_CPlot> Create(std::uint32_t iDocumentKey) {
        return std::make_unique<zo_CHistogram>(iDocumentKey);
    }

    [[nodiscard]] std::uint32_t GetKind() const override { return kClassID; }
    /** Axis 1 by the scale: "Count", "Density" or "Relative Frequency". */
    void GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const override;
    /** The "Scale" submenu (41238). */
    void AddMenuItems(zan_CMenuItemInstaller& ioInstaller) override;
    void ResetAnalysisEngine() override;
    void RenewFormulaNamespaces() override;
    /** The bounds, then for axis 0 the engine's bins fitted to the data again. */
    void ScaleAxisToData(std::int32_t iAxis) override;
    /** Adds a new "binWidth" operand with the engine's width to the list. */
    void SetOperandList(zo_COperandList* iOperands) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /** Role 1's top divided by width × the largest cell's cases (density) or by the cases (relative). */
    void GetValueRange(std::int32_t iRole, double& oLow, double& oHigh) override;

    void DragBinEdge(std::int32_t iCell, std::int32_t& ioBin, std::int32_t iEdge, double iPosition) override;
    [[nodiscard]] double GetBinEdge(std::int32_t iCell, std::int32_t iBin, std::int32_t iEdge) override;
    [[nodiscard]] double GetBinValue(std::int32_t iCell, std::int32_t iBin) override;
    void DoToEachBin(zo_CDoToEachDistBinFunc& ioFunc) override;
    bool FindBin(std::int32_t& oCell, std::int32_t& oBin, zo_CTestDistBinFunc& ioTest) override;
    void SelectBinCases(std::int32_t iCell, std::int32_t iBin) override;
    void DeselectBinCases(std::int32_t iCell, std::int32_t iBin) override;
    void ToggleBinCases(std::int32_t iCell, std::int32_t iBin) override;
    void ShiftBins(double iOffset) override;

    /** 0 count, 1 density, 2 relative frequency. */
    [[nodiscard]] std::int32_t GetScale() const;
    [[nodiscard]] bool IsCountScale() const { return GetScale() == 0; }
    [[nodiscard]] bool IsDensityScale() const { return GetScale() == 1; }
    [[nodiscard]] bool IsRelativeFrequencyScale() const { return GetScale() == 2; }
    /** The engine stores a new scale and sends 'HSsc', which the histogram relays. */
    void SetScale(std::int32_t iScale);
    [[nodiscard]] zo_CFreqDistAnalysisEngine* GetFreqDistEngine() const;
    [[nodiscard]] zo_COperand* GetBinWidthOperand() const { return mBinWidthOperand; }

    [[nodiscard]] std::int32_t GetLevelSize() const { return 1; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /** True sets the density scale; false leaves the scale the engine's record gave. */
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateAnalysisEngine() const override;
    [[nodiscard]] bool IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const override;

private:
    void PrivListenToEngine();

    zo_COperand* mBinWidthOperand = nullptr;
};
