// zo_CNewCaseCommand: appends empty cases to a node.
#include "zo_CNewCaseCommand.h"

#include "app/data/cases/zo_CCaseDataNode.h"

zo_CNewCaseCommand::zo_CNewCaseCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode,
                                       std::int32_t iCount)
    : zan_CCommand(iOwner, 1, true, true), mNode(ioNode), mCount(iCount) {
    SetUndoRedoTextFromList(642, 2, 3);
}

zo_CNewCaseCommand::~zo_CNewCaseCommand() = default;

void zo_CNewCaseCommand::DoIt() {
    mNode.AppendCases(mCount);
}

void zo_CNewCaseCommand::UndoIt() {
    // The cases went to the end of the chain's top, where a filter or a sort below may show them elsewhere
    // or not at all: they are taken from there.
    zo_CCaseDataNode* root = mNode.GetRootSource(nullptr);
    zo_CCaseDataNode& node = root != nullptr ? *root : mNode;
    node.RemoveCases(node.GetCaseCount() - mCount, mCount);
}
