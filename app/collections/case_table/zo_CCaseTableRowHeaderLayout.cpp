// zo_CCaseTableRowHeaderLayout: draws the case numbers of a case table and selects cases from them.
#include "zo_CCaseTableRowHeaderLayout.h"

#include "zo_CCaseTableSharedLayout.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SFillStyle.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"

#include <algorithm>

namespace {

// Paints the strip of case numbers and turns presses on it into changes of the case selection.
// DrawBackground fills a whole range of rows at once, while DrawCell adds a single row's number or
// repaints the new-case row. ClickCell and GetContextMenu both go through SelectCaseOnClick, which
// writes the selection to the case node reached through the shared layout. No selection is kept
// here, and the shared layout is held by a plain pointer, so it has to outlive this object.
const zan_SColor kWhite(255, 255, 255);
const zan_SColor kLineGrey(160, 160, 164);

void Fill(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, const zan_SColor& iColor) {
    zan_DrawRect(ioContext, iRect, 2, zan_SFillStyle(iColor, iColor, zan_kFillOpaque), zan_kDefaultPen);
}

} // namespace

zo_CCaseTableRowHeaderLayout::zo_CCaseTableRowHeaderLayout(zan_CTable* iTable,
                                                           zo_CCaseTableSharedLayout* iSharedLayout)
    : mSharedLayout(iSharedLayout) {
    SetTable(iTable);
    // DrawBackground reads this colour back through GetStyle to fill the rows that hold cases.
    SetStyle(zan_GetSystemColors().GetButtonFaceColor());
}

// A row outside the table, or a missing table, counts as not being the new-case row. A false
// result therefore doesn't prove that the row holds a case, and SelectCaseOnClick still checks the
// case index.
bool zo_CCaseTableRowHeaderLayout::PrivIsNewCaseRow(std::int32_t iRow) const {
    return GetTable() != nullptr && GetTable()->IsValidRow(iRow) && mSharedLayout->IsNewCaseRow(iRow);
}

void zo_CCaseTableRowHeaderLayout::GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const {
    // Clearing first means that both early-return cases leave an empty text, which DrawCell takes
    // as nothing to draw.
    oText.Clear();
    if (GetTable() == nullptr || !GetTable()->IsValidCell(iCell) || PrivIsNewCaseRow(iCell.row))
        return;
    zan_IntegerToText(iCell.row + 1, oText);
}

void zo_CCaseTableRowHeaderLayout::DrawBackground(zan_CGraphicsContext& ioContext, const zan_CTableRange& iRange) {
    const zan_CTable* table = GetTable();
    if (table == nullptr || iRange.IsEmpty() || !table->IsValidCell(zan_CTableCell(iRange.left, iRange.top)) ||
        !table->IsValidCell(zan_CTableCell(iRange.right, iRange.bottom)))
        return;
    const zan_CTableGeometry& geometry = *table->GetGeometry();
    zan_SRect area = geometry.GetRangeRect(iRange);
    const zan_SRect drawable = ioContext.GetDrawableBounds();
    // Clipping to the drawable bounds keeps the fill to the part that can show, and a range wholly
    // outside them ends at the empty check.
    area = zan_SRect(std::max(area.left, drawable.left), std::max(area.top, drawable.top),
                     std::min(area.right, drawable.right), std::min(area.bottom, drawable.bottom));
    if (area.IsEmpty())
        return;
    // Testing the bottom row is enough, because the new-case row is the last one. With its top at
    // 200 and an area from 150 to 230, the style colour fills 150 to 200 and white fills 200 to
    // 230.
    if (PrivIsNewCaseRow(iRange.bottom)) {
        const double newTop = geometry.GetCellRect(zan_CTableCell(iRange.left, iRange.bottom)).top;
        if (area.bottom > newTop) {
            const zan_SRect white(area.left, std::max(newTop, area.top), area.right, area.bottom);
            // When the area starts inside the new-case row, say at 210, this sets the bottom to
            // 210 as well. The area is then empty and only the white part is drawn.
            area.bottom = std::max(newTop, area.top);
            if (!area.IsEmpty())
                Fill(ioContext, area, GetStyle());
            Fill(ioContext, white, kWhite);
            return;
        }
    }
    Fill(ioContext, area, GetStyle());
}

