// zo_CNewCaseCommand: appends empty cases to a node.
#include "zo_CNewCaseCommand.h"

#include "app/data/cases/zo_CCaseDataNode.h"

zo_CNewCaseCommand::zo_CNewCaseCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode, std::int32_t iCount)
    : zan_CCommand(iOwner, 1, true, true), mNode(ioNode), mCount(iCount) {
    SetUndoRedoTextFromList(642, 2, 3);
}

zo_CNewCaseCommand::~zo_CNewCaseCommand() = default;

void zo_CNewCaseCommand::DoIt() {
    mNode.AppendCases(mCount);
}

void zo_CNewCaseCommand::UndoIt() {
    mNode.RemoveCases(mNode.GetCaseCount() - mCount, mCount);
}
