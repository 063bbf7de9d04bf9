// zo_CDeleteComponentHandler: Delete Object: the selected component and its frame as one undo step.
#include "zo_CDeleteComponentHandler.h"

#include "app/shell/components/zo_CDeleteComponentCommand.h"

#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CUndoGroup.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_StringTable.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/controls/zan_CStatusBar.h"

namespace {

// Deletes the selected component with its frame and names the component's kind in the menu text.
// DoIt picks the frame and clears the current one, then DeleteFrameComponent does the undoable
// work. Enabling and text go by the current frame, the deletion by the first selected one. The
// assertions check the string items used below at compile time.
static_assert(zan_UsesStringItems(514, 3, 3));
static_assert(zan_UsesStringItems(517, 0, 0));

} // namespace

zo_CDeleteComponentHandler::zo_CDeleteComponentHandler(zan_MCommandOwner* iOwner,
                                                       cdc_CComponentContainer& ioComponents,
                                                       cdc_COverlapFrameContainer& ioFrames)
    : zan_CMenuItemHandler(kCommandId), mOwner(iOwner), mComponents(ioComponents), mFrames(ioFrames) {}

zo_CDeleteComponentHandler::~zo_CDeleteComponentHandler() = default;

bool zo_CDeleteComponentHandler::IsEnabled() {
    return mFrames.GetCurrentFrame() != nullptr;
}

bool zo_CDeleteComponentHandler::GetItemText(bool iEnabled, zan_CString& oText) {
    (void)zan_CStringList(514).TryGetItem(3, oText);
    zan_CString type;
    const zan_CComponentFrame* current = mFrames.GetCurrentFrame();
    const zan_CComponent* component = current != nullptr ? current->GetContainerEntry() : nullptr;
    // A disabled item gets the general word even when a component is current.
    if (iEnabled && component != nullptr)
        component->GetKindName(type);
    else
        (void)zan_CStringList(517).TryGetItem(0, type);
    oText.Append(type);
    return true;
}

bool zo_CDeleteComponentHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    // Fetched before the current frame is cleared, as clearing may change what is selected.
    zan_CComponentFrame* frame = mFrames.GetFirstSelectedFrame();
    mFrames.ClearCurrentFrame();
    // Clearing may also drop the frame, so the container is asked about the pointer before it is
    // dereferenced.
    if (frame != nullptr && mFrames.HoldsFrame(frame))
        DeleteFrameComponent(*frame);
    if (zan_CStatusBar* bar = zan_GetStatusBar())
        bar->ClearText(mFrames.GetHostWindow());
    return true;
}

void zo_CDeleteComponentHandler::DeleteFrameComponent(zan_CComponentFrame& ioFrame) {
    zan_CUndoHistory* history = mOwner != nullptr ? mOwner->GetUndoHistory() : nullptr;
    zan_CUndoGroup group(history, mOwner);
    // The reference is taken while the component still exists, and inside the group, so that undo
    // brings back the sources too.
    if (const zan_CComponent* component = ioFrame.GetContainerEntry())
        mComponents.ComponentDeleting(component->GetReference());
    auto* command = new zo_CDeleteComponentCommand(mOwner, mComponents, ioFrame);
    (void)command->Post(true);
    // An exception above skips this call and leaves the group's destructor to run on an open
    // group.
    group.Close();
}
