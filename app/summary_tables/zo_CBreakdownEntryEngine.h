// A contingency table typed in by the user: axis names, category names and a count per cell.
#pragma once

#include "app/data/attributes/zo_CAttributeValue.h"

#include "framework/core/zan_C2DLongVector.h"
#include "framework/core/zan_CStringVector.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>
#include <vector>

/**
 * Per axis (0 columns, 1 rows) an attribute name and category names, and a frequency per (row, column).
 * Answers totals, expected counts, the cell texts of a summary table and the chi-square statistics
 * (goodness of fit along a single row or column, else independence). Streamed as 'BrEn'; a record whose
 * name lists do not match the table is repaired to default names.
 */
class zo_CBreakdownEntryEngine : public zan_MStreamable {
public:
    ZAN_STREAMABLE_CLASS(zo_CBreakdownEntryEngine, zan_MStreamable, zan_FourCC("BrEn"))

    zo_CBreakdownEntryEngine();
    ~zo_CBreakdownEntryEngine() override;

    /** Resizes the axis, keeping what stays inside; every empty name becomes its default. */
    void SetCategoryCount(int32_t iAxis, int32_t iCount);
    [[nodiscard]] int32_t GetCategoryCount(int32_t iAxis) const;
    [[nodiscard]] bool HasRowBreakdown() const { return mFrequencies.GetRowCount() > 1; }
    [[nodiscard]] bool HasColumnBreakdown() const { return mFrequencies.GetColumnCount() > 1; }
    void SetAttributeName(int32_t iAxis, const zan_CString& iName);
    void GetAttributeName(int32_t iAxis, zan_CString& oName) const;
    /** Ignored outside the axis's names. */
    void SetCategoryName(int32_t iAxis, int32_t iIndex, const zan_CString& iName);
    /** Unchanged outside the axis's names. */
    void GetCategoryName(int32_t iAxis, int32_t iIndex, zan_CString& oName) const;
    [[nodiscard]] bool HasCategoryName(int32_t iAxis, const zan_CString& iName) const;
    /** Ignored outside the table. */
    void SetFrequency(int32_t iRow, int32_t iColumn, int32_t iValue);
    /** -1 outside the table. */
    [[nodiscard]] int32_t GetFrequency(int32_t iRow, int32_t iColumn) const;
    [[nodiscard]] int32_t GetRowTotal(int32_t iRow) const;
    [[nodiscard]] int32_t GetColumnTotal(int32_t iColumn) const;
    [[nodiscard]] int32_t GetGrandTotal() const { return mFrequencies.GetTotal(); }
    /** Row total x column total / grand total; NaN for a grand total of 0. */
    [[nodiscard]] double GetExpectedCount(int32_t iRow, int32_t iColumn) const;
    void GetColumnProportions(std::vector<double>& oProportions) const;
    /** What cell (row, column) shows for summary formula k: the count, with the expected count in
        parentheses in a table of at least 2 x 2; other formulas and row or column -1 leave it as it is. */
    void GetCellValue(zo_CAttributeValue& oValue, int32_t iFormula, int32_t iRow, int32_t iColumn) const;
    /** The integer total of column (axis 0) or row (axis 1) i; empty outside the table. */
    void GetMarginValue(int32_t iAxis, zo_CAttributeValue& oValue, int32_t iIndex) const;
    /** Formula 0: the grand total as a real; others leave the value. */
    void GetGrandTotalValue(zo_CAttributeValue& oValue, int32_t iFormula) const;
    void GetGrandTotalText(zan_CString& oText) const;
    [[nodiscard]] int32_t GetDegreesOfFreedom() const;
    void CountSmallExpectedCells(int32_t iThreshold, int32_t& oSmall, int32_t& oCells) const;
    /** Goodness of fit for one row or one column (equal shares, or the proportions, one per cell), else
        independence; NaN for no cells or a single cell, or proportions too few for the cells. */
    [[nodiscard]] double GetChiSquare(const std::vector<double>* iProportions = nullptr) const;

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    static void PrivMakeDefaultCategoryName(int32_t iAxis, int32_t iIndex, zan_CString& oName);
    [[nodiscard]] static bool PrivIsAxis(int32_t iAxis) { return iAxis == 0 || iAxis == 1; }
    void PrivRepairNames(int32_t iAxis);
    [[nodiscard]] double PrivRowFitChiSquare(const std::vector<double>* iProportions) const;
    [[nodiscard]] double PrivColumnFitChiSquare(const std::vector<double>* iProportions) const;
    [[nodiscard]] double PrivIndependenceChiSquare() const;

    zan_CStringVector mAttributeNames;
    std::vector<zan_CStringVector> mCategoryNames;
    zan_C2DLongVector mFrequencies;
};
