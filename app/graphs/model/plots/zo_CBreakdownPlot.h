// The breakdown plot of two categorical attributes.
#pragma once

#include "zo_CPlot.h"

#include "app/analysis/zo_UBreakdown.h"

class zo_CBreakdownAnalysisEngine;

/** One cell per pair of categories showing its cases; two cell axes over a breakdown engine. Adds an
 *  empty 'plbd' level. */
class zo_CBreakdownPlot : public zo_CPlot {
public:
    explicit zo_CBreakdownPlot(std::uint32_t iDocumentKey) : zo_CPlot(iDocumentKey) {}

    ZAN_ARCHIVABLE_CLASS(zo_CBreakdownPlot, zo_CPlot, zan_FourCC("plbd"))

    [[nodiscard]] static std::unique_ptr<zo_CPlot> Create(std::uint32_t iDocumentKey) {
        return std::make_unique<zo_CBreakdownPlot>(iDocumentKey);
    }

    [[nodiscard]] std::uint32_t GetKind() const override { return kClassID; }
    void DescribeCoordinateSpace(const zo_CAttributePlacement& iPlacement,
                                 zo_CCoordinateSpaceDescrip& oDescrip) const override;
    /** Needs both attributes. */
    [[nodiscard]] bool IsReadyToPlot() const override;
    [[nodiscard]] std::int32_t CountValueAxes() const override { return 2; }
    /** Both axes are category axes: nothing to fit. */
    void ScaleAxisToData(std::int32_t /*iAxis*/) override {}

    [[nodiscard]] zo_CBreakdownAnalysisEngine* GetBreakdownEngine() const;
    [[nodiscard]] std::int32_t GetMaxCellCount() const;
    void DoToEachBreakdownCell(zo_UBreakdown::zo_CDoToCellFunc& ioFunc);
    std::int32_t FindBreakdownCell(zo_UBreakdown::CTestCellFunc& ioTest, std::int32_t& oRow,
                                   std::int32_t& oColumn);

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateAnalysisEngine() const override;
    [[nodiscard]] bool IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const override;
};
