// zo_CAttributeTableLayout: draws and edits one attribute table of the inspector.
#include "zo_CAttributeTableLayout.h"

#include "zo_CInspectedCase.h"

#include "app/collections/case_table/zo_CNewAttributeCommand.h"
#include "app/collections/case_table/zo_CRenameAttributeCommand.h"
#include "app/collections/case_table/zo_CRowHeightTracker.h"
#include "app/collections/zo_CChangeValueCommand.h"
#include "app/collections/zo_CNewInputCaseCommand.h"
#include "app/collections/zo_JoinCellLines.h"
#include "app/data/attributes/zo_AttributeNames.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/zo_CThing.h"
#include "app/data/zo_ValueText.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_UFormulaDrawing.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_StringTable.h"
#include "framework/graphics/zan_CCanvas.h"
#include "framework/graphics/zan_CClipSaver.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CKeyForwarder.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/text/zan_CSimpleEditView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableKeyForwarder.h"
#include "framework/ui/table/zan_CTableRangeSelection.h"
#include "framework/ui/table/zan_CTableView.h"
#include "platform/zan_CPopupMenu.h"
#include "platform/zan_UWindowHelpers.h"

#include <algorithm>

// These checks name the string items used below: item 9 of list 1088 labels the new row, and the
// items of list 1345 are the alerts for a rejected formula, a name already in use, and a refused
// or shortened name. A new PrivAlert call or label needs its item added here.
static_assert(zan_UsesStringItems(1088, 9, 9));
static_assert(zan_UsesStringItems(1345, 2, 2));
static_assert(zan_UsesStringItems(1345, 4, 4));
static_assert(zan_UsesStringItems(1345, 20, 21));

namespace {

constexpr zan_SColor kGridGrey{160, 160, 164};
constexpr std::int32_t kFillOnly = 2;

// The dialog hook may be unset. Then nothing is shown, and the caller still refuses or goes on
// just as it would after an alert.
void PrivAlert(std::int32_t iList, std::int32_t iItem) {
    if (const auto& alert = zo_GetComponentDialogs().mAlertInfoFromList)
        alert(iList, iItem);
}

// Null stands for no table, no selection or a selection of another type. Callers treat it as
// nothing selected.
zan_CTableRangeSelection* PrivSelection(const zan_CTable* iTable) {
    return iTable != nullptr ? dynamic_cast<zan_CTableRangeSelection*>(iTable->GetSelection()) : nullptr;
}

} // namespace

// The kind decides two things: which columns the table has (ColumnOfField) and which owner names
// are looked up in and added to (PrivNameOwner). Without iHonoursLock a locked thing can still be
// edited here.
zo_CAttributeTableLayout::zo_CAttributeTableLayout(zan_CTable* iTable, std::int32_t iKind, bool iHonoursLock)
    : mKind(iKind), mHonoursLock(iHonoursLock) {
    SetTable(iTable);
}

// Ends an open edit without asking for a commit, unlike EndEditAndDeselect, as a commit would call
// back into a layout that is being destroyed. A table view that goes first must be taken out with
// SetTableView(nullptr), as the list view's destructor does.
zo_CAttributeTableLayout::~zo_CAttributeTableLayout() {
    if (mTableView != nullptr)
        mTableView->EndEdit();
}

bool zo_CAttributeTableLayout::IsLockedOut() const {
    return mHonoursLock && mThing != nullptr && mThing->IsLocked();
}

// The one test for what may become a row; both SetAttributes and InsertAttribute go through it, so
// unresolved and flagged references do not get in that way.
bool zo_CAttributeTableLayout::AcceptsAttribute(const zo_CAttributeReference& iReference) const {
    return iReference.IsResolved() && !zo_IsFlaggedAttributeRef(iReference);
}

// Rebuilds the rows in the iterator's order. A null iterator leaves the list empty, and the new
// row, if there is one, is then the sole row.
void zo_CAttributeTableLayout::SetAttributes(zo_CAttributeIterator* iIterator) {
    mAttributes.clear();
    if (iIterator == nullptr)
        return;
    zo_CAttributeReference reference;
    for (bool more = iIterator->First(reference); more; more = iIterator->Next(reference))
        if (AcceptsAttribute(reference))
            mAttributes.push_back(reference);
}

