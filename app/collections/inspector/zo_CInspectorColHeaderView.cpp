// zo_CInspectorColHeaderView: the column titles above an inspector attribute table.
#include "zo_CInspectorColHeaderView.h"

#include "app/collections/case_table/zo_CColumnWidthTracker.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableLayoutHelper.h"
#include "platform/zan_UWindowHelpers.h"

zo_CInspectorColHeaderView::zo_CInspectorColHeaderView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                                       std::uint32_t iId)
    : zan_CTableView(iSuperView, iBounds, iId) {}

bool zo_CInspectorColHeaderView::AdjustCursor(const zan_SPoint& iPoint) {
    const zan_CTableLayoutHelper* helper = GetLayoutHelper();
    const bool onEdge = helper != nullptr && helper->ColumnDividerAt(iPoint) != zan_CTableCell::kUndefined;
    (onEdge ? zan_GetResourceCursor30980() : zan_GetArrowCursor()).Set();
    return true;
}

void zo_CInspectorColHeaderView::ClickCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                                           const zan_CTableCell& /*iCell*/) {
    const zan_CTableLayoutHelper* helper = GetLayoutHelper();
    const std::int32_t column = helper != nullptr ? helper->ColumnDividerAt(iPoint) : zan_CTableCell::kUndefined;
    if (column == zan_CTableCell::kUndefined || GetTable() == nullptr)
        return;
    zan_SendCommand(GetWindowHandle(), kEndTextEditCommand);
    // The tracker posts its width change to this view's owner, which is none: the width is applied and
    // the history (with what could be redone) stays as it was.
    zo_CColumnWidthTracker tracker(*this, *GetTable(), column);
    zan_GetResourceCursor30980().Set();
    tracker.Track(iEvent);
}
