// zo_CDeleteAttributesCommand: removes attributes, keeping the case storage for undo.
#include "zo_CDeleteAttributesCommand.h"

#include "zo_CTableContent.h"

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CStorageSpec.h"

namespace {

// Deletes attributes by name through the node, then undoes and redoes by exchanging the root
// collection's whole case storage with the record in mState. Names are added first, and the
// table's look is captured before DoIt if it is to be restored. DoIt runs the real deletion;
// RestoreBefore and RestoreAfter swap storage instead, and so must send the notifications
// themselves.
zo_CCollection* RootCollection(const zo_CCaseDataNode& iNode) {
    return dynamic_cast<zo_CCollection*>(iNode.GetRootSource(nullptr));
}

// Null when the node's root source is no zo_CCollection; in that case undo and redo return without
// doing anything.
zan_MStreamable* CaseStorage(const zo_CCaseDataNode& iNode) {
    zo_CCollection* collection = RootCollection(iNode);
    return collection != nullptr ? &collection->GetCases() : nullptr;
}

} // namespace

zo_CDeleteAttributesCommand::zo_CDeleteAttributesCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode,
                                                         std::int32_t iCommandId)
    : zan_CStreamedObjectCommand(CaseStorage(ioNode), iOwner, 1, true, true), mNode(ioNode),
      mCommandId(iCommandId) {
    PrivChooseTexts();
}

zo_CDeleteAttributesCommand::~zo_CDeleteAttributesCommand() = default;

// The name is brought up to date on a copy, since the argument is const. The texts can change only
// when the second name arrives, so later ones skip the choice.
void zo_CDeleteAttributesCommand::AddAttribute(const zo_CAttributeReference& iAttribute) {
    zo_CAttributeReference current = iAttribute;
    current.SyncName();
    mNames.push_back(current.Name());
    if (mNames.size() <= 2)
        PrivChooseTexts();
}

void zo_CDeleteAttributesCommand::KeepTableState(zo_CTableContent& ioTable) {
    mTable = &ioTable;
    mTableState.Capture(ioTable);
}

// No name or one takes the singular: two names give items 12 and 13 for Cut, and 20 and 21
// otherwise.
void zo_CDeleteAttributesCommand::PrivChooseTexts() {
    const bool plural = mNames.size() > 1;
    if (mCommandId == kCutCommand)
        SetUndoRedoTextFromList(642, plural ? 12 : 10, plural ? 13 : 11);
    else
        SetUndoRedoTextFromList(642, plural ? 20 : 18, plural ? 21 : 19);
}

// Each name is looked up only when its turn comes, so the lookup sees the node as the earlier
// deletions left it.
void zo_CDeleteAttributesCommand::DoIt() {
    zan_CNotifierBracketGuard bracket(mNode);
    for (auto name = mNames.rbegin(); name != mNames.rend(); ++name) {
        zo_CAttributeReference attribute;
        // A name that no longer resolves is skipped.
        if (mNode.FindAttribute(*name, attribute, true))
            mNode.DeleteAttribute(attribute);
    }
}

// After an undo mState holds the storage without the attributes, which is just what redo swaps
// back in.
void zo_CDeleteAttributesCommand::PrivExchange(zo_CCollection& ioCollection) {
    ioCollection.ExchangeCaseStorage(mState);
}

void zo_CDeleteAttributesCommand::RestoreBefore() {
    zo_CCollection* collection = RootCollection(mNode);
    if (collection == nullptr)
        return;
    {
        // The inner block closes this bracket before the table's look is restored below.
        zan_CNotifierBracketGuard bracket(mNode);
        PrivExchange(*collection);
        collection->NotifyCasesChanged();
    }
    // The table has followed the attributes brought back; its kept look puts the deleted ones in place.
    if (mTable != nullptr) {
        mTableState.Restore(*mTable);
        mTable->PostRestore(zan_CStorageSpec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat));
    }
}

void zo_CDeleteAttributesCommand::RestoreAfter() {
    zo_CCollection* collection = RootCollection(mNode);
    if (collection == nullptr)
        return;
    // Captured again before the exchange, so the next undo brings back the look the table had just
    // before this redo, including changes made since the last undo.
    if (mTable != nullptr)
        mTableState.Capture(*mTable);
    zan_CNotifierBracketGuard bracket(mNode);
    PrivExchange(*collection);
    // The exchange bypasses DeleteAttribute, so each removal is announced here by name, in the
    // order DoIt uses, before the general notice that the cases changed.
    if (collection->AreNotificationsOn()) {
        for (auto name = mNames.rbegin(); name != mNames.rend(); ++name)
            collection->NotifyCaseDataAttribute(zo_kAttributeRemoved, zo_CAttributeReference(*name));
    }
    collection->NotifyCasesChanged();
}
