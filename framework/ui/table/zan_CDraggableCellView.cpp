// zan_CDraggableCellView: a table view whose cells drag out as a component reference.
#include "zan_CDraggableCellView.h"

#include "framework/graphics/zan_CCursor.h"

// Lets every cell of a table view start a drag under the one format code given at construction.
zan_CDraggableCellView::zan_CDraggableCellView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                               std::uint32_t iId, std::uint32_t iFormatCode)
    : zan_CTableView(iSuperView, iBounds, iId), mFormatCode(iFormatCode) {}

zan_CDraggableCellView::~zan_CDraggableCellView() = default;

bool zan_CDraggableCellView::AdjustCursor(const zan_SPoint&) {
    zan_GetResourceCursor28670().Set();
    return true;
}

bool zan_CDraggableCellView::CanDragCell(zan_CMouseEvent&, const zan_SPoint&, const zan_CTableCell&) const {
    return true;
}

void zan_CDraggableCellView::DragCell(zan_CMouseEvent& iEvent, const zan_SPoint&, const zan_CTableCell&) {
    // Set before TrackDrag because the drag runs inside that call. Its result is dropped, so the
    // resting cursor returns whichever way the drag ended.
    zan_GetResourceCursor28671().Set();
    (void)TrackDrag(iEvent);
    zan_GetResourceCursor28670().Set();
}

void zan_CDraggableCellView::GetDragFormats(std::vector<std::uint32_t>& oFormats) {
    // Appended, so formats already in the list stay.
    oFormats.push_back(mFormatCode);
}
