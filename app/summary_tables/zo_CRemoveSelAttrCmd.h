// Remove Attribute: the selected header attribute leaves its axis.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"

#include "framework/core/zan_CCommand.h"

#include <cstdint>

class zo_CMeasuresTableComponent;

/**
 * Learns the selected header attribute (columns first), its axis, position and the axis's mode when it
 * first runs. Undo puts the attribute back at that position in that mode while the source still has it;
 * redo removes the attribute at the position again while the axis still reaches it.
 */
class zo_CRemoveSelAttrCmd : public zan_CCommand {
public:
    zo_CRemoveSelAttrCmd(zan_MCommandOwner* iOwner, zo_CMeasuresTableComponent& ioComponent);
    ~zo_CRemoveSelAttrCmd() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

private:
    zo_CMeasuresTableComponent& mComponent;
    std::int32_t mAxis = -1;
    std::int32_t mPosition = -1;
    zo_CAttributeReference mAttribute;
    std::int32_t mAxisMode = -1;
};
