// zan_CTableView: the view that draws a framework table through its layout helper and edits its cells.
#include "zan_CTableView.h"

#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/views/zan_CScrollInfo.h"
#include "framework/ui/views/zan_CScroller.h"
#include "zan_CTable.h"
#include "zan_CTableGeometry.h"
#include "zan_CTableLayoutHelper.h"
#include "zan_CTableNotification.h"
#include "framework/ui/views/zan_CViewContext.h"

#include "framework/graphics/zan_CCanvas.h"

#include <algorithm>
#include <cmath>

namespace {
// Draws a table through a layout helper, turns presses into clicks, edits or drags, and keeps at
// most one editor open over a cell. The view owns neither table nor helper; it follows the table
// through the codes listed here, which lead to a repaint, a new extent or the end of an edit. An
// edit runs from BeginEdit, which places the helper's editor and listens to it, to EndEdit, which
// unhooks and hides it. A set mEditView is the sign that an edit is in progress, and mEditCell
// names a cell only while it is set.
constexpr std::uint32_t kTableCodes[] = {
    zan_kTableColumnsInserted, zan_kTableRowsInserted, zan_kTableColumnsRemoved, zan_kTableRowsRemoved,
    zan_kTableColumnsMoved,    zan_kTableRowsMoved,    zan_kTableColumnWidth,    zan_kTableRowHeight,
    zan_kTableCellsChanged,    zan_kTableSelection,
};
} // namespace

zan_CTableView::zan_CTableView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId)
    : zan_CSuperView(iSuperView, iBounds, iId) {}

// The edit ends first, while the editor can still be unhooked and hidden. In a destructor the call
// reaches this class's own EndEdit, not an override.
zan_CTableView::~zan_CTableView() {
    EndEdit();
    if (mHelper != nullptr)
        mHelper->TableViewDying(*this);
    StopListeningToAllNotifiers();
}

void zan_CTableView::SetTable(zan_CTable* iTable) {
    EndEdit();
    // The old table is unhooked while mTable still names it. Binding the same table again passes
    // through here too, so its codes are not subscribed on top of the old ones.
    if (mTable != nullptr)
        StopListeningToAll(mTable);
    mTable = iTable;
    if (mTable != nullptr)
        for (std::uint32_t code : kTableCodes)
            ListenTo(mTable, code);
    PrivUpdateExtent();
    Invalidate();
}

// The editor on show belongs to the old helper, so the edit ends before the helper changes. The
// extent comes from the table alone and stays as it is.
void zan_CTableView::SetLayoutHelper(zan_CTableLayoutHelper* iHelper) {
    EndEdit();
    mHelper = iHelper;
    Invalidate();
}

zan_CTableRange zan_CTableView::GetRangeInRect(const zan_SRect& iRect) const {
    if (mTable == nullptr || mTable->GetColumnCount() == 0 || mTable->GetRowCount() == 0 || iRect.IsEmpty())
        return {};
    const zan_CTableGeometry& geometry = *mTable->GetGeometry();
    // An undefined index counts as 0, so the range starts at the first column or row.
    const auto first = [](std::int32_t iIndex) { return iIndex == zan_CTableCell::kUndefined ? 0 : iIndex; };
    const std::int32_t left = first(geometry.GetColumnAt(std::max(iRect.left, 0.0)));
    const std::int32_t top = first(geometry.GetRowAt(std::max(iRect.top, 0.0)));
    // The near edges were clamped to 0 above, so a rectangle from -50 to -10 would otherwise
    // answer the first cell. A near edge past the last column or row meets nothing either.
    if (iRect.right <= 0.0 || iRect.bottom <= 0.0 || left >= mTable->GetColumnCount() ||
        top >= mTable->GetRowCount())
        return {};
    // The last index whose start lies before the far edge.
    const std::int32_t right =
        std::min(geometry.GetColumnAt(std::nextafter(iRect.right, 0.0)), mTable->GetColumnCount() - 1);
    // The far edge is exclusive: if row 2 starts at 40, a bottom of 40 asks just below 40 and ends
    // at row 1. The minimum holds a rectangle that reaches past the table to its last row.
    const std::int32_t bottom =
        std::min(geometry.GetRowAt(std::nextafter(iRect.bottom, 0.0)), mTable->GetRowCount() - 1);
    // Whatever the far lookups answer, the range is never inverted and holds at least its top left
    // cell.
    return zan_CTableRange(left, top, std::max(left, right), std::max(top, bottom));
}

