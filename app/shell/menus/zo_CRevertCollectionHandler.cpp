// zo_CRevertCollectionHandler: File > Revert Collection: the current collection as last saved.
#include "zo_CRevertCollectionHandler.h"

#include "app/shell/components/zo_CRevertComponentCommand.h"
#include "app/shell/components/zo_SComponentDialogs.h"

#include "app/shell/container/cdc_CComponentContainer.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_StringTable.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_XErrorReport.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/zan_CComponentFrame.h"

namespace {

// Puts the current collection back to its saved state by posting a command that is given the
// document's path. IsEnabled holds the full set of conditions, and DoIt runs it again before
// showing the caution. Both find the collection through PrivCurrentCollection, so they follow the
// window's current frame at the time of the call.
constexpr std::int32_t kCautionList = 576;
constexpr std::int32_t kCautionItem = 5;
static_assert(zan_UsesStringItems(kCautionList, kCautionItem, kCautionItem));
constexpr std::uint32_t kCollectionCode = zan_FourCC("DCol");

} // namespace

zo_CRevertCollectionHandler::zo_CRevertCollectionHandler(zan_MCommandOwner* iOwner,
                                                         cdc_CComponentContainer& ioComponents,
                                                         zan_HWND iWindow, PathQuery iPath)
    : zan_CMenuItemHandler(kCommandId), mOwner(iOwner), mComponents(ioComponents), mWindow(iWindow),
      mPath(std::move(iPath)) {}

zo_CRevertCollectionHandler::~zo_CRevertCollectionHandler() = default;

zan_CComponent* zo_CRevertCollectionHandler::PrivCurrentCollection() const {
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    const zan_CComponentFrame* frame = face != nullptr ? face->GetCurrentFrame(mWindow) : nullptr;
    zan_CComponent* component = frame != nullptr ? frame->GetContainerEntry() : nullptr;
    // Components of other kinds are turned into null here, so callers need only one null test.
    return component != nullptr && component->GetArchiveID() == kCollectionCode ? component : nullptr;
}

bool zo_CRevertCollectionHandler::IsEnabled() {
    // An empty std::function throws when called, so it is tested before the path is asked for.
    if (!mPath || mPath().empty())
        return false;
    const zan_CComponent* component = PrivCurrentCollection();
    return component != nullptr && mComponents.HasKeptPosition(*component);
}

bool zo_CRevertCollectionHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    if (!IsEnabled())
        return false;
    zo_SComponentDialogs& dialogs = zo_GetComponentDialogs();
    if (!dialogs.mAlertCautionFromList(kCautionList, kCautionItem))
        return true;
    // Looked up afresh after the caution dialog instead of being kept from before it; if no
    // collection is current by then, the command ends quietly.
    zan_CComponent* component = PrivCurrentCollection();
    if (component == nullptr)
        return true;
    try {
        // Building the command lies inside the try as well, so a zan_XErrorReport from its
        // constructor is shown like one from Post.
        auto* command = new zo_CRevertComponentCommand(mOwner, mComponents, *component, mPath());
        (void)command->Post(true);
    } catch (const zan_XErrorReport& error) {
        dialogs.mAlertError(zan_CString(error.what()));
    }
    return true;
}
