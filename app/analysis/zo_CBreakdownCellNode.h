// The case-data node that stands for one cell, row or column of a breakdown engine, or all its cells.
#pragma once

#include "zo_CAnalysisCellNode.h"

#include "app/formula/evaluation/zo_COperand.h"
#include "app/formula/evaluation/zo_COperandList.h"

#include <array>
#include <vector>

class zo_CBreakdownAnalysisEngine;

/**
 * The cases of cell (row, column) of its engine, in ascending source order; row -1 stands for all rows and
 * column -1 for all columns, (-2, -2) for no cell. The cases are taken from the engine when the cell is
 * chosen, so the engine chooses it again before each evaluation. Offers the formulas of its namespaces six
 * operands it owns: "rowProportion", "columnProportion", "rowTotal", "columnTotal", "grandTotal" and
 * "expected", set silently by SetCell. Owned by the engine.
 */
class zo_CBreakdownCellNode : public zo_CAnalysisCellNode {
public:
    /** With iReadsInPlace (the engine's own node, told before the engine changes its cells) a single
        cell's cases are read where the engine keeps them. */
    explicit zo_CBreakdownCellNode(zo_CBreakdownAnalysisEngine& iEngine, bool iReadsInPlace = false);
    ~zo_CBreakdownCellNode() override;

    /** The six operands, in the order above. */
    enum EOperand { kRowProportion, kColumnProportion, kRowTotal, kColumnTotal, kGrandTotal, kExpected };

    /** Chooses the cell and sets the operands; nothing is broadcast (the engine drops the formulas'
        cached results). */
    void SetCell(int32_t iRow, int32_t iColumn);
    /** 0 no cell, 1 a cell, 2 a row total, 3 a column total, 4 the whole table. */
    [[nodiscard]] int32_t GetCellKind() const;
    [[nodiscard]] double GetOperandValue(EOperand iOperand) const;
    /** A function namespace over this node with the six operands; its free variable is not bound. */
    [[nodiscard]] std::unique_ptr<zo_CFunctionNamespace> CreateFunctionNamespace() override;
    [[nodiscard]] int32_t GetRow() const { return mRow; }
    [[nodiscard]] int32_t GetColumn() const { return mColumn; }
    /** Copies the cases of the chosen cell when they are read where the engine keeps them. */
    void KeepOwnCases();

    [[nodiscard]] int32_t GetCaseCount() const override;
    /** The cases of all the engine's cells, as counted when the cell was chosen. */
    [[nodiscard]] int32_t GetProportionBase() const override;
    [[nodiscard]] bool RemapsCaseIndices() const override { return true; }
    [[nodiscard]] int32_t ToSourceIndex(int32_t iCase) const override;
    [[nodiscard]] int32_t FromSourceIndex(int32_t iSourceIndex) const override;
    [[nodiscard]] std::unique_ptr<zo_CCaseIterator>
    NewValueIterator(const zo_CAttributeReference& iReference) override;
    [[nodiscard]] int32_t GetSelectedCount() const override;
    /** While on, runs of doubles are gathered from one whole-column read of the source per attribute;
        the engine turns it on for one pass over its cells, during which the source does not change. */
    void SetColumnCache(bool iOn);
    [[nodiscard]] bool CachesColumns() const { return mCacheColumns; }
    void GetCaseDoubles(int32_t iFirst, int32_t iCount, const zo_CAttributeReference& iReference,
                        double* oValues) override;

private:
    struct SColumn {
        const void* mList;
        const void* mAttribute;
        std::vector<double> mValues;
        // The source's packed column, used instead of a copy while the cache is on.
        const double* mInPlace;
        size_t mCount;
    };

    int32_t mRow = -1;
    int32_t mColumn = -1;
    // The chosen cases: the engine's list of a single cell, or mOwnCases.
    const int32_t* mCases = nullptr;
    int32_t mCaseCount = 0;
    int32_t mTotalCount = 0;
    std::vector<int32_t> mOwnCases;
    bool mReadsInPlace;
    std::array<zo_COperand*, 6> mOperandValues{}; // owned by mOperands
    zo_COperandList mOperands;
    bool mCacheColumns = false;
    std::vector<SColumn> mColumns;
};