// Finds the place by walking the iterator, which already includes the new attribute, alongside the
// rows until they differ. With rows A, C and iterator A, B, C, the first pair matches and the
// second does not, so B goes in at 1. If all rows match, p ends at the size and the attribute is
// appended, as it is without an iterator.
void zo_CAttributeTableLayout::InsertAttribute(const zo_CAttributeReference& iReference,
                                               zo_CAttributeIterator* iIterator) {
    if (!AcceptsAttribute(iReference))
        return;
    std::size_t at = mAttributes.size();
    if (iIterator != nullptr) {
        std::size_t p = 0;
        zo_CAttributeReference current;
        for (bool more = iIterator->First(current); more && p < mAttributes.size();
             more = iIterator->Next(current), ++p)
            if (!(current == mAttributes[p]))
                break;
        at = p;
    }
    mAttributes.insert(mAttributes.begin() + static_cast<std::ptrdiff_t>(at), iReference);
}

// A reference that is not in the list is ignored, so the call may be repeated.
void zo_CAttributeTableLayout::RemoveAttribute(const zo_CAttributeReference& iReference) {
    const auto found = std::find(mAttributes.begin(), mAttributes.end(), iReference);
    if (found != mAttributes.end())
        mAttributes.erase(found);
}

// An entry that fails to resolve keeps its row, since the result is ignored. GetCellText then
// shows the name held by the reference itself.
void zo_CAttributeTableLayout::ResolveAttributes() {
    if (mThing == nullptr)
        return;
    for (zo_CAttributeReference& reference : mAttributes) {
        (void)mThing->ResolveAttribute(reference);
        reference.SyncName();
    }
}

// One row per attribute plus a last one for entering a new name, which a locked table lacks. Three
// attributes give four rows with the new row at index 3; locked, they give three rows and
// GetNewRowIndex returns kUndefined.
std::int32_t zo_CAttributeTableLayout::GetRowCount() const {
    return GetAttributeCount() + (IsLockedOut() ? 0 : 1);
}

std::int32_t zo_CAttributeTableLayout::GetNewRowIndex() const {
    return IsLockedOut() ? kUndefined : GetRowCount() - 1;
}

std::int32_t zo_CAttributeTableLayout::GetSelectedRowCount() const {
    const zan_CTableRangeSelection* selection = PrivSelection(GetTable());
    if (selection == nullptr || selection->IsEmpty())
        return 0;
    // Both ends of the range are included, so rows 2 to 4 count as 3.
    return selection->GetRange().bottom - selection->GetRange().top + 1;
}

// Compares rows and ignores columns, so a row counts as selected although SelectRow leaves the
// name cell out of its range.
bool zo_CAttributeTableLayout::IsRowSelected(std::int32_t iRow) const {
    const zan_CTableRangeSelection* selection = PrivSelection(GetTable());
    return selection != nullptr && !selection->IsEmpty() && selection->GetRange().top <= iRow &&
           iRow <= selection->GetRange().bottom;
}

// Rows outside the list, the new row among them, give a default-constructed reference instead of
// failing. The reference is returned by value, so it outlives changes to the list.
zo_CAttributeReference zo_CAttributeTableLayout::GetAttributeAt(std::int32_t iRow) const {
    if (iRow < 0 || iRow >= GetAttributeCount())
        return {};
    return mAttributes[static_cast<std::size_t>(iRow)];
}

std::int32_t zo_CAttributeTableLayout::IndexOfAttribute(const zo_CAttributeReference& iReference) const {
    const auto found = std::find(mAttributes.begin(), mAttributes.end(), iReference);
    return found == mAttributes.end() ? kUndefined : static_cast<std::int32_t>(found - mAttributes.begin());
}

// The value column exists when one of the low three bits of the kind is set. Kind 2 maps fields 0,
// 1, 2 to columns 0, 1, 2. Kind 8 has no value column: field 1 gives kUndefined and the formula,
// field 2, moves up to column 1.
std::int32_t zo_CAttributeTableLayout::ColumnOfField(std::int32_t iField) const {
    const bool hasValue = (mKind & 7) != 0;
    switch (iField) {
    case 0:
        return 0;
    case 1:
        return hasValue ? 1 : kUndefined;
    case 2:
        return hasValue ? 2 : 1;
    default:
        return kUndefined;
    }
}

