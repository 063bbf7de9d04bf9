// zo_CInspectAttrHandler: the Edit menu on the rows selected in the inspector's tables.
#include "zo_CInspectAttrHandler.h"

#include "zo_CAttributeTableLayout.h"
#include "zo_CAttributeTableModel.h"
#include "zo_CInspectorTabView.h"

#include "app/collections/case_table/zo_CDeleteAttributesCommand.h"
#include "app/data/collections/zo_CCollection.h"
#include "framework/core/zan_StringTable.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableSelection.h"
#include "framework/ui/zan_UiCodes.h"

// Decides whether the rows selected in the current inspector tab can be deleted, names them for
// the Edit menu and makes the deleting command. Each answer is worked out from the tab view at the
// time of the call. The Cases tab has its own command, while the Measures tab depends on a maker
// function shared by all handlers, which has to be installed first.
static_assert(zan_UsesStringItems(640, 4, 5));
static_assert(zan_UsesStringItems(1089, 0, 1));

zo_CInspectAttrHandler::zo_CInspectAttrHandler(zan_MCommandOwner* iOwner, zo_CInspectorTabView& ioTabView)
    : zan_CEditMenuHandler(iOwner, nullptr, 0), mTabView(ioTabView) {}

bool zo_CInspectAttrHandler::IsReadOnly() const {
    return mTabView.IsCurrentPanelLocked();
}

bool zo_CInspectAttrHandler::PrivHasSelectedRows() const {
    const zo_CAttributeTableModel* model = mTabView.GetCurrentTableModel();
    return model != nullptr && model->GetSelectedRowCount() > 0;
}

zo_CInspectAttrHandler::MeasuresDeleteMaker& zo_CInspectAttrHandler::PrivMeasuresDeleteMaker() {
    // Constructed on first use, so a maker can be installed even during static initialization.
    // Until then it is an empty function, which CanClear tests as false.
    static MeasuresDeleteMaker sMaker;
    return sMaker;
}

void zo_CInspectAttrHandler::SetMeasuresDeleteMaker(MeasuresDeleteMaker iMaker) {
    // Replaces the maker for every handler; an empty one turns deletion on the Measures tab off
    // again.
    PrivMeasuresDeleteMaker() = std::move(iMaker);
}

bool zo_CInspectAttrHandler::CanClear() const {
    if (IsReadOnly() || !PrivHasSelectedRows())
        return false;
    switch (mTabView.GetCurrentTab()) {
    case zo_CInspectorTabView::kCases:
        return true;
    case zo_CInspectorTabView::kMeasures:
        // The model needs no null test here, because PrivHasSelectedRows has already returned
        // false for a missing one.
        return PrivMeasuresDeleteMaker() && mTabView.GetCurrentTableModel()->GetThing() != nullptr;
    default:
        return false;
    }
}

void zo_CInspectAttrHandler::GetItemName(std::uint16_t iCommandId, zan_CString& oName) const {
    const zo_CAttributeTableModel* model = mTabView.GetCurrentTableModel();
    // Paste and Select All take the plural whatever is selected. For other commands 0 or 1
    // selected rows give the singular and 2 the plural, so two measures load item 1 of list 1089.
    const bool plural = iCommandId == zan_kCmdPaste || iCommandId == zan_kCmdSelectAll ||
                        (model != nullptr && model->GetSelectedRowCount() > 1);
    if (mTabView.GetCurrentTab() == zo_CInspectorTabView::kMeasures)
        oName = zan_CString::LoadListItem(1089, plural ? 1 : 0);
    else
        oName = zan_CString::LoadListItem(640, plural ? 5 : 4);
}

zan_CCommand* zo_CInspectAttrHandler::MakeClearCommand(zan_MCommandOwner* iOwner, std::uint16_t /*iCommandId*/) {
    zo_CAttributeTableModel* model = mTabView.GetCurrentTableModel();
    // CanClear also vouches for the maker and the thing that the Measures branch uses without
    // testing them again.
    if (model == nullptr || model->GetOwnerCollection() == nullptr || !CanClear())
        return nullptr;
    const zo_CAttributeTableLayout& layout = *model->GetLayout();
    if (mTabView.GetCurrentTab() == zo_CInspectorTabView::kMeasures) {
        // The references are gathered before DeselectAll, since IsRowSelected would find no rows
        // afterwards. With rows 0 and 2 selected the maker gets two references, in row order.
        std::vector<zo_CAttributeReference> measures;
        for (std::int32_t i = 0; i < layout.GetAttributeCount(); ++i)
            if (layout.IsRowSelected(i))
                measures.push_back(layout.GetAttributeAt(i));
        zan_CCommand* command = PrivMeasuresDeleteMaker()(iOwner, *model->GetThing(), measures);
        if (zan_CTableSelection* selection = model->GetTable()->GetSelection())
            selection->DeselectAll();
        return command;
    }
    // The command gets the Clear code whatever command was asked for, so Cut makes the same
    // deletion.
    auto* command = new zo_CDeleteAttributesCommand(iOwner, *model->GetOwnerCollection(), zan_kCmdClear);
    for (std::int32_t i = 0; i < layout.GetAttributeCount(); ++i)
        if (layout.IsRowSelected(i))
            command->AddAttribute(layout.GetAttributeAt(i));
    if (zan_CTableSelection* selection = model->GetTable()->GetSelection())
        selection->DeselectAll();
    // Returned without being performed or posted; that is left to the caller.
    return command;
}
