// zo_CCloseFloatingWindowsCmd: the step of a deletion that closes the floating windows it leaves behind.
#include "zo_CCloseFloatingWindowsCmd.h"

#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/zan_SetKindUndoRedoText.h"
#include "app/shell/windows/zo_SFloatingWindowHooks.h"

#include "framework/core/zan_CComponent.h"

// Tells the floating-window hook that a component is going, both on the first run and on redo. The
// command keeps a reference rather than a component pointer, and looks the component up afresh
// each time, so it does nothing once the component is gone. The container is held by reference and
// must outlive the command. The undo text is set here, while the component can still be found.
zo_CCloseFloatingWindowsCmd::zo_CCloseFloatingWindowsCmd(zan_MCommandOwner* iOwner,
                                                         const cdc_CComponentContainer& iComponents,
                                                         const zan_CComponentReference& iReference)
    : zan_CCommand(iOwner, 1, true, true), mComponents(iComponents), mReference(iReference) {
    zan_SetKindUndoRedoText(*this, 20, mComponents.GetComponent(mReference.GetComponentKey()));
}

zo_CCloseFloatingWindowsCmd::~zo_CCloseFloatingWindowsCmd() = default;

void zo_CCloseFloatingWindowsCmd::DoIt() {
    const zan_CComponent* going = mComponents.GetComponent(mReference.GetComponentKey());
    if (const zo_SFloatingWindowHooks& hooks = zo_GetFloatingWindowHooks();
        going != nullptr && going->GetReference() == mReference && hooks.mComponentRemoved)
        hooks.mComponentRemoved(*going);
}

void zo_CCloseFloatingWindowsCmd::RedoIt() {
    DoIt();
}
