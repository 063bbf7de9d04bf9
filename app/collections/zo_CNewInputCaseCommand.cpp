// zo_CNewInputCaseCommand: appends one case holding the value typed into a case table's new-case row.
#include "zo_CNewInputCaseCommand.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CNotifierBracketGuard.h"

zo_CNewInputCaseCommand::zo_CNewInputCaseCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode,
                                                 const zo_CAttributeReference& iAttribute,
                                                 const zo_CAttributeValue& iValue)
    : zo_CNewCaseCommand(iOwner, ioNode, 1), mAttribute(iAttribute), mValue(iValue) {
    SetUndoRedoTextFromList(642, 4, 5);
}

zo_CNewInputCaseCommand::~zo_CNewInputCaseCommand() = default;

void zo_CNewInputCaseCommand::DoIt() {
    // The new case and its value are one batch.
    zan_CNotifierBracketGuard bracket(GetRoot());
    const std::int32_t index = mNode.GetCaseCount();
    zo_CNewCaseCommand::DoIt();
    static_cast<void>(mNode.ResolveAttribute(mAttribute));
    mStoredAtRoot = false;
    if (mNode.IsValidCaseIndex(index)) {
        mNode.SetCaseValue(index, mAttribute, mValue);
        return;
    }
    // A filter that rejects the new, empty case shows it nowhere: store through its row at the top of
    // the chain, where the case was appended last.
    zo_CCaseDataNode* root = mNode.GetRootSource(nullptr);
    if (root == nullptr || root->GetCaseCount() == 0)
        return;
    mStoredAtRoot = true;
    zo_CAttributeReference attribute = mAttribute;
    if (root->ResolveAttribute(attribute))
        root->SetCaseValue(root->GetCaseCount() - 1, attribute, mValue);
}

void zo_CNewInputCaseCommand::UndoIt() {
    zo_CCaseDataNode* root = mStoredAtRoot ? mNode.GetRootSource(nullptr) : nullptr;
    if (root == nullptr) {
        zo_CNewCaseCommand::UndoIt();
        return;
    }
    zan_CNotifierBracketGuard bracket(root);
    if (root->GetCaseCount() > 0)
        root->RemoveCases(root->GetCaseCount() - 1, 1);
}
