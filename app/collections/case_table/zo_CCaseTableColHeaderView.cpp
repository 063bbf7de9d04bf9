// zo_CCaseTableColHeaderView: the column header of a case table: names, formulas, sizes and column moves.
#include "zo_CCaseTableColHeaderView.h"

#include "zo_CCaseTableColHeaderLayout.h"
#include "zo_CCaseTableModel.h"
#include "zo_CCaseTableSharedLayout.h"
#include "zo_CCaseTableView.h"
#include "zo_CColumnWidthTracker.h"
#include "zo_CMoveAttributesCommand.h"
#include "zo_CRowHeightTracker.h"
#include "zo_CTableFrame.h"
#include "zo_InvertedLine.h"
#include "zo_UAttributeNaming.h"
#include "app/data/attributes/zo_AttributeNames.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/shell/zo_CAttributeFormat.h"
#include "app/shell/documents/zo_CContent.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableLayoutHelper.h"

// Decides what a press, an edit or a drag in the column header means, and turns the outcome into a
// resize, a name change or a column move. Presses on a divider are taken first and the others go
// on to the base table view. Names are committed through CommitName, which either adds an
// attribute or renames one. During a drag, the feedback line and the final move both use
// PrivInsertionPointAt, so columns land at the boundary that was marked. Columns, selection and
// target cell come from the model's shared layout.
zo_CCaseTableColHeaderView::zo_CCaseTableColHeaderView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                                       std::uint32_t iId, zo_CCaseTableModel& ioModel)
    : zan_CTableView(iSuperView, iBounds, iId), mModel(ioModel) {
    SetBinding(kBinding);
}

zo_CCaseTableColHeaderView::~zo_CCaseTableColHeaderView() = default;

void zo_CCaseTableColHeaderView::TransformChanged() {
    zan_CTableView::TransformChanged();
    // Told after the base class has handled the change, so the enclosing table view sees the
    // header's new position.
    if (auto* table = dynamic_cast<zo_CCaseTableView*>(GetSuperView()))
        table->SubViewScrolled(this);
}

void zo_CCaseTableColHeaderView::ClickCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                                           const zan_CTableCell& iCell) {
    // The header takes no keys itself: the frame takes them, for the columns' commands.
    if (auto* frame = dynamic_cast<zo_CTableFrame*>(GetFrameView()))
        frame->TakeTargetFromFilterBar();
    zan_CTable* table = GetTable();
    zan_CTableLayoutHelper* helper = GetLayoutHelper();
    zo_CCaseTableSharedLayout& layout = *mModel.GetSharedLayout();
    if (table != nullptr && helper != nullptr) {
        const std::int32_t column = helper->ColumnDividerAt(iPoint);
        const std::int32_t row = helper->RowDividerAt(iPoint);
        // The divider is tested before the normal press, so starting a resize never selects or
        // drags the column. The right edge of the new column is left out, which means it cannot be
        // resized here.
        if (iCell.row == 0 && column >= 0 && column < table->GetColumnCount() &&
            !layout.IsNewAttributeColumn(column)) {
            layout.ClearSelectionKind();
            zo_CColumnWidthTracker tracker(*this, *table, column);
            tracker.Track(iEvent);
            return;
        }
        // Only the bottom edge of the formula row counts; a press on the edge between names and
        // formulas goes on as a normal press.
        if (iCell.row == 1 && row == 1) {
            layout.ClearSelectionKind();
            zo_CRowHeightTracker tracker(*this, *table, 1);
            tracker.Track(iEvent);
            return;
        }
    }
    zan_CTableView::ClickCell(iEvent, iPoint, iCell);
}

bool zo_CCaseTableColHeaderView::CanStartEdit(const zan_CTableCell& iCell, zan_CMouseEvent& iEvent) const {
    // The cell must be editable in either case. The click count matters only for existing names,
    // where a single press has to remain free for selecting and dragging.
    return CanEditCell(iCell) &&
           (mModel.GetSharedLayout()->IsNewAttributeColumn(iCell.column) || iEvent.GetClickCount() >= 2);
}

void zo_CCaseTableColHeaderView::BeginEdit(const zan_CTableCell& iCell) {
    // Cleared before the editor opens, so commands working on selected columns do not apply while
    // a name is being typed.
    mModel.GetSharedLayout()->ClearSelectionKind();
    zan_CTableView::BeginEdit(iCell);
}

void zo_CCaseTableColHeaderView::CommitEdit(zan_CEditView& ioEditView, const zan_CTableCell& iCell) {
    // Formulas do not come through this path, since their editor is not a text edit view.
    if (iCell.row != 0)
        return;
    zan_CString text;
    ioEditView.GetText(text);
    CommitName(iCell, text);
}

