// The base of the cell plots whose values are gathered into bins.
#pragma once

#include "zo_CCellPlot.h"

class zo_CDoToEachDistBinFunc;
class zo_CTestDistBinFunc;

/** A cell plot of bins (histogram, Ntigram): both axes numeric, the pick of the view, the descriptive
 *  statistics plot as its overlay. Streamed as the 'Pdis' level of 12 bytes. */
class zo_CDistributionPlot : public zo_CCellPlot {
public:
    explicit zo_CDistributionPlot(std::uint32_t iDocumentKey) : zo_CCellPlot(iDocumentKey) {}

    ZAN_STREAMABLE_CLASS(zo_CDistributionPlot, zo_CCellPlot, zan_FourCC("Pdis"))

    void SetSelectedElement(std::int32_t iKind, std::int32_t iIndex) override;
    void DescribeCoordinateSpace(const zo_CAttributePlacement& iPlacement,
                                 zo_CCoordinateSpaceDescrip& oDescrip) const override;
    [[nodiscard]] bool IsReadyToPlot() const override;
    [[nodiscard]] std::int32_t CountValueAxes() const override { return 1; }
    [[nodiscard]] std::uint32_t GetOverlayKind() const override;
    /** Every role's range. */
    void GetValueRange(std::int32_t iRole, double& oLow, double& oHigh) override;

    // The bins, forwarded to the engine of the kind. Edge codes: 1 the lower edge, 2 the upper.
    /** Moves an edge of the cell's bin to the position; the bin becomes the dragged bin's new index. */
    virtual void DragBinEdge(std::int32_t /*iCell*/, std::int32_t& /*ioBin*/, std::int32_t /*iEdge*/,
                             double /*iPosition*/) {}
    [[nodiscard]] virtual double GetBinEdge(std::int32_t /*iCell*/, std::int32_t /*iBin*/, std::int32_t /*iEdge*/) {
        return zo_UAnalysis::kMissing;
    }
    [[nodiscard]] virtual double GetBinValue(std::int32_t /*iCell*/, std::int32_t /*iBin*/) { return 0.0; }
    virtual void DoToEachBin(zo_CDoToEachDistBinFunc& /*ioFunc*/) {}
    virtual bool FindBin(std::int32_t& oCell, std::int32_t& oBin, zo_CTestDistBinFunc& /*ioTest*/) {
        oCell = -1;
        oBin = -1;
        return false;
    }
    virtual void SelectBinCases(std::int32_t /*iCell*/, std::int32_t /*iBin*/) {}
    virtual void DeselectBinCases(std::int32_t /*iCell*/, std::int32_t /*iBin*/) {}
    virtual void ToggleBinCases(std::int32_t /*iCell*/, std::int32_t /*iBin*/) {}
    virtual void ShiftBins(double /*iOffset*/) {}

    [[nodiscard]] std::int32_t GetSelectedKind() const { return mSelectedKind; }
    [[nodiscard]] std::int32_t GetSelectedIndex() const { return mSelectedIndex; }

    [[nodiscard]] std::int32_t GetLevelSize() const { return 12; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    std::int32_t mSelectedKind = 0;
    std::int32_t mSelectedIndex = 0;
    std::int32_t mReserved = 0;
};
