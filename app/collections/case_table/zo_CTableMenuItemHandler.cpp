// zo_CTableMenuItemHandler: the base of the case table's attribute menu items.
#include "zo_CTableMenuItemHandler.h"

#include "zo_CCaseTableModel.h"
#include "zo_CCaseTableSharedLayout.h"
#include "zo_CTableContent.h"
#include "zo_CTableFrame.h"
#include "framework/ui/zan_CMenuEvent.h"

// Carries out one menu command for a case table frame: a command whose id matches goes through
// PrepareTarget to DoIt, and any other is refused with false and no side effect. The lookups start
// again from the frame at each call and lead on to the content, its model and the shared layout; a
// null at one step is handed on as null by the steps after it. The frame is held by reference, so
// it must outlive the handler.
zo_CTableMenuItemHandler::zo_CTableMenuItemHandler(std::uint32_t iCommandId, zo_CTableFrame& ioFrame,
                                                   bool iPrepareTarget)
    : zan_CMenuItemHandler(iCommandId, &ioFrame, 0), mFrame(ioFrame), mPrepareTarget(iPrepareTarget) {}

zo_CTableMenuItemHandler::~zo_CTableMenuItemHandler() = default;

bool zo_CTableMenuItemHandler::DoMenuCommand(zan_CMenuEvent& iEvent) {
    if (iEvent.GetCommandId() != GetCommandId())
        return false;
    // Runs before DoIt, so that an in-place edit still open has ended by the time the command
    // works on the table.
    PrepareTarget();
    return DoIt(iEvent);
}

void zo_CTableMenuItemHandler::PrepareTarget() {
    // The answer of BecomeTarget is dropped on purpose: a frame that does not become the target
    // does not stop the command.
    if (mPrepareTarget)
        static_cast<void>(mFrame.BecomeTarget(false));
}

zan_HWND zo_CTableMenuItemHandler::GetWindow() const {
    return mFrame.GetWindowHandle();
}

zan_MCommandOwner* zo_CTableMenuItemHandler::GetCommandOwner() const {
    return mFrame.GetCommandOwner();
}

zo_CTableContent* zo_CTableMenuItemHandler::GetTableContent() const {
    return mFrame.GetContent();
}

zo_CCaseDataNode* zo_CTableMenuItemHandler::GetSourceNode() const {
    const zo_CTableContent* content = GetTableContent();
    return content != nullptr ? content->GetSourceNode() : nullptr;
}

zo_CCaseTableModel* zo_CTableMenuItemHandler::GetTableModel() const {
    zo_CTableContent* content = GetTableContent();
    return content != nullptr ? &content->GetModel() : nullptr;
}

zo_CCaseTableSharedLayout* zo_CTableMenuItemHandler::GetSharedLayout() const {
    zo_CCaseTableModel* model = GetTableModel();
    return model != nullptr ? model->GetSharedLayout() : nullptr;
}

std::int32_t zo_CTableMenuItemHandler::CountSelectedAttributes() const {
    const zo_CCaseTableSharedLayout* layout = GetSharedLayout();
    return layout != nullptr ? layout->CountSelectedAttributes() : 0;
}
