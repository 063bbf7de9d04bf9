// zo_CInspectItemHandler: the Inspect command of the frames that show a collection's cases.
#include "zo_CInspectItemHandler.h"

#include "zo_CInspectorWindow.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataSource.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_StringTable.h"

// Runs the Inspect menu item for a frame whose data node reaches a case data source. ReachesSource
// decides whether the item is handled at all, IsEnabled whether it can be chosen, and DoIt opens
// the inspector on the component that the virtual GetComponent supplies.
static_assert(zan_UsesStringItems(514, 5, 8));

zo_CInspectItemHandler::zo_CInspectItemHandler(zan_HWND iParentWindow, zan_MCommandOwner* iOwner,
                                               zo_CCaseDataNode* iNode, zan_CComponent* iComponent)
    : zan_CMenuItemHandler(kInspectCommand), mParentWindow(iParentWindow), mOwner(iOwner), mNode(iNode),
      mComponent(iComponent) {}

bool zo_CInspectItemHandler::ReachesSource() const {
    // A node that is itself a source qualifies without having a root source.
    return mNode != nullptr && (dynamic_cast<const zo_CCaseDataSource*>(mNode) != nullptr || mNode->HasRootSource());
}

bool zo_CInspectItemHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    if (!ReachesSource())
        return false;
    return zan_CMenuItemHandler::DoMenuUpdate(ioMenuBar, iApply);
}

bool zo_CInspectItemHandler::IsEnabled() {
    // GetComponent comes last because an override may walk a chain of references to find its
    // answer.
    return mComponent != nullptr && ReachesSource() && GetComponent() != nullptr;
}

bool zo_CInspectItemHandler::GetItemText(bool iEnabled, zan_CString& oText) {
    oText = zan_CString::LoadListItem(514, 8);
    if (oText.IsEmpty())
        return false;
    if (mNode != nullptr && iEnabled) {
        const std::int32_t selected = mNode->GetSelectedCount();
        // No selected case loads item 7, exactly one item 5, two or more item 6. A disabled item
        // shows the text of item 8 alone.
        const zan_CString noun = zan_CString::LoadListItem(514, selected == 0 ? 7 : selected == 1 ? 5 : 6);
        if (noun.IsEmpty())
            return false;
        oText.Append(noun);
    }
    return true;
}

bool zo_CInspectItemHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    // Looked up again rather than kept from IsEnabled, so the command acts on the component found
    // now.
    zan_CComponent* component = GetComponent();
    if (component == nullptr)
        return false;
    (void)zo_CInspectorWindow::InspectComponent(mParentWindow, *component);
    return true;
}
