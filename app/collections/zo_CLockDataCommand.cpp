// zo_CLockDataCommand: locks or unlocks a collection's data.
#include "zo_CLockDataCommand.h"

#include "app/data/collections/zo_CCollection.h"

// Sets or clears the lock of the collection that a node belongs to, with DoIt also serving undo
// and redo. The constructor compares the node's present state with the requested one, and only a
// difference sets the two base flags and the texts.
zo_CLockDataCommand::zo_CLockDataCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode, bool iLock)
    : zan_CCommand(iOwner, 1, ioNode.IsLocked() != iLock, ioNode.IsLocked() != iLock), mNode(ioNode),
      mWasLocked(ioNode.IsLocked()), mPendingLock(iLock) {
    if (mWasLocked != mPendingLock) {
        if (iLock)
            SetUndoRedoTextFromList(1408, 6, 7);
        else
            SetUndoRedoTextFromList(1408, 8, 9);
    }
}

zo_CLockDataCommand::~zo_CLockDataCommand() = default;

void zo_CLockDataCommand::DoIt() {
    zo_CCaseDataNode* root = mNode.GetRootSource(nullptr);
    // A collection may have no root source above it; it then counts as its own root. For another
    // node without a root, nothing is locked.
    if (root == nullptr && dynamic_cast<zo_CCollection*>(&mNode) != nullptr)
        root = &mNode;
    if (auto* collection = dynamic_cast<zo_CCollection*>(root))
        collection->SetLocked(mPendingLock);
    // When locking, the first run applies true and leaves false for undo, which in turn leaves
    // true for redo.
    mPendingLock = !mPendingLock;
}
