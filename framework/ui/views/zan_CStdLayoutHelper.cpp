// zan_CStdLayoutHelper: the standard drawing and hit-testing of table cells.
#include "zan_CStdLayoutHelper.h"

#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableSelection.h"

#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"

#include <algorithm>

namespace {
zan_SRect Clipped(const zan_SRect& iRect, const zan_SRect& iBounds) {
    return {std::max(iRect.left, iBounds.left), std::max(iRect.top, iBounds.top),
            std::min(iRect.right, iBounds.right), std::min(iRect.bottom, iBounds.bottom)};
}
} // namespace

zan_CStdLayoutHelper::zan_CStdLayoutHelper()
    : mAlignment(zan_kTextCenter, zan_kTextMiddle),
      mTextFill(zan_GetSystemColors().GetWindowTextColor(), zan_GetSystemColors().GetWindowColor(),
                zan_kFillTransparent),
      mSelectedTextFill(zan_GetSystemColors().GetHighlightTextColor(),
                        zan_GetSystemColors().GetHighlightColor(), zan_kFillTransparent) {
    mHighlight = zan_GetSystemColors().GetHighlightColor();
}

void zan_CStdLayoutHelper::DrawBackground(zan_CGraphicsContext& ioContext, const zan_CTableRange& iRange) {
    if (iRange.IsEmpty() || GetTable() == nullptr)
        return;
    const zan_SRect rect =
        Clipped(GetTable()->GetGeometry()->GetRangeRect(iRange), ioContext.GetDrawableBounds());
    zan_DrawRect(ioContext, rect, 2, zan_SFillStyle(mBackground, mBackground, zan_kFillOpaque),
                 zan_kDefaultPen);
}

void zan_CStdLayoutHelper::DrawSelection(zan_CGraphicsContext& ioContext, const zan_CTableRange& iRange) {
    const zan_CTable* table = GetTable();
    if (table == nullptr || table->GetSelection() == nullptr)
        return;
    const zan_CTableSelection& selection = *table->GetSelection();
    const zan_SFillStyle fill(mHighlight, mHighlight, zan_kFillOpaque);
    zan_CTableRange range;
    for (bool more = selection.GetFirstRange(range); more; more = selection.GetNextRange(range)) {
        const zan_CTableRange part = range.Intersect(iRange);
        if (!part.IsEmpty())
            zan_DrawRect(ioContext, table->GetGeometry()->GetRangeRect(part), 2, fill, zan_kDefaultPen);
    }
}

void zan_CStdLayoutHelper::DrawGrid(zan_CGraphicsContext& ioContext, const zan_CTableRange& iRange) {
    if ((!HasRowLines() && !HasColumnLines()) || iRange.IsEmpty() || GetTable() == nullptr)
        return;
    const zan_SRect rect = GetTable()->GetGeometry()->GetRangeRect(iRange);
    if (HasColumnLines())
        DrawColumnLines(ioContext, rect, iRange.left, iRange.right);
    if (HasRowLines())
        DrawRowLines(ioContext, rect, iRange.top, iRange.bottom);
}

void zan_CStdLayoutHelper::DrawColumnLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect,
                                           std::int32_t iFirst, std::int32_t iLast) {
    const zan_CTableGeometry& geometry = *GetTable()->GetGeometry();
    for (std::int32_t column = iFirst; column <= iLast + 1; ++column) {
        double left = 0.0;
        double right = 0.0;
        geometry.GetColumnExtent(column, left, right);
        zan_DrawLine(ioContext, {left - 1.0, iRect.top}, {left - 1.0, iRect.bottom}, 1, mLineFill, mLinePen);
    }
}

void zan_CStdLayoutHelper::DrawRowLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect,
                                        std::int32_t iFirst, std::int32_t iLast) {
    const zan_CTableGeometry& geometry = *GetTable()->GetGeometry();
    for (std::int32_t row = iFirst; row <= iLast + 1; ++row) {
        double top = 0.0;
        double bottom = 0.0;
        geometry.GetRowExtent(row, top, bottom);
        zan_DrawLine(ioContext, {iRect.left, top - 1.0}, {iRect.right, top - 1.0}, 1, mLineFill, mLinePen);
    }
}

