// Bins that hold equal shares of one numeric attribute's values.
#pragma once

#include "zo_CDistributionPlot.h"

class zo_CNtigramAnalysisEngine;

/** The bins of an Ntigram engine shown as densities; adds an empty 'plnt' level. */
class zo_CNtigram : public zo_CDistributionPlot {
public:
    explicit zo_CNtigram(std::uint32_t iDocumentKey) : zo_CDistributionPlot(iDocumentKey) {}

    ZAN_ARCHIVABLE_CLASS(zo_CNtigram, zo_CDistributionPlot, zan_FourCC("plnt"))

    [[nodiscard]] static std::unique_ptr<zo_CPlot> Create(std::uint32_t iDocumentKey) {
        return std::make_unique<zo_CNtigram>(iDocumentKey);
    }

    [[nodiscard]] std::uint32_t GetKind() const override { return kClassID; }
    /** Axis 1: "Density". */
    void GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const override;

    void DragBinEdge(std::int32_t iCell, std::int32_t& ioBin, std::int32_t iEdge, double iPosition) override;
    [[nodiscard]] double GetBinEdge(std::int32_t iCell, std::int32_t iBin, std::int32_t iEdge) override;
    [[nodiscard]] double GetBinValue(std::int32_t iCell, std::int32_t iBin) override;
    void DoToEachBin(zo_CDoToEachDistBinFunc& ioFunc) override;
    bool FindBin(std::int32_t& oCell, std::int32_t& oBin, zo_CTestDistBinFunc& ioTest) override;
    void SelectBinCases(std::int32_t iCell, std::int32_t iBin) override;
    void DeselectBinCases(std::int32_t iCell, std::int32_t iBin) override;
    void ShiftBins(double iOffset) override;

    /** The cell's number of bins becomes its current one plus the change. */
    void ChangeBinCount(std::int32_t iCell, std::int32_t iChange);
    [[nodiscard]] zo_CNtigramAnalysisEngine* GetNtigramEngine() const;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateAnalysisEngine() const override;
    [[nodiscard]] bool IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const override;
};
