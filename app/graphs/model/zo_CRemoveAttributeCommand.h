// Takes the attribute off one position of a graph; undone through a snapshot of the graph.
#pragma once

#include "framework/core/zan_CCommand.h"

#include <cstdint>

class zo_CGraphContent;

/** Posts a graph-state snapshot ("Undo Remove Attribute"), then empties the position (0 x, 1 y, 2 legend). */
class zo_CRemoveAttributeCommand : public zan_CCommand {
public:
    zo_CRemoveAttributeCommand(zan_MCommandOwner* iOwner, zo_CGraphContent& iContent, std::int32_t iPosition);
    ~zo_CRemoveAttributeCommand() override;

    void DoIt() override;

private:
    zo_CGraphContent* mContent;
    std::int32_t mPosition;
};