void zo_CCaseTableRowHeaderLayout::DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) {
    if (GetTable() == nullptr)
        return;
    const zan_SRect rect = GetTable()->GetGeometry()->GetCellRect(iCell);
    if (PrivIsNewCaseRow(iCell.row)) {
        Fill(ioContext, rect, kWhite);
        if (mSharedLayout->GetColumnCount() > 0)
            zan_DrawLine(ioContext, zan_SPoint(rect.right - 1, rect.top), zan_SPoint(rect.right - 1, rect.bottom - 1), 1,
                         zan_SFillStyle(kLineGrey, kWhite, zan_kFillOpaque), zan_kDefaultPen);
        return;
    }
    zan_CString text;
    GetCellText(iCell, text);
    if (text.IsEmpty())
        return;
    // The style is a local copy, so the bit set below doesn't reach the shared default style.
    zan_STextStyle style = zan_GetDefaultTextStyles().GetPlainStyle();
    style.mStyleBits |= 1;
    zan_DrawTextAt(ioContext, text, zan_SPoint((rect.left + rect.right) * 0.5, (rect.top + rect.bottom) * 0.5),
                   style, zan_CTextAlignment(zan_kTextCenter, zan_kTextMiddle), 1, zan_GetDefaultTextStyles().GetWindowTextFill(),
                   zan_kDefaultPen);
}

// Applies one press to the case selection. Ctrl is tested before Shift, so holding both toggles
// the single case. A press on the new-case row selects no case: it clears the selection kind when
// unmodified and does nothing when Ctrl or Shift is down.
void zo_CCaseTableRowHeaderLayout::SelectCaseOnClick(const zan_CTableCell& iCell, bool iShift, bool iControl) {
    const bool extending = iShift || iControl;
    if (PrivIsNewCaseRow(iCell.row)) {
        if (!extending)
            mSharedLayout->ClearSelectionKind();
        return;
    }
    mSharedLayout->SetSelectionKind(2);
    zo_CCaseDataNode* source = mSharedLayout->GetSource();
    if (source == nullptr)
        return;
    const std::int32_t index = mSharedLayout->GetCaseIndexOfRow(iCell.row);
    if (!source->IsValidCaseIndex(index))
        return;
    const bool wasSelected = source->IsCaseSelected(index);
    if (!extending) {
        // An unmodified press on a case that is already selected leaves the selection as it is, so
        // several selected cases stay selected. Otherwise the clear has to come before the new
        // case is set, or it could undo it.
        if (!wasSelected) {
            mSharedLayout->ClearSelectionKind();
            source->SetCasesSelected(index, true, 1);
        }
        return;
    }
    if (iControl) {
        source->SetCasesSelected(index, !wasSelected, 1);
        return;
    }
    const zan_CRunSet* selection = source->GetSelection();
    // With nothing selected there is no case to extend from, so Shift selects the pressed case
    // alone.
    if (selection == nullptr || selection->IsEmpty()) {
        source->SetCasesSelected(index, true, 1);
        return;
    }
    if (wasSelected) {
        source->SetCasesSelected(index, false, 1);
        return;
    }
    // The extension is anchored at the lowest selected case, not at the last one pressed. With
    // cases 3 and 7 selected, Shift on 5 gives lower 3, higher 5 and a count of 3. Shift on 1
    // gives lower 1, higher 3 and again a count of 3.
    const std::int32_t first = selection->First();
    const std::int32_t lower = std::min(first, index);
    const std::int32_t higher = std::max(first, index);
    source->SetCasesSelected(lower, true, higher - lower + 1);
}

void zo_CCaseTableRowHeaderLayout::ClickCell(zan_CTableView& /*ioView*/, zan_CMouseEvent& iEvent,
                                             const zan_SPoint& /*iPoint*/, const zan_CTableCell& iCell) {
    SelectCaseOnClick(iCell, iEvent.IsShiftDown(), iEvent.IsControlDown());
}

zan_CPopupMenu* zo_CCaseTableRowHeaderLayout::GetContextMenu(zan_CMouseEvent& iEvent, const zan_CTableCell& iCell) {
    // The selection is updated even though no menu is returned. As with a plain click, asking on
    // an already selected case keeps the others selected.
    SelectCaseOnClick(iCell, iEvent.IsShiftDown(), iEvent.IsControlDown());
    return nullptr;
}