void zo_CCaseTableColHeaderView::CommitName(const zan_CTableCell& iCell, const zan_CString& iText) {
    zo_CCaseTableSharedLayout& layout = *mModel.GetSharedLayout();
    // Set before either branch, so the code that adds or renames can find the cell concerned in
    // the layout.
    layout.SetTargetCell(iCell);
    zo_CCaseDataNode* source = layout.GetSource();
    if (layout.IsNewAttributeColumn(iCell.column)) {
        zan_CString title;
        zo_CCaseTableColHeaderLayout::GetNewColumnTitle(title);
        auto* frame = dynamic_cast<zo_CTableFrame*>(GetFrameView());
        // Leaving the title unchanged or typing nothing counts as cancelling. The frame is needed
        // for adding, so without one nothing happens either.
        if (iText.IsEmpty() || iText == title || frame == nullptr)
            return;
        // A count of one after a successful add means the table has just received its first
        // attribute, so the whole frame is redrawn and not only the header.
        if (zo_AddNewAttribute(*frame, GetCommandOwner(), source, iText, zo_CAttributeReference()) &&
            layout.GetColumnCount() == 1)
            frame->Invalidate();
        return;
    }
    zo_CAttributeReference attribute;
    layout.GetColumnAttribute(iCell.column, attribute);
    // The result is dropped on purpose by the cast: nothing here depends on whether the rename
    // took place.
    if (source != nullptr && attribute.IsResolved())
        static_cast<void>(zo_RenameAttribute(this, GetCommandOwner(), *source, attribute, iText));
}

bool zo_CCaseTableColHeaderView::CanDragCell(zan_CMouseEvent& /*iEvent*/, const zan_SPoint& /*iPoint*/,
                                             const zan_CTableCell& iCell) const {
    const zan_CTable* table = GetTable();
    const zo_CCaseTableSharedLayout& layout = *mModel.GetSharedLayout();
    // The count covers the whole selection, not just the pressed column, because a drag carries
    // all the selected attributes.
    return table != nullptr && table->IsValidCell(iCell) && iCell.row == 0 &&
           !layout.IsNewAttributeColumn(iCell.column) && layout.CountSelectedAttributes() > 0;
}

void zo_CCaseTableColHeaderView::DragCell(zan_CMouseEvent& iEvent, const zan_SPoint& /*iPoint*/,
                                          const zan_CTableCell& /*iCell*/) {
    zan_CCursor(kClosedHandCursor).Set();
    // The cursor goes back to the open hand whatever the drag returns, so a cancelled drag looks
    // the same as a finished one.
    static_cast<void>(TrackDrag(iEvent));
    zan_CCursor(kOpenHandCursor).Set();
}

void zo_CCaseTableColHeaderView::AddDragFlavours(std::vector<std::uint32_t>& oFormats) {
    // Attributes are offered along with text, but AddDropFlavours lists only attributes, so text
    // can be dragged out of the header and not into it.
    oFormats.push_back(kAttributeFormat);
    oFormats.push_back(kTextFormat);
}

void zo_CCaseTableColHeaderView::AddDropFlavours(std::vector<std::uint32_t>& oFormats) {
    oFormats.push_back(kAttributeFormat);
}

bool zo_CCaseTableColHeaderView::CanAcceptDropItem(zan_CDragClient& ioClient, std::int32_t iIndex,
                                                   std::uint32_t& oCode) {
    // The qualified call is essential: the CanAcceptAny override of this class calls this method,
    // so an unqualified call would recurse without end.
    if (!zan_MDroppableComponentView::CanAcceptAny(ioClient, iIndex, oCode))
        return false;
    if (oCode == kAttributeFormat && !IsDragFromSameFrame(ioClient)) {
        // The base call has already filled in the code, so it is reset to keep a refused item from
        // looking like a match.
        oCode = 0;
        return false;
    }
    return true;
}

void zo_CCaseTableColHeaderView::PrivInsertionPointAt(double iX, std::int32_t& oColumn, double& oPosition) const {
    oColumn = 0;
    oPosition = 0.0;
    const zan_CTable* table = GetTable();
    if (table == nullptr)
        return;
    const zan_CTableGeometry& geometry = *table->GetGeometry();
    // The count leaves out the new column, so a drop can land after the last attribute but never
    // behind the new column.
    const std::int32_t columns = mModel.GetSharedLayout()->GetColumnCount();
    double total = 0.0;
    if (columns > 0) {
        double left = 0.0;
        geometry.GetColumnExtent(columns - 1, left, total);
    }
    if (iX < 0.0)
        return;
    // Covers the space over the new column and beyond, and also a table with no attributes, where
    // the answer is column 0 at position 0.
    if (iX > total || columns == 0) {
        oColumn = columns;
        oPosition = total;
        return;
    }
    // Exactly at the end of the last attribute, the geometry may already name the new column; the
    // minimum brings it back to the last attribute.
    const std::int32_t column = std::min(geometry.GetColumnAt(iX), columns - 1);
    double left = 0.0;
    double right = 0.0;
    geometry.GetColumnExtent(column, left, right);
    // The nearer edge wins and a tie goes left. For column 1 from 80 to 200, x = 140 gives column
    // 1 at 80, while x = 141 gives column 2 at 200.
    if (right - iX >= iX - left) {
        oColumn = column;
        oPosition = left;
    } else {
        oColumn = column + 1;
        oPosition = right;
    }
}

