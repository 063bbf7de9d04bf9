// A summary table header from which attributes are dragged and onto which attributes and collections drop.
#include "zo_CMTDragDropHeaderView.h"

#include "zo_CCollectionForTblCmd.h"
#include "zo_CInternalizeAttForTblCmd.h"
#include "zo_CMTHeaderLayout.h"
#include "zo_CMTModel.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"

zo_CMTDragDropHeaderView::zo_CMTDragDropHeaderView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                                   std::uint32_t iId, zo_CMTModel& ioModel)
    : zo_CMTHeaderView(iSuperView, iBounds, iId, ioModel) {}

zo_CMTDragDropHeaderView::~zo_CMTDragDropHeaderView() = default;

// Falls back to axis 0 when the view has no header layout, so callers get a usable axis without a
// null check of their own.
std::int32_t zo_CMTDragDropHeaderView::PrivAxis() const {
    const zo_CMTHeaderLayout* layout = GetHeaderLayout();
    return layout != nullptr ? layout->GetAxis() : 0;
}

bool zo_CMTDragDropHeaderView::CanDragCell(zan_CMouseEvent& /*iEvent*/, const zan_SPoint& /*iPoint*/,
                                           const zan_CTableCell& iCell) const {
    const zo_CMTHeaderLayout* layout = GetHeaderLayout();
    // On an axis without attributes a name cell has nothing to drag, so the attribute test comes
    // before the cell test.
    return layout != nullptr && GetModel().HasAttributes(layout->GetAxis()) && layout->IsNameCell(iCell);
}

void zo_CMTDragDropHeaderView::DragCell(zan_CMouseEvent& iEvent, const zan_SPoint& /*iPoint*/,
                                        const zan_CTableCell& /*iCell*/) {
    zan_CCursor(28671).Set();
    (void)TrackDrag(iEvent);
    // Restores the cursor that the header layout's AdjustCursor sets over name cells. TrackDrag's
    // result is ignored, so this happens whether or not the drag ended in a drop.
    zan_CCursor(28670).Set();
}

void zo_CMTDragDropHeaderView::GetDragFormats(std::vector<std::uint32_t>& oFormats) {
    oFormats.push_back(kAttributeFormat);
    oFormats.push_back(kTextFormat);
}

void zo_CMTDragDropHeaderView::GetAcceptedFormats(std::vector<std::uint32_t>& oFormats) {
    oFormats.push_back(kAttributeFormat);
    const zo_CCaseDataNode* source = GetModel().GetSourceNode();
    if (source == nullptr || !source->HasRootSource())
        oFormats.push_back(kSourceFormat);
}

// Applies the same rules as the corner cell's CanAcceptAny, so a change to one has to be made in
// the other. The base class must run first because it fills in the oCode examined below.
bool zo_CMTDragDropHeaderView::CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex, std::uint32_t& oCode) {
    if (!zan_MDroppableComponentView::CanAcceptAny(ioClient, iIndex, oCode))
        return false;
    const bool sameDocument = IsDragOfSameObject(ioClient);
    if (ioClient.HasFormat(kAttributeFormat, iIndex) && !sameDocument) {
        oCode = 0;
        return false;
    }
    if (oCode == kSourceFormat) {
        const zo_CCaseDataNode* source = GetModel().GetSourceNode();
        if (!sameDocument || IsDragFromSameFrame(ioClient) || (source != nullptr && source->HasRootSource())) {
            oCode = 0;
            return false;
        }
    }
    return true;
}

// INT32_MIN stands for every case without a header position: no table, layout or geometry, or a
// point off the cells. The feedback and drop methods rely on that one value.
std::int32_t zo_CMTDragDropHeaderView::GetHeaderIndexAt(const zan_SPoint& iWindowPoint) const {
    const zan_CTable* table = GetTable();
    const zo_CMTHeaderLayout* layout = GetHeaderLayout();
    if (table == nullptr || layout == nullptr || table->GetGeometry() == nullptr)
        return INT32_MIN;
    zan_SPoint point = iWindowPoint;
    WindowToLocal(point);
    const zan_CTableCell cell = table->GetGeometry()->GetCellAt(point);
    if (!table->IsValidCell(cell))
        return INT32_MIN;
    return layout->GetHeaderIndex(cell);
}

