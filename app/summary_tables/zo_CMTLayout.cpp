/*
 * Draws, measures and edits the body cells of a summary table, taking their texts, line counts and
 * edit rights from the shared layout. Drawing and measuring step through a cell's lines with the
 * same spacing, so a size from GetCellContentSize holds what DrawCell paints. Column fitting keeps
 * the measured sizes and measures a cell again when its text stamp differs. An edit goes from
 * CommitEdit to CommitText, which checks the number and posts a command instead of changing the
 * data itself.
 */
#include "zo_CMTLayout.h"

#include "zo_CMTSharedLayout.h"

#include "app/collections/zo_CChangeCellValueCmd.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_StringTable.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/graphics/zan_CCanvas.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/table/zan_CTable.h"

#include <algorithm>
#include <cmath>

namespace {
// Stands in for a missing text while measuring, so that a cell without results still gets a usable
// width and height.
const zan_CString kPlaceholder("100");
static_assert(zan_UsesStringItems(771, 1, 1));
} // namespace

zo_CMTLayout::zo_CMTLayout(zan_CTable* iTable, zo_CMTSharedLayout* iSharedLayout)
    : mSharedLayout(iSharedLayout), mAlignment(zan_kTextLeft, zan_kTextTop) {
    SetTable(iTable);
}

void zo_CMTLayout::GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const {
    oText.Clear();
    mSharedLayout->GetBodyCellText(iCell, oText);
}

void zo_CMTLayout::DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) {
    const zan_SRect rect = GetTable()->GetGeometry()->GetCellRect(iCell);
    zan_SDefaultTextStyles& styles = zan_GetDefaultTextStyles();
    const zan_STextStyle& style = styles.GetPlainStyle();
    const int32_t lines = mSharedLayout->GetLineCount(iCell);
    // One height serves each line of the cell, because they share the plain style.
    const double lineHeight = zan_MeasureTextOnScreen(zan_CString("1"), style).v;
    // On paper there is no highlight, whatever is selected on screen.
    const bool selected = !ioContext.GetCanvas().IsPrinting() && mSharedLayout->IsCellHeaderSelected(iCell);
    zan_SPoint anchor(rect.left + 3.0, rect.top + 3.0);
    zan_CString text;
    for (int32_t line = 0; line < lines; ++line) {
        mSharedLayout->GetBodyLineText(iCell, line, text);
        // The text starts 3 inside the left edge, so taking 5 off the width leaves 2 free at the
        // right.
        zan_TruncateTextToWidth(ioContext, rect.Width() - 5.0, style, text);
        zan_DrawTextAt(ioContext, text, anchor, style, mAlignment, 1,
                       selected ? styles.GetHighlightTextFill() : styles.GetWindowTextFill(),
                       zan_kDefaultPen);
        anchor.v += 3.0 + lineHeight;
    }
}

void zo_CMTLayout::DrawColumnLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect,
                                   std::int32_t iFirst, std::int32_t iLast) {
    // Only an axis in mode 1 has attribute boundaries to thicken; in other modes the base class
    // draws its uniform lines.
    if (mSharedLayout->GetAxisMode(0) != 1) {
        zan_CEditLayoutHelper::DrawColumnLines(ioContext, iRect, iFirst, iLast);
        return;
    }
    const zan_CTableGeometry& geometry = *GetTable()->GetGeometry();
    double left = 0.0;
    double right = 0.0;
    geometry.GetColumnExtent(iFirst, left, right);
    double x = left - 1.0;
    zan_SPenStyle pen = GetLinePen();
    // Runs one past iLast to draw the closing line too. The line for a column lies 1 left of its
    // left edge, and adding that column's width leads to the next line.
    for (int32_t column = iFirst; column <= iLast + 1; ++column) {
        pen.mWidth = mSharedLayout->IsColumnBoundary(column) ? 2 : 1;
        zan_DrawLine(ioContext, {x, iRect.top}, {x, iRect.bottom}, 1, GetLineFill(), pen);
        x += geometry.GetColumnWidth(column);
    }
}

void zo_CMTLayout::DrawRowLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, std::int32_t iFirst,
                                std::int32_t iLast) {
    if (mSharedLayout->GetAxisMode(1) != 1) {
        zan_CEditLayoutHelper::DrawRowLines(ioContext, iRect, iFirst, iLast);
        return;
    }
    const zan_CTableGeometry& geometry = *GetTable()->GetGeometry();
    double top = 0.0;
    double bottom = 0.0;
    geometry.GetRowExtent(iFirst, top, bottom);
    double y = top - 1.0;
    zan_SPenStyle pen = GetLinePen();
    for (int32_t row = iFirst; row <= iLast + 1; ++row) {
        pen.mWidth = mSharedLayout->IsRowBoundary(row) ? 2 : 1;
        zan_DrawLine(ioContext, {iRect.left, y}, {iRect.right, y}, 1, GetLineFill(), pen);
        y += geometry.GetRowHeight(row);
    }
}