// The inverse of ColumnOfField; the two must change together. A column without a field gives -1,
// which falls to the default branch of the switches that draw, read and write cells.
std::int32_t zo_CAttributeTableLayout::FieldOfColumn(std::int32_t iColumn) const {
    const bool hasValue = (mKind & 7) != 0;
    switch (iColumn) {
    case 0:
        return 0;
    case 1:
        return hasValue ? 1 : 2;
    case 2:
        return hasValue ? 2 : -1;
    default:
        return -1;
    }
}

// Replaces the whole selection, so at most one row is selected through this method. In a table
// with values the range runs from the value to the formula cell.
void zo_CAttributeTableLayout::SelectRow(std::int32_t iRow) {
    if (zan_CTableRangeSelection* selection = PrivSelection(GetTable())) {
        selection->DeselectAll();
        selection->AddRange(zan_CTableRange(ColumnOfField(1), iRow, ColumnOfField(2), iRow));
    }
}

// The typed text is kept: the edit is committed, not dropped, before the selection is cleared.
void zo_CAttributeTableLayout::EndEditAndDeselect() {
    if (mTableView != nullptr)
        mTableView->CommitAndEndEdit();
    if (zan_CTableRangeSelection* selection = PrivSelection(GetTable()))
        selection->DeselectAll();
}

// Drawing.

void zo_CAttributeTableLayout::DrawBackground(zan_CGraphicsContext& ioContext, const zan_CTableRange& iRange) {
    const zan_CTable* table = GetTable();
    if (table == nullptr || !table->IsValidRange(iRange))
        return;
    const zan_CTableGeometry& geometry = *table->GetGeometry();
    const zan_SFillStyle white(zan_SColor(255, 255, 255), zan_SColor(255, 255, 255), 0);
    // Attribute rows and the new row are painted apart. With three attributes and a range of rows
    // 0 to 3, this part covers 0 to 2 and row 3 is painted below. A range holding just the new row
    // ends up with top above bottom and skips the block.
    zan_CTableRange attributes = iRange;
    attributes.bottom = std::min(attributes.bottom, GetAttributeCount() - 1);
    if (attributes.top <= attributes.bottom) {
        const zan_SRect rect = geometry.GetRangeRect(attributes);
        double nameLeft = 0.0;
        double nameRight = 0.0;
        geometry.GetColumnExtent(0, nameLeft, nameRight);
        // The right edge of column 0 splits the area into button-coloured names and white cells.
        // If the range lies wholly on one side of that edge, the other rectangle comes out empty
        // and is not drawn.
        const zan_SRect names(rect.left, rect.top, std::min(rect.right, nameRight), rect.bottom);
        const zan_SRect rest(std::max(rect.left, nameRight), rect.top, rect.right, rect.bottom);
        if (!names.IsEmpty())
            zan_DrawRect(ioContext, names, kFillOnly,
                         zan_SFillStyle(zan_GetSystemColors().GetButtonFaceColor(), zan_SColor(255, 255, 255), 0),
                         zan_kDefaultPen);
        if (!rest.IsEmpty())
            zan_DrawRect(ioContext, rest, kFillOnly, white, zan_kDefaultPen);
    }
    const std::int32_t newRow = GetNewRowIndex();
    if (newRow != kUndefined && newRow >= iRange.top && newRow <= iRange.bottom) {
        // The new row is white across columns 0 to 2, its name cell included, whichever columns
        // iRange names.
        const zan_SRect rect = geometry.GetRangeRect(zan_CTableRange(0, newRow, 2, newRow));
        if (!rect.IsEmpty())
            zan_DrawRect(ioContext, rect, kFillOnly, white, zan_kDefaultPen);
    }
}

