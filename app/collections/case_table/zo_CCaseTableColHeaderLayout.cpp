// zo_CCaseTableColHeaderLayout: draws and edits the column header of a case table.
#include "zo_CCaseTableColHeaderLayout.h"

#include "zo_CCaseTableSharedLayout.h"
#include "app/collections/zo_CAttrFormulaChangeCmd.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_UFormulaDrawing.h"
#include "app/formula_editor/zo_CFormulaEditView.h"
#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_CClipSaver.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/text/zan_CSimpleEditView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableView.h"
#include "platform/zan_UWindowHelpers.h"

#include <algorithm>

namespace {

// Draws a case table's column header and turns presses in it into selections, edit requests and
// formula changes. The attribute of a column is looked up in the shared layout on each call, so no
// column data is cached here; that layout also holds the selection and the target cell.
// Backgrounds are painted for a whole range, the contents cell by cell. An edited formula leaves
// as a posted command through SetFormula, while names are only loaded here and are stored by the
// header view.
const zan_SColor kWhite(255, 255, 255);
const zan_SColor kCheckerGrey(160, 160, 164);
constexpr std::int32_t kCheckerPattern = 4;

// Passing the same colour twice gives an even fill; the checkerboard in DrawCell passes two
// different colours instead.
void Fill(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, const zan_SColor& iColor) {
    zan_DrawRect(ioContext, iRect, 2, zan_SFillStyle(iColor, iColor, zan_kFillOpaque), zan_kDefaultPen);
}

// One shared string, built on the first call. Drawing and GetNewColumnTitle both take it from
// here, so the header view can recognise the title when it comes back as typed text.
const zan_CString& NewColumnTitle() {
    static const zan_CString sTitle("<new>");
    return sTitle;
}

} // namespace

zo_CCaseTableColHeaderLayout::zo_CCaseTableColHeaderLayout(zan_CTable* iTable,
                                                           zo_CCaseTableSharedLayout* iSharedLayout)
    : mSharedLayout(iSharedLayout) {
    SetTable(iTable);
    SetStyle(zan_GetSystemColors().GetButtonFaceColor());
}

void zo_CCaseTableColHeaderLayout::GetNewColumnTitle(zan_CString& oTitle) {
    oTitle = NewColumnTitle();
}

bool zo_CCaseTableColHeaderLayout::PrivIsNewColumn(std::int32_t iColumn) const {
    return mSharedLayout->IsNewAttributeColumn(iColumn);
}

void zo_CCaseTableColHeaderLayout::GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const {
    // Cleared first, so an invalid cell, a formula cell or an unresolved attribute leaves an empty
    // text instead of the caller's old one.
    oText.Clear();
    if (GetTable() == nullptr || !GetTable()->IsValidCell(iCell) || iCell.row != kNameRow)
        return;
    if (PrivIsNewColumn(iCell.column)) {
        oText = NewColumnTitle();
        return;
    }
    zo_CAttributeReference attribute;
    mSharedLayout->GetColumnAttribute(iCell.column, attribute);
    if (attribute.IsResolved())
        attribute.GetAttribute()->GetName(oText);
}

zan_STextStyle zo_CCaseTableColHeaderLayout::GetTextStyle(const zan_CTableCell& /*iCell*/) const {
    return zan_GetDefaultTextStyles().GetBoldStyle();
}

void zo_CCaseTableColHeaderLayout::DrawBackground(zan_CGraphicsContext& ioContext, const zan_CTableRange& iRange) {
    const zan_CTable* table = GetTable();
    // Both corners must be valid cells, because their rectangles are looked up in the geometry
    // below.
    if (table == nullptr || iRange.IsEmpty() || !table->IsValidCell(zan_CTableCell(iRange.left, iRange.top)) ||
        !table->IsValidCell(zan_CTableCell(iRange.right, iRange.bottom)))
        return;
    const zan_CTableGeometry& geometry = *table->GetGeometry();
    zan_SRect area = geometry.GetRangeRect(iRange);
    const zan_SRect drawable = ioContext.GetDrawableBounds();
    // Limits the fill to the part that can be drawn. The result may start in the middle of a
    // column, which the split at the new column has to allow for.
    area = zan_SRect(std::max(area.left, drawable.left), std::max(area.top, drawable.top),
                     std::min(area.right, drawable.right), std::min(area.bottom, drawable.bottom));
    if (area.IsEmpty())
        return;
    // The bottom of the name row splits the area in two. With it at 20 and an area from 0 to 60,
    // names get 0 to 20 and formulas 20 to 60; an area lying wholly in one row leaves the other
    // part empty.
    const double nameBottom = geometry.GetCellRect(zan_CTableCell(iRange.left, kNameRow)).bottom;
    zan_SRect names = area;
    names.bottom = std::min(names.bottom, nameBottom);
    zan_SRect formulas = area;
    formulas.top = std::max(formulas.top, nameBottom);
    if (!names.IsEmpty()) {
        bool cut = false;
        // Testing the right end of the range is enough, since the new column is the last one.
        if (PrivIsNewColumn(iRange.right)) {
            const double newLeft = geometry.GetCellRect(zan_CTableCell(iRange.right, kNameRow)).left;
            if (names.right > newLeft) {
                // With the new column starting at 200, an area from 150 to 260 is button face up
                // to 200 and white beyond. An area from 220 to 260 shrinks the names to nothing at
                // 220, and white then starts at 220, not at 200.
                names.right = std::max(newLeft, names.left);
                cut = true;
            }
            if (!names.IsEmpty())
                Fill(ioContext, names, GetStyle());
            if (cut)
                Fill(ioContext, zan_SRect(std::max(newLeft, area.left), names.top, area.right, names.bottom), kWhite);
        } else {
            Fill(ioContext, names, GetStyle());
        }
    }
    if (!formulas.IsEmpty())
        Fill(ioContext, formulas, kWhite);
}

