// zo_CNewInputCaseCommand: appends one case holding the value typed into a case table's new-case row.
#pragma once

#include "zo_CNewCaseCommand.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_CAttributeValue.h"

/// One new case at the end of the node with the value in the attribute. Texts "&Undo New Case" /
/// "&Redo New Case" (list 642 items 4, 5).
class zo_CNewInputCaseCommand : public zo_CNewCaseCommand {
public:
    zo_CNewInputCaseCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode,
                            const zo_CAttributeReference& iAttribute, const zo_CAttributeValue& iValue);
    ~zo_CNewInputCaseCommand() override;
    void DoIt() override;
    void UndoIt() override;

private:
    zo_CAttributeReference mAttribute;
    zo_CAttributeValue mValue;
    /// The node did not show the new case, so it was stored, and goes again, at the end of the chain's top.
    bool mStoredAtRoot = false;
};
