// The undo step of dragging scatter plot points in both directions.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/collections/zo_CCollectionOrder.h"

#include "framework/core/zan_CCommand.h"

#include <vector>

class zo_CCaseDataNode;

/**
 * Made after the points moved live, with the dragged cases and their x and y values from before the drag
 * (zo_CDragDotCommand::ReadValues at drag start); the values after are read at construction. Undo and redo
 * put back exactly those values ("Undo Drag"); a locked node moves nothing, a computed attribute keeps its
 * values while the other still moves.
 */
class zo_CDragPointCommand : public zan_CCommand {
public:
    zo_CDragPointCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& iNode, const zo_CCollectionOrder& iCases,
                         const zo_CAttributeReference& iX, const zo_CAttributeReference& iY,
                         std::vector<double> iXBefore, std::vector<double> iYBefore);
    ~zo_CDragPointCommand() override;

    void DoIt() override {}
    void UndoIt() override;
    void RedoIt() override;

private:
    void PrivWrite(const std::vector<double>& iX, const std::vector<double>& iY);
    [[nodiscard]] bool PrivCanChange(zo_CAttributeReference& ioAttribute) const;

    zo_CCaseDataNode* mNode;
    zo_CAttributeReference mXAttribute;
    zo_CAttributeReference mYAttribute;
    zo_CCollectionOrder mCases;
    std::vector<double> mXBefore;
    std::vector<double> mYBefore;
    std::vector<double> mXAfter;
    std::vector<double> mYAfter;
};
