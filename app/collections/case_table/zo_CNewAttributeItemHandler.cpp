// zo_CNewAttributeItemHandler: New Attribute... of a case table.
#include "zo_CNewAttributeItemHandler.h"

#include "zo_CCaseTableSharedLayout.h"
#include "zo_CCaseTableView.h"
#include "zo_CTableFrame.h"
#include "zo_UAttributeNaming.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"
#include "framework/ui/table/zan_CTableView.h"

// Runs the New Attribute menu item: it finds the insertion place from the selection, has the user
// name the attribute, then scrolls the table body to the column expected at that place. The place
// must be read first, because the selection is cleared before the name is asked.
zo_CNewAttributeItemHandler::zo_CNewAttributeItemHandler(zo_CTableFrame& ioFrame)
    : zo_CTableMenuItemHandler(kCommandId, ioFrame) {}

zo_CNewAttributeItemHandler::~zo_CNewAttributeItemHandler() = default;

bool zo_CNewAttributeItemHandler::IsEnabled() {
    const zo_CCaseDataNode* source = GetSourceNode();
    return source == nullptr || !source->IsLocked();
}

bool zo_CNewAttributeItemHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    zo_CCaseTableSharedLayout* layout = GetSharedLayout();
    if (layout == nullptr)
        return true;
    zo_CAttributeReference before;
    // One past the last column, the index a column appended at the end takes.
    std::int32_t target = layout->GetColumnCount();
    if (CountSelectedAttributes() > 0) {
        for (std::int32_t c = 0; c < layout->GetColumnCount(); ++c) {
            if (layout->IsColumnSelected(c)) {
                // The new column takes the index of the column it is put before: with 2 and 4
                // selected, target is 2.
                target = c;
                layout->GetColumnAttribute(c, before);
                break;
            }
        }
    }
    // This happens before the question, so the selection stays cleared even when no attribute is
    // added.
    layout->ClearSelectionKind();
    if (!zo_AskNameAndAddAttribute(GetFrame(), GetCommandOwner(), GetSourceNode(), before))
        return true;

    // Sideways to the new column, keeping the rows at the top in view.
    auto* tableView = dynamic_cast<zo_CCaseTableView*>(GetFrame().FindViewById(zo_CCaseTableView::kViewId));
    zan_CTableView* body = tableView != nullptr ? tableView->GetBodyView() : nullptr;
    if (body == nullptr || body->GetTable() == nullptr)
        return true;
    const zan_CTable& table = *body->GetTable();
    const zan_CTableGeometry& geometry = *table.GetGeometry();
    zan_SRect visible;
    body->GetLocalBounds(visible);
    std::int32_t row = geometry.GetRowAt(visible.top);
    // A row cut off at the top would make the view scroll vertically, so the next one is used.
    // With rows 20 high and the top at 25, row 1 starts at 20 and row 2 is taken.
    if (row != zan_CTableCell::kUndefined && row + 1 < table.GetRowCount() &&
        geometry.GetCellRect(zan_CTableCell(target, row)).top < visible.top)
        ++row;
    // Falls back to the first row when no row lies at the top edge.
    if (row == zan_CTableCell::kUndefined || row >= table.GetRowCount())
        row = 0;
    body->ScrollCellIntoView(zan_CTableCell(target, row));
    return true;
}
