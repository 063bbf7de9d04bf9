// zo_CCaseTableSortHandler: Sort Ascending and Sort Descending of a case table.
#include "zo_CCaseTableSortHandler.h"

#include "zo_CCaseTableSharedLayout.h"
#include "zo_CTableContent.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_CSortAttributeCommand.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"

// Handles both sort items of a case table with one object, though the base class is given only the
// ascending id. Both items are enabled together when there is a source node and exactly one
// attribute is selected. On a command, the target is prepared, the selected attribute is read from
// the shared layout, and a sort command is posted to the content's sorter, with the command id
// choosing the direction.
zo_CCaseTableSortHandler::zo_CCaseTableSortHandler(zo_CTableFrame& ioFrame)
    : zo_CTableMenuItemHandler(kAscendingId, ioFrame) {}

zo_CCaseTableSortHandler::~zo_CCaseTableSortHandler() = default;

bool zo_CCaseTableSortHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    if (iApply && ioMenuBar != nullptr) {
        const bool enabled = IsEnabled();
        ioMenuBar->EnableItem(kAscendingId, enabled);
        ioMenuBar->EnableItem(kDescendingId, enabled);
    }
    return false;
}

// Other command ids are left unhandled. PrepareTarget runs first because DoIt then reads the
// layout and content.
bool zo_CCaseTableSortHandler::DoMenuCommand(zan_CMenuEvent& iEvent) {
    if (iEvent.GetCommandId() != kAscendingId && iEvent.GetCommandId() != kDescendingId)
        return false;
    PrepareTarget();
    return DoIt(iEvent);
}

bool zo_CCaseTableSortHandler::IsEnabled() {
    return GetSourceNode() != nullptr && CountSelectedAttributes() == 1;
}

bool zo_CCaseTableSortHandler::DoIt(zan_CMenuEvent& iEvent) {
    const zo_CCaseTableSharedLayout* layout = GetSharedLayout();
    zo_CTableContent* content = GetTableContent();
    zo_CAttributeReference attribute;
    // The tests run left to right, so the pointers are checked before use and attribute is filled
    // before IsResolved looks at it.
    if (layout != nullptr && content != nullptr && layout->GetFirstSelectedAttribute(attribute) &&
        attribute.IsResolved())
        PostSortCommand(GetWindow(), GetCommandOwner(), content->GetSorter(), attribute,
                        iEvent.GetCommandId() == kAscendingId);
    // The command counts as handled even when nothing could be sorted.
    return true;
}

void zo_CCaseTableSortHandler::PostSortCommand(zan_HWND /*iWindow*/, zan_MCommandOwner* iOwner,
                                               zo_CCaseDataSorter& ioSorter, const zo_CAttributeReference& iAttribute,
                                               bool iAscending) {
    (new zo_CSortAttributeCommand(iOwner, ioSorter, iAttribute, iAscending))->Post(true);
}
