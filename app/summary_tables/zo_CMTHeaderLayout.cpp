/*
 * Draws, measures, selects and edits the header cells of a summary table for both axes. Overrides
 * such as GetAxis, IsNameCell and GetCellSpan tell the common code which way the axis runs, while
 * attributes, categories and selection live in the shared layout. Drawing resolves a cell to its
 * span and takes text, style and selection from the span's first cell. Edited text goes from
 * CommitEdit to CommitText, which checks it and posts a command.
 */
#include "zo_CMTHeaderLayout.h"

#include "zo_CMTSharedLayout.h"
#include "zo_CRenameCategoryCommand.h"

#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_StringTable.h"

#include "framework/graphics/zan_CCanvas.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/text/zan_CEditView.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableView.h"
#include "framework/ui/views/zan_CViewContext.h"

#include <algorithm>

static_assert(zan_UsesStringItems(1345, 3, 3));

zo_CMTHeaderLayout::zo_CMTHeaderLayout(zan_CTable* iTable, zo_CMTSharedLayout* iSharedLayout)
    : mSharedLayout(iSharedLayout) {
    SetTable(iTable);
    SetStyle(zan_GetSystemColors().GetButtonFaceColor());
}

// By default a cell spans just itself; overrides widen this for merged names, and DrawCell depends
// on the result for both the text and its place.
void zo_CMTHeaderLayout::GetCellSpan(const zan_CTableCell& iCell, zan_CTableRange& oRange) const {
    oRange = zan_CTableRange(iCell.column, iCell.row, iCell.column, iCell.row);
}

void zo_CMTHeaderLayout::GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const {
    oText.Clear();
    mSharedLayout->GetHeaderCellText(GetAxis(), iCell, oText);
}

zan_STextStyle zo_CMTHeaderLayout::GetTextStyle(const zan_CTableCell& /*iCell*/) const {
    return zan_GetDefaultTextStyles().GetBoldStyle();
}

void zo_CMTHeaderLayout::DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) {
    // Null when the drawing does not go through a view. Hidden cells then draw nothing and the
    // text is centred over its full span.
    const auto* context = dynamic_cast<const zan_CViewContext*>(&ioContext);
    const bool printing = ioContext.GetCanvas().IsPrinting();
    zan_CTableRange span;
    GetCellSpan(iCell, span);
    if (!IsCellShown(iCell)) {
        // A name whose first cell lies outside the part being drawn: the first of its cells drawn draws it.
        const auto* view =
            context != nullptr ? dynamic_cast<const zan_CTableView*>(&context->GetView()) : nullptr;
        if (view == nullptr)
            return;
        const zan_CTableRange drawn = view->GetRangeInRect(ioContext.GetDrawableBounds());
        const bool across = GetAxis() == 0;
        const int32_t start = across ? drawn.left : drawn.top;
        if (start <= (across ? span.left : span.top) || (across ? iCell.column : iCell.row) != start)
            return;
    }
    const zan_CTableCell named(span.left, span.top);
    zan_CString text;
    GetCellText(named, text);
    if (text.IsEmpty())
        return;
    const zan_SRect rect = GetTable()->GetGeometry()->GetRangeRect(span);
    // Centred over the part of its span the view shows (not the part being painted): a name over more
    // categories than fit stays in sight.
    zan_SRect shown = rect;
    if (context != nullptr && !printing) {
        zan_SRect visible;
        context->GetView().GetVisibleRectInRoot(visible);
        context->GetView().RootToLocal(visible);
        shown.Intersect(visible);
    }
    const zan_SRect& around = shown.IsEmpty() ? rect : shown;
    zan_SPoint anchor((around.left + around.right) * 0.5, (around.top + around.bottom) * 0.5);
    // A text that fits its span stays inside it: a category half scrolled away does not run over the next.
    const zan_STextStyle style = GetTextStyle(named);
    const zan_SPoint size = mSizes.Measure(text, style);
    // Spanning 100 to 200, a text 60 wide keeps its centre within 130 to 170: if only 100 to 140
    // is visible, the centre moves from 120 to 130. The width test is required, since std::clamp
    // is undefined when the lower limit exceeds the upper one.
    if (size.h <= rect.Width())
        anchor.h = std::clamp(anchor.h, rect.left + size.h * 0.5, rect.right - size.h * 0.5);
    if (size.v <= rect.Height())
        anchor.v = std::clamp(anchor.v, rect.top + size.v * 0.5, rect.bottom - size.v * 0.5);
    // Selection is a matter of the screen, so printed headers use the normal text fill.
    const bool selected = !printing && mSharedLayout->IsHeaderCellSelected(GetAxis(), named);
    zan_SDefaultTextStyles& styles = zan_GetDefaultTextStyles();
    zan_DrawTextAt(ioContext, text, anchor, style, zan_CTextAlignment(zan_kTextCenter, zan_kTextMiddle), 1,
                   selected ? styles.GetHighlightTextFill() : styles.GetWindowTextFill(), zan_kDefaultPen);
}

