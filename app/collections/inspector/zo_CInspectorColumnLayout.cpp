// zo_CInspectorColumnLayout: the column titles above an attribute table of the inspector.
#include "zo_CInspectorColumnLayout.h"

#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_StringTable.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "framework/graphics/zan_SSystemColors.h"

// Supplies the look and the words of a title row: the constructor ties the layout to its table and
// sets the colours, and GetCellText maps a column to an item of string list 1088. Only the title
// of column 0 varies, by the item number given at construction.
static_assert(zan_UsesStringItems(1088, 5, 8));

zo_CInspectorColumnLayout::zo_CInspectorColumnLayout(zan_CTable* iTable, std::int32_t iNameItem)
    : mNameItem(iNameItem) {
    SetTable(iTable);
    const zan_SColor face = zan_GetSystemColors().GetButtonFaceColor();
    SetStyle(face);
    SetAppearance(zan_SFillStyle(zan_SColor(0, 0, 0), face, 0), zan_kDefaultPen);
}

void zo_CInspectorColumnLayout::GetCellText(const zan_CTableCell& iCell, zan_CString& oText) const {
    // Clearing first means that a column past 2, or a failed lookup, does not keep the caller's
    // earlier text.
    oText.Clear();
    std::int32_t item = -1;
    switch (iCell.column) {
    case 0:
        item = mNameItem;
        break;
    case 1:
        item = 7;
        break;
    case 2:
        item = 8;
        break;
    default:
        return;
    }
    zan_CStringList list(1088);
    (void)list.TryGetItem(item, oText);
}

zan_STextStyle zo_CInspectorColumnLayout::GetTextStyle(const zan_CTableCell& /*iCell*/) const {
    return zan_GetDefaultTextStyles().GetBoldStyle();
}
