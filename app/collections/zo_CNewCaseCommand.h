// zo_CNewCaseCommand: appends empty cases to a node.
#pragma once

#include "framework/core/zan_CCommand.h"

#include <cstdint>

class zo_CCaseDataNode;

/// Appends a number of empty cases; undo removes the last that many of the chain's top node. Texts
/// "&Undo New Cases" / "&Redo New Cases" (list 642 items 2, 3).
class zo_CNewCaseCommand : public zan_CCommand {
public:
    zo_CNewCaseCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode, std::int32_t iCount);
    ~zo_CNewCaseCommand() override;
    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

protected:
    /// The top of the node's chain, whose notifier frames the command's changes.
    [[nodiscard]] zo_CCaseDataNode& GetRoot() const;

    zo_CCaseDataNode& mNode;
    std::int32_t mCount;
};