void zo_CMTDragDropHeaderView::GetHeaderBoundsAt(const zan_SPoint& iWindowPoint, zan_SRect& oBounds) const {
    oBounds = zan_SRect();
    const std::int32_t index = GetHeaderIndexAt(iWindowPoint);
    const zo_CMTHeaderLayout* layout = GetHeaderLayout();
    if (index == INT32_MIN || layout == nullptr)
        return;
    const std::int32_t axis = layout->GetAxis();
    // An empty axis has no attribute cells to frame, so the whole view is the target. The point
    // must still lie on a valid cell, as the index test above has already returned otherwise.
    if (!GetModel().HasAttributes(axis)) {
        GetLocalBounds(oBounds);
        return;
    }
    zan_CTableRange range;
    GetModel().GetSharedLayout().GetHeaderRange(axis, index, range);
    const zan_CTable* table = GetTable();
    // The table and its geometry need no null test, since a real index proves they exist. The
    // range comes from the shared layout, however, so both corners are checked against the table;
    // if one fails, oBounds stays empty.
    if (!table->IsValidCell(zan_CTableCell(range.left, range.top)) ||
        !table->IsValidCell(zan_CTableCell(range.right, range.bottom)))
        return;
    const zan_CTableGeometry& geometry = *table->GetGeometry();
    const zan_SRect first = geometry.GetCellRect(zan_CTableCell(range.left, range.top));
    const zan_SRect last = geometry.GetCellRect(zan_CTableCell(range.right, range.bottom));
    oBounds = zan_SRect(first.left, first.top, last.right, last.bottom);
}

bool zo_CMTDragDropHeaderView::FeedbackChanged(const zan_SPoint& iPoint) {
    // Moving between cells of one attribute gives the same index, so the frame is not redrawn for
    // each category crossed.
    return GetHeaderIndexAt(iPoint) != mFeedbackIndex;
}

void zo_CMTDragDropHeaderView::DrawFeedback(const zan_SPoint& iPoint) {
    mFeedbackIndex = GetHeaderIndexAt(iPoint);
    // The rectangle has to be stored before the base class draws, because GetFeedbackBounds
    // returns this member. An empty one skips the drawing.
    GetHeaderBoundsAt(iPoint, mFeedbackBounds);
    if (!mFeedbackBounds.IsEmpty())
        zan_MDroppableView::DrawFeedback(iPoint);
}

std::unique_ptr<zan_CCommand> zo_CMTDragDropHeaderView::CreateDropCommand(zan_CReadStream& ioStream,
                                                                          const zan_CStorageSpec& iSpec) {
    switch (iSpec.GetFormatCode()) {
    case kAttributeFormat:
        // Looks the position up afresh from the drop point and does not use mFeedbackIndex; off
        // the cells the command receives INT32_MIN.
        return std::make_unique<zo_CInternalizeAttForTblCmd>(GetCommandOwner(), ioStream, PrivAxis(),
                                                             GetHeaderIndexAt(GetDropPoint()));
    case kSourceFormat:
        return std::make_unique<zo_CCollectionForTblCmd>(GetCommandOwner(), ioStream);
    default:
        return nullptr;
    }
}

void zo_CMTDragDropHeaderView::ActivateDropHandler(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) {
    zan_MDroppableComponentView::ActivateDropHandler(ioStream, iSpec);
    // The sound follows the base class's handling of the drop, and an unset callback is skipped.
    if (const auto& play = zo_GetComponentDialogs().mPlaySound)
        play(kDropSound);
}
