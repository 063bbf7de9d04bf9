/*
 * Draws and measures summary cells whose text comes line by line from the shared layout, chosen by
 * the variant given at construction. DrawCell and GetCellContentSize take the same line count and
 * fetch each line through the virtual GetCellLineText, so an override of it changes drawing and
 * measuring together. Their spacing has to agree as well, or a cell of the preferred size would
 * cut its own text. Measured sizes are kept in mSizes between calls.
 */
#include "zo_CMTSummaryLayout.h"

#include "zo_CMTSharedLayout.h"

#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/table/zan_CTable.h"

#include <algorithm>

namespace {
// Measured in place of a cell without lines, so that it still gets a width and the height of one
// line.
const zan_CString kPlaceholder("100");
} // namespace

// The shared layout is kept as a plain pointer and used without a null test, so it must be given
// and must outlive this helper.
zo_CMTSummaryLayout::zo_CMTSummaryLayout(zan_CTable* iTable, zo_CMTSharedLayout* iSharedLayout,
                                         int32_t iVariant)
    : mSharedLayout(iSharedLayout), mVariant(iVariant) {
    SetTable(iTable);
}

void zo_CMTSummaryLayout::GetCellLineText(const zan_CTableCell& iCell, int32_t iLine,
                                          zan_CString& oText) const {
    oText.Clear();
    mSharedLayout->GetSummaryLineText(iCell, iLine, mVariant, oText);
}

void zo_CMTSummaryLayout::GetCellText(const zan_CTableCell& /*iCell*/, zan_CString& oText) const {
    oText.Clear();
}

void zo_CMTSummaryLayout::DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) {
    // The limit is the body's row count: a row the body does not have is not drawn, even if this
    // table has it.
    if (!GetTable()->IsValidCell(iCell) || iCell.row >= mSharedLayout->GetRowCount())
        return;
    const zan_SRect rect = GetTable()->GetGeometry()->GetCellRect(iCell);
    zan_SDefaultTextStyles& styles = zan_GetDefaultTextStyles();
    const zan_STextStyle& style = styles.GetPlainStyle();
    const int32_t lines = mSharedLayout->GetLineCount(iCell);
    const double lineHeight = zan_MeasureTextOnScreen(zan_CString("1"), style).v;
    const zan_CTextAlignment alignment(zan_kTextLeft, zan_kTextTop);
    zan_SPoint anchor(rect.left + 3.0, rect.top + 3.0);
    zan_CString text;
    for (int32_t line = 0; line < lines; ++line) {
        GetCellLineText(iCell, line, text);
        // The text starts 3 in, so 5 less than the width leaves 2 free on the right. Truncation
        // changes text in place; the next pass fetches it anew.
        zan_TruncateTextToWidth(ioContext, rect.Width() - 5.0, style, text);
        zan_DrawTextAt(ioContext, text, anchor, style, alignment, 1, styles.GetWindowTextFill(),
                       zan_kDefaultPen);
        anchor.v += 3.0 + lineHeight;
    }
}

// After the base's lines, the left edge of column 0 is drawn whatever range iFirst and iLast give.
void zo_CMTSummaryLayout::DrawColumnLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect,
                                          std::int32_t iFirst, std::int32_t iLast) {
    zan_CStdLayoutHelper::DrawColumnLines(ioContext, iRect, iFirst, iLast);
    double left = 0.0;
    double right = 0.0;
    GetTable()->GetGeometry()->GetColumnExtent(0, left, right);
    zan_DrawLine(ioContext, {left, iRect.top}, {left, iRect.bottom}, 1, GetLineFill(), GetLinePen());
}

void zo_CMTSummaryLayout::DrawRowLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect,
                                       std::int32_t iFirst, std::int32_t iLast) {
    zan_CStdLayoutHelper::DrawRowLines(ioContext, iRect, iFirst, iLast);
    double top = 0.0;
    double bottom = 0.0;
    GetTable()->GetGeometry()->GetRowExtent(0, top, bottom);
    zan_DrawLine(ioContext, {iRect.left, top}, {iRect.right, top}, 1, GetLineFill(), GetLinePen());
}

// Two lines of 40 by 12 give 46 by 33 (3 + 15 + 15). DrawCell lets text use the width less 5, here
// 41, so the 40 still fits uncut.
zan_SPoint zo_CMTSummaryLayout::GetCellContentSize(const zan_CTableCell& iCell) const {
    double width = 0.0;
    double height = 3.0;
    const int32_t lines = mSharedLayout->GetLineCount(iCell);
    const zan_STextStyle style = GetTextStyle(iCell);
    zan_CString text;
    for (int32_t line = 0; line < std::max(lines, 1); ++line) {
        if (lines == 0)
            text = kPlaceholder;
        else
            GetCellLineText(iCell, line, text);
        const zan_SPoint size = mSizes.Measure(text, style);
        width = std::max(width, size.h);
        height += 3.0 + size.v;
    }
    return {width + 6.0, height};
}

// Width and height are maximised separately over the rows, then padded: a largest content of 46 by
// 33 gives 54 by 37.
zan_SPoint zo_CMTSummaryLayout::GetPreferredColumnSize(int32_t iColumn) const {
    zan_SPoint size;
    for (int32_t row = 0; row < GetTable()->GetRowCount(); ++row) {
        const zan_SPoint cell = GetCellContentSize(zan_CTableCell(iColumn, row));
        size.h = std::max(size.h, cell.h);
        size.v = std::max(size.v, cell.v);
    }
    return {size.h + 8.0, size.v + 4.0};
}