void zo_CAttributeTableLayout::DrawColumnLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect,
                                               std::int32_t iFirst, std::int32_t iLast) {
    const zan_CTable* table = GetTable();
    if (table == nullptr)
        return;
    const zan_CTableGeometry& geometry = *table->GetGeometry();
    double x = 0.0;
    double right = 0.0;
    geometry.GetColumnExtent(iFirst, x, right);
    // Each pass draws the line on the left of column k, so the extra pass at iLast + 1 closes the
    // last column on its right. The lines on both sides of the name column, k of 0 and 1, are
    // black and the rest grey.
    for (std::int32_t k = iFirst; k <= iLast + 1; ++k) {
        const zan_SColor colour = k < 2 ? zan_SColor(0, 0, 0) : kGridGrey;
        // The line left of the first column would lie outside the view: it takes the column's first pixel.
        const double at = std::max(x - 1.0, 0.0);
        zan_DrawLine(ioContext, zan_SPoint(at, iRect.top), zan_SPoint(at, iRect.bottom), 1,
                     zan_SFillStyle(colour, zan_SColor(255, 255, 255), 0), zan_kDefaultPen);
        // Moves x to the left edge of the next column. What the final pass adds is no longer used.
        x += geometry.GetColumnWidth(k);
    }
}

void zo_CAttributeTableLayout::DrawRowLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect,
                                            std::int32_t iFirst, std::int32_t iLast) {
    const zan_CTable* table = GetTable();
    if (table == nullptr)
        return;
    // No line is drawn under the new row. With three attributes and rows 0 to 3, iLast becomes 2,
    // and the passes 0 to 3 still draw the line below the last attribute, which is also the top of
    // the new row. In a locked table the new row index is kUndefined and iLast stays.
    if (iLast == GetNewRowIndex())
        --iLast;
    const zan_CTableGeometry& geometry = *table->GetGeometry();
    double nameLeft = 0.0;
    double nameRight = 0.0;
    geometry.GetColumnExtent(0, nameLeft, nameRight);
    // The part of each line from a to b lies in the name column and is black; the grey part starts
    // at b. If the rectangle begins right of the name column, a exceeds b, so the black part is
    // skipped and the grey one starts at the rectangle's left.
    const double a = std::max(iRect.left, nameLeft);
    const double b = std::min(nameRight, iRect.right);
    double y = 0.0;
    double bottom = 0.0;
    geometry.GetRowExtent(iFirst, y, bottom);
    const zan_SFillStyle grey(kGridGrey, zan_SColor(255, 255, 255), 0);
    const zan_SFillStyle black(zan_SColor(0, 0, 0), zan_SColor(255, 255, 255), 0);
    for (std::int32_t k = iFirst; k <= iLast + 1; ++k) {
        // Lines sit one unit above the row's top, that is, on the last unit of the row before it.
        zan_DrawLine(ioContext, zan_SPoint(std::max(iRect.left, b), y - 1.0),
                     zan_SPoint(std::max(iRect.right, b), y - 1.0), 1, grey, zan_kDefaultPen);
        if (a <= b)
            zan_DrawLine(ioContext, zan_SPoint(a, y - 1.0), zan_SPoint(b, y - 1.0), 1, black, zan_kDefaultPen);
        y += geometry.GetRowHeight(k);
    }
}

