// The undoable drop of an attribute into a slot of a test or estimate.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"

#include "framework/core/zan_CByteBuffer.h"
#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CComponentReference.h"

#include <memory>

/**
 * Puts the attribute into the slot and makes its component the test's source; each run exchanges slot
 * and source with what the test held, so undo and redo run the same swap. "Undo Add Attribute".
 */
class zo_CAttributeForTestCmd : public zan_CCommand {
public:
    /** The attribute is resolved through the source component's case data. */
    zo_CAttributeForTestCmd(zan_MCommandOwner* iOwner, const zan_CComponentReference& iSource,
                            const zo_CAttributeReference& iAttribute, int32_t iSlot);
    ~zo_CAttributeForTestCmd() override;

    /** The command, or null when the source no longer resolves to a component with case data. */
    [[nodiscard]] static std::unique_ptr<zan_CCommand> Make(zan_MCommandOwner* iOwner,
                                                            const zan_CComponentReference& iSource,
                                                            const zo_CAttributeReference& iAttribute,
                                                            int32_t iSlot);

    void DoIt() override;
    void UndoIt() override { DoIt(); }
    void RedoIt() override { DoIt(); }

private:
    zan_CComponentReference mSourceRef;
    zo_CAttributeReference mAttribute;
    int32_t mSlot;
    zan_CByteBuffer mTypedState;
};
