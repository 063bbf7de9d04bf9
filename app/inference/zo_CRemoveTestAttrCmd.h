// The undoable removal of the attribute in a test's pressed slot.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"

#include "framework/core/zan_CCommand.h"

class zo_CStatComponent;

/**
 * Empties the slot last pressed in the attribute panel, remembering slot and attribute when first done;
 * undo puts that attribute back into that slot. Without a pressed slot it records nothing.
 * "Undo Remove Attribute".
 */
class zo_CRemoveTestAttrCmd : public zan_CCommand {
public:
    zo_CRemoveTestAttrCmd(zan_MCommandOwner* iOwner, zo_CStatComponent* iComponent);
    ~zo_CRemoveTestAttrCmd() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

private:
    zo_CStatComponent* mTarget;
    int32_t mSlot = -1;
    zo_CAttributeReference mSavedAttribute;
};