// The formula column is drawn as a formula and returns early; the name and value columns share the
// text from GetCellText. All content keeps 3 units away from the cell's edges.
void zo_CAttributeTableLayout::DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) {
    const zan_CTable* table = GetTable();
    if (table == nullptr)
        return;
    zan_SRect inner = table->GetGeometry()->GetCellRect(iCell);
    inner.Inset(3.0, 3.0);
    zan_SDefaultTextStyles& styles = zan_GetDefaultTextStyles();
    if (iCell.column == ColumnOfField(2)) {
        zo_CFormula* formula = GetFormulaAt(iCell);
        if (formula != nullptr && !formula->IsEmpty()) {
            // The same rectangle, moved up by 1, serves as clip and as drawing area. A formula
            // larger than the cell is cut off there, whereas text is shortened to the width.
            zan_SRect clip = inner;
            clip.Offset(0.0, -1.0);
            zan_CClipSaver saver(ioContext.GetCanvas());
            (void)ioContext.ClipToRect(clip);
            zo_DrawFormula(ioContext, *formula, clip);
        }
        return;
    }
    zan_CString text;
    GetCellText(iCell, text);
    const bool newRow = IsNewRow(iCell.row);
    zan_SFillStyle fill = styles.GetWindowTextFill();
    switch (FieldOfColumn(iCell.column)) {
    case 0: {
        const zan_STextStyle& style = newRow ? styles.GetPlainStyle() : styles.GetBoldStyle();
        // The width is measured in bold for the new row's label too, although that label is drawn
        // plain.
        zan_TruncateTextToWidth(ioContext, inner.Width(), styles.GetBoldStyle(), text);
        zan_DrawTextAt(ioContext, text, inner.GetCenter(), style,
                       zan_CTextAlignment(zan_kTextCenter, zan_kTextMiddle), 1, fill, zan_kDefaultPen);
        break;
    }
    case 1: {
        // Lines are joined before the text is shortened, so the width is measured on the single
        // line that is drawn.
        zo_JoinCellLines(text);
        zan_TruncateTextToWidth(ioContext, inner.Width(), styles.GetPlainStyle(), text);
        const zo_CAttributeReference reference = GetAttributeAt(iCell.row);
        // The fill is settled in steps, the later one winning: window text by default, grey for a
        // value that comes from a formula, highlight for a selected cell. Printing skips the last
        // step, so a selection does not show on paper.
        if (!newRow && reference.IsResolved() && reference.GetAttribute()->HasFormula())
            fill = styles.GetGreyFill();
        const zan_CTableSelection* selection = table->GetSelection();
        if (!ioContext.GetCanvas().IsPrinting() && selection != nullptr && selection->Contains(iCell))
            fill = styles.GetHighlightTextFill();
        zan_DrawTextAt(ioContext, text, zan_SPoint(inner.left, (inner.top + inner.bottom) * 0.5),
                       styles.GetPlainStyle(), zan_CTextAlignment(zan_kTextLeft, zan_kTextMiddle), 1, fill,
                       zan_kDefaultPen);
        break;
    }
    default:
        break;
    }
}

// Serves both DrawCell and LoadEditText, so an edit starts from the full text of which the cell
// may show a shortened form. The formula column gives an empty text, as do rows out of range.
void zo_CAttributeTableLayout::GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const {
    oText.Clear();
    const bool newRow = IsNewRow(iCell.row);
    switch (FieldOfColumn(iCell.column)) {
    case 0:
        if (newRow) {
            zan_CStringList list(1088);
            (void)list.TryGetItem(9, oText);
        } else if (iCell.row >= 0 && iCell.row < GetAttributeCount()) {
            // A resolved reference gives the attribute's current name; otherwise the name kept in
            // the reference has to do.
            const zo_CAttributeReference& reference = mAttributes[static_cast<std::size_t>(iCell.row)];
            if (reference.IsResolved())
                reference.GetAttribute()->GetName(oText);
            else
                reference.GetName(oText);
        }
        break;
    case 1: {
        if (newRow || mThing == nullptr || iCell.row < 0 || iCell.row >= GetAttributeCount())
            break;
        // An inspected case that is not attached has no value to read, so its value cells stay
        // blank while the names are still listed.
        if (const auto* inspected = dynamic_cast<const zo_CInspectedCase*>(mThing);
            inspected != nullptr && !inspected->IsAttached())
            break;
        const zo_CAttributeReference& reference = mAttributes[static_cast<std::size_t>(iCell.row)];
        zo_CAttributeValue value;
        mThing->GetValue(reference, value);
        // The attribute's own number format is used if the thing has one for it, else the default
        // conversion.
        if (const zan_CSimplePropertyList* format = mThing->GetNumberFormat(reference))
            zo_ValueToText(*format, value, oText);
        else
            zo_ValueToTextDefault(value, oText);
        break;
    }
    default:
        break;
    }
}

// The new row is tested before the divider, in the same order as in ClickNameCell, so the cursor
// announces what a press there will do. Outside the name column the I-beam marks the cells that
// CanEditCell accepts.
bool zo_CAttributeTableLayout::AdjustCursor(const zan_SPoint& iPoint, const zan_CTableCell& iCell) {
    if (iCell.column == 0) {
        if (IsNewRow(iCell.row))
            zan_GetIBeamCursor().Set();
        else if (RowDividerAt(iPoint) != kUndefined)
            zan_GetResourceCursor30981().Set();
        else
            zan_GetResourceCursor28670().Set();
        return true;
    }
    (CanEditCell(iCell) ? zan_GetIBeamCursor() : zan_GetArrowCursor()).Set();
    return true;
}

