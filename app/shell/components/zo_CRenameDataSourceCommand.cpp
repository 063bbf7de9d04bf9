// zo_CRenameDataSourceCommand: the undoable renaming of a case-data source.
#include "zo_CRenameDataSourceCommand.h"

#include "zo_SComponentDialogs.h"

#include "app/data/collections/zo_CCollection.h"
#include "framework/core/zan_StringTable.h"

namespace {

constexpr std::int32_t kPromptList = 1345;
constexpr std::int32_t kPromptItem = 14;
static_assert(zan_UsesStringItems(kPromptList, kPromptItem, kPromptItem));
constexpr std::int32_t kNameLimit = 255;

} // namespace

zo_CRenameDataSourceCommand::zo_CRenameDataSourceCommand(zan_MCommandOwner* iOwner,
                                                         zo_CCaseDataNode& ioSource,
                                                         const zan_CString& iNewName)
    : zan_CCommand(iOwner, 1, true, true), mSource(ioSource), mNewName(iNewName) {
    mSource.GetName(mOldName);
    SetUndoRedoText(zan_CString("Undo Rename Collection"), zan_CString("Redo Rename Collection"));
}

zo_CRenameDataSourceCommand::~zo_CRenameDataSourceCommand() = default;

void zo_CRenameDataSourceCommand::DoIt() {
    mSource.SetName(mNewName);
}

void zo_CRenameDataSourceCommand::UndoIt() {
    mSource.SetName(mOldName);
}

void zo_CRenameDataSourceCommand::RedoIt() {
    DoIt();
}

bool zo_CanRenameDataSource(const zo_CCaseDataNode* iSource) {
    // A client (a table's or a graph's sorter and filter) names its collection and answers its lock; one
    // that reaches no collection (an empty graph's) has no name to change.
    return iSource != nullptr && iSource->HasRootSource() && !iSource->IsLocked();
}

bool zo_RenameDataSource(zan_HWND iWindow, zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioSource) {
    zan_CString old;
    ioSource.GetName(old);
    zan_CString entered = old;
    // Any answer is taken as it is, the empty one too.
    if (!zo_GetComponentDialogs().mPromptFromList(iWindow, kPromptList, kPromptItem, entered, kNameLimit))
        return false;
    if (entered == old)
        return false;
    auto* command = new zo_CRenameDataSourceCommand(iOwner, ioSource, entered);
    return command->Post(true);
}
