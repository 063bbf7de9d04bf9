// The line plot: the values of one numeric attribute against their case index.
#pragma once

#include "zo_CDotPlot.h"

/** Two numeric axes, the values and their case index 1 .. n; adds an empty 'plod' level. */
class zo_COrderedDotPlot : public zo_CDotPlot {
public:
    explicit zo_COrderedDotPlot(std::uint32_t iDocumentKey) : zo_CDotPlot(iDocumentKey) {}

    ZAN_ARCHIVABLE_CLASS(zo_COrderedDotPlot, zo_CDotPlot, zan_FourCC("plod"))

    [[nodiscard]] static std::unique_ptr<zo_CPlot> Create(std::uint32_t iDocumentKey) {
        return std::make_unique<zo_COrderedDotPlot>(iDocumentKey);
    }

    [[nodiscard]] std::uint32_t GetKind() const override { return kClassID; }
    /** Axis 1: "Case Index". */
    void GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const override;
    void DescribeCoordinateSpace(const zo_CAttributePlacement& iPlacement,
                                 zo_CCoordinateSpaceDescrip& oDescrip) const override;
    [[nodiscard]] std::int32_t CountValueAxes() const override { return 2; }
    /** Role 0 the values' range; any other 1 .. the number of finite values. */
    void GetValueRange(std::int32_t iRole, double& oLow, double& oHigh) override;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
