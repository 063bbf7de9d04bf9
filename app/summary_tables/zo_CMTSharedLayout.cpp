// What every layout, selection and header command of a summary table reads of its analysis.
#include "zo_CMTSharedLayout.h"

#include "zo_CMeasuresAnalysis.h"

// Like the other plain reads here, this relies on mAnalysis being set; GetBodyCellStamp is the one
// that tests it.
int32_t zo_CMTSharedLayout::GetColumnCount() const {
    return mAnalysis->GetColumnCount();
}

int32_t zo_CMTSharedLayout::GetBodyRowCount() const {
    return mAnalysis->GetRowCount();
}

// Levels of the column header (axis 0) are stacked as rows, while those of the row header (axis 1)
// stand side by side as columns.
int32_t zo_CMTSharedLayout::GetHeaderRowCount() const {
    return mAnalysis->GetHeaderLevels(0);
}

int32_t zo_CMTSharedLayout::GetHeaderColumnCount() const {
    return mAnalysis->GetHeaderLevels(1);
}

int32_t zo_CMTSharedLayout::GetAxisMode(int32_t iAxis) const {
    return mAnalysis->GetAxisMode(iAxis);
}

bool zo_CMTSharedLayout::HasAttributes(int32_t iAxis) const {
    return mAnalysis->HasAttributes(iAxis);
}

// The cell is ignored, so every body cell is given the same number of lines.
int32_t zo_CMTSharedLayout::GetLineCount(const zan_CTableCell&) const {
    return mAnalysis->GetCellLineCount();
}

int32_t zo_CMTSharedLayout::GetCategoryCount(int32_t iAxis, int32_t iAttribute) const {
    return mAnalysis->GetCategoryCount(iAxis, iAttribute);
}

void zo_CMTSharedLayout::LocateCell(const zan_CTableCell& iCell, zan_CTableCell& oAttributes,
                                    zan_CTableCell& oCategories, int32_t& ioOwn) const {
    mAnalysis->LocateCell(iCell, oAttributes, oCategories, ioOwn);
}

// A boundary is a column that starts an attribute, that is, one at category 0. With attributes of
// 3 and 2 categories side by side, columns 0 and 3 are boundaries. Column 5, just past the end, is
// answered before LocateCell is asked about a column that does not exist.
bool zo_CMTSharedLayout::IsColumnBoundary(int32_t iColumn) const {
    if (iColumn == GetColumnCount())
        return false;
    zan_CTableCell attributes;
    zan_CTableCell categories;
    int32_t own = -1;
    LocateCell(zan_CTableCell(iColumn, 0), attributes, categories, own);
    return categories.column == 0;
}

bool zo_CMTSharedLayout::IsRowBoundary(int32_t iRow) const {
    if (iRow == GetBodyRowCount())
        return false;
    zan_CTableCell attributes;
    zan_CTableCell categories;
    int32_t own = -1;
    LocateCell(zan_CTableCell(0, iRow), attributes, categories, own);
    return categories.row == 0;
}

// Turns a table position into the index used by the selection flags. In mode 1 all categories of
// an attribute share its index: with 3 and 2 categories, column 4 gives 1. In mode 0 the index is
// what LocateCell puts in own, which starts at -1.
int32_t zo_CMTSharedLayout::GetHeaderIndex(int32_t iAxis, const zan_CTableCell& iCell) const {
    // The coordinate across the axis is set to 0, so every cell of a body column, or of a body
    // row, gives the same index.
    const zan_CTableCell cell = iAxis == 0 ? zan_CTableCell(iCell.column, 0) : zan_CTableCell(0, iCell.row);
    zan_CTableCell attributes;
    zan_CTableCell categories;
    int32_t own = -1;
    LocateCell(cell, attributes, categories, own);
    switch (GetAxisMode(iAxis)) {
    case 1:
        return iAxis == 0 ? attributes.column : attributes.row;
    case 0:
        return own;
    default:
        return 0;
    }
}

// The reverse of GetHeaderIndex: from an attribute to its header cells. Ranges are given as first
// column, first row, last column, last row, so the two axes swap their pairs.
void zo_CMTSharedLayout::GetHeaderRange(int32_t iAxis, int32_t iAttribute, zan_CTableRange& oRange) const {
    switch (GetAxisMode(iAxis)) {
    case 0:
        oRange = iAxis == 0 ? zan_CTableRange(iAttribute, 0, iAttribute, 0)
                            : zan_CTableRange(0, iAttribute, 0, iAttribute);
        break;
    case 1: {
        // The block is two lines deep, the name line and the category line. An attribute starting
        // at 3 with 2 categories covers columns 3 to 4 and rows 0 to 1 on axis 0, or columns 0 to
        // 1 and rows 3 to 4 on axis 1.
        const int32_t first = mAnalysis->GetFirstPositionOfEntry(iAxis, iAttribute);
        const int32_t last = first + GetCategoryCount(iAxis, iAttribute) - 1;
        oRange = iAxis == 0 ? zan_CTableRange(first, 0, last, 1) : zan_CTableRange(0, first, 1, last);
        break;
    }
    default:
        oRange = zan_CTableRange(0, 0, 0, 0);
        break;
    }
}

void zo_CMTSharedLayout::GetHeaderCellText(int32_t iAxis, const zan_CTableCell& iCell,
                                           zan_CString& oText) const {
    mAnalysis->GetHeaderText(iAxis, iCell, oText);
}