void zo_CMTHeaderLayout::DrawBackground(zan_CGraphicsContext& ioContext, const zan_CTableRange& iRange) {
    const zan_CTable* table = GetTable();
    if (table == nullptr || !table->IsValidRange(iRange) || !mSharedLayout->HasAttributes(GetAxis()))
        return;
    const zan_CTableGeometry& geometry = *table->GetGeometry();
    zan_SRect area = geometry.GetRangeRect(iRange);
    area.Intersect(ioContext.GetDrawableBounds());
    if (area.IsEmpty())
        return;
    // The name line is row 0 of the column header and column 0 of the row header.
    const zan_SRect nameCell = geometry.GetCellRect(zan_CTableCell(0, 0));
    zan_SRect names = area;
    zan_SRect rest = area;
    if (GetAxis() == 0) {
        // Splits the area at the name cell's far edge: with that edge at 20, an area from 0 to 60
        // gives names 0 to 20 and the rest 20 to 60. An area starting at 30 would leave names with
        // its bottom above its top, which the IsEmpty test is there to skip.
        names.bottom = std::min(area.bottom, nameCell.bottom);
        rest.top = std::max(area.top, nameCell.bottom);
    } else {
        names.right = std::min(area.right, nameCell.right);
        rest.left = std::max(area.left, nameCell.right);
    }
    const zan_SColor white(255, 255, 255);
    if (!names.IsEmpty())
        zan_DrawRect(ioContext, names, 2, zan_SFillStyle(GetStyle(), white, zan_kFillOpaque),
                     zan_kDefaultPen);
    if (!rest.IsEmpty())
        zan_DrawRect(ioContext, rest, 2, zan_SFillStyle(white, white, zan_kFillOpaquePenColor),
                     zan_kDefaultPen);
}

void zo_CMTHeaderLayout::ClickCell(zan_CTableView& /*ioView*/, zan_CMouseEvent& /*iEvent*/,
                                   const zan_SPoint& /*iPoint*/, const zan_CTableCell& iCell) {
    SelectAttributeOf(iCell);
}

void zo_CMTHeaderLayout::SelectAttributeOf(const zan_CTableCell& iCell) {
    // Passing through mode 0 makes the next call a real change of mode even if this header's kind
    // was already set. The attribute is marked last, once its mode is in force.
    mSharedLayout->SetSelectionMode(0);
    mSharedLayout->SetSelectionMode(GetSelectionKind());
    mSharedLayout->SetHeaderSelected(GetHeaderIndex(iCell), GetAxis(), true);
}

bool zo_CMTHeaderLayout::CanEditCell(const zan_CTableCell& iCell) const {
    return mSharedLayout->CanEditCategory(GetAxis(), iCell);
}

bool zo_CMTHeaderLayout::AdjustCursor(const zan_SPoint& /*iPoint*/, const zan_CTableCell& iCell) {
    // Returning false leaves the cursor untouched; name cells get the special one only if there is
    // an attribute to drag.
    if (!mSharedLayout->HasAttributes(GetAxis()) || !IsNameCell(iCell))
        return false;
    zan_GetResourceCursor28670().Set();
    return true;
}

void zo_CMTHeaderLayout::CommitEdit(const zan_CTableCell& iCell, zan_CEditView& ioEditView) {
    zan_CString text;
    ioEditView.GetText(text);
    CommitText(iCell, text, ioEditView.GetCommandOwner());
}

// Empty text or a cell that cannot be edited ends silently, and a name already in use ends with an
// alert. Otherwise a rename command is created and handed to Post; nothing here keeps or deletes
// it.
void zo_CMTHeaderLayout::CommitText(const zan_CTableCell& iCell, const zan_CString& iText,
                                    zan_MCommandOwner* iOwner) {
    if (iText.IsEmpty() || !CanEditCell(iCell))
        return;
    // The test also refuses the name the category already has.
    if (mSharedLayout->HasCategoryName(GetAxis(), iText)) {
        zo_GetComponentDialogs().mAlertInfoFromList(1345, 3);
        return;
    }
    (new zo_CRenameCategoryCommand(iOwner, mSharedLayout, GetAxis(), GetIndexAlongAxis(iCell), iText))
        ->Post(true);
}