// Presses.

void zo_CAttributeTableLayout::ClickCell(zan_CTableView& ioView, zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                                         const zan_CTableCell& iCell) {
    // The view is remembered here as well as through SetTableView, so that EndEditAndDeselect and
    // the destructor can reach the edit running in it.
    mTableView = &ioView;
    mContextCell = iCell;
    // A press elsewhere in the table keeps what was typed in the cell being edited.
    ioView.CommitAndEndEdit();
    if (iCell.column == 0)
        ClickNameCell(ioView, iEvent, iPoint, iCell);
    else if (iCell.column == ColumnOfField(1))
        ClickValueCell(ioView, iEvent, iPoint, iCell);
    else if (iCell.column == ColumnOfField(2))
        ClickFormulaCell(ioView, iEvent, iPoint, iCell);
}

// A single click tries three things in order: open the new row's editor, drag a row divider,
// select the row. A double click edits the name instead. The divider comes before the selection so
// that resizing a row leaves the selection as it was.
void zo_CAttributeTableLayout::ClickNameCell(zan_CTableView& ioView, zan_CMouseEvent& iEvent,
                                             const zan_SPoint& iPoint, const zan_CTableCell& iCell) {
    zan_CTableRangeSelection* selection = PrivSelection(GetTable());
    if (iEvent.GetClickCount() == 1) {
        if (IsNewRow(iCell.row) && CanEditCell(iCell)) {
            if (selection != nullptr)
                selection->DeselectAll();
            ioView.BeginEdit(iCell);
            return;
        }
        const std::int32_t divider = RowDividerAt(iPoint);
        if (divider != kUndefined && GetTable() != nullptr) {
            // A height is a view size: the table view has no command owner, so the tracker's change is
            // applied without a step in the undo history.
            zo_CRowHeightTracker tracker(ioView, *GetTable(), divider);
            zan_GetResourceCursor30981().Set();
            tracker.Track(iEvent);
            return;
        }
        if (selection != nullptr && !iEvent.IsShiftDown())
            selection->DeselectAll();
        SelectRow(iCell.row);
    } else if (iEvent.GetClickCount() == 2 && CanEditCell(iCell)) {
        // The first click of the pair has already selected the row, so that selection is cleared
        // before the editor opens.
        if (selection != nullptr)
            selection->DeselectAll();
        ioView.BeginEdit(iCell);
    }
}

// A single click is enough to edit a value, unlike a name. The new row, a locked table and a value
// that comes from a formula are turned away by CanEditCell, and the selection is then left alone.
void zo_CAttributeTableLayout::ClickValueCell(zan_CTableView& ioView, zan_CMouseEvent& /*iEvent*/,
                                              const zan_SPoint& /*iPoint*/, const zan_CTableCell& iCell) {
    if (!CanEditCell(iCell))
        return;
    if (zan_CTableRangeSelection* selection = PrivSelection(GetTable()))
        selection->DeselectAll();
    ioView.BeginEdit(iCell);
}

// Formulas are not edited in the cell: CanEditCell refuses the column, and a double click sends a
// command to the window instead. The row is selected first, so the selection is in place when the
// command arrives.
void zo_CAttributeTableLayout::ClickFormulaCell(zan_CTableView& ioView, zan_CMouseEvent& iEvent,
                                                const zan_SPoint& /*iPoint*/, const zan_CTableCell& iCell) {
    if (iEvent.GetClickCount() != 2 || IsNewRow(iCell.row) || IsLockedOut())
        return;
    SelectRow(iCell.row);
    zan_SendCommand(ioView.GetWindowHandle(), kEditFormulaCommand);
}

// A press on an attribute row selects that row, replacing any other selection. On the new row the
// selection stays as it is, so the menu for rows can still come up there if a row was selected
// before.
zan_CPopupMenu* zo_CAttributeTableLayout::GetContextMenu(zan_CMouseEvent& /*iEvent*/, const zan_CTableCell& iCell) {
    mContextCell = iCell;
    if (!IsNewRow(iCell.row))
        SelectRow(iCell.row);
    const zan_CTableRangeSelection* selection = PrivSelection(GetTable());
    const bool empty = selection == nullptr || selection->IsEmpty();
    return new zan_CPopupMenu(zan_GetProgramModuleHandle(), empty ? kContextMenuEmpty : kContextMenuRows);
}

