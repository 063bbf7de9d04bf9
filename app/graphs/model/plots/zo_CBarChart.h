// The bar chart of one categorical attribute.
#pragma once

#include "zo_CCellPlot.h"

#include "app/analysis/zo_UBreakdown.h"

class zo_CBreakdownAnalysisEngine;

/**
 * One bar per category whose length is a formula over the category's cases, "count()" by default. Over
 * a breakdown engine; the base of the ribbon chart. Streamed as 'plbc': the bar width as a fraction of
 * the cell, then whether the default count is shown.
 */
class zo_CBarChart : public zo_CCellPlot {
public:
    static constexpr double kMinBarWidth = 0.1;
    static constexpr double kMaxBarWidth = 1.0;

    explicit zo_CBarChart(std::uint32_t iDocumentKey) : zo_CCellPlot(iDocumentKey) {}

    ZAN_ARCHIVABLE_CLASS(zo_CBarChart, zo_CCellPlot, zan_FourCC("plbc"))

    [[nodiscard]] static std::unique_ptr<zo_CPlot> Create(std::uint32_t iDocumentKey) {
        return std::make_unique<zo_CBarChart>(iDocumentKey);
    }

    [[nodiscard]] std::uint32_t GetKind() const override { return kClassID; }
    /** A new engine with the default formula in it. */
    void ResetAnalysisEngine() override;
    /** Role 0: "Count" while the default count is shown, else empty. */
    void GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const override;
    /** An empty formula puts "count()" back (and with it "Count" and the zero-based axis); any other at
     *  index 0 also goes to the engine. */
    void SetFormula(std::int16_t iIndex, const zo_CFormula& iFormula, bool iRemoveEmpty) override;
    void RenewFormulaNamespaces() override;
    /** Cell axis then numeric with the attribute on the horizontal axis, else the other way round. */
    void DescribeCoordinateSpace(const zo_CAttributePlacement& iPlacement,
                                 zo_CCoordinateSpaceDescrip& oDescrip) const override;
    [[nodiscard]] bool IsReadyToPlot() const override;
    [[nodiscard]] std::int32_t CountValueAxes() const override { return 1; }
    [[nodiscard]] zo_CNominalAnalysisEngine* GetLegendEngine() const override { return GetCategoryEngine(2); }
    /** Role 0: 0 .. the largest category count for the default count, else the formula values' range. */
    void GetValueRange(std::int32_t iRole, double& oLow, double& oHigh) override;

    virtual void AddCellToSelection(std::int32_t iRow, std::int32_t iColumn);
    virtual void RemoveCellFromSelection(std::int32_t iRow, std::int32_t iColumn);
    virtual void ToggleCellSelection(std::int32_t iRow, std::int32_t iColumn);

    [[nodiscard]] zo_CBreakdownAnalysisEngine* GetBreakdownEngine() const;
    [[nodiscard]] std::int32_t GetCellCaseCount(std::int32_t iRow, std::int32_t iColumn) const;
    [[nodiscard]] std::int32_t GetTotalCaseCount() const;
    [[nodiscard]] zo_CNominalAnalysisEngine* GetCategoryEngine(std::int32_t iRole) const;
    /** Stores a fraction clamped to 0.1 .. 1.0 (1.0 for a non-finite one); 'PLch' when it changed. */
    void SetBarWidthFraction(double iFraction);
    [[nodiscard]] double GetBarWidthFraction() const { return mBarWidthFraction; }
    [[nodiscard]] bool ShowsDefaultCount() const { return mShowsDefaultCount; }
    void DoToEachBreakdownCell(zo_UBreakdown::zo_CDoToCellFunc& ioFunc);
    std::int32_t FindBreakdownCell(zo_UBreakdown::CTestCellFunc& ioTest, std::int32_t& oRow,
                                   std::int32_t& oColumn);
    void GetCellCategoryNames(std::int32_t iRow, std::int32_t iColumn, zan_CString& ioRowName,
                              zan_CString& ioColumnName) const;
    void InstallDefaultFormula();
    static void GetDefaultFormulaText(zan_CString& oText);

    [[nodiscard]] std::int32_t GetLevelSize() const { return 9; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateAnalysisEngine() const override;
    [[nodiscard]] bool IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const override;

private:
    [[nodiscard]] static double PrivClampWidth(double iFraction);

    double mBarWidthFraction = 1.0;
    bool mShowsDefaultCount = true;
};
