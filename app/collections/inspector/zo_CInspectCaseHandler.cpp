// zo_CInspectCaseHandler: "Delete Inspected Case" of the inspector.
#include "zo_CInspectCaseHandler.h"

#include "zo_CAttributeTableModel.h"
#include "zo_CInspectorTabView.h"

#include "app/collections/zo_CDeleteCasesCommand.h"
#include "app/data/collections/zo_CCollection.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "platform/zan_CMenuBar.h"

// Offers the deletion of the one case the inspector shows. DoMenuUpdate and DoMenuCommand both
// rely on IsEnabled, which reads the tab view afresh at each call.
zo_CInspectCaseHandler::zo_CInspectCaseHandler(zo_CInspectorTabView& ioTabView) : mTabView(ioTabView) {}

bool zo_CInspectCaseHandler::IsEnabled() const {
    const zo_CAttributeTableModel* model = mTabView.GetCurrentTableModel();
    // An index of -1 means that no case is inspected. The collection is tested for null before its
    // lock is read.
    return mTabView.GetInspectedCaseIndex() != -1 && model != nullptr && model->GetOwnerCollection() != nullptr &&
           !model->GetOwnerCollection()->IsLocked();
}

bool zo_CInspectCaseHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iUpdate) {
    if (iUpdate && ioMenuBar != nullptr)
        ioMenuBar->EnableItem(kDeleteInspectedCase, IsEnabled());
    return false;
}

bool zo_CInspectCaseHandler::DoMenuCommand(zan_CMenuEvent& iEvent) {
    // Tested again when the command arrives; this is also what allows the model and its collection
    // to be used below without null tests.
    if (iEvent.GetCommandId() != kDeleteInspectedCase || !IsEnabled())
        return false;
    const zo_CAttributeTableModel* model = mTabView.GetCurrentTableModel();
    zan_CRunSet cases;
    // The command takes a set of cases, so inspecting case 7 passes a set holding only 7.
    cases.Add(mTabView.GetInspectedCaseIndex());
    (new zo_CDeleteCasesCommand(mTabView.GetCommandOwner(), *model->GetOwnerCollection(), cases, 0))->Post(true);
    return true;
}
