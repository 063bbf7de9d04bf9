// zo_CNewInputCaseCommand: appends one case holding the value typed into a case table's new-case row.
#include "zo_CNewInputCaseCommand.h"

#include "app/data/zo_CCaseDataNode.h"

zo_CNewInputCaseCommand::zo_CNewInputCaseCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode,
                                                 const zo_CAttributeReference& iAttribute,
                                                 const zo_CAttributeValue& iValue)
    : zo_CNewCaseCommand(iOwner, ioNode, 1), mAttribute(iAttribute), mValue(iValue) {
    SetUndoRedoTextFromList(642, 4, 5);
}

zo_CNewInputCaseCommand::~zo_CNewInputCaseCommand() = default;

void zo_CNewInputCaseCommand::DoIt() {
    const std::int32_t index = mNode.GetCaseCount();
    zo_CNewCaseCommand::DoIt();
    static_cast<void>(mNode.ResolveAttribute(mAttribute));
    if (mNode.IsValidCaseIndex(index))
        mNode.SetCaseValue(index, mAttribute, mValue);
}
