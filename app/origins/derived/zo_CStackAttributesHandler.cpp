// zo_CStackAttributesHandler: a collection frame's Stack Attributes.
#include "zo_CStackAttributesHandler.h"

#include "zo_CStackAttributesOrigin.h"
#include "zo_UStackAttributes.h"

#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/collections/zo_CNewCollectionCommand.h"
#include "app/data/attributes/zo_AttributeNames.h"
#include "app/data/collections/zo_CCollection.h"
#include "framework/core/zan_CUndoGroup.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/ui/zan_CComponentFrame.h"

// Makes a new collection that holds the frame's collection stacked, as one undo step. DoIt posts a
// new collection command, takes the component it made, gives its content a stacking origin and
// fills it at once. The undo group is opened before the post and closed after the fill, so that
// both belong to it.
zo_CStackAttributesHandler::~zo_CStackAttributesHandler() = default;

bool zo_CStackAttributesHandler::IsEnabled() {
    zo_CCollection* collection = GetCollection();
    // Flagged attributes don't count: 5 attributes with 3 flagged leave 2 and enable the item, 4
    // with 3 flagged do not.
    return collection != nullptr &&
           collection->GetAttributeCount() - zo_CountFlaggedAttributes(collection->GetAttributeList()) >= 2;
}

bool zo_CStackAttributesHandler::DoIt(zan_CMenuEvent& /*iEvent*/) {
    zan_MCommandOwner* owner = GetCommandOwner();
    zo_CCollection* source = GetCollection();
    if (owner == nullptr || source == nullptr)
        return true;
    std::unique_ptr<zo_CNewCollectionCommand> command =
        zo_CNewCollectionCommand::Make(owner, GetWindow(), zan_CNewComponentCommand::kCollapseFlag);
    if (!command)
        return true;
    zan_CUndoGroup group(owner->GetUndoHistory(), owner);
    // Taken before release() empties the pointer, because the made component is asked for after
    // the post.
    zo_CNewCollectionCommand& made = *command;
    if (!command.release()->Post(true))
        return true;
    auto* component = dynamic_cast<zo_CCollectionComponent*>(made.GetComponent());
    zo_CCollectionContent* content = component != nullptr ? component->GetCollectionContent() : nullptr;
    if (content == nullptr)
        return true;
    const zan_CComponentReference reference = GetFrame().GetComponentReference();
    zo_CCollection& stacked = content->GetCollection();
    // The previous origin is held here until the method returns, so it outlives the stacking and
    // the closing of the group.
    std::unique_ptr<zo_CCollectionOrigin> replaced =
        content->SetOrigin(std::make_unique<zo_CStackAttributesOrigin>(&stacked, reference));
    content->SetSourceRef(reference);
    (void)zo_StackAttributes(source, stacked, zan_CString(), zan_CString());
    group.Close();
    return true;
}