namespace {
// The divider near a position along one axis, given the index under it and its extent.
std::int32_t DividerAt(double iPosition, std::int32_t iIndex, double iStart, double iEnd) {
    if (iIndex == zan_CTableCell::kUndefined)
        return zan_CTableCell::kUndefined;
    if (iEnd - iPosition <= 4.0)
        return iIndex;
    if (iIndex > 0 && iPosition - iStart <= 1.0)
        return iIndex - 1;
    return zan_CTableCell::kUndefined;
}
} // namespace

std::int32_t zan_CStdLayoutHelper::ColumnDividerAt(const zan_SPoint& iPoint) const {
    if (GetTable() == nullptr)
        return zan_CTableCell::kUndefined;
    const zan_CTableGeometry& geometry = *GetTable()->GetGeometry();
    const std::int32_t column = geometry.GetColumnAt(iPoint.h);
    if (column == zan_CTableCell::kUndefined || column >= GetTable()->GetColumnCount())
        return zan_CTableCell::kUndefined;
    double left = 0.0;
    double right = 0.0;
    geometry.GetColumnExtent(column, left, right);
    return DividerAt(iPoint.h, column, left, right);
}

std::int32_t zan_CStdLayoutHelper::RowDividerAt(const zan_SPoint& iPoint) const {
    if (GetTable() == nullptr)
        return zan_CTableCell::kUndefined;
    const zan_CTableGeometry& geometry = *GetTable()->GetGeometry();
    const std::int32_t row = geometry.GetRowAt(iPoint.v);
    if (row == zan_CTableCell::kUndefined || row >= GetTable()->GetRowCount())
        return zan_CTableCell::kUndefined;
    double top = 0.0;
    double bottom = 0.0;
    geometry.GetRowExtent(row, top, bottom);
    return DividerAt(iPoint.v, row, top, bottom);
}

void zan_CStdLayoutHelper::DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) {
    if (GetTable() == nullptr)
        return;
    zan_CString text;
    GetCellText(iCell, text);
    if (text.IsEmpty())
        return;
    const zan_SRect rect = GetTable()->GetGeometry()->GetCellRect(iCell);
    const zan_STextStyle style = GetTextStyle(iCell);
    zan_TruncateTextToWidth(ioContext, rect.Width() - 2.0 * kTextMargin, style, text);
    zan_SPoint anchor((rect.left + rect.right) * 0.5, (rect.top + rect.bottom) * 0.5);
    if (mAlignment.GetHorizontalKind() == zan_kTextLeft)
        anchor.h = rect.left + kTextMargin;
    else if (mAlignment.GetHorizontalKind() == zan_kTextRight)
        anchor.h = rect.right - kTextMargin;
    const zan_CTableSelection* selection = GetTable()->GetSelection();
    const bool selected =
        !ioContext.GetCanvas().IsPrinting() && selection != nullptr && selection->Contains(iCell);
    zan_DrawTextAt(ioContext, text, anchor, style,
                   zan_CTextAlignment(mAlignment.GetHorizontalKind(), zan_kTextMiddle), 1,
                   selected ? mSelectedTextFill : mTextFill, zan_kDefaultPen);
}

void zan_CStdLayoutHelper::GetEditRect(const zan_CTableCell& iCell, zan_SRect& oRect) const {
    if (GetTable() == nullptr) {
        oRect = zan_SRect();
        return;
    }
    oRect = GetTable()->GetGeometry()->GetCellRect(iCell);
    oRect.left += 2.0;
    oRect.right -= 2.0;
    oRect.top += 1.0 + 2.0;
    oRect.bottom -= 1.0;
}

zan_STextStyle zan_CStdLayoutHelper::GetTextStyle(const zan_CTableCell& /*iCell*/) const {
    return zan_GetStandardTextStyles()[0];
}

zan_SPoint zan_CStdLayoutHelper::GetPreferredColumnSize(std::int32_t iColumn) const {
    zan_SPoint size;
    if (GetTable() == nullptr)
        return size;
    zan_CString text;
    for (std::int32_t row = 0; row < GetTable()->GetRowCount(); ++row) {
        GetCellText({iColumn, row}, text);
        const zan_SPoint measured = zan_MeasureTextOnScreen(text, GetTextStyle({iColumn, row}));
        size.h = std::max(size.h, measured.h);
        size.v = std::max(size.v, measured.v);
    }
    return {size.h + 8.0, size.v + 4.0};
}
