// The analysis of a goodness-of-fit table: counts by category and the hypothesised probabilities.
#pragma once

#include "app/summary_tables/zo_CMeasuresAnalysis.h"

#include <vector>

/**
 * A summary-table analysis whose rows are the categories; while the categories are not equally likely it
 * has one column more, "Probability", holding a typed probability per row. One row (the last, or the one
 * before it when the last was typed most recently) takes 1 minus the others. Level 'CSta': the
 * equally-likely flag (1 byte), the count k (u32) and k doubles; a count beyond the bytes left is a format
 * error.
 */
class zo_CChiSquareTableAnalysis : public zo_CMeasuresAnalysis {
    ZAN_STREAMABLE_CLASS(zo_CChiSquareTableAnalysis, zo_CMeasuresAnalysis, zan_FourCC("CSta"))

    explicit zo_CChiSquareTableAnalysis(uint32_t iDocumentKey);
    ~zo_CChiSquareTableAnalysis() override;

    /** A change broadcasts 'TBcr' (now equally likely) or 'TBci' (the probability column comes). */
    void SetEquallyLikely(bool iEquallyLikely);
    [[nodiscard]] bool IsEquallyLikely() const { return mEquallyLikely; }
    /** None while equally likely; otherwise one probability per row, brought up to date first. */
    [[nodiscard]] const std::vector<double>* GetProbabilities() const;
    [[nodiscard]] bool IsProbabilityColumn(int32_t iColumn) const;

    [[nodiscard]] int32_t GetColumnCount() const override;
    /** The probability column stands for no entry or category: 0, 0 and 0. */
    void LocatePosition(int32_t iAxis, int32_t iPosition, int32_t& oEntry, int32_t& oCategory,
                        int32_t& ioNumeric) const override;
    void GetCellLineText(const zan_CTableCell& iCell, int32_t iFormula, zan_CString& oText) override;
    /** The cells' texts follow the counts and probabilities: never kept. */
    [[nodiscard]] uint64_t GetCellStamp(const zan_CTableCell& /*iCell*/) override { return 0; }
    void GetSummaryLineText(const zan_CTableCell& iCell, int32_t iFormula, int32_t iAxis,
                            zan_CString& oText) override;
    /** "Count" over column 0 and "Probability" over column 1. */
    void GetHeaderText(int32_t iAxis, const zan_CTableCell& iHeaderCell, zan_CString& oText) const override;
    [[nodiscard]] double GetEnteredCount(const zan_CTableCell& iCell) const override;
    /** A probability's editor starts with the probability as its cell shows it. */
    void GetEnteredCellText(const zan_CTableCell& iCell, zan_CString& ioText) const override;
    /** In the probability column: the row's probability, typed last; 'TBcc'. */
    void SetEnteredCount(const zan_CTableCell& iCell, double iValue) override;
    /** The probability column, and entered counts of at least two rows. */
    [[nodiscard]] bool IsBodyCellEditable(const zan_CTableCell& iCell) const override;
    /** The entered counts' statistic with the probabilities (equal shares while equally likely). */
    [[nodiscard]] double GetEnteredChiSquare() const override;

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    /** Sizes and completes the vector; a cache of the typed entries, so allowed on a const analysis. */
    void PrivRefreshProbabilities() const;
    /** The row's probability with the three decimals a cell shows; the text as it was for no such row. */
    void PrivGetProbabilityText(int32_t iRow, zan_CString& oText) const;

    bool mEquallyLikely = true;
    mutable bool mProbabilitiesValid = false;
    mutable std::vector<double> mProbabilities;
    int32_t mLastEditedRow = -1;
};
