// The case-data node that stands for one cell, row or column of a breakdown engine, or all its cells.
#pragma once

#include "zo_CAnalysisCellNode.h"

#include <vector>

class zo_CBreakdownAnalysisEngine;

/**
 * The cases of cell (row, column) of its engine, in ascending source order; row -1 stands for all rows and
 * column -1 for all columns. The cases are taken from the engine when the cell is chosen, so the engine
 * chooses it again before each evaluation. Owned by the engine; formulas read it through namespaces made
 * by CreateFunctionNamespace.
 */
class zo_CBreakdownCellNode : public zo_CAnalysisCellNode {
public:
    explicit zo_CBreakdownCellNode(zo_CBreakdownAnalysisEngine& iEngine);
    ~zo_CBreakdownCellNode() override;

    /** Chooses the cell; nothing is broadcast (the formulas' cached results are dropped by the engine). */
    void SetCell(int32_t iRow, int32_t iColumn);
    [[nodiscard]] int32_t GetRow() const { return mRow; }
    [[nodiscard]] int32_t GetColumn() const { return mColumn; }

    [[nodiscard]] int32_t GetCaseCount() const override;
    [[nodiscard]] bool RemapsCaseIndices() const override { return true; }
    [[nodiscard]] int32_t ToSourceIndex(int32_t iCase) const override;
    [[nodiscard]] int32_t FromSourceIndex(int32_t iSourceIndex) const override;
    [[nodiscard]] std::unique_ptr<zo_CCaseIterator>
    NewValueIterator(const zo_CAttributeReference& iReference) override;
    [[nodiscard]] int32_t GetSelectedCount() const override;

private:
    int32_t mRow = -1;
    int32_t mColumn = -1;
    std::vector<int32_t> mCases;
};