void zo_CCaseTableColHeaderLayout::DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) {
    if (iCell.row == kNameRow) {
        zan_CEditLayoutHelper::DrawCell(ioContext, iCell);
        return;
    }
    if (GetTable() == nullptr)
        return;
    zan_SRect rect = GetTable()->GetGeometry()->GetCellRect(iCell);
    if (PrivIsNewColumn(iCell.column)) {
        Fill(ioContext, rect, kWhite);
        return;
    }
    // A formula that exists but is empty falls through to the checkerboard, just like no formula
    // at all.
    if (zo_CFormula* formula = GetFormula(iCell); formula != nullptr && !formula->IsEmpty()) {
        const zan_SRect inner(rect.left + 2, rect.top + 1, rect.right - 2, rect.bottom - 1);
        // The clip object has to stay alive until the formula is drawn, since a formula can be
        // larger than its cell.
        const zan_CClipSaver clip(ioContext, inner);
        zo_DrawFormula(ioContext, *formula, inner);
        return;
    }
    // Leaves the last unit at the right and bottom to the white background, so a cell from 0 to 80
    // is patterned from 0 to 79.
    rect.right -= 1;
    rect.bottom -= 1;
    zan_DrawRect(ioContext, rect, 2, zan_SFillStyle(kCheckerGrey, kWhite, zan_kFillOpaque),
                 zan_SPenStyle(1, 0, kCheckerPattern, zan_SColor(0, 0, 0)));
}

zo_CFormula* zo_CCaseTableColHeaderLayout::GetFormula(const zan_CTableCell& iCell) const {
    if (iCell.row != kFormulaRow || PrivIsNewColumn(iCell.column))
        return nullptr;
    zo_CAttributeReference attribute;
    mSharedLayout->GetColumnAttribute(iCell.column, attribute);
    if (!attribute.IsResolved() || !attribute.GetAttribute()->HasFormula())
        return nullptr;
    // The cast gives null for a formula object of another type, so callers must test the result
    // even when the attribute reports a formula.
    return dynamic_cast<zo_CFormula*>(attribute.GetAttribute()->GetFormula());
}

void zo_CCaseTableColHeaderLayout::SetFormula(const zan_CTableCell& iCell, const zo_CFormula& iFormula,
                                              zan_MCommandOwner* iOwner) {
    zo_CCaseDataNode* source = mSharedLayout->GetSource();
    // These conditions are checked again when the formula arrives, independently of those that let
    // the editor open. When one fails, nothing is posted and the formula stays as it was.
    if (iCell.row != kFormulaRow || source == nullptr || source->IsLocked() || PrivIsNewColumn(iCell.column))
        return;
    zo_CAttributeReference attribute;
    mSharedLayout->GetColumnAttribute(iCell.column, attribute);
    if (!attribute.IsResolved())
        return;
    (new zo_CAttrFormulaChangeCmd(iOwner, *source, attribute, iFormula, zo_CAttrFormulaChangeCmd::kEditFormula))
        ->Post(true);
}

bool zo_CCaseTableColHeaderLayout::AdjustCursor(const zan_SPoint& iPoint, const zan_CTableCell& iCell) {
    const zan_CTable* table = GetTable();
    if (PrivIsNewColumn(iCell.column)) {
        zan_GetArrowCursor().Set();
    } else if (iCell.row == kNameRow) {
        // The divider lookup may return something that is not a column, so it is validated before
        // the resize cursor is chosen.
        const std::int32_t divider = ColumnDividerAt(iPoint);
        (table != nullptr && table->IsValidColumn(divider) ? zan_GetResourceCursor30980()
                                                           : zan_GetResourceCursor28670())
            .Set();
    } else {
        (RowDividerAt(iPoint) == kFormulaRow ? zan_GetResourceCursor30981() : zan_GetArrowCursor()).Set();
    }
    return true;
}

