// zo_CChangeValueCommand: changes one attribute value of one case.
#include "zo_CChangeValueCommand.h"

#include "app/data/zo_CThing.h"
#include "framework/core/zan_CNotifierBracketGuard.h"

zo_CChangeValueCommand::zo_CChangeValueCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode,
                                               const zo_CAttributeReference& iAttribute, std::int32_t iCase,
                                               const zo_CAttributeValue& iValue)
    : zan_CCommand(iOwner, 1, true, true), mAttribute(iAttribute), mNewValue(iValue) {
    SetUndoRedoTextFromList(642, 0, 1);
    if (ioNode.IsValidCaseIndex(iCase)) {
        if (ioNode.IsValidCaseValue(iCase, iAttribute))
            ioNode.GetCaseValue(iCase, mAttribute, mOldValue);
        static_cast<void>(ioNode.GetRootLocation(iCase, mCase));
    }
}

zo_CChangeValueCommand::zo_CChangeValueCommand(zan_MCommandOwner* iOwner, zo_CThing& ioThing,
                                               const zo_CAttributeReference& iAttribute,
                                               const zo_CAttributeValue& iValue)
    : zan_CCommand(iOwner, 1, true, true), mThing(&ioThing), mAttribute(iAttribute), mNewValue(iValue) {
    SetUndoRedoTextFromList(642, 0, 1);
    ioThing.GetValue(mAttribute, mOldValue);
}

zo_CChangeValueCommand::~zo_CChangeValueCommand() = default;

void zo_CChangeValueCommand::DoIt() {
    PrivStore(mNewValue);
}

void zo_CChangeValueCommand::UndoIt() {
    PrivStore(mOldValue);
}

void zo_CChangeValueCommand::PrivStore(const zo_CAttributeValue& iValue) {
    if (mThing != nullptr) {
        static_cast<void>(mThing->ResolveAttribute(mAttribute));
        mThing->SetValue(mAttribute, iValue);
        return;
    }
    if (mCase.node == nullptr || !mCase.node->IsValidCaseIndex(mCase.index))
        return;
    // The attribute object may have been replaced since: bind the reference again by name.
    static_cast<void>(mCase.node->ResolveAttribute(mAttribute));
    // One edit is one batch of the collection's changes: collections derived from it run again at its end.
    zan_CNotifierBracketGuard bracket(mCase.node);
    mCase.node->SetCaseValue(mCase.index, mAttribute, iValue);
}
