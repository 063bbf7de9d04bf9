// The base of plots that show one numeric attribute's values per cell of a categorical one.
#pragma once

#include "zo_CPlot.h"

#include "app/analysis/zo_UAnalysis.h"
#include "app/analysis/zo_UNominal.h"

/**
 * Values of the numeric attribute per category of the categorical attribute on the other axis (one cell
 * without one), over an engine of the univariate family. Adds an empty 'Pcel' level.
 */
class zo_CCellPlot : public zo_CPlot {
public:
    explicit zo_CCellPlot(std::uint32_t iDocumentKey) : zo_CPlot(iDocumentKey) {}

    ZAN_STREAMABLE_CLASS(zo_CCellPlot, zo_CPlot, zan_FourCC("Pcel"))

    /** The base's editing copy with its empty placeholders named after the numeric attribute. */
    zo_CFormula* GetEditFormula(std::int16_t iIndex) override;
    zo_CFormula* GetKeyedEditFormula(std::uint32_t iKey, std::int16_t iIndex, bool iCreate) override;
    /** 3 then 4 with the numeric attribute on the vertical axis, else 4 then 3. */
    void DescribeCoordinateSpace(const zo_CAttributePlacement& iPlacement,
                                 zo_CCoordinateSpaceDescrip& oDescrip) const override;
    [[nodiscard]] zo_CNominalAnalysisEngine* GetLegendEngine() const override;
    void ScaleAxisToData(std::int32_t iAxis) override;

    virtual void DoToEachValue(zo_UAnalysis::CDoToEachValueFunc& ioFunc);
    virtual void DoToEachCell(zo_UNominal::CDoToEachCategoryFunc& ioFunc);
    virtual std::int32_t FindCell(zo_UNominal::CTestCategoryFunc& ioTest);
    /** The first case, in case order, with a finite value in a cell that the test accepts; -1 for none. */
    virtual std::int32_t FindValue(zo_UAnalysis::CTestEachValueFunc& ioTest);
    /** Role 0's range; other roles leave the outputs alone. */
    virtual void GetValueRange(std::int32_t iRole, double& oLow, double& oHigh);

    [[nodiscard]] std::int32_t CountCells() const;
    void GetNumericAttributeName(zan_CString& oName) const;
    void FillPlaceholders(zo_CFormula* ioFormula) const;

    [[nodiscard]] std::int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};
