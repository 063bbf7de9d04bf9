// zo_CNewCasesHandler: the New Cases item of the Data menu and the context menus.
#include "zo_CNewCasesHandler.h"

#include "zo_CNewCaseCommand.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_StringTable.h"
#include "framework/core/zan_UNumberText.h"

namespace {

// Asks for a number of cases and posts a command that appends them to the collection at the root
// of a node. The menu calls decide whether the item can be chosen; DoIt then gets the count from
// PrivAskCaseCount, where 0 stands for no valid answer, and looks up the root itself.
constexpr std::int32_t kList = 1345;
constexpr std::int32_t kPromptItem = 16;
constexpr std::int32_t kRefusedItem = 17;
constexpr std::int32_t kTextLimit = 255;
static_assert(zan_UsesStringItems(1345, 16, 17));

} // namespace

zo_CNewCasesHandler::zo_CNewCasesHandler(zan_HWND iWindow, zan_MCommandOwner* iOwner, zo_CCaseDataNode* iNode)
    : zan_CMenuItemHandler(kCommandId), mWindow(iWindow), mOwner(iOwner), mNode(iNode) {}

zo_CNewCasesHandler::~zo_CNewCasesHandler() = default;

bool zo_CNewCasesHandler::DoMenuUpdate(zan_CMenuBar* ioMenuBar, bool iApply) {
    // Without a root source the update ends here with false. A locked collection still passes on
    // to the base class, and only IsEnabled turns it down.
    if (mNode == nullptr || !mNode->HasRootSource())
        return false;
    return zan_CMenuItemHandler::DoMenuUpdate(ioMenuBar, iApply);
}

bool zo_CNewCasesHandler::IsEnabled() {
    return mNode != nullptr && mNode->HasRootSource() && !mNode->IsLocked();
}

std::int32_t zo_CNewCasesHandler::PrivAskCaseCount() const {
    zan_CString text("1");
    zo_SComponentDialogs& dialogs = zo_GetComponentDialogs();
    // Cancelling returns 0 without an alert; only a refused entry shows one.
    if (!dialogs.mPromptFromList(mWindow, kList, kPromptItem, text, kTextLimit))
        return 0;
    std::int32_t count = 0;
    // The text must convert before the count is compared, so 0, 1001 and words are all refused,
    // while 1 and 1000 pass.
    if (text.IsEmpty() || !zan_TextToInteger(text, &count) || count < 1 || count > kMaxCases) {
        dialogs.mAlertInfoFromList(kList, kRefusedItem);
        return 0;
    }
    return count;
}

bool zo_CNewCasesHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    const std::int32_t count = PrivAskCaseCount();
    // The root is looked up after the prompt has closed, and the command gets the root and not the
    // node, so the cases are appended there directly.
    zo_CCaseDataNode* root = mNode != nullptr ? mNode->GetRootSource(nullptr) : nullptr;
    if (count > 0 && root != nullptr) {
        auto* command = new zo_CNewCaseCommand(mOwner, *root, count);
        (void)command->Post(true);
    }
    // The event counts as handled even when the user cancelled or the entry was refused.
    return true;
}
