// zo_CShowHiddenAttrsHandler: Show Hidden Attributes of a case table.
#include "zo_CShowHiddenAttrsHandler.h"

#include "zo_CCaseTableSharedLayout.h"
#include "zo_CHideShowAttributesCmd.h"
#include "app/data/cases/zo_CCaseDataNode.h"

// Menu item that brings back all hidden columns of a case table with one command. It is the
// counterpart of hiding the selection and uses the same command class, built with false for
// showing.
zo_CShowHiddenAttrsHandler::zo_CShowHiddenAttrsHandler(zo_CTableFrame& ioFrame)
    : zo_CTableMenuItemHandler(kCommandId, ioFrame) {}

zo_CShowHiddenAttrsHandler::~zo_CShowHiddenAttrsHandler() = default;

bool zo_CShowHiddenAttrsHandler::IsEnabled() {
    const zo_CCaseDataNode* source = GetSourceNode();
    const zo_CCaseTableSharedLayout* layout = GetSharedLayout();
    return source != nullptr && source->HasRootSource() && layout != nullptr && layout->CountHiddenColumns() > 0;
}

bool zo_CShowHiddenAttrsHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    zo_CCaseTableSharedLayout* layout = GetSharedLayout();
    if (layout == nullptr)
        return true;
    auto* command = new zo_CHideShowAttributesCmd(GetCommandOwner(), *layout, false);
    // Walks entries and not visible columns, because a show command takes entry indices and a
    // hidden entry is not among the visible columns.
    for (std::int32_t e = 0; e < layout->GetEntryCount(); ++e)
        if (layout->IsEntryHidden(e))
            command->AddColumn(e);
    command->Post(true);
    return true;
}
