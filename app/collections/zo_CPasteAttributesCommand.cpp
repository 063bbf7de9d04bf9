// zo_CPasteAttributesCommand: pastes copied attributes into a collection under unique names.
#include "zo_CPasteAttributesCommand.h"

#include "zo_CCopyAttributesToUniqueNames.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CNotifierBracketGuard.h"

// Copies the attributes of a source node into a destination node and deletes the copies on undo.
// The command owns the source, so the attributes stay available for as long as it lives. DoIt
// leaves the copying and naming to a copier and keeps the resulting pairs, which are all that
// UndoIt works from.
zo_CPasteAttributesCommand::zo_CPasteAttributesCommand(zan_MCommandOwner* iOwner,
                                                       std::unique_ptr<zo_CCaseDataNode> iSource,
                                                       zo_CCaseDataNode& ioDestination,
                                                       const zo_CAttributeReference& iInsertBefore)
    : zan_CCommand(iOwner, 1, true, true), mSource(std::move(iSource)), mDestination(ioDestination),
      mInsertBefore(iInsertBefore) {}

zo_CPasteAttributesCommand::~zo_CPasteAttributesCommand() = default;

void zo_CPasteAttributesCommand::DoIt() {
    if (mSource == nullptr)
        return;
    // The attributes and their values are one batch of the destination's changes.
    zan_CNotifierBracketGuard bracket(mDestination.GetRootSource(nullptr));
    // A named insertion point is cleared and resolved again, so that it refers to the
    // destination's attribute of that name. An empty name is passed on as it is.
    if (!mInsertBefore.Name().IsEmpty()) {
        mInsertBefore.Unresolve();
        (void)mDestination.ResolveAttribute(mInsertBefore);
    }
    zo_CCopyAttributesToUniqueNames copier(*mSource, mDestination, mInsertBefore);
    copier.Run();
    // The pairs are known only after the run. Assigning them replaces those of an earlier run, so
    // undo deletes just the latest copies.
    mPairs = copier.GetPairs();
}

void zo_CPasteAttributesCommand::UndoIt() {
    zan_CNotifierBracketGuard bracket(mDestination.GetRootSource(nullptr));
    for (auto& pair : mPairs) {
        // Resolving works on a local reference and leaves the stored pair unchanged. A copy that
        // no longer resolves in the destination is passed over.
        zo_CAttributeReference copy = pair.second;
        if (mDestination.ResolveAttribute(copy))
            mDestination.DeleteAttribute(copy);
    }
}