void zan_CTableView::Draw(zan_CCanvas& ioCanvas) {
    // Emptied first and set only after the last cell, so a draw that returns early or throws
    // reports no range.
    mLastDrawn.SetEmpty();
    if (mTable == nullptr || mHelper == nullptr)
        return;
    zan_CViewContext context(ioCanvas, *this);
    const zan_CTableRange range = GetRangeInRect(context.GetDrawableBounds());
    mHelper->DrawBackground(context, range);
    if (!ioCanvas.IsPrinting())
        mHelper->DrawSelection(context, range);
    // Background and selection have run even for an empty range, so the helper can paint an area
    // without cells; the grid and cells need a real range.
    if (range.IsEmpty())
        return;
    mHelper->DrawGrid(context, range);
    for (std::int32_t row = range.top; row <= range.bottom; ++row)
        for (std::int32_t column = range.left; column <= range.right; ++column)
            if (mTable->IsValidCell({column, row}))
                mHelper->DrawCell(context, {column, row});
    mLastDrawn = range;
}

bool zan_CTableView::DoMouseDown(zan_CMouseEvent& iEvent) {
    if (mTable == nullptr)
        return false;
    // The event carries the window point.
    zan_SPoint point = iEvent.GetLocalPoint();
    // The geometry works in the table's own coordinates, so the window point is converted before
    // the cell lookup.
    WindowToLocal(point);
    const zan_CTableCell cell = mTable->GetGeometry()->GetCellAt(point);
    if (!mTable->IsValidCell(cell))
        return false;
    // The helper sees the click before an edit or a drag is considered, so both questions are
    // asked in the state the click leaves. An edit wins over a drag.
    ClickCell(iEvent, point, cell);
    if (CanStartEdit(cell, iEvent))
        BeginEdit(cell);
    else if (CanDragCell(iEvent, point, cell))
        DragCell(iEvent, point, cell);
    return true;
}

zan_CPopupMenu* zan_CTableView::GetContextMenu(zan_CMouseEvent& iEvent) {
    if (mTable == nullptr || mHelper == nullptr)
        return nullptr;
    // The event carries the window point, as a press does.
    zan_SPoint point = iEvent.GetLocalPoint();
    WindowToLocal(point);
    const zan_CTableCell cell = mTable->GetGeometry()->GetCellAt(point);
    if (!mTable->IsValidCell(cell))
        return nullptr;
    return mHelper->GetContextMenu(iEvent, cell);
}

bool zan_CTableView::AdjustCursor(const zan_SPoint& iPoint) {
    if (mTable == nullptr || mHelper == nullptr)
        return false;
    // The cell is passed on without a validity check, so the helper must cope with a point that
    // lies over no cell.
    return mHelper->AdjustCursor(iPoint, mTable->GetGeometry()->GetCellAt(iPoint));
}

void zan_CTableView::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    // The sender is compared as a notifier, because the editor's notifier base may lie at another
    // address than the editor itself.
    if (mEditView != nullptr && ioNotification.GetSender() == static_cast<zan_MNotifier*>(mEditView)) {
        if (code == zan_kEditAccepted) {
            // Editor and cell are copied because the commit can change the table, whose
            // notification may come back here and end the edit, clearing both members while the
            // commit still uses them. The EndEdit that follows then returns at once.
            zan_CEditView* editView = mEditView;
            const zan_CTableCell cell = mEditCell;
            CommitEdit(*editView, cell);
            EndEdit();
        } else if (code == zan_kEditCancelled) {
            EndEdit();
        }
        return;
    }
    auto* table = dynamic_cast<zan_CTableNotification*>(&ioNotification);
    if (table == nullptr)
        return;
    // Texts and selection change no sizes, so the extent stays and only the range is repainted; an
    // edit goes on.
    if (code == zan_kTableCellsChanged || code == zan_kTableSelection) {
        PrivInvalidateRange(table->GetRange());
        return;
    }
    // After a removal or a move mEditCell may name another cell or none, and a later commit would
    // write to the wrong place. The edit ends without a commit.
    if (code == zan_kTableRowsRemoved || code == zan_kTableColumnsRemoved || code == zan_kTableRowsMoved ||
        code == zan_kTableColumnsMoved)
        EndEdit();
    PrivUpdateExtent();
    Invalidate();
}

void zan_CTableView::ClickCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                               const zan_CTableCell& iCell) {
    if (mHelper != nullptr)
        mHelper->ClickCell(*this, iEvent, iPoint, iCell);
}

bool zan_CTableView::CanEditCell(const zan_CTableCell& iCell) const {
    // The order matters: the helper is asked only about a cell the table holds. BeginEdit relies
    // on the null checks here, so an override must keep them.
    return mTable != nullptr && mHelper != nullptr && mTable->IsValidCell(iCell) &&
           mHelper->CanEditCell(iCell);
}

bool zan_CTableView::CanStartEdit(const zan_CTableCell& iCell, zan_CMouseEvent& /*iEvent*/) const {
    return CanEditCell(iCell);
}