zan_SPoint zo_CMTHeaderLayout::GetCellContentSize(const zan_CTableCell& iCell) const {
    zan_CString text;
    GetCellText(iCell, text);
    zan_SPoint size = mSizes.Measure(text, GetTextStyle(iCell));
    // A name in mode 1 stretches over all categories of its attribute, so each cell asks for just
    // its share: a name 120 wide over 4 categories needs 30 per column. On the row axis the height
    // is divided instead. Without this, each category would be sized for the whole name.
    if (GetAxisMode() == 1 && IsNameCell(iCell)) {
        zan_CTableCell attributes;
        zan_CTableCell categories;
        int32_t own = -1;
        const int32_t axis = GetAxis();
        const int32_t index = GetIndexAlongAxis(iCell);
        mSharedLayout->LocateCell(axis == 0 ? zan_CTableCell(index, 0) : zan_CTableCell(0, index), attributes,
                                  categories, own);
        const int32_t count =
            mSharedLayout->GetCategoryCount(axis, axis == 0 ? attributes.column : attributes.row);
        if (count > 1) {
            if (axis == 0)
                size.h /= count;
            else
                size.v /= count;
        }
    }
    return size;
}

zan_SPoint zo_CMTHeaderLayout::GetPreferredColumnSize(int32_t iColumn) const {
    zan_SPoint size;
    for (int32_t row = 0; row < GetTable()->GetRowCount(); ++row) {
        const zan_SPoint cell = GetCellContentSize(zan_CTableCell(iColumn, row));
        size.h = std::max(size.h, cell.h);
        size.v = std::max(size.v, cell.v);
    }
    // The padding is added once, after the maximum over all rows: cells 30 and 42 wide give 50.
    // GetPreferredCellSize uses the same amounts, so the two should change together.
    return {size.h + 8.0, size.v + 4.0};
}

zan_SPoint zo_CMTHeaderLayout::GetPreferredCellSize(const zan_CTableCell& iCell) const {
    const zan_SPoint size = GetCellContentSize(iCell);
    return {size.h + 8.0, size.v + 4.0};
}

int32_t zo_CMTHeaderLayout::GetAxisMode() const {
    return mSharedLayout->GetAxisMode(GetAxis());
}

int32_t zo_CMTHeaderLayout::GetHeaderIndex(const zan_CTableCell& iCell) const {
    return mSharedLayout->GetHeaderIndex(GetAxis(), iCell);
}

void zo_CMTHeaderLayout::PrivDrawAxisLines(zan_CGraphicsContext& ioContext, const zan_SRect& iRect,
                                           int32_t iFirst, int32_t iLast) {
    const zan_CTableGeometry& geometry = *GetTable()->GetGeometry();
    const bool columns = GetAxis() == 0;
    const zan_SRect first = geometry.GetCellRect(zan_CTableCell(0, 0));
    // Thin lines start beyond the name line so that they do not cut through a name spanning
    // several categories. Boundary lines start at the rectangle's edge and separate the names too.
    const double inner = columns ? std::max(first.bottom, iRect.top) : std::max(first.right, iRect.left);
    double start = 0.0;
    double end = 0.0;
    if (columns)
        geometry.GetColumnExtent(iFirst, start, end);
    else
        geometry.GetRowExtent(iFirst, start, end);
    double at = start - 1.0;
    zan_SPenStyle pen = GetLinePen();
    // Runs one past iLast to draw the closing line as well: columns 2 to 4 give four lines. The
    // boundary test and the size lookup are therefore also asked about the index after iLast.
    for (int32_t index = iFirst; index <= iLast + 1; ++index) {
        const bool boundary =
            columns ? mSharedLayout->IsColumnBoundary(index) : mSharedLayout->IsRowBoundary(index);
        pen.mWidth = boundary ? 2 : 1;
        if (columns)
            zan_DrawLine(ioContext, {at, boundary ? iRect.top : inner}, {at, iRect.bottom}, 1, GetLineFill(),
                         pen);
        else
            zan_DrawLine(ioContext, {boundary ? iRect.left : inner, at}, {iRect.right, at}, 1, GetLineFill(),
                         pen);
        // Moves on by the size of the column or row just handled: from a start of 50 with widths
        // 20 and 30, the lines fall at 49, 69 and 99.
        at += columns ? geometry.GetColumnWidth(index) : geometry.GetRowHeight(index);
    }
}