bool zo_CMTLayout::CanEditCell(const zan_CTableCell& iCell) const {
    return mSharedLayout->CanEditBodyCell(iCell);
}

bool zo_CMTLayout::AdjustCursor(const zan_SPoint& /*iPoint*/, const zan_CTableCell& iCell) {
    (CanEditCell(iCell) ? zan_GetIBeamCursor() : zan_GetArrowCursor()).Set();
    return true;
}

void zo_CMTLayout::CommitEdit(const zan_CTableCell& iCell, zan_CEditView& ioEditView) {
    zan_CString text;
    ioEditView.GetText(text);
    CommitText(iCell, text, ioEditView.GetCommandOwner());
}

void zo_CMTLayout::CommitText(const zan_CTableCell& iCell, const zan_CString& iText,
                              zan_MCommandOwner* iOwner) {
    // CanEditCell is asked again because this method can be called without an edit view. Text that
    // is not a number is dropped silently, while 3000000000, being above 2147483648, brings the
    // alert and no command.
    double value = 0.0;
    if (!CanEditCell(iCell) || !zan_TextToReal(iText, &value))
        return;
    // A count beyond 32 bits is refused like a negative one; the command refuses those.
    if (!std::isfinite(value) || value >= 2147483648.0) {
        zo_GetComponentDialogs().mAlertInfoFromList(771, 1);
        return;
    }
    (new zo_CChangeCellValueCmd(iOwner, *mSharedLayout, iCell, value))->Post(true);
}

// Each line adds its own height and a gap of 3 to a first gap of 3: two lines of height 12 give 3
// + 15 + 15 = 33. A cell with no lines is measured as one line of placeholder text.
zan_SPoint zo_CMTLayout::GetCellContentSize(const zan_CTableCell& iCell) const {
    double width = 0.0;
    double height = 3.0;
    const int32_t lines = mSharedLayout->GetLineCount(iCell);
    const zan_STextStyle style = GetTextStyle(iCell);
    zan_CString text;
    for (int32_t line = 0; line < std::max(lines, 1); ++line) {
        if (lines == 0) {
            text = kPlaceholder;
        } else {
            mSharedLayout->GetBodyLineText(iCell, line, text);
            if (text.IsEmpty())
                text = kPlaceholder;
        }
        const zan_SPoint size = mSizes.Measure(text, style);
        width = std::max(width, size.h);
        height += 3.0 + size.v;
    }
    return {width + 6.0, height};
}

zan_SPoint zo_CMTLayout::GetPreferredColumnSize(int32_t iColumn) const {
    // Room for two texts of every line of every cell: the texts before and after a change.
    const auto cells = static_cast<size_t>(std::max(GetTable()->GetRowCount(), 0)) *
                       static_cast<size_t>(std::max(GetTable()->GetColumnCount(), 0));
    // For 4 rows, 5 columns and 2 lines a cell this asks for 2 * 20 * 2 = 80 kept texts. The line
    // count is read from the first cell and taken for the others.
    mSizes.KeepAtLeast(2 * cells * static_cast<size_t>(std::max(mSharedLayout->GetLineCount({0, 0}), 1)));
    // A cell whose texts kept their stamp keeps its size.
    const int32_t rows = GetTable()->GetRowCount();
    const int32_t columns = GetTable()->GetColumnCount();
    // The kept sizes are indexed by row and column count, so a table of another shape would read
    // the sizes of wrong cells; all are dropped. With 5 columns, row 2 and column 3 is entry 2 * 5
    // + 3 = 13.
    if (rows != mKeptRows || columns != mKeptColumns) {
        mKeptSizes.assign(cells, SKeptSize());
        mKeptRows = rows;
        mKeptColumns = columns;
    }
    zan_SPoint size;
    for (int32_t row = 0; row < rows; ++row) {
        const zan_CTableCell at(iColumn, row);
        const uint64_t stamp = mSharedLayout->GetBodyCellStamp(at);
        zan_SPoint cell;
        // A column outside the table has no entry in the kept sizes; it is measured each time and
        // not stored.
        if (iColumn >= 0 && iColumn < columns) {
            SKeptSize& kept = mKeptSizes[static_cast<size_t>(row) * static_cast<size_t>(columns) +
                                         static_cast<size_t>(iColumn)];
            // Stamp 0 is also the value of a fresh entry, so it cannot prove that a size is
            // current and always leads to measuring.
            if (stamp == 0 || kept.mStamp != stamp) {
                kept.mSize = GetCellContentSize(at);
                kept.mStamp = stamp;
                ++mFitMeasures;
            }
            cell = kept.mSize;
        } else {
            cell = GetCellContentSize(at);
            ++mFitMeasures;
        }
        size.h = std::max(size.h, cell.h);
        size.v = std::max(size.v, cell.v);
    }
    // With no rows the result is just the margins, 8 and 4.
    return {size.h + 8.0, size.v + 4.0};
}
