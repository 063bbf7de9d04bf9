// The ribbon chart: one categorical attribute as bands along a proportional axis.
#pragma once

#include "zo_CBarChart.h"

/** A bar chart whose categories are bands of their share of the cases, split into tiles by the legend;
 *  a proportional and a cell axis. Adds an empty 'plrb' level. */
class zo_CRibbonChart : public zo_CBarChart {
public:
    explicit zo_CRibbonChart(std::uint32_t iDocumentKey) : zo_CBarChart(iDocumentKey) {}

    ZAN_ARCHIVABLE_CLASS(zo_CRibbonChart, zo_CBarChart, zan_FourCC("plrb"))

    [[nodiscard]] static std::unique_ptr<zo_CPlot> Create(std::uint32_t iDocumentKey) {
        return std::make_unique<zo_CRibbonChart>(iDocumentKey);
    }

    [[nodiscard]] std::uint32_t GetKind() const override { return kClassID; }
    /** The attribute names, never "Count". */
    void GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const override;
    /** Then the proportional axis gets the categories of its side. */
    void SetCategoryEngine(std::int32_t iPosition, zo_CNominalAnalysisEngine* iEngine) override;
    void DescribeCoordinateSpace(const zo_CAttributePlacement& iPlacement,
                                 zo_CCoordinateSpaceDescrip& oDescrip) const override;
    /** Role 1: 0 .. 100. */
    void GetValueRange(std::int32_t iRole, double& oLow, double& oHigh) override;

    void DoToEachRow(zo_UBreakdown::zo_CDoToRowFunc& ioFunc);
    bool FindRow(zo_UBreakdown::zo_CTestRowFunc& ioTest);
    std::int32_t FindTileCell(zo_UBreakdown::CTestCellFunc& ioTest, std::int32_t& oRow, std::int32_t& oColumn) {
        return FindBreakdownCell(ioTest, oRow, oColumn);
    }

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
