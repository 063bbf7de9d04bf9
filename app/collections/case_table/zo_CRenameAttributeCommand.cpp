// zo_CRenameAttributeCommand: gives an attribute a new name.
#include "zo_CRenameAttributeCommand.h"

#include "app/data/attributes/zo_MAttributeOwnerImp.h"

zo_CRenameAttributeCommand::zo_CRenameAttributeCommand(zan_MCommandOwner* iOwner,
                                                       zo_MAttributeOwnerImp& ioAttributeOwner,
                                                       const zo_CAttributeReference& iAttribute,
                                                       const zan_CString& iNewName)
    : zan_CCommand(iOwner, 1, true, true), mAttributeOwner(ioAttributeOwner), mOldAttribute(iAttribute),
      mNewAttribute(iNewName) {
    SetUndoRedoTextFromList(642, 8, 9);
}

zo_CRenameAttributeCommand::~zo_CRenameAttributeCommand() = default;

void zo_CRenameAttributeCommand::DoIt() {
    PrivRename(mAttributeOwner, mOldAttribute, mNewAttribute);
}

void zo_CRenameAttributeCommand::UndoIt() {
    PrivRename(mAttributeOwner, mNewAttribute, mOldAttribute);
}

void zo_CRenameAttributeCommand::PrivRename(zo_MAttributeOwnerImp& ioOwner, zo_CAttributeReference& ioFrom,
                                            zo_CAttributeReference& ioTo) {
    // A step whose attribute has vanished does nothing.
    if (!ioOwner.ResolveAttribute(ioFrom))
        return;
    ioOwner.RenameAttribute(ioFrom, ioTo.Name());
    // Binds the other reference by its name to the attribute that bears it now.
    static_cast<void>(ioOwner.ResolveAttribute(ioTo));
}