void zan_CTableView::BeginEdit(const zan_CTableCell& iCell) {
    EndEdit();
    // Asked again because BeginEdit can be called directly, without the press that asks
    // CanStartEdit.
    if (!CanEditCell(iCell))
        return;
    zan_CEditView* editView = mHelper->GetEditView(*this, iCell);
    if (editView == nullptr)
        return;
    // Placed after the scroll, the editor lies on its cell.
    ScrollCellIntoView(iCell);
    zan_SRect rect;
    mHelper->GetEditRect(iCell, rect);
    zan_SPoint extent;
    GetExtent(extent);
    // The editor is cut at the view's extent: with an extent 200 wide, a rectangle from 150 to 230
    // becomes 150 to 200.
    const zan_SRect limit(0.0, 0.0, std::max(extent.h, 0.0), std::max(extent.v, 0.0));
    rect = zan_SRect(std::max(rect.left, limit.left), std::max(rect.top, limit.top),
                     std::min(rect.right, limit.right), std::min(rect.bottom, limit.bottom));
    // A sub view's frame lies in the scrolled coordinates, the cell's rectangle in the table's own.
    if (HasTransform()) {
        zan_SPoint topLeft = rect.TopLeft();
        zan_SPoint bottomRight = rect.BottomRight();
        GetTransform().MapPoint(topLeft);
        GetTransform().MapPoint(bottomRight);
        rect = zan_SRect(topLeft, bottomRight);
    }
    editView->SetFrame(rect);
    ListenTo(static_cast<zan_MNotifier*>(editView), zan_kEditAccepted);
    ListenTo(static_cast<zan_MNotifier*>(editView), zan_kEditCancelled);
    // Set before the text is loaded and the editor becomes the target, so that ReceiveNotification
    // already knows the editor if it reports during those calls.
    mEditView = editView;
    mEditCell = iCell;
    mHelper->LoadEditText(iCell, *editView);
    editView->SetShown(true);
    (void)editView->BecomeTarget(true);
}

void zan_CTableView::CommitEdit(zan_CEditView& ioEditView, const zan_CTableCell& iCell) {
    if (mHelper != nullptr)
        mHelper->CommitEdit(iCell, ioEditView);
}

void zan_CTableView::EndEdit() {
    if (mEditView == nullptr)
        return;
    zan_CEditView* editView = mEditView;
    // Cleared before the editor is touched, so a call that comes back here while it is being
    // hidden finds no edit and returns.
    mEditView = nullptr;
    mEditCell.SetUndefined();
    StopListeningToAll(static_cast<zan_MNotifier*>(editView));
    editView->SetShown(false);
}

void zan_CTableView::CommitAndEndEdit() {
    if (mEditView != nullptr)
        mEditView->CommitEditing();
    // If the commit made the editor report acceptance, ReceiveNotification has already ended the
    // edit and this does nothing; otherwise the edit ends here.
    EndEdit();
}

bool zan_CTableView::GetEditCell(zan_CTableCell& oCell) const {
    oCell = mEditCell;
    return mEditView != nullptr;
}

zan_CTableRange zan_CTableView::GetEditRange() const {
    return mTable != nullptr ? mTable->GetBounds() : zan_CTableRange();
}

void zan_CTableView::ScrollCellIntoView(const zan_CTableCell& iCell) {
    zan_CScroller* scroller = GetScroller();
    if (scroller == nullptr || mTable == nullptr)
        return;
    const zan_SRect cell = mTable->GetGeometry()->GetCellRect(iCell);
    // Moves one axis as little as needed. At position 100 with 50 visible, a cell from 160 to 180
    // scrolls to 130, its end at the far edge; one from 160 to 240 does not fit and scrolls to its
    // start, 160. A null info leaves its axis alone.
    const auto bring = [](zan_CScrollInfo* ioInfo, double iStart, double iEnd) {
        if (ioInfo == nullptr)
            return;
        const double position = ioInfo->GetPosition();
        const double visible = ioInfo->GetVisibleSize();
        if (iStart < position)
            ioInfo->ScrollTo(iStart);
        else if (iEnd > position + visible)
            ioInfo->ScrollTo(std::min(iStart, iEnd - visible));
    };
    bring(scroller->GetInfo(1), cell.left, cell.right);
    bring(scroller->GetInfo(2), cell.top, cell.bottom);
}

void zan_CTableView::GetCellBounds(const zan_CTableCell& iCell, zan_SRect& oBounds) const {
    oBounds = mTable != nullptr ? mTable->GetGeometry()->GetCellRect(iCell) : zan_SRect();
}

// Must be called while the edit view is still alive, since EndEdit unhooks and hides it. Any other
// view is ignored.
void zan_CTableView::ForgetEditView(zan_CEditView* iEditView) {
    if (iEditView != nullptr && iEditView == mEditView)
        EndEdit();
}

void zan_CTableView::PrivUpdateExtent() {
    if (mTable == nullptr)
        return;
    SetExtent(zan_SPoint(mTable->GetGeometry()->GetTotalWidth(), mTable->GetGeometry()->GetTotalHeight()));
}

// An empty range means the extent of the change is unknown, so the whole view is repainted.
void zan_CTableView::PrivInvalidateRange(const zan_CTableRange& iRange) {
    if (mTable == nullptr || iRange.IsEmpty()) {
        Invalidate();
        return;
    }
    InvalidateRect(mTable->GetGeometry()->GetRangeRect(iRange));
}
