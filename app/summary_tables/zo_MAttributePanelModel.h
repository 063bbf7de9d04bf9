// What the attribute panel of a test or estimate reads and asks of the test's model.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MNotifier.h"

#include <cstdint>
#include <memory>

class zan_CCommand;
class zan_CComponentReference;
class zan_MCommandOwner;
class zo_CAttributeReference;

/**
 * The slots of the test kind: their labels, attribute-kind words and attributes, the highlighted slot
 * (-1 none), and the command that puts an attribute into a slot. Its notifier announces 'STac', 'STsc' and
 * 'STtc' when its attributes, slots or kind change.
 */
class zo_MAttributePanelModel : public zan_MNotifier {
public:
    [[nodiscard]] virtual int32_t GetSlotCount() const = 0;
    /** Unchanged for a slot out of range. */
    virtual void GetSlotAttribute(int32_t iSlot, zo_CAttributeReference& oReference) const = 0;
    /** The attribute's name, or "<unassigned>" for an empty slot. */
    virtual void GetSlotAttributeName(int32_t iSlot, zan_CString& oName) const = 0;
    virtual void GetSlotLabel(int32_t iSlot, zan_CString& oLabel) const = 0;
    virtual void GetSlotKindText(int32_t iSlot, zan_CString& oText) const = 0;
    [[nodiscard]] virtual int32_t GetHighlightedSlot() const = 0;
    /** Set directly, without a notification. */
    virtual void SetHighlightedSlot(int32_t iSlot) = 0;
    [[nodiscard]] virtual bool TestHighlightedAttribute() const = 0;
    /** The undoable command that puts the attribute of the collection into the slot. */
    [[nodiscard]] virtual std::unique_ptr<zan_CCommand>
    MakeAttributeCommand(zan_MCommandOwner* iOwner, const zan_CComponentReference& iCollection,
                         const zo_CAttributeReference& iAttribute, int32_t iSlot) = 0;
};
