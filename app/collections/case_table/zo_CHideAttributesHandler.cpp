// zo_CHideAttributesHandler: Hide Attribute(s) of a case table.
#include "zo_CHideAttributesHandler.h"

#include "zo_CCaseTableSharedLayout.h"
#include "zo_CHideShowAttributesCmd.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"

// Menu item that turns the selected columns of a case table into one hide command. IsEnabled needs
// a source with a root source and a selection, and DoIt then gathers the selected column indices
// and posts them together.
zo_CHideAttributesHandler::zo_CHideAttributesHandler(zo_CTableFrame& ioFrame)
    : zo_CTableMenuItemHandler(kCommandId, ioFrame) {}

zo_CHideAttributesHandler::~zo_CHideAttributesHandler() = default;

bool zo_CHideAttributesHandler::IsEnabled() {
    const zo_CCaseDataNode* source = GetSourceNode();
    return source != nullptr && source->HasRootSource() && CountSelectedAttributes() > 0;
}

bool zo_CHideAttributesHandler::GetItemText(bool iEnabled, zan_CString& oText) {
    // A disabled item takes the plural text without counting the selection.
    const bool one = iEnabled && CountSelectedAttributes() == 1;
    return zan_CStringList(640).TryGetItem(one ? 6 : 7, oText);
}

bool zo_CHideAttributesHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    zo_CCaseTableSharedLayout* layout = GetSharedLayout();
    if (layout == nullptr)
        return true;
    auto* command = new zo_CHideShowAttributesCmd(GetCommandOwner(), *layout, true);
    // The loop only collects visible indices; the layout is not touched here, so each index still
    // refers to the same arrangement of columns.
    for (std::int32_t c = 0; c < layout->GetColumnCount(); ++c)
        if (layout->IsColumnSelected(c))
            command->AddColumn(c);
    command->Post(true);
    return true;
}
