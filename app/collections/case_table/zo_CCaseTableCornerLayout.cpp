// zo_CCaseTableCornerLayout: the corner of a case table, level with the header's name and formula rows.
#include "zo_CCaseTableCornerLayout.h"

#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SPenStyle.h"
#include "framework/graphics/zan_SSystemColors.h"
#include "framework/graphics/zan_UDrawing.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"

// Supplies the corner's two cell texts and draws them centred in bold. DrawCell takes its text
// from GetCellText, and GetCellText copies it out of PrivText, so what is painted and what a
// caller reads come from one place.
zo_CCaseTableCornerLayout::zo_CCaseTableCornerLayout(zan_CTable* iTable) {
    SetTable(iTable);
    SetStyle(zan_GetSystemColors().GetButtonFaceColor());
}

zo_CCaseTableCornerLayout::~zo_CCaseTableCornerLayout() = default;

// Row 1 yields "=", row 0 an empty string. Other rows, such as -1 or 2, get the shared static
// empty string before the index is cast to an unsigned type and used on the two-slot array.
const zan_CString& zo_CCaseTableCornerLayout::PrivText(std::int32_t iRow) const {
    static const zan_CString sNone;
    if (iRow < 0 || iRow > 1)
        return sNone;
    std::unique_ptr<zan_CString>& text = mRowTexts[static_cast<std::size_t>(iRow)];
    if (!text)
        text = std::make_unique<zan_CString>(iRow == 1 ? "=" : "");
    return *text;
}

void zo_CCaseTableCornerLayout::GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const {
    oText = PrivText(iCell.row);
}

void zo_CCaseTableCornerLayout::DrawCell(zan_CGraphicsContext& ioContext, const zan_CTableCell& iCell) {
    if (GetTable() == nullptr)
        return;
    const zan_SRect rect = GetTable()->GetGeometry()->GetCellRect(iCell);
    zan_CString text;
    GetCellText(iCell, text);
    // The anchor is the middle of the cell: edges at 0 and 40 give x = 20.
    zan_DrawTextAt(ioContext, text, zan_SPoint((rect.left + rect.right) * 0.5, (rect.top + rect.bottom) * 0.5),
                   zan_GetDefaultTextStyles().GetBoldStyle(), zan_CTextAlignment(zan_kTextCenter, zan_kTextMiddle), 1,
                   zan_GetDefaultTextStyles().GetWindowTextFill(), zan_kDefaultPen);
}
