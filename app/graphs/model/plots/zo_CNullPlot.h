// The plot of a graph without attributes.
#pragma once

#include "zo_CPlot.h"

/** Two null axes over a bare engine, always ready; its horizontal axis asks for an attribute. */
class zo_CNullPlot : public zo_CPlot {
public:
    explicit zo_CNullPlot(std::uint32_t iDocumentKey) : zo_CPlot(iDocumentKey) {}

    ZAN_ARCHIVABLE_CLASS(zo_CNullPlot, zo_CPlot, zan_FourCC("plnl"))

    [[nodiscard]] static std::unique_ptr<zo_CPlot> Create(std::uint32_t iDocumentKey) {
        return std::make_unique<zo_CNullPlot>(iDocumentKey);
    }

    [[nodiscard]] std::uint32_t GetKind() const override { return kClassID; }
    void GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const override;
    void DescribeCoordinateSpace(const zo_CAttributePlacement& iPlacement,
                                 zo_CCoordinateSpaceDescrip& oDescrip) const override;
    [[nodiscard]] bool IsReadyToPlot() const override { return true; }
    [[nodiscard]] std::int32_t CountValueAxes() const override { return 0; }

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateAnalysisEngine() const override;
};
