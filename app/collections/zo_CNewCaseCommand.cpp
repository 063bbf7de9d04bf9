// zo_CNewCaseCommand: appends empty cases to a node.
#include "zo_CNewCaseCommand.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CNotifierBracketGuard.h"

zo_CNewCaseCommand::zo_CNewCaseCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode,
                                       std::int32_t iCount)
    : zan_CCommand(iOwner, 1, true, true), mNode(ioNode), mCount(iCount) {
    SetUndoRedoTextFromList(642, 2, 3);
}

zo_CNewCaseCommand::~zo_CNewCaseCommand() = default;

zo_CCaseDataNode& zo_CNewCaseCommand::GetRoot() const {
    zo_CCaseDataNode* root = mNode.GetRootSource(nullptr);
    return root != nullptr ? *root : mNode;
}

void zo_CNewCaseCommand::DoIt() {
    // One edit is one batch of the collection's changes: collections derived from it run again at its end.
    zan_CNotifierBracketGuard bracket(GetRoot());
    mNode.AppendCases(mCount);
}

void zo_CNewCaseCommand::UndoIt() {
    // The cases went to the end of the chain's top, where a filter or a sort below may show them elsewhere
    // or not at all: they are taken from there.
    zo_CCaseDataNode& root = GetRoot();
    zan_CNotifierBracketGuard bracket(root);
    root.RemoveCases(root.GetCaseCount() - mCount, mCount);
}