// Editing.

bool zo_CAttributeTableLayout::CanEditCell(const zan_CTableCell& iCell) const {
    // The checks go from table to cell: a lock and the formula column rule out editing at once,
    // the new row accepts a name and nothing else, and a row out of range accepts nothing. A
    // formula blocks the value cell but not the name, so such an attribute can still be renamed.
    if (IsLockedOut() || iCell.column == ColumnOfField(2))
        return false;
    if (IsNewRow(iCell.row))
        return iCell.column == 0;
    if (iCell.row < 0 || iCell.row >= GetAttributeCount())
        return false;
    if (iCell.column == ColumnOfField(1)) {
        const zo_CAttributeReference& reference = mAttributes[static_cast<std::size_t>(iCell.row)];
        if (reference.IsResolved() && reference.GetAttribute()->HasFormula())
            return false;
    }
    return true;
}

zan_CEditView* zo_CAttributeTableLayout::CreateEditView(zan_CTableView& ioView, const zan_CTableCell& /*iCell*/) {
    auto* view = new zan_CSimpleEditView(&ioView, zan_SRect(), zan_CString(), zan_GetDefaultTextStyles().GetPlainStyle(),
                                         zan_CTextAlignment(zan_kTextLeft, zan_kTextTop), 0, 0x3F, 8);
    // The editor starts hidden and without text; LoadEditText fills it for the cell.
    view->SetShown(false);
    // Tab reaches the list's key handler before the editor, which would only end the edit; Return stays
    // the editor's.
    auto* tab = new zan_CKeyForwarder(ioView, 1);
    tab->AddVirtualKey(zan_CTableKeyForwarder::kTab);
    view->AttachHandler(tab);
    return view;
}

// The new row opens with an empty editor, not with the label that GetCellText gives for it, or the
// label could be committed as a name. Selecting all lets the first key typed replace the old text.
void zo_CAttributeTableLayout::LoadEditText(const zan_CTableCell& iCell, zan_CEditView& ioEditView) {
    zan_CString text;
    if (!IsNewRow(iCell.row))
        GetCellText(iCell, text);
    ioEditView.SetText(text);
    ioEditView.SelectAll();
}

// Carrying out the change can lead back here while the same edit is still open. The bracket is
// held for the whole of SetCellText, so such a nested commit returns at the first check and the
// change is not posted twice.
void zo_CAttributeTableLayout::CommitEdit(const zan_CTableCell& iCell, zan_CEditView& ioEditView) {
    if (IsInBracket())
        return;
    zan_CString text;
    ioEditView.GetText(text);
    zan_CNotifierBracketGuard bracket(*this);
    SetCellText(iCell, text);
}

// In kind 1 the names belong to mAttributeOwner, in other kinds to the thing shown. Either may be
// null, and callers test for that.
zo_MAttributeOwnerImp* zo_CAttributeTableLayout::PrivNameOwner() const {
    return mKind == 1 ? mAttributeOwner : mThing;
}

// Cleans the name in place and returns whether it may be used; the caller must go on with the
// changed ioName, not with the text typed. A refused name raises its own alert.
bool zo_CAttributeTableLayout::PrivValidateName(zan_CString& ioName, const zo_CAttributeReference& iReference) {
    const std::int32_t before = ioName.GetLength();
    if (!zo_SanitizeAttributeName(ioName)) {
        PrivAlert(1345, 20);
        return false;
    }
    // A name that got shorter is reported but still accepted in its short form.
    if (ioName.GetLength() < before)
        PrivAlert(1345, 21);
    zo_MAttributeOwnerImp* owner = PrivNameOwner();
    zo_CAttributeReference found;
    // A match with the attribute being renamed is no clash, so confirming an unchanged name
    // passes. For a new attribute iReference is default-constructed, so there is no row of its own
    // to exempt.
    if (owner != nullptr && owner->FindAttribute(ioName, found, false) && !(found == iReference)) {
        PrivAlert(1345, 4);
        return false;
    }
    return true;
}