void zo_CMTSharedLayout::GetBodyLineText(const zan_CTableCell& iCell, int32_t iLine,
                                         zan_CString& oText) const {
    mAnalysis->GetCellLineText(iCell, iLine, oText);
}

uint64_t zo_CMTSharedLayout::GetBodyCellStamp(const zan_CTableCell& iCell) const {
    // Gives 0 when there is no analysis, so a stamp can be asked for without one.
    return mAnalysis ? mAnalysis->GetCellStamp(iCell) : 0;
}

void zo_CMTSharedLayout::GetSummaryLineText(const zan_CTableCell& iCell, int32_t iLine, int32_t iVariant,
                                            zan_CString& oText) const {
    // Variant 0 is a body column's summary (axis 0), variant 1 a body row's (axis 1).
    mAnalysis->GetSummaryLineText(iCell, iLine, iVariant == 0 ? 0 : 1, oText);
}

void zo_CMTSharedLayout::GetGrandTotalLineText(int32_t iLine, zan_CString& oText) const {
    mAnalysis->GetGrandTotalLineText(iLine, oText);
}

void zo_CMTSharedLayout::GetBodyCellText(const zan_CTableCell& iCell, zan_CString& oText) const {
    // Emptied first so that the caller's old text cannot remain if the analysis writes nothing for
    // this cell.
    oText = zan_CString();
    mAnalysis->GetEnteredCellText(iCell, oText);
}

double zo_CMTSharedLayout::GetCellValue(const zan_CTableCell& iCell) const {
    return mAnalysis->GetEnteredCount(iCell);
}

bool zo_CMTSharedLayout::CanEditBodyCell(const zan_CTableCell& iCell) const {
    return mAnalysis->IsBodyCellEditable(iCell);
}

bool zo_CMTSharedLayout::CanEditCategory(int32_t iAxis, const zan_CTableCell& iCell) const {
    return mAnalysis->IsEnteredCategoryNameCell(iAxis, iCell);
}

bool zo_CMTSharedLayout::HasCategoryName(int32_t iAxis, const zan_CString& iName) const {
    return mAnalysis->HasEnteredCategoryName(iAxis, iName);
}

void zo_CMTSharedLayout::SetCategoryName(int32_t iAxis, int32_t iCategory, const zan_CString& iName) {
    mAnalysis->SetEnteredCategoryName(iAxis, iCategory, iName);
}

void zo_CMTSharedLayout::SetCellValue(const zan_CTableCell& iCell, double iValue) {
    mAnalysis->SetEnteredCount(iCell, iValue);
}

bool zo_CMTSharedLayout::IsColumnSelected(int32_t iColumn) const {
    const int32_t i = GetHeaderIndex(0, zan_CTableCell(iColumn, 0));
    // Flags are kept per header index, not per column, so one flag selects all category columns of
    // an attribute. The unsigned cast turns -1 into a huge number, so a negative index fails the
    // same size test as one past the end.
    return static_cast<uint32_t>(i) < mColumnSelected.size() && mColumnSelected[static_cast<size_t>(i)];
}

bool zo_CMTSharedLayout::IsRowSelected(int32_t iRow) const {
    const int32_t i = GetHeaderIndex(1, zan_CTableCell(0, iRow));
    return static_cast<uint32_t>(i) < mRowSelected.size() && mRowSelected[static_cast<size_t>(i)];
}

bool zo_CMTSharedLayout::IsHeaderCellSelected(int32_t iAxis, const zan_CTableCell& iCell) const {
    return iAxis == 0 ? IsColumnSelected(iCell.column) : IsRowSelected(iCell.row);
}

// One selected header is enough: a body cell counts when either its row or its column belongs to a
// selected attribute.
bool zo_CMTSharedLayout::IsCellHeaderSelected(const zan_CTableCell& iCell) const {
    return IsRowSelected(iCell.row) || IsColumnSelected(iCell.column);
}

void zo_CMTSharedLayout::ClearHeaderSelection() {
    ClearRowFlags();
    ClearColumnFlags();
    SetSelectionMode(0);
}

// Sizes both flag lists to the attributes now on each axis, with nothing selected. Flags are
// matched by position, so old ones would point at other attributes once a list changes. Unlike
// ClearHeaderSelection, this leaves the selection mode alone.
void zo_CMTSharedLayout::ResetHeaderSelection() {
    mRowSelected.assign(static_cast<size_t>(mAnalysis->GetAxisList(1).GetCount()), false);
    mColumnSelected.assign(static_cast<size_t>(mAnalysis->GetAxisList(0).GetCount()), false);
}

// The first flag set wins, and columns are searched before rows. With nothing selected oAxis is -1
// and oPosition keeps its old value, so callers must test oAxis before using the position.
void zo_CMTSharedLayout::GetSelectedItem(int32_t& oAxis, int32_t& oPosition) const {
    for (size_t i = 0; i < mColumnSelected.size(); ++i)
        if (mColumnSelected[i]) {
            oAxis = 0;
            oPosition = static_cast<int32_t>(i);
            return;
        }
    for (size_t i = 0; i < mRowSelected.size(); ++i)
        if (mRowSelected[i]) {
            oAxis = 1;
            oPosition = static_cast<int32_t>(i);
            return;
        }
    oAxis = -1;
}

void zo_CMTSharedLayout::GetSelectedAttribute(zo_CAttributeReference& oReference) const {
    int32_t axis = -1;
    int32_t position = 0;
    GetSelectedItem(axis, position);
    // With nothing selected oReference is left as the caller passed it.
    if (axis != -1)
        mAnalysis->GetAttributeRefAt(axis, position, oReference);
}
