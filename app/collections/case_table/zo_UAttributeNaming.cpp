// zo_UAttributeNaming: creating and renaming the attributes of the collection behind a case table.
#include "zo_UAttributeNaming.h"

#include "zo_CNewAttributeCommand.h"
#include "zo_CRenameAttributeCommand.h"
#include "zo_CTableContent.h"
#include "zo_CTableFrame.h"
#include "app/collections/zo_CNewCollectionCommand.h"
#include "app/data/attributes/zo_AttributeNames.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/attributes/zo_UAttributeNameDialogs.h"
#include "app/shell/components/zo_CComponent.h"
#include "app/shell/components/zo_CSetSourceComponentCmd.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CUndoGroup.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_StringTable.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "platform/zan_UWindowHelpers.h"

namespace {

constexpr std::int32_t kMessageList = 1345;
constexpr std::int32_t kNotUniqueItem = 4;
static_assert(zan_UsesStringItems(kMessageList, kNotUniqueItem, kNotUniqueItem));
/// The new collection's frame comes collapsed and leaves the table active.
constexpr std::uint32_t kNewCollectionOptions = 3;

// Without an installed alert callback nothing is shown; without an owner lookup the alert still
// comes, with a null owner.
void PrivAlertNotUnique(zan_CView* iView) {
    zo_SAttributeNameDialogs& dialogs = zo_GetAttributeNameDialogs();
    if (dialogs.mAlertFromList)
        dialogs.mAlertFromList(dialogs.mOwnerOf ? dialogs.mOwnerOf(iView) : nullptr, kMessageList, kNotUniqueItem);
}

} // namespace

bool zo_AskNameAndAddAttribute(zo_CTableFrame& ioFrame, zan_MCommandOwner* iOwner, zo_CCaseDataNode* iSource,
                               const zo_CAttributeReference& iBefore) {
    zan_CString name;
    if (!zo_PromptForAttributeName(&ioFrame, name))
        return false;
    return zo_AddNewAttribute(ioFrame, iOwner, iSource, name, iBefore);
}

// Posts two commands, the new collection and then the table's change of source. It opens no undo
// group itself; zo_AddNewAttribute does that around the call, so that both are undone together.
bool zo_CreateCollectionForTable(zo_CTableFrame& ioFrame, zo_CCaseDataNode*& oSource) {
    oSource = nullptr;
    zo_CTableContent* content = ioFrame.GetContent();
    std::unique_ptr<zo_CNewCollectionCommand> made =
        zo_CNewCollectionCommand::Make(ioFrame.GetCommandOwner(), ioFrame.GetWindowHandle(), kNewCollectionOptions);
    // Both are checked before anything is posted. A command already made is still owned by the
    // unique_ptr here and is destroyed on return.
    if (!made || content == nullptr)
        return false;
    // Post deletes a command it does not keep; an undoable one it keeps stays in the open undo group.
    zo_CNewCollectionCommand* command = made.release();
    if (!command->Post(true))
        return false;
    // The command is read again after Post, so it must be one that Post has kept.
    zan_CComponentFrame* frame = command->FindFrame();
    auto* collection = frame != nullptr ? dynamic_cast<zo_CComponent*>(frame->GetContainerEntry()) : nullptr;
    // A frame that was not found, or whose entry is no zo_CComponent, arrives here as null too, so
    // one test covers each way of having no node.
    if (collection == nullptr || collection->GetCaseData() == nullptr)
        return false;
    oSource = collection->GetCaseData();
    (void)(new zo_CSetSourceComponentCmd(ioFrame.GetCommandOwner(), *content, collection->GetReference()))->Post(true);
    zo_GetComponentDialogs().mPlaySound(zo_kNewTableCollectionSound);
    return true;
}

bool zo_AddNewAttribute(zo_CTableFrame& ioFrame, zan_MCommandOwner* iOwner, zo_CCaseDataNode* iSource,
                        const zan_CString& iName, const zo_CAttributeReference& iBefore) {
    // Validation gets a copy it may change, and the steps below use that copy, never iName.
    zan_CString name = iName;
    if (!zo_ValidateAttributeName(&ioFrame, name))
        return false;
    // Opened before a collection can be made, since a group opened later would leave the
    // collection and the source change as undo steps of their own.
    zan_CUndoGroup group(iOwner != nullptr ? iOwner->GetUndoHistory() : nullptr, iOwner);
    zo_CCaseDataNode* source = iSource;
    // A source that reaches no root is treated like a null one: a new collection takes its place.
    // The search for a rival name is skipped then, as the new collection is empty.
    if (source != nullptr && source->HasRootSource()) {
        zo_CAttributeReference existing;
        // Among the collection's own attributes only: the properties inside them are no rivals.
        if (source->FindAttribute(name, existing, false)) {
            PrivAlertNotUnique(&ioFrame);
            return false;
        }
    } else if (!zo_CreateCollectionForTable(ioFrame, source) || source == nullptr) {
        return false;
    }
    // A flagged attribute is no place to insert before, so the copy is emptied, which puts the new
    // attribute at the end.
    zo_CAttributeReference before = iBefore;
    if (before.IsResolved() && zo_IsFlaggedAttributeRef(before))
        before = zo_CAttributeReference();
    (void)(new zo_CNewAttributeCommand(iOwner, *source, name, before))->Post(true);
    // Closed before the edit command goes to the window, so that what the edit does later stays
    // outside this undo step.
    group.Close();
    (void)zan_PostCommand(ioFrame.GetWindowHandle(), zo_CTableFrame::kEditTargetCommand);
    return true;
}

// A name that is found still counts as free when it belongs to the attribute itself: for x, the
// name "X" finds x and gives true, while "Y" finds y and gives false. With an unresolved
// iAttribute every name found is taken.
bool zo_IsAttributeNameFree(zo_CCaseDataNode& ioSource, const zan_CString& iName,
                            const zo_CAttributeReference& iAttribute) {
    zo_CAttributeReference found;
    if (!ioSource.FindAttribute(iName, found, false))
        return true;
    return found.IsResolved() && iAttribute.IsResolved() && found.GetAttribute() == iAttribute.GetAttribute();
}

bool zo_AskNameAndRenameAttribute(zan_CView* iView, zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioSource,
                                  const zo_CAttributeReference& iAttribute) {
    // An unresolved reference has no attribute to read the starting name from, so the prompt is
    // not even shown.
    if (!iAttribute.IsResolved())
        return false;
    zan_CString name;
    iAttribute.GetAttribute()->GetName(name);
    if (!zo_PromptForAttributeName(iView, name))
        return false;
    return zo_RenameAttribute(iView, iOwner, ioSource, iAttribute, name);
}

bool zo_RenameAttribute(zan_CView* iView, zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioSource,
                        const zo_CAttributeReference& iAttribute, const zan_CString& iName) {
    if (!iAttribute.IsResolved())
        return false;
    zan_CString current;
    iAttribute.GetAttribute()->GetName(current);
    zan_CString name = iName;
    // Compared after validation, so a text that is cleaned back to the current name posts nothing
    // either. The test for other attributes comes last and sees the name exactly as it would be
    // posted.
    if (!zo_ValidateAttributeName(iView, name) || name == current)
        return false;
    if (!zo_IsAttributeNameFree(ioSource, name, iAttribute)) {
        PrivAlertNotUnique(iView);
        return false;
    }
    return (new zo_CRenameAttributeCommand(iOwner, ioSource, iAttribute, name))->Post(true);
}
