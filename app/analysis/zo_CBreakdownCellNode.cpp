// The case-data node that stands for one cell, row or column of a breakdown engine, or all its cells.
#include "zo_CBreakdownCellNode.h"

#include "zo_CBreakdownAnalysisEngine.h"

#include <algorithm>

zo_CBreakdownCellNode::zo_CBreakdownCellNode(zo_CBreakdownAnalysisEngine& iEngine) : zo_CAnalysisCellNode(iEngine) {}

zo_CBreakdownCellNode::~zo_CBreakdownCellNode() = default;

void zo_CBreakdownCellNode::SetCell(int32_t iRow, int32_t iColumn) {
    mRow = iRow;
    mColumn = iColumn;
    mCases.clear();
    if (auto* engine = static_cast<zo_CBreakdownAnalysisEngine*>(GetEngine()))
        engine->CollectCases(iRow, iColumn, mCases);
    MarkSelectionStale();
}

int32_t zo_CBreakdownCellNode::GetCaseCount() const {
    return GetSource() ? static_cast<int32_t>(mCases.size()) : 0;
}

int32_t zo_CBreakdownCellNode::ToSourceIndex(int32_t iCase) const {
    if (!GetSource() || iCase < 0 || iCase >= static_cast<int32_t>(mCases.size()))
        return -1;
    return mCases[static_cast<size_t>(iCase)];
}

int32_t zo_CBreakdownCellNode::FromSourceIndex(int32_t iSourceIndex) const {
    const auto at = std::lower_bound(mCases.begin(), mCases.end(), iSourceIndex);
    return GetSource() && at != mCases.end() && *at == iSourceIndex ? static_cast<int32_t>(at - mCases.begin()) : -1;
}

std::unique_ptr<zo_CCaseIterator> zo_CBreakdownCellNode::NewValueIterator(const zo_CAttributeReference& iReference) {
    if (!GetSource())
        return nullptr;
    return std::make_unique<zo_CClientCaseIterator>(*this, iReference);
}

int32_t zo_CBreakdownCellNode::GetSelectedCount() const {
    zo_CCaseDataNode* source = GetSource();
    if (!source)
        return 0;
    int32_t selected = 0;
    for (int32_t c : mCases)
        selected += source->IsCaseSelected(c) ? 1 : 0;
    return selected;
}