bool zo_CCaseTableColHeaderView::IsFeedbackMoved(const zan_SPoint& iWindowPoint) {
    zan_SPoint point = iWindowPoint;
    WindowToLocal(point);
    std::int32_t column = 0;
    double position = 0.0;
    PrivInsertionPointAt(point.h, column, position);
    // Compares boundaries, not points, so moving the mouse within the same half of a column asks
    // for no redraw. The stored position starts at -1, which is no boundary, so the first query
    // reports a change.
    return position != mLastFeedbackPosition;
}

void zo_CCaseTableColHeaderView::DrawDropFeedback(const zan_SPoint& iWindowPoint) {
    zan_SPoint point = iWindowPoint;
    WindowToLocal(point);
    std::int32_t column = 0;
    double position = 0.0;
    PrivInsertionPointAt(point.h, column, position);
    // Only drawing updates the remembered position; IsFeedbackMoved merely compares with it.
    mLastFeedbackPosition = position;
    zan_CView* tableView = GetSuperView();
    if (tableView == nullptr)
        return;
    zan_SPoint size;
    tableView->GetSize(size);
    // The case table view's top and bottom, in the header's coordinates.
    const zan_SPoint top = zo_ConvertViewPoint(*tableView, *this, zan_SPoint(0, 1));
    const zan_SPoint bottom = zo_ConvertViewPoint(*tableView, *this, zan_SPoint(0, size.v));
    // Drawn in the enclosing table view, not in the header, so that the line runs down the full
    // height of the table. It stands one unit left of the boundary: 199 for a boundary at 200.
    zo_DrawInvertedLine(GetWindowHandle(), *tableView, zo_ConvertViewPoint(*this, *tableView, zan_SPoint(position - 1, top.v)),
                        zo_ConvertViewPoint(*this, *tableView, zan_SPoint(position - 1, bottom.v)), 5);
}

std::unique_ptr<zan_CCommand> zo_CCaseTableColHeaderView::CreateDropCommand(zan_CReadStream& ioStream,
                                                                            const zan_CStorageSpec& /*iSpec*/) {
    return MakeMoveCommand(ioStream, GetDropPoint());
}

std::unique_ptr<zan_CCommand> zo_CCaseTableColHeaderView::MakeMoveCommand(zan_CReadStream& ioStream,
                                                                          const zan_SPoint& iWindowPoint) {
    zan_SPoint point = iWindowPoint;
    WindowToLocal(point);
    std::int32_t target = 0;
    double position = 0.0;
    PrivInsertionPointAt(point.h, target, position);

    zo_CAttributeFormat format;
    format.ReadFrom(ioStream);
    zo_CCaseTableSharedLayout& layout = *mModel.GetSharedLayout();
    zo_CCaseDataNode* node = mModel.GetCaseDataNode();
    // Both sides are compared at their root source, so different nodes over the same root count as
    // one collection.
    zo_CCaseDataNode* collection = node != nullptr ? node->GetRootSource(nullptr) : nullptr;
    if (collection == nullptr)
        return nullptr;

    zan_CNotifierBracketGuard bracket(layout);
    std::unique_ptr<zo_CMoveAttributesCommand> command;
    std::int32_t offset = 0;
    const std::int32_t columns = layout.GetColumnCount();
    for (std::int32_t i = 0; i < format.GetCount(); ++i) {
        zan_CComponentReference owner;
        zo_CAttributeReference attribute;
        format.GetEntry(i, owner, attribute);
        // Names of other collections, names that do not resolve and flagged attributes are skipped.
        zo_CCaseDataNode* named = zo_CContent::ResolveSourceCollection(owner);
        // The attribute is resolved against this table's collection before its column is looked
        // up. The order of the tests matters, since the first one guards the call through the
        // pointer.
        if (named == nullptr || named->GetRootSource(nullptr) != collection ||
            !collection->ResolveAttribute(attribute) || zo_IsFlaggedAttributeRef(attribute))
            continue;
        // Created at the first attribute that belongs here, even if it has no column or is already
        // in place. The result can therefore be a command without moves, and null means that
        // nothing dropped belonged to the collection.
        if (!command)
            command = std::make_unique<zo_CMoveAttributesCommand>(GetCommandOwner(), layout);
        const std::int32_t column = layout.GetColumnOfAttribute(attribute);
        if (column == zo_CCaseTableSharedLayout::kUndefined)
            continue;
        const std::int32_t source = column - offset;
        if (source < 0 || source >= columns)
            continue;
        // Both edges of a column count as its own place: for column 2, the boundaries 2 and 3
        // leave it where it is, so no move is recorded.
        if (target != source && target != source + 1)
            command->AddMove(source, target);
        if (source < target)
            ++offset;
        else
            ++target;
    }
    return command;
}
