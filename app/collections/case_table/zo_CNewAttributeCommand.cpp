// zo_CNewAttributeCommand: creates a named attribute.
#include "zo_CNewAttributeCommand.h"

#include "app/data/attributes/zo_MAttributeOwnerImp.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_MNotifier.h"

// Creates an attribute in an attribute owner and keeps a reference to it, which UndoIt uses to
// delete it again. Redo runs DoIt afresh, so the anchor is looked up anew and the reference filled
// again on each run.
zo_CNewAttributeCommand::zo_CNewAttributeCommand(zan_MCommandOwner* iOwner,
                                                 zo_MAttributeOwnerImp& ioAttributeOwner,
                                                 const zan_CString& iName, const zo_CAttributeReference& iAnchor)
    : zan_CCommand(iOwner, 1, true, true), mAttributeOwner(ioAttributeOwner), mAnchor(iAnchor), mName(iName) {
    SetUndoRedoTextFromList(642, 6, 7);
}

zo_CNewAttributeCommand::~zo_CNewAttributeCommand() = default;

void zo_CNewAttributeCommand::DoIt() {
    zan_CNotifierBracketGuard bracket(dynamic_cast<zan_MNotifier*>(&mAttributeOwner));
    // Starts a redo from an empty reference instead of the one to the attribute that undo deleted.
    mNewAttribute = zo_CAttributeReference();
    // An anchor counts when it has a name or is already bound; otherwise the attribute is added
    // without a position.
    const bool anchored = !mAnchor.Name().IsEmpty() || mAnchor.IsResolved();
    if (anchored && mAttributeOwner.ResolveAttribute(mAnchor))
        mAttributeOwner.InsertAttribute(mAnchor, mNewAttribute, mName, 0);
    else
        mAttributeOwner.AddAttribute(mNewAttribute, mName, 0);
}

void zo_CNewAttributeCommand::UndoIt() {
    zan_CNotifierBracketGuard bracket(dynamic_cast<zan_MNotifier*>(&mAttributeOwner));
    // If the attribute can no longer be found, undo has nothing to delete.
    if (mAttributeOwner.ResolveAttribute(mNewAttribute))
        mAttributeOwner.DeleteAttribute(mNewAttribute);
}
