// zo_CChangeValueCommand: changes one attribute value of one case.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CCommand.h"

class zo_CThing;

/// Stores a value for one case, found at construction by its row in the collection at the top of the
/// node's chain, so that undo reaches the same case however the node sorts or filters later, and also
/// after the collection's case storage was exchanged (an undone attribute deletion). The old value (empty when the case had none) is read at
/// construction. The thing form stores a thing attribute's value (a measure, a comment), so that the
/// change marks the document and undoes like any other. Texts "&Undo Value Change" / "&Redo Value
/// Change" (list 642 items 0, 1).
class zo_CChangeValueCommand : public zan_CCommand {
public:
    zo_CChangeValueCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode,
                           const zo_CAttributeReference& iAttribute, std::int32_t iCase,
                           const zo_CAttributeValue& iValue);
    /// The value of the thing's attribute; the thing must outlive the command's use (it is the
    /// collection's own, which goes with the document's history).
    zo_CChangeValueCommand(zan_MCommandOwner* iOwner, zo_CThing& ioThing, const zo_CAttributeReference& iAttribute,
                           const zo_CAttributeValue& iValue);
    ~zo_CChangeValueCommand() override;
    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

private:
    void PrivStore(const zo_CAttributeValue& iValue);

    zo_SCaseLocation mCase;
    zo_CThing* mThing = nullptr;
    zo_CAttributeReference mAttribute;
    zo_CAttributeValue mOldValue;
    zo_CAttributeValue mNewValue;
};
