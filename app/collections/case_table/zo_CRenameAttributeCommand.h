// zo_CRenameAttributeCommand: gives an attribute a new name.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"
#include "framework/core/zan_CCommand.h"

class zo_MAttributeOwnerImp;

/// Renames the attribute; undo gives it back the old name. The two references keep the old and the new
/// name across any number of undos and redos. Texts "&Undo Rename Attribute" (list 642 items 8, 9).
class zo_CRenameAttributeCommand : public zan_CCommand {
public:
    zo_CRenameAttributeCommand(zan_MCommandOwner* iOwner, zo_MAttributeOwnerImp& ioAttributeOwner,
                               const zo_CAttributeReference& iAttribute, const zan_CString& iNewName);
    ~zo_CRenameAttributeCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

private:
    static void PrivRename(zo_MAttributeOwnerImp& ioOwner, zo_CAttributeReference& ioFrom,
                           zo_CAttributeReference& ioTo);

    zo_MAttributeOwnerImp& mAttributeOwner;
    zo_CAttributeReference mOldAttribute;
    zo_CAttributeReference mNewAttribute;
};
