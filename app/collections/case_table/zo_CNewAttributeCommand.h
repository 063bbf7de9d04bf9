// zo_CNewAttributeCommand: creates a named attribute.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"
#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CString.h"

class zo_MAttributeOwnerImp;

/// Adds an attribute of the name before the anchor, or at the end when the anchor is empty or no longer
/// resolves; undo deletes it, redo creates it again. Texts "&Undo New Attribute" (list 642 items 6, 7).
class zo_CNewAttributeCommand : public zan_CCommand {
public:
    zo_CNewAttributeCommand(zan_MCommandOwner* iOwner, zo_MAttributeOwnerImp& ioAttributeOwner,
                            const zan_CString& iName, const zo_CAttributeReference& iAnchor);
    ~zo_CNewAttributeCommand() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

    [[nodiscard]] const zo_CAttributeReference& GetNewAttribute() const noexcept { return mNewAttribute; }

private:
    zo_MAttributeOwnerImp& mAttributeOwner;
    zo_CAttributeReference mAnchor;
    zo_CAttributeReference mNewAttribute;
    zan_CString mName;
};
