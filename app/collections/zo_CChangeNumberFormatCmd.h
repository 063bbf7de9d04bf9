// zo_CChangeNumberFormatCmd: the undoable change of one attribute's number format.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"
#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CSimplePropertyList.h"

class zo_MAttributeOwnerImp;

/// Keeps a copy of the attribute's whole format from when it was made and of the format to apply. Doing
/// sets the applied properties (the owner then sends 'Tarc'); undoing finds the attribute again by name,
/// removes every applied key and puts the earlier properties back, so a key the attribute did not have
/// before is gone again and other keys ('(-#)') stay. Texts "&Undo Format Change" (list 1408 items 10, 11).
class zo_CChangeNumberFormatCmd : public zan_CCommand {
public:
    /// The owner is not owned and outlives the command.
    zo_CChangeNumberFormatCmd(zan_MCommandOwner* iOwner, zo_MAttributeOwnerImp& ioAttributes,
                              const zo_CAttributeReference& iAttribute, const zan_CSimplePropertyList& iFormat);
    ~zo_CChangeNumberFormatCmd() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

private:
    /// Finds the attribute again by its name; false when it is gone.
    bool PrivResolve();

    zo_MAttributeOwnerImp& mAttributes;
    zo_CAttributeReference mAttribute;
    zan_CSimplePropertyList mBefore;
    zan_CSimplePropertyList mAfter;
};
