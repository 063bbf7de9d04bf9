// zan_CTableScrollInfo: a scroll info whose chunks are the columns or rows of a table view's table.
#include "zan_CTableScrollInfo.h"

#include "zan_CTable.h"
#include "zan_CTableGeometry.h"
#include "zan_CTableView.h"

// Looks the table up through the attached views on each query instead of storing it, so a changed
// table shows at the next call. The count derived from it also serves as the bounds check for
// sizes.
const zan_CTable* zan_CTableScrollInfo::PrivTable() const {
    for (zan_CView* view : GetViews()) {
        if (const auto* table = dynamic_cast<const zan_CTableView*>(view); table && table->GetTable()) {
            return table->GetTable();
        }
    }
    return nullptr;
}

std::int32_t zan_CTableScrollInfo::PrivChunkCount(const zan_CTable* iTable) const {
    if (iTable == nullptr || iTable->GetGeometry() == nullptr) {
        return 0;
    }
    return GetOrientation() == 1 ? iTable->GetColumnCount() : iTable->GetRowCount();
}

std::int32_t zan_CTableScrollInfo::GetChunkCount() const {
    return PrivChunkCount(PrivTable());
}

double zan_CTableScrollInfo::GetChunkSize(std::int32_t iIndex) const {
    const zan_CTable* table = PrivTable();
    // A missing table or geometry counts as 0 chunks, so every index is turned away here before
    // either pointer is used below.
    if (iIndex < 0 || iIndex >= PrivChunkCount(table)) {
        return 0.0;
    }
    return GetOrientation() == 1 ? table->GetGeometry()->GetColumnWidth(iIndex)
                                 : table->GetGeometry()->GetRowHeight(iIndex);
}