// A plain press on an unselected column selects it alone, and an extending press toggles it. A
// plain press on a selected column changes nothing, so a selection of several columns survives the
// press that starts dragging them.
void zo_CCaseTableColHeaderLayout::SelectColumnOnClick(const zan_CTableCell& iCell, bool iExtending) {
    if (PrivIsNewColumn(iCell.column)) {
        mSharedLayout->ClearSelectionKind();
        return;
    }
    // Read before anything is cleared; afterwards the old state of the column would be lost and
    // the toggle below would go wrong.
    const bool wasSelected = mSharedLayout->IsColumnSelected(iCell.column);
    if (!iExtending && !wasSelected)
        mSharedLayout->ClearSelectionKind();
    if (iExtending || !wasSelected)
        mSharedLayout->SelectColumn(iCell.column, !wasSelected);
}

void zo_CCaseTableColHeaderLayout::ClickCell(zan_CTableView& ioView, zan_CMouseEvent& iEvent,
                                             const zan_SPoint& /*iPoint*/, const zan_CTableCell& iCell) {
    SelectColumnOnClick(iCell, iEvent.IsShiftDown() || iEvent.IsControlDown());
    zo_CCaseDataNode* source = mSharedLayout->GetSource();
    // The selection is tested after the press has been applied. With Shift or Ctrl held, the
    // second press of a double click can deselect the column again, and then no edit is requested.
    if (iCell.row != kFormulaRow || iEvent.GetClickCount() != 2 || source == nullptr ||
        PrivIsNewColumn(iCell.column) || !mSharedLayout->IsColumnSelected(iCell.column))
        return;
    // The target is set only around the send, so whatever handles the command has to read the cell
    // before the send returns. The empty cell set afterwards keeps later commands from picking up
    // this one.
    mSharedLayout->SetTargetCell(iCell);
    if (!source->IsLocked())
        zan_SendCommand(ioView.GetWindowHandle(), kEditFormulaCommand);
    mSharedLayout->SetTargetCell(zan_CTableCell());
}

zan_CPopupMenu* zo_CCaseTableColHeaderLayout::GetContextMenu(zan_CMouseEvent& iEvent, const zan_CTableCell& iCell) {
    SelectColumnOnClick(iCell, iEvent.IsShiftDown() || iEvent.IsControlDown());
    // An extending press may just have deselected the column, in which case the target is left
    // alone. Unlike in ClickCell, the target stays set on return.
    if (mSharedLayout->IsColumnSelected(iCell.column))
        mSharedLayout->SetTargetCell(iCell);
    return nullptr;
}

bool zo_CCaseTableColHeaderLayout::CanEditCell(const zan_CTableCell& iCell) const {
    const zo_CCaseDataNode* source = mSharedLayout->GetSource();
    // A missing source does not prevent editing; only a locked one does. The new column passes as
    // well, which is how a new attribute gets its name.
    return GetTable() != nullptr && GetTable()->IsValidCell(iCell) && iCell.row == kNameRow &&
           (source == nullptr || !source->IsLocked());
}

void zo_CCaseTableColHeaderLayout::GetEditRect(const zan_CTableCell& iCell, zan_SRect& oRect) const {
    oRect = GetTable() != nullptr ? GetTable()->GetGeometry()->GetCellRect(iCell) : zan_SRect();
    // Insets the editor within the cell: a cell from (0, 0) to (80, 20) gives (3, 3) to (77, 19).
    oRect = zan_SRect(oRect.left + 3, oRect.top + 1 + 2, oRect.right - 3, oRect.bottom - 1);
}

void zo_CCaseTableColHeaderLayout::LoadEditText(const zan_CTableCell& iCell, zan_CEditView& ioEditView) {
    if (iCell.row == kNameRow) {
        zan_CString text;
        // GetCellText would return the title for the new column, so it is skipped there and the
        // editor starts empty.
        if (!PrivIsNewColumn(iCell.column))
            GetCellText(iCell, text);
        ioEditView.SetText(text);
        return;
    }
}

void zo_CCaseTableColHeaderLayout::LoadFormula(const zan_CTableCell& iCell, zo_CFormulaEditView& ioEditView) const {
    zo_CFormula* formula = GetFormula(iCell);
    // An empty formula is set explicitly, so a view used before does not keep showing the formula
    // of another cell.
    ioEditView.SetFormula(formula != nullptr ? *formula : zo_CFormula());
}

zan_CEditView* zo_CCaseTableColHeaderLayout::CreateEditView(zan_CTableView& ioView, const zan_CTableCell& iCell) {
    // Callers must expect null for the formula row, where CreateFormulaEditView supplies the
    // editor.
    return iCell.row == kNameRow ? zan_CEditLayoutHelper::CreateEditView(ioView, iCell) : nullptr;
}

zo_CFormulaEditView* zo_CCaseTableColHeaderLayout::CreateFormulaEditView(zan_CSuperView& ioView) const {
    // The bounds are fixed starting values not taken from any cell, so the caller has to place the
    // view, load a formula and show it.
    auto* view = new zo_CFormulaEditView(&ioView, zan_SRect(0.0, 0.0, 40.0, 16.0), zo_CFormulaEditView::kViewId,
                                         zo_CFormula(), false);
    view->SetShown(false);
    return view;
}