// Turns the typed text into a posted command instead of writing it directly. The new row creates
// an attribute, column 0 renames one and the value column changes a value. In the new row the
// column is not looked at, since CanEditCell opens just its name cell.
void zo_CAttributeTableLayout::SetCellText(const zan_CTableCell& iCell, const zan_CString& iText) {
    auto* inspected = dynamic_cast<zo_CInspectedCase*>(mThing);
    if (IsNewRow(iCell.row)) {
        zan_CString name = iText;
        zo_MAttributeOwnerImp* owner = PrivNameOwner();
        if (owner != nullptr && PrivValidateName(name, zo_CAttributeReference()))
            (new zo_CNewAttributeCommand(mCommandOwner, *owner, name, zo_CAttributeReference()))->Post(true);
        return;
    }
    if (iCell.row < 0 || iCell.row >= GetAttributeCount())
        return;
    // This is a copy, so it stays valid even if the rows change while the command is carried out.
    const zo_CAttributeReference reference = GetAttributeAt(iCell.row);
    switch (FieldOfColumn(iCell.column)) {
    case 0: {
        zan_CString name = iText;
        zo_MAttributeOwnerImp* owner = PrivNameOwner();
        if (owner != nullptr && PrivValidateName(name, reference))
            (new zo_CRenameAttributeCommand(mCommandOwner, *owner, reference, name))->Post(true);
        break;
    }
    case 1: {
        zo_CAttributeValue value;
        zo_TextToValue(iText, value);
        // Index -1 means that no existing case is inspected, so the value starts a new case in the
        // node with this one attribute filled in. With another index, say 4, the value is changed
        // in case 4 of the node. Any other thing takes the value itself, without an index.
        if (inspected != nullptr && inspected->GetIndex() == -1) {
            if (mAttributeOwner != nullptr && inspected->GetNode() != nullptr)
                (new zo_CNewInputCaseCommand(mCommandOwner, *inspected->GetNode(), reference, value))->Post(true);
            // Receiving is switched on again even when there was no owner or node and no command
            // was posted.
            inspected->SetReceivingEnabled(true);
        } else if (inspected != nullptr) {
            if (inspected->GetNode() != nullptr)
                (new zo_CChangeValueCommand(mCommandOwner, *inspected->GetNode(), reference, inspected->GetIndex(),
                                            value))
                    ->Post(true);
        } else if (mThing != nullptr) {
            (new zo_CChangeValueCommand(mCommandOwner, *mThing, reference, value))->Post(true);
        }
        break;
    }
    default:
        break;
    }
}

// Null covers each reason a cell has no formula to show: the new row, another column, a row out of
// range, an unresolved attribute, one without a formula, or a formula of another type. DrawCell
// relies on this and leaves such cells blank.
zo_CFormula* zo_CAttributeTableLayout::GetFormulaAt(const zan_CTableCell& iCell) const {
    if (IsNewRow(iCell.row) || iCell.column != ColumnOfField(2) || iCell.row < 0 || iCell.row >= GetAttributeCount())
        return nullptr;
    const zo_CAttributeReference& reference = mAttributes[static_cast<std::size_t>(iCell.row)];
    if (!reference.IsResolved() || !reference.GetAttribute()->HasFormula())
        return nullptr;
    return dynamic_cast<zo_CFormula*>(reference.GetAttribute()->GetFormula());
}

void zo_CAttributeTableLayout::CommitFormula(const zan_CTableCell& iCell, const zo_CFormula& iFormula) {
    if (mThing == nullptr || iCell.row < 0 || iCell.row >= GetAttributeCount())
        return;
    // Works on a copy, so the caller's formula stays unchanged and a rejected one leaves the
    // attribute as it was.
    auto copy = std::make_unique<zo_CFormula>(iFormula);
    // For kind 2 the copy first takes a namespace from the thing and is then checked, so it is
    // judged by the names it will be used with. If it fails, the alert is shown and the copy is
    // discarded.
    if (mKind == 2) {
        copy->AdoptNamespace(mThing->NewNamespace());
        if (!copy->IsValid()) {
            PrivAlert(1345, 2);
            return;
        }
    }
    mThing->SetAttributeFormula(GetAttributeAt(iCell.row), std::move(copy));
}
